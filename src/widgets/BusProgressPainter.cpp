/*
 * Paints a bus-send bar. The background fills the whole size, then the picture is scaled into the
 * first value × width pixels.
 */
#include "widgets/BusProgressPainter.h"

#include <QPainter>

#include <cmath>

// A NaN or infinite value becomes 0, so only the background is drawn.
BusProgressPainter::BusProgressPainter(double mValue, QImage mImage)
    : mValue(std::isfinite(mValue) ? mValue : 0.0), mImage(std::move(mImage))
{
}

void BusProgressPainter::paint(QPainter &p, const QSizeF &size) const
{
    p.fillRect(QRectF(QPointF(0, 0), size), QColor::fromRgba(kBackground));
    const double w = size.width() * mValue;
    if (mImage.isNull() || w <= 0)
        return;
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRectF(0, 0, w, size.height()), mImage, QRectF(mImage.rect()));
    p.restore();
}
