#pragma once

#include <QByteArray>
#include <QPixmap>
#include <QSize>
#include <functional>

class QPainter;

// The parts of a widget that change only with its size, language or state (backgrounds, scales,
// captions), rendered once into a pixmap and blitted at each paint, so a meter frame draws only
// its bars on top. The layer renders again when the size, the pixel ratio or the key changes.
class StaticLayerVelkor
{
public:
    // Blits the layer at (0, 0) (the painter's clip limits the blit to the repainted region).
    // `key` holds whatever else the static parts depend on (texts, states).
    void draw(QPainter &p, const QSize &size, qreal dpr, const QByteArray &key,
              const std::function<void(QPainter &)> &render);
    // Whether the layer drawn last was rendered for this size and key (a widget repaints
    // whole when not).
    bool isCurrent(const QSize &size, const QByteArray &key) const { return size == mSize && key == mKey; }
    int renderCount() const { return mRenders; }

private:
    QPixmap mPixmap;
    QByteArray mKey;
    QSize mSize;
    qreal mDpr = 0;
    int mRenders = 0;
};
