#pragma once

#include <QColor>
#include <QRectF>
#include <QSizeF>

class QPainter;

// Painter of the gain knob ring: a 300° track open at the bottom and the value arc over it, from
// the track's start (mFromStart) or from the top to either side (centre zero). Angles here are in
// degrees from the positive x axis, clockwise on screen.
class ArcProgressPaint
{
public:
    static constexpr quint32 kValueColor = 0xFF0075EB;
    static constexpr double kTrackStart = -240.0;
    static constexpr double kTrackSweep = 300.0;

    struct Arc
    {
        double start;
        double sweep;
    };

    ArcProgressPaint(double mValue, double mStrokeWidth, QColor mTrackColor, bool mFromStart,
                     QColor valueColor = QColor::fromRgba(kValueColor));

    static QRectF ringRect(const QSizeF &size);
    Arc valueArc() const;
    void paint(QPainter &p, const QSizeF &size) const;

private:
    double mValue;
    double mStrokeWidth;
    QColor mTrackColor;
    bool mFromStart;
    QColor mValueColor;
};
