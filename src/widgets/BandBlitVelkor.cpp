/*
 * Draws a scaled picture region in horizontal bands of at most 64 source rows. Each band keeps the
 * same vertical scale, and a band is skipped when it falls outside the painter's system clip.
 */
#include "widgets/BandBlitVelkor.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cmath>

void BandBlitVelkor::draw(QPainter &p, const QRectF &target, const QImage &picture, const QRectF &source)
{
    // An empty source or target draws nothing, which also keeps the scale from dividing by zero.
    if (source.height() <= 0 || target.height() <= 0)
        return;
    const QRect clip = p.paintEngine() ? p.paintEngine()->systemClip().boundingRect() : QRect();
    const QTransform toDevice = p.deviceTransform();
    // Worked example: 200 source rows into a 100-high target gives a scale of 0.5. The bands start
    // at rows 0, 64, 128 and 192, land at y offsets 0, 32, 64 and 96, and are 32, 32, 32 and 4
    // high.
    const double scale = target.height() / source.height();
    for (double done = 0; done < source.height(); done += kBandRows) {
        const double rows = std::min<double>(kBandRows, source.height() - done);
        const QRectF to(target.left(), target.top() + done * scale, target.width(), rows * scale);
        // Each band is mapped to device coordinates to compare with the system clip. An empty clip
        // draws every band.
        if (!clip.isEmpty() && !toDevice.mapRect(to).intersects(QRectF(clip)))
            continue;
        p.drawImage(to, picture, QRectF(source.left(), source.top() + done, source.width(), rows));
    }
}
