#include "routes16/home/ch_edit/edit_dyn_common/EditMeterBarsVelkor.h"

#include "constansVelkore/VelkorKTextStyle.h"
#include "platformVelkor/DesignSizeVelkor.h"
#include "widgets/LevelSeekVelkorBar.h"
#include "widgets/SplitLevelSeekBarVelkor.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

using DS = DesignSizeVelkor;

namespace {
constexpr QRgb kLevelColor = 0xFF00C742;
constexpr QRgb kTrackColor = 0xFF838998;
constexpr QRgb kReductionColor = 0xFFE67A2E;
constexpr double kBarWidth = 16;
constexpr double kBarGap = 6;
constexpr double kReductionRadius = 2; // the plainer meter's corners, in pixels
} // namespace

EditMeterBarsVelkor::EditMeterBarsVelkor(std::vector<Value> values, Style style, QColor panelColor, QWidget *parent)
    : QWidget(parent), mValues(std::move(values)), mStyle(style), mPanelColor(panelColor)
{
    setMinimumWidth(int(DS::w(kBarWidth)));
    // It sits on its panel and paints the panel's colour itself, so a meter frame repaints the
    // bars alone, not the panel and the pages under it.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void EditMeterBarsVelkor::setValues(std::vector<Value> values)
{
    mValues = std::move(values);
    update();
}

double EditMeterBarsVelkor::_value(int i) const
{
    const Value &v = mValues[std::size_t(i)];
    return v ? std::clamp(v(), 0.0, 1.0) : 0.0;
}

int EditMeterBarsVelkor::_drawn(int i, double value) const
{
    return SplitLevelSeekBarVelkor::drawnHeight(value, barRect(i).height(), devicePixelRatioF());
}

void EditMeterBarsVelkor::refresh()
{
    // Bars that moved (a new design scale) repaint whole: a part would leave the old bar behind.
    bool moved = int(mDrawn.size()) != barCount() || int(mPlaces.size()) != barCount();
    for (int i = 0; !moved && i < barCount(); ++i)
        moved = barRect(i) != mPlaces[std::size_t(i)];
    if (moved) {
        update();
        return;
    }
    for (int i = 0; i < barCount(); ++i) {
        const int now = _drawn(i, _value(i));
        if (now == mDrawn[std::size_t(i)])
            continue;
        const QRectF r = barRect(i);
        // Both styles round their corners by at most 2 px; a reduction bar grows from the top, so
        // its changed rows are the level bar's turned upside down.
        QRectF band(SplitLevelSeekBarVelkor::changedRect(r, mDrawn[std::size_t(i)], now, std::max(2.0, DS::r(2)),
                                                         devicePixelRatioF()));
        if (mStyle != Style::Level)
            band.moveTop(r.top() + r.bottom() - band.bottom());
        update(band.toAlignedRect().intersected(r.toAlignedRect()));
    }
}

QRectF EditMeterBarsVelkor::barRect(int i) const
{
    const int n = std::max(1, barCount());
    const double w = DS::w(kBarWidth);
    const double gap = DS::w(kBarGap);
    const double total = n * w + (n - 1) * gap;
    const double left = (width() - total) / 2 + i * (w + gap);
    const double inset = DS::h(kInset);
    return QRectF(left, inset, w, std::max(0.0, height() - 2 * inset));
}

void EditMeterBarsVelkor::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    p.fillRect(event->rect(), mPanelColor);
    p.setRenderHint(QPainter::Antialiasing);
    mDrawn.resize(std::size_t(barCount()), -1);
    mPlaces.resize(std::size_t(barCount()));
    for (int i = 0; i < barCount(); ++i) {
        const QRectF r = barRect(i);
        mPlaces[std::size_t(i)] = r;
        if (!event->region().intersects(r.toAlignedRect()))
            continue;
        const double v = _value(i);
        mDrawn[std::size_t(i)] = _drawn(i, v);
        // The rows of the bar this paint asked for, in the bar's own coordinates.
        const QRectF within = QRectF(event->region().boundingRect()).intersected(r).translated(-r.topLeft());
        p.save();
        if (mStyle == Style::Level) {
            p.translate(r.topLeft());
            SplitLevelSeekBarVelkor(v, QColor::fromRgba(kLevelColor), QColor::fromRgba(kTrackColor), mPanelColor,
                                    DS::h(4), DS::h(10), DS::r(2))
                .paint(p, r.size(), within);
        } else {
            // The reduction grows from the top down, in the plainer meter's colours and corners.
            p.translate(r.topLeft());
            const QColor orange = QColor::fromRgba(kReductionColor);
            SplitLevelSeekBarVelkor(v, orange, Qt::black, Qt::black, 0, 0, kReductionRadius)
                .setStops(LevelSeekVelkorBar::gradientStops(orange))
                .setFromTop(true)
                .paint(p, r.size(), within);
        }
        p.restore();
    }
}

EditMeterScaleVelkor::EditMeterScaleVelkor(QStringList labels, QWidget *parent)
    : QWidget(parent), mLabels(std::move(labels))
{
    setMinimumWidth(int(DS::w(34)));
}

double EditMeterScaleVelkor::labelY(int i) const
{
    const double inset = DS::h(EditMeterBarsVelkor::kInset);
    const int n = int(mLabels.size());
    if (n < 2)
        return inset;
    return inset + i * (height() - 2 * inset) / (n - 1);
}

void EditMeterScaleVelkor::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::TextAntialiasing);
    const VelkorKTextStyle style = VelkorKTextStyle::make(0xFF000000, 15);
    p.setFont(style.font());
    p.setPen(style.color());
    const double lineHeight = DS::h(20);
    for (int i = 0; i < mLabels.size(); ++i)
        p.drawText(QRectF(0, labelY(i) - lineHeight / 2, width(), lineHeight), Qt::AlignCenter, mLabels.at(i));
}
