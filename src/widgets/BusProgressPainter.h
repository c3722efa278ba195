#pragma once

#include <QImage>
#include <QSizeF>

class QPainter;

// Painter of a bus-send bar: grey background, the send's picture stretched over value × width.
// Without its picture (not decoded yet) only the background shows.
class BusProgressPainter
{
public:
    static constexpr quint32 kBackground = 0xFF838998;

    BusProgressPainter(double mValue, QImage mImage);
    void paint(QPainter &p, const QSizeF &size) const;

private:
    double mValue;
    QImage mImage;
};
