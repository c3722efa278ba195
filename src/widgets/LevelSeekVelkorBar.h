#pragma once

#include <QColor>
#include <QGradientStops>
#include <QSizeF>

class QPainter;

// Painter of the plainer meter bar: fills from the bottom in mColor, or with isGradient through
// mColor (to 0.45 of the height), yellow (0.75) and red (top). Hosts that want it to fill from
// the top turn the painter by half a turn.
class LevelSeekVelkorBar
{
public:
    LevelSeekVelkorBar(double mValue, bool isGradient, QColor mColor, QColor mBgColor);

    static QGradientStops gradientStops(QColor lowColor);
    void paint(QPainter &p, const QSizeF &size) const;

private:
    double mValue;
    bool mIsGradient;
    QColor mColor;
    QColor mBgColor;
};
