#pragma once

#include <QColor>
#include <QGradientStops>
#include <QLinearGradient>
#include <QSizeF>

class QPainter;

// Painter of the channel meters: a vertical bar filling from the bottom with fixed colour zones
// (mColor up to 3/4 of the height, yellow at 5/6, deep orange at the top) and a separator line
// mLineY below the top that sets off the top segment. Colours belong to heights, not to shares of
// the fill. The value is drawn as given (hosts pass 0..1).
class SplitLevelSeekBarVelkor
{
public:
    SplitLevelSeekBarVelkor(double mValue, QColor mColor, QColor mBgColor, QColor mLineColor, double mLineWidth,
                            double mLineY, double mRadius);

    static QGradientStops gradientStops(QColor lowColor);
    QRectF fillRect(const QSizeF &size) const;
    // The fill's height as drawn, in quarter device pixels: a meter whose drawn height did not
    // move needs no repaint.
    static int drawnHeight(double value, double height, double dpr);
    void paint(QPainter &p, const QSizeF &size) const;

private:
    double mValue;
    QColor mColor;
    QColor mBgColor;
    QColor mLineColor;
    double mLineWidth;
    double mLineY;
    double mRadius;
};
