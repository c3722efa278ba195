/*
 * Caches the static parts of a widget in a pixmap that is rendered again only when the size, pixel
 * ratio or key changes. repaintCovered notes the rectangles that opaque content will overwrite,
 * and the next draw skips the blit when the painted region is exactly that note.
 */
#include "widgets/StaticLayerVelkor.h"

#include "widgets/BandBlitVelkor.h"

#include <QPainter>
#include <QWidget>

void StaticLayerVelkor::repaintCovered(QWidget &widget, const std::vector<QRect> &rects)
{
    // United pairwise: adding dozens of rectangles one by one to a region costs the square of
    // their number, and a meter frame moves dozens of bars.
    std::vector<QRegion> parts;
    parts.reserve(rects.size());
    for (const QRect &r : rects)
        if (!r.isEmpty())
            parts.emplace_back(r);
    if (parts.empty())
        return;
    // This is a tree union. With 5 parts, step 1 unites 0∪1 and 2∪3, step 2 unites 0∪2, and step 4
    // unites 0∪4, leaving everything in parts[0].
    for (std::size_t step = 1; step < parts.size(); step *= 2)
        for (std::size_t i = 0; i + step < parts.size(); i += 2 * step)
            parts[i] = parts[i].united(parts[i + step]);
    // Notes are added together, so several calls before one paint make one region.
    mCovered = mCovered.isEmpty() ? parts[0] : mCovered.united(parts[0]);
    widget.update(parts[0]);
}

bool StaticLayerVelkor::draw(QPainter &p, const QSize &size, qreal dpr, const QByteArray &key, const QRegion &painted,
                             const std::function<void(QPainter &)> &render)
{
    // Only an exact match counts. The note is cleared on each draw, so it applies to one paint
    // only.
    const bool covered = !mCovered.isEmpty() && painted == mCovered;
    mCovered = QRegion();
    if (size.isEmpty())
        return false;
    const bool current = size == mSize && dpr == mDpr && key == mKey && !mPixmap.isNull();
    // The layer must be current as well, because a stale pixmap still needs rendering even under a
    // covered repaint.
    if (covered && current)
        return true;
    if (!current) {
        // The pixmap is sized in device pixels; the pixel ratio keeps painting in logical units.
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
    // A covered paint whose layer had to be rendered is still blitted and reports false.
    BandBlitVelkor::drawInRegion(p, mPixmap);
    return false;
}
