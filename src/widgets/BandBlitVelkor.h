#pragma once

#include <QRectF>

class QImage;
class QPainter;

// Blits a picture in bands of rows. Under a clip of several rectangles (the region a widget
// repaints after a meter frame) Qt hands a blit of more than about a hundred rows to worker
// threads, and the hand-over costs more than the rows; bands of 64 rows stay on the UI thread.
// Bands outside the region the painter paints in are skipped.
class BandBlitVelkor
{
public:
    static constexpr int kBandRows = 64;
    // `source` is in the picture's pixels, `target` in the painter's coordinates.
    static void draw(QPainter &p, const QRectF &target, const QImage &image, const QRectF &source);
};
