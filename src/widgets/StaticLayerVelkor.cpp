#include "widgets/StaticLayerVelkor.h"

#include <QPainter>

void StaticLayerVelkor::draw(QPainter &p, const QSize &size, qreal dpr, const QByteArray &key,
                             const std::function<void(QPainter &)> &render)
{
    if (size.isEmpty())
        return;
    if (size != mSize || dpr != mDpr || key != mKey || mPixmap.isNull()) {
        mPixmap = QPixmap(size * dpr);
        mPixmap.setDevicePixelRatio(dpr);
        mPixmap.fill(Qt::transparent);
        QPainter layer(&mPixmap);
        render(layer);
        mSize = size;
        mDpr = dpr;
        mKey = key;
        ++mRenders;
    }
    p.drawPixmap(0, 0, mPixmap);
}
