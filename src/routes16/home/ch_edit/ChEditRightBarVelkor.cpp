/*
 * Draws the channel editor's right strip: an effects button at the top, two LR meters and two solo
 * meters on either side of a dB scale column, and captions underneath. layout() is a pure geometry
 * function that resizing, painting and meter refreshes all share. The static parts are painted
 * into mCanvas's cached layer, which is tied to _staticKey(). The meters are drawn separately:
 * refreshMeters() reads the controller's levels and redraws only the meters whose drawn height
 * changed, using mDrawn as the record of what is on screen.
 */
#include "routes16/home/ch_edit/ChEditRightBarVelkor.h"

#include "constansVelkore/TextLookupVelkor.h"
#include "constansVelkore/VelkorKColor.h"
#include "constansVelkore/VelkorKTextStyle.h"
#include "platformVelkor/DesignSizeVelkor.h"
#include "routes16/home/ch_edit/ChEdit16Logic.h"
#include "widgets/ImageButtonVelkor.h"
#include "widgets/SplitLevelSeekBarVelkor.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

using DS = DesignSizeVelkor;

namespace {
constexpr double kPad = 8;
constexpr double kButtonH = 56;
constexpr double kCaptionH = 24;
constexpr double kOvrH = 20;
constexpr double kMeterW = 14;

// NaN and infinite levels become 0, and other values are clamped; e.g. 1.3 becomes 1.
double clamp01(double v) { return std::isfinite(v) ? std::clamp(v, 0.0, 1.0) : 0.0; }
} // namespace

const QStringList &ChEditRightBarVelkor::scaleMarks()
{
    static const QStringList marks{"+12", "+6", "+3", "0", "-3", "-6", "-9", "-12", "-16", "-20", "-40", "-60"};
    return marks;
}

// After padding, the width is split into three equal columns: LR meters on the left, the scale in
// the middle, solo meters on the right.
ChEditRightBarVelkor::Geometry ChEditRightBarVelkor::layout(const QSizeF &size)
{
    Geometry g;
    const double pad = DS::w(kPad);
    g.button = QRectF(pad, DS::h(kPad), size.width() - 2 * pad, DS::h(kButtonH));
    const double top = g.button.bottom() + DS::h(kPad);
    const double bottom = size.height() - DS::h(kCaptionH);
    const double col = (size.width() - 2 * pad) / 3;
    const double mw = DS::w(kMeterW);
    // At a design scale of 1 and a width of 140: col = 124/3 ≈ 41.3 and gap ≈ (41.3 − 28)/3 ≈ 4.4,
    // so the two left meters start at x ≈ 12.4 and ≈ 30.9.
    const double gap = (col - 2 * mw) / 3;
    for (int i = 0; i < 2; ++i) {
        // Slots 0 and 1 are LR left and right and slots 2 and 3 are solo left and right, the same
        // order as the values in refreshMeters().
        g.meters[size_t(i)] = QRectF(pad + gap + i * (mw + gap), top, mw, bottom - top);
        g.meters[size_t(i + 2)] = QRectF(pad + 2 * col + gap + i * (mw + gap), top, mw, bottom - top);
    }
    g.scale = QRectF(pad + col, top, col, bottom - top);
    g.lrCaption = QRectF(pad, bottom, col, DS::h(kCaptionH));
    g.soloCaption = QRectF(pad + 2 * col, bottom, col, DS::h(kCaptionH));
    return g;
}

ChEditRightBarVelkor::ChEditRightBarVelkor(ChEdit16Logic *logic, QWidget *parent) : QWidget(parent), mLogic(logic)
{
    setObjectName(QStringLiteral("chEditRightBar"));
    // Its cached layer covers every pixel: a meter's repaint needs nothing painted beneath.
    setAttribute(Qt::WA_OpaquePaintEvent);
    ImageButtonVelkor::Params params;
    params.decoration = BoxDecorationVelkor{Qt::white, DS::r(6), Qt::black, 1};
    params.onClick = [this](bool) {
        // The button can outlive the controller, so a click is dropped once mLogic is null.
        if (mLogic)
            mLogic->clickEffectShowBt();
    };
    mEffectButton = new ImageButtonVelkor(trVelkor(QStringLiteral("effectStr")), VelkorKTextStyle::make(0xff000000, 23),
                                          params, this);
    mEffectButton->setObjectName(QStringLiteral("effectButton"));
    refreshMeters();
}

