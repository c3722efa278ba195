#include "widgets/SplitLevelSeekBarVelkor.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

SplitLevelSeekBarVelkor::SplitLevelSeekBarVelkor(double mValue, QColor mColor, QColor mBgColor, QColor mLineColor,
                                                 double mLineWidth, double mLineY, double mRadius)
    : mValue(std::isfinite(mValue) ? mValue : 0.0), mColor(mColor), mBgColor(mBgColor), mLineColor(mLineColor),
      mLineWidth(mLineWidth), mLineY(mLineY), mRadius(mRadius)
{
}

QGradientStops SplitLevelSeekBarVelkor::gradientStops(QColor lowColor)
{
    return {{0.75, lowColor}, {0.8333333333333334, QColor::fromRgba(0xFFFFEB3B)}, {1.0, QColor::fromRgba(0xFFFF6E40)}};
}

QRectF SplitLevelSeekBarVelkor::fillRect(const QSizeF &size) const
{
    const double top = size.height() * (1 - mValue);
    return {0, top, size.width(), size.height() - top};
}

int SplitLevelSeekBarVelkor::drawnHeight(double value, double height, double dpr)
{
    const double v = std::isfinite(value) ? std::clamp(value, 0.0, 1.0) : 0.0;
    return int(std::lround(v * height * dpr * 4));
}

void SplitLevelSeekBarVelkor::paint(QPainter &p, const QSizeF &size) const
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(mBgColor);
    p.drawRoundedRect(QRectF(QPointF(0, 0), size), mRadius, mRadius);

    // One gradient over the whole bar, bottom (0) to top (1); below the first stop it is mColor.
    QLinearGradient g(QPointF(0, size.height()), QPointF(0, 0));
    g.setStops(gradientStops(mColor));
    g.setSpread(QGradient::PadSpread);
    const QRectF fill = fillRect(size);
    if (fill.height() > 0) {
        p.setBrush(g);
        p.drawRoundedRect(fill, mRadius, mRadius);
    }

    QPen pen(mLineColor, mLineWidth);
    pen.setCapStyle(Qt::FlatCap);
    p.setPen(pen);
    p.drawLine(QPointF(-0.4, mLineY), QPointF(size.width() + 0.4, mLineY));
    p.restore();
}
