#pragma once

#include <QByteArray>
#include <QPixmap>
#include <QRegion>
#include <QSize>
#include <functional>
#include <vector>

class QPainter;
class QWidget;

// The parts of a widget that change only with its size, language or state (backgrounds, scales,
// captions), rendered once into a pixmap and blitted at each paint, so a meter frame draws only
// its bars on top. The layer renders again when the size, the pixel ratio or the key changes.
class StaticLayerVelkor
{
public:
    // Blits the layer at (0, 0) inside `painted`, the region the paint event repaints. `key`
    // holds whatever else the static parts depend on (texts, states). A paint of exactly the
    // rectangles noted with repaintCovered() blits nothing: what covers them hides the layer.
    // Returns whether this paint is such a repaint.
    bool draw(QPainter &p, const QSize &size, qreal dpr, const QByteArray &key, const QRegion &painted,
              const std::function<void(QPainter &)> &render);
    // Asks `widget` to repaint `rects` (one update for all), which the widget will paint over
    // whole with opaque pixels (square meter bars), so the layer under them need not be blitted.
    void repaintCovered(QWidget &widget, const std::vector<QRect> &rects);
    // Whether the layer drawn last was rendered for this size and key (a widget repaints
    // whole when not).
    bool isCurrent(const QSize &size, const QByteArray &key) const { return size == mSize && key == mKey; }
    int renderCount() const { return mRenders; }

private:
    QPixmap mPixmap;
    QRegion mCovered;
    QByteArray mKey;
    QSize mSize;
    qreal mDpr = 0;
    int mRenders = 0;
};
