#pragma once

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QSizeF>

class QPainter;

// Painter of the horizontal seek bar: rounded track, blue progress up to the thumb, thumb picture
// (larger while dragged). The thumb is wider and taller than the track, so the track is inset by
// the thumb's overhang and the canvas is 3 r high: the whole thumb, dragged or not, is drawn
// inside the canvas. On the track the thumb centre travels between 0.8 r and its length − 0.8 r.
class SeekBarPainterVelkor
{
public:
    static constexpr quint32 kProgressColor = 0xFF407FFF;

    SeekBarPainterVelkor(QColor trackColor, double barRadius, double barHeight, double thumbRadius,
                         QImage thumbImage, bool dragging, double value);

    // Room the dragged thumb needs beside each end of the track, and the height it needs.
    static double sideInset(double thumbRadius);
    static double canvasHeight(double thumbRadius);
    // Where the track lies across a canvas of the given width: its start and its length.
    static double trackStart(double thumbRadius) { return sideInset(thumbRadius); }
    static double trackLength(double thumbRadius, double width);

    double thumbCentreX(const QSizeF &size) const;
    QRectF trackRect(const QSizeF &size) const;
    QRectF progressRect(const QSizeF &size) const;
    QRectF thumbRect(const QSizeF &size) const;
    void paint(QPainter &p, const QSizeF &size) const;
    bool shouldRepaint(const SeekBarPainterVelkor &old) const;

private:
    QColor mTrackColor;
    double mBarRadius;
    double mBarHeight;
    double mThumbRadius;
    QImage mThumbImage;
    bool mDragging;
    double mValue;
};
