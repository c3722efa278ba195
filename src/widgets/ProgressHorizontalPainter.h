#pragma once

#include <QColor>
#include <QSizeF>

class QPainter;

// Painter of a plain horizontal bar of thickness mBarHeight, centred vertically: track, then the
// fill over value × width (square corners).
class ProgressHorizontalPainter
{
public:
    ProgressHorizontalPainter(double mValue, double mBarHeight, QColor mTrackColor, QColor mFillColor);
    void paint(QPainter &p, const QSizeF &size) const;

private:
    double mValue;
    double mBarHeight;
    QColor mTrackColor;
    QColor mFillColor;
};
