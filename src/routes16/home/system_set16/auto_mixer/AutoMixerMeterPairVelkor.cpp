/*
 * Paints the two meters of one automatic-mixer channel: the attenuation bar in the upper box,
 * turned so it fills downward, and a split level bar in the lower box, filling upward, with the
 * scale texts between them. Both boxes come from topMeterRect, and bottomMeterRect mirrors it to
 * the bottom edge, so the public rects and the painting always agree. The level callbacks are
 * called on every paint, and their results are clamped before use.
 */
#include "routes16/home/system_set16/auto_mixer/AutoMixerMeterPairVelkor.h"

#include "constansVelkore/VelkorKColor.h"
#include "constansVelkore/VelkorKTextStyle.h"
#include "platformVelkor/DesignSizeVelkor.h"
#include "widgets/LevelSeekVelkorBar.h"
#include "widgets/SplitLevelSeekBarVelkor.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

const QColor kMeterBg = QColor::fromRgba(0xFF9AA3AD);

double safe(double v) { return std::isfinite(v) ? std::clamp(v, 0.0, 1.0) : 0.0; }

VelkorKTextStyle scaleStyle() { return VelkorKTextStyle::blackVelkorTS15(); }

} // namespace

AutoMixerMeterPairVelkor::AutoMixerMeterPairVelkor(Fraction top, Fraction bottom, QColor shade, QWidget *parent)
    : QWidget(parent), mTop(std::move(top)), mBottom(std::move(bottom)), mShade(shade)
{
}

double AutoMixerMeterPairVelkor::_textHeight() const
{
    return QFontMetricsF(scaleStyle().font()).height();
}

QRectF AutoMixerMeterPairVelkor::topMeterRect() const
{
    const double barW = std::min(double(width()), DesignSizeVelkor::w(12));
    // Each meter gets half of the height left after two text lines. A widget shorter than two text
    // lines gets zero-height meters, not negative ones.
    const double meterH = std::max(0.0, (height() - 2 * _textHeight()) / 2.0);
    return QRectF((width() - barW) / 2.0, 0, barW, meterH);
}

QRectF AutoMixerMeterPairVelkor::bottomMeterRect() const
{
    const QRectF top = topMeterRect();
    return QRectF(top.left(), height() - top.height(), top.width(), top.height());
}

void AutoMixerMeterPairVelkor::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF top = topMeterRect();
    const QRectF bottom = bottomMeterRect();

    // The attenuation grows from the top edge: the plain bar turned by half a turn.
    p.save();
    // Moving the origin to the box's bottom-right corner and turning half a turn maps the plain
    // bar's size onto the same box upside down, so its fill starts at the top edge.
    p.translate(top.right(), top.bottom());
    p.rotate(180);
    LevelSeekVelkorBar(safe(mTop ? mTop() : 0.0), false, VelkorKColor::progressGreenColor(), kMeterBg)
        .paint(p, top.size());
    p.restore();

    p.save();
    p.translate(bottom.topLeft());
    SplitLevelSeekBarVelkor(safe(mBottom ? mBottom() : 0.0), VelkorKColor::progressGreenColor(), kMeterBg, mShade,
                            DesignSizeVelkor::h(2), bottom.height() / 6.0, DesignSizeVelkor::r(2))
        .paint(p, bottom.size());
    p.restore();

    const VelkorKTextStyle style = scaleStyle();
    p.setFont(style.font());
    p.setPen(style.color());
    const double textH = _textHeight();
    // "0" sits just under the upper meter, and "12" just above the lower one.
    p.drawText(QRectF(0, top.bottom(), width(), textH), Qt::AlignCenter, QStringLiteral("0"));
    p.drawText(QRectF(0, bottom.top() - textH, width(), textH), Qt::AlignCenter, QStringLiteral("12"));
}
