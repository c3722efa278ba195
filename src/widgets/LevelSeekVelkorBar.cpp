/*
 * Paints a meter bar: a rounded background over the whole box, then a rounded fill rising from the
 * bottom to mValue of the height, either solid or through the three-stop gradient.
 */
#include "widgets/LevelSeekVelkorBar.h"

#include <QLinearGradient>
#include <QPainter>

#include <cmath>

LevelSeekVelkorBar::LevelSeekVelkorBar(double mValue, bool isGradient, QColor mColor, QColor mBgColor)
    : mValue(std::isfinite(mValue) ? mValue : 0.0), mIsGradient(isGradient), mColor(mColor), mBgColor(mBgColor)
{
}

QGradientStops LevelSeekVelkorBar::gradientStops(QColor lowColor)
{
    return {{0.45, lowColor}, {0.75, QColor::fromRgba(0xFFFFEB3B)}, {1.0, QColor::fromRgba(0xFFF44336)}};
}

void LevelSeekVelkorBar::paint(QPainter &p, const QSizeF &size) const
{
    constexpr double radius = 2;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(mBgColor);
    p.drawRoundedRect(QRectF(QPointF(0, 0), size), radius, radius);
    // Level 0.25 at height 100 puts the top at 75 and gives a fill 25 high; a level of 0 or less
    // leaves no fill.
    const double top = size.height() * (1 - mValue);
    const QRectF fill(0, top, size.width(), size.height() - top);
    if (fill.height() > 0) {
        if (mIsGradient) {
            QLinearGradient g(QPointF(0, size.height()), QPointF(0, 0));
            g.setStops(gradientStops(mColor));
            p.setBrush(g);
        } else {
            p.setBrush(mColor);
        }
        p.drawRoundedRect(fill, radius, radius);
    }
    p.restore();
}
