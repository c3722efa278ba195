#include "widgets/BandBlitVelkor.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPixmap>
#include <QRegion>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace {

void drawPart(QPainter &p, const QRectF &to, const QImage &image, const QRectF &from) { p.drawImage(to, image, from); }
void drawPart(QPainter &p, const QRectF &to, const QPixmap &pixmap, const QRectF &from)
{
    p.drawPixmap(to, pixmap, from);
}

template <typename Picture>
void drawBands(QPainter &p, const QRectF &target, const Picture &picture, const QRectF &source)
{
    if (source.height() <= 0 || target.height() <= 0)
        return;
    const QRect clip = p.paintEngine() ? p.paintEngine()->systemClip().boundingRect() : QRect();
    const QTransform toDevice = p.deviceTransform();
    const double scale = target.height() / source.height();
    for (double done = 0; done < source.height(); done += BandBlitVelkor::kBandRows) {
        const double rows = std::min<double>(BandBlitVelkor::kBandRows, source.height() - done);
        const QRectF to(target.left(), target.top() + done * scale, target.width(), rows * scale);
        if (!clip.isEmpty() && !toDevice.mapRect(to).intersects(QRectF(clip)))
            continue;
        drawPart(p, to, picture, QRectF(source.left(), source.top() + done, source.width(), rows));
    }
}

} // namespace

void BandBlitVelkor::draw(QPainter &p, const QRectF &target, const QImage &image, const QRectF &source)
{
    drawBands(p, target, image, source);
}

void BandBlitVelkor::draw(QPainter &p, const QRectF &target, const QPixmap &pixmap, const QRectF &source)
{
    drawBands(p, target, pixmap, source);
}

void BandBlitVelkor::drawInRegion(QPainter &p, const QPixmap &layer)
{
    const qreal dpr = layer.devicePixelRatio();
    const QRectF whole(QPointF(0, 0), QSizeF(layer.size()) / dpr);
    const QTransform toDevice = p.deviceTransform();
    const QRegion region = p.paintEngine() ? p.paintEngine()->systemClip() : QRegion();
    // Rectangle by rectangle where the painter only moves whole device pixels; a region of very
    // many rectangles, or a scaled painter, blits the layer in bands.
    if (region.isEmpty() || region.rectCount() > 64 || toDevice.type() > QTransform::TxTranslate || dpr != 1.0 ||
        toDevice.dx() != std::floor(toDevice.dx()) || toDevice.dy() != std::floor(toDevice.dy())) {
        draw(p, whole, layer, QRectF(layer.rect()));
        return;
    }
    const QPoint offset(int(toDevice.dx()), int(toDevice.dy()));
    for (const QRect &deviceRect : region) {
        const QRect r = deviceRect.translated(-offset).intersected(layer.rect());
        if (!r.isEmpty())
            draw(p, QRectF(r), layer, QRectF(r));
    }
}
