#pragma once

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QSizeF>

class QPainter;

// Painter of the horizontal seek bar: rounded track, blue progress up to the thumb, thumb picture
// (larger while dragged). The thumb centre travels between 0.8 r and W − 0.8 r.
class SeekBarPainterVelkor
{
public:
    static constexpr quint32 kProgressColor = 0xFF407FFF;

    SeekBarPainterVelkor(QColor trackColor, double barRadius, double barHeight, double thumbRadius,
                         QImage thumbImage, bool dragging, double value);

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
