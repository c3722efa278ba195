#pragma once

#include <QRectF>

class QImage;
class QPainter;
class QPixmap;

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
    static void draw(QPainter &p, const QRectF &target, const QPixmap &pixmap, const QRectF &source);
    // Blits a widget-sized layer at (0, 0) where the painter's region lets paint: rectangle by
    // rectangle of that region, so each blit meets a single clip rectangle.
    static void drawInRegion(QPainter &p, const QPixmap &layer);
};