void ChEditRightBarVelkor::refreshMeters()
{
    if (!mLogic)
        return;
    const std::array<double, 4> values{clamp01(mLogic->getLRLevelPro(true)), clamp01(mLogic->getLRLevelPro(false)),
                                       clamp01(mLogic->getSoloLevelPro(true)), clamp01(mLogic->getSoloLevelPro(false))};
    // If none of the four clamped levels changed, nothing is redrawn.
    if (values == mValues)
        return;
    mValues = values;
    // A new size or design scale draws the picture again, whole.
    mCanvas.refreshBars(*this, _staticKey(), [this] { _drawMeters(layout(size()), false); });
}

void ChEditRightBarVelkor::_drawMeters(const Geometry &g, bool all)
{
    const double dpr = devicePixelRatioF();
    for (size_t i = 0; i < g.meters.size(); ++i) {
        const int now = _drawn(i, g);
        // mDrawn holds each meter's last drawn height, so a meter whose height is unchanged is
        // skipped unless a full draw is requested.
        if (!all && now == mDrawn[i])
            continue;
        // Only the rows between the old and new heights are redrawn; a full draw passes a null
        // rect instead.
        const QRect rows = all ? QRect() : SplitLevelSeekBarVelkor::changedRect(g.meters[i], mDrawn[i], now, DS::r(2), dpr);
        mCanvas.drawBar(SplitLevelSeekBarVelkor(mValues[i], QColor::fromRgba(0xff00c742), QColor::fromRgba(0xff838998),
                                                VelkorKColor::itemTitleColors(), DS::h(4), DS::h(10), DS::r(2)),
                        g.meters[i], rows);
        mDrawn[i] = now;
    }
}

QByteArray ChEditRightBarVelkor::_staticKey()
{
    // The captions, and the design scale that sets the fonts and places.
    return mStaticKey.get({TextLookupVelkor::instance().revision(), DS::w(1), DS::h(1)}, [] {
        // The key joins the translated captions and both scale factors, so a language change or
        // rescale yields a new key and the static layer is repainted.
        return (trVelkor(QStringLiteral("lrStr")) + QLatin1Char('|') + trVelkor(QStringLiteral("soloStr"))
                + QLatin1Char('|') + QString::number(DS::w(1)) + QLatin1Char('|') + QString::number(DS::h(1)))
            .toUtf8();
    });
}

int ChEditRightBarVelkor::_drawn(size_t i, const Geometry &g) const
{
    // The drawn height depends on the device pixel ratio, so two levels that round to the same
    // height count as unchanged.
    return SplitLevelSeekBarVelkor::drawnHeight(mValues[i], g.meters[i].height(), devicePixelRatioF());
}

void ChEditRightBarVelkor::retranslate()
{
    // Only the button's text changes here; the captions follow on the next paint through the text
    // revision in the static key.
    mEffectButton->setText(trVelkor(QStringLiteral("effectStr")));
    update();
}

void ChEditRightBarVelkor::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const Geometry g = layout(size());
    // The button's own size parameters are kept equal to its geometry so it paints at the laid-out
    // size.
    ImageButtonVelkor::Params params = mEffectButton->params();
    params.width = g.button.width();
    params.height = g.button.height();
    mEffectButton->setParams(std::move(params));
    mEffectButton->setGeometry(g.button.toRect());
}

void ChEditRightBarVelkor::paintEvent(QPaintEvent *event)
{
    const Geometry g = layout(size());
    mCanvas.paintWidget(
        *this, event->region(), _staticKey(), [&](QPainter &layer) { _paintStatic(layer, g); },
        [&](bool all) { _drawMeters(g, all); });
}

void ChEditRightBarVelkor::_paintStatic(QPainter &p, const Geometry &g)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), VelkorKColor::itemTitleColors());
    // "OVR" level with the meters' separator line, the marks spread evenly below it.
    p.setFont(VelkorKTextStyle::make(0xff000000, 15).font());
    p.setPen(Qt::black);
    const QRectF s = g.scale;
    p.drawText(QRectF(s.left(), s.top(), s.width(), DS::h(kOvrH)), Qt::AlignHCenter | Qt::AlignTop,
               QStringLiteral("OVR"));
    const QStringList &marks = scaleMarks();
    const double markTop = s.top() + DS::h(kOvrH);
    // The twelve marks share the height below "OVR" evenly; e.g. 240 px gives each mark a 20 px
    // row.
    const double step = (s.bottom() - markTop) / marks.size();
    for (int i = 0; i < marks.size(); ++i)
        p.drawText(QRectF(s.left(), markTop + i * step, s.width(), step), Qt::AlignCenter, marks[i]);
    p.setFont(VelkorKTextStyle::make(0xff000000, 12).font());
    p.drawText(g.lrCaption, Qt::AlignCenter, trVelkor(QStringLiteral("lrStr")));
    p.drawText(g.soloCaption, Qt::AlignCenter, trVelkor(QStringLiteral("soloStr")));
}
