#include "widgets/MeterCanvasVelkor.h"

#include "widgets/PixelRowsVelkor.h"
#include "widgets/SplitLevelSeekBarVelkor.h"

#include <QPaintEngine>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {
quint64 sGeneration = 0;
} // namespace

void MeterCanvasVelkor::redrawAllWhole() { ++sGeneration; }

bool MeterCanvasVelkor::isCurrent(const QSize &size, qreal dpr, const QByteArray &key) const
{
    return !mPicture.isNull() && size == mSize && dpr == mPicture.devicePixelRatio() && key == mKey
           && mGeneration == sGeneration;
}

void MeterCanvasVelkor::render(const QSize &size, qreal dpr, const QByteArray &key,
                               const std::function<void(QPainter &)> &paintStatic, const std::function<void()> &drawBars)
{
    mSize = size;
    mKey = key;
    mGeneration = sGeneration;
    ++mRenders;
    mChanged.clear();
    mDeferred.clear();
    mPendingParts.clear();
    mPendingRegion = QRegion();
    mPendingWhole = false;
    if (size.isEmpty() || dpr <= 0) {
        mLayer = mPicture = QImage();
        return;
    }
    mLayer = QImage(size * dpr, QImage::Format_ARGB32_Premultiplied);
    mLayer.setDevicePixelRatio(dpr);
    mLayer.fill(Qt::transparent);
    {
        QPainter p(&mLayer);
        paintStatic(p);
    }
    mPicture = mLayer.copy();
    mOpaqueView = QImage();
    bool opaque = true;
    for (int y = 0; opaque && y < mLayer.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(mLayer.constScanLine(y));
        opaque = std::all_of(row, row + mLayer.width(), [](QRgb px) { return qAlpha(px) == 255; });
    }
    if (opaque) {
        // The same memory (never reallocated until the next render), without an alpha channel.
        mOpaqueView = QImage(mPicture.bits(), mPicture.width(), mPicture.height(), mPicture.bytesPerLine(),
                             QImage::Format_RGB32);
        mOpaqueView.setDevicePixelRatio(dpr);
    }
    drawBars();
    mChanged.clear();
}

void MeterCanvasVelkor::drawBar(const SplitLevelSeekBarVelkor &bar, const QRectF &rect, const QRectF &rows)
{
    if (mPicture.isNull() || rect.isEmpty())
        return;
    const qreal dpr = mPicture.devicePixelRatio();
    // Where paint() puts the bar: on whole device pixels.
    const QPoint at(int(std::round(rect.left() * dpr)), int(std::round(rect.top() * dpr)));
    const int w = int(std::lround(rect.width() * dpr));
    const int h = int(std::lround(rect.height() * dpr));
    int first = 0, end = h;
    if (!rows.isEmpty()) {
        first = std::max(0, int(std::floor(rows.top() * dpr)) - at.y());
        end = std::min(h, int(std::ceil(rows.bottom() * dpr)) - at.y());
    }
    if (end <= first)
        return;
    auto deferred = std::find_if(mDeferred.begin(), mDeferred.end(), [&](const Deferred &d) {
        return d.at == at && d.rect.size() == rect.size();
    });
    const QRect place(at, QSize(w, h));
    if (mDefer && mPicture.rect().contains(place) && bar.copiesRows(mPicture, at, rect.size(), first, end)) {
        if (deferred == mDeferred.end()) {
            mDeferred.push_back({bar, rect, at, w, {first, end}, {first, end}});
        } else {
            deferred->bar = bar;
            deferred->owed.add(first, end);
            deferred->shown.add(first, end);
        }
        mChanged.push_back({QRect(at.x(), at.y() + first, w, end - first), true});
        return;
    }
    // Drawn into the picture now, with the rows the picture still lacks of it; the rows the
    // window lacks are then copied from the picture.
    QRect shown;
    if (deferred != mDeferred.end()) {
        if (!deferred->owed.empty()) {
            first = std::min(first, deferred->owed.first);
            end = std::max(end, deferred->owed.end);
        }
        if (!deferred->shown.empty())
            shown = deferred->place(deferred->shown);
        mDeferred.erase(deferred);
    }
    const QRect changed = _drawIntoPicture(bar, rect, first, end).united(shown);
    if (!changed.isEmpty())
        mChanged.push_back({changed, false});
}

QRect MeterCanvasVelkor::_drawIntoPicture(const SplitLevelSeekBarVelkor &bar, const QRectF &rect, int first, int end)
{
    const qreal dpr = mPicture.devicePixelRatio();
    const QPoint at(int(std::round(rect.left() * dpr)), int(std::round(rect.top() * dpr)));
    const int w = int(std::lround(rect.width() * dpr));
    const int h = int(std::lround(rect.height() * dpr));
    if (bar.copyRows(mPicture, at, rect.size(), first, end))
        return QRect(at.x(), at.y() + first, w, end - first).intersected(mPicture.rect());
    // Painted as a repaint of those rows painted it: the static parts, then the bar over them.
    // The bar's box with the pixels paint() puts it on, which rounding may take a pixel past it.
    const QRectF box = rect.united(QRectF(at.x() / dpr, at.y() / dpr, w / dpr, h / dpr));
    const QRectF rows(rect.left(), (at.y() + first) / dpr, rect.width(), (end - first) / dpr);
    const QRect area =
        (first == 0 && end == h ? box : box.intersected(QRectF(box.left(), rows.top(), box.width(), rows.height())))
            .toAlignedRect();
    const QPoint topLeft(int(std::floor(area.left() * dpr)), int(std::floor(area.top() * dpr)));
    const QPoint beyond(int(std::ceil((area.right() + 1) * dpr)), int(std::ceil((area.bottom() + 1) * dpr)));
    const QRect changed = QRect(topLeft, beyond - QPoint(1, 1)).intersected(mPicture.rect());
    if (changed.isEmpty())
        return {};
    const qsizetype stride = mPicture.bytesPerLine();
    const qsizetype start = changed.top() * stride + changed.left() * 4;
    PixelRowsVelkor::copy(mPicture.bits() + start, stride, mLayer.constBits() + start, stride, changed.height(),
                          size_t(changed.width()) * 4);
    QPainter p(&mPicture);
    p.setClipRect(area);
    p.translate(rect.topLeft());
    bar.paint(p, rect.size(), QRectF(area).translated(-rect.topLeft()));
    return changed;
}

void MeterCanvasVelkor::_settle(const QRect &area)
{
    for (Deferred &d : mDeferred) {
        if (d.owed.empty() || (!area.isNull() && !d.place(d.owed).intersects(area)))
            continue;
        _drawIntoPicture(d.bar, d.rect, d.owed.first, d.owed.end);
        d.owed = {};
    }
}

const QImage &MeterCanvasVelkor::picture()
{
    _settle();
    return mPicture;
}

void MeterCanvasVelkor::requestRepaint(QWidget &widget)
{
    if (mChanged.empty())
        return;
    if (mPendingWhole || mPendingParts.size() + mChanged.size() > kMaxPendingParts) {
        // No paint for many frames: the next one copies its region whole from the picture, which
        // holds every bar (a region of the whole widget stays one rectangle in Qt too).
        mChanged.clear();
        mPendingParts.clear();
        mPendingRegion = QRegion();
        mPendingWhole = true;
        widget.update();
        return;
    }
    const qreal dpr = mPicture.devicePixelRatio();
    std::vector<Part> &parts = mParts;
    parts.clear();
    for (const Part &c : mChanged) {
        const QRect &d = c.rect;
        parts.push_back(
            {QRect(QPoint(int(std::floor(d.left() / dpr)), int(std::floor(d.top() / dpr))),
                   QPoint(int(std::ceil((d.right() + 1) / dpr)) - 1, int(std::ceil((d.bottom() + 1) / dpr)) - 1)),
             c.deferred});
    }
    mChanged.clear();
    // The region asked for is made of bands of rows that do not overlap, the parts whose rows
    // overlap sharing the rows of all of them: such a region holds a rectangle for each part (or
    // fewer), where parts each on its own rows split one another into the square of their number,
    // and Qt's work on a region grows with its rectangles. The paint then copies only the parts.
    std::sort(parts.begin(), parts.end(), [](const Part &a, const Part &b) { return a.rect.top() < b.rect.top(); });
    std::vector<QRect> &rects = mRects;
    rects.clear();
    for (std::size_t first = 0; first < parts.size();) {
        int top = parts[first].rect.top(), bottom = parts[first].rect.bottom();
        std::size_t end = first + 1;
        while (end < parts.size() && parts[end].rect.top() <= bottom + 1)
            bottom = std::max(bottom, parts[end++].rect.bottom());
        std::sort(parts.begin() + qsizetype(first), parts.begin() + qsizetype(end),
                  [](const Part &a, const Part &b) { return a.rect.left() < b.rect.left(); });
        // Within a band, neighbours closer than a blit's worth of pixels in one rectangle.
        const int mergeGap = kMergeArea / (bottom - top + 1);
        const std::size_t bandStart = rects.size();
        for (std::size_t i = first; i < end; ++i) {
            const QRect &part = parts[i].rect;
            if (rects.size() > bandStart && part.left() <= rects.back().right() + 1 + mergeGap)
                rects.back().setRight(std::max(rects.back().right(), part.right()));
            else
                rects.emplace_back(QPoint(part.left(), top), QPoint(part.right(), bottom));
        }
        first = end;
    }
    QRegion region;
    region.setRects(rects.data(), int(rects.size()));
    mPendingParts.insert(mPendingParts.end(), parts.begin(), parts.end());
    mPendingRegion = mPendingRegion.isEmpty() ? region : mPendingRegion.united(region);
    widget.update(region);
}

void MeterCanvasVelkor::refreshBars(QWidget &widget, const QByteArray &key, const std::function<void()> &drawMoved)
{
    if (!isCurrent(widget.size(), widget.devicePixelRatioF(), key)) {
        widget.update();
        return;
    }
    drawMoved();
    requestRepaint(widget);
}

void MeterCanvasVelkor::paintWidget(QWidget &widget, const QRegion &region, const QByteArray &key,
                                    const std::function<void(QPainter &)> &paintStatic,
                                    const std::function<void(bool all)> &drawBars)
{
    if (!isCurrent(widget.size(), widget.devicePixelRatioF(), key)) {
        render(widget.size(), widget.devicePixelRatioF(), key, paintStatic, [&] { drawBars(true); });
    } else {
        // Bars that moved while the widget was hidden.
        drawBars(false);
        requestRepaint(widget);
    }
    QPainter p(&widget);
    paint(p, region);
}

QImage *MeterCanvasVelkor::directTarget(QPainter &p, const QRegion &region, QPoint &offset) const
{
    // Opaque pixels at one pixel ratio, under a painter that only moves them by whole pixels onto
    // an image and draws them as they are: drawImage() would copy these rows unchanged.
    if (mOpaqueView.isNull() || mPicture.devicePixelRatio() != 1 || p.hasClipping() || p.opacity() != 1.0
        || p.compositionMode() != QPainter::CompositionMode_SourceOver)
        return nullptr;
    QPaintEngine *engine = p.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster)
        return nullptr;
    QPaintDevice *device = engine->paintDevice();
    const QTransform toDevice = p.deviceTransform();
    if (!device || device->devType() != QInternal::Image || toDevice.type() > QTransform::TxTranslate
        || toDevice.dx() != std::floor(toDevice.dx()) || toDevice.dy() != std::floor(toDevice.dy()))
        return nullptr;
    auto *image = static_cast<QImage *>(device);
    const QImage::Format format = image->format();
    if (image->devicePixelRatio() != 1
        || (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32
            && format != QImage::Format_ARGB32_Premultiplied))
        return nullptr;
    offset = QPoint(int(toDevice.dx()), int(toDevice.dy()));
    // Only where the painter may paint: the region must lie within the clip Qt set for the paint.
    const QRegion clip = engine->systemClip();
    if (!clip.isEmpty() && !region.translated(offset).subtracted(clip).isEmpty())
        return nullptr;
    return image;
}

void MeterCanvasVelkor::paint(QPainter &p, const QRegion &region)
{
    if (mPicture.isNull())
        return;
    const qreal dpr = mPicture.devicePixelRatio();
    const QImage &picture = mOpaqueView.isNull() ? mPicture : mOpaqueView;
    const QRect whole(QPoint(0, 0), mSize);
    // The window's picture itself, when the paint goes into one: rows copied into it cost a
    // fraction of a drawImage() under a clip each.
    QPoint offset;
    QImage *direct = directTarget(p, region, offset);
    const bool pending = !mPendingParts.empty() && region == mPendingRegion;
    // Deferred bars are copied into the window at a paint of just what was asked for; for any
    // other paint the picture gets their rows first, and the paint copies from it.
    const bool copyDeferred = direct && pending;
    if (!copyDeferred) {
        _settle();
        mDeferred.clear();
    }
    mDefer = direct != nullptr;
    const auto blit = [&](const QRect &part) {
        if (copyDeferred)
            _settle(part); // rows of deferred bars the picture lacks there
        if (direct) {
            const QRect to = part.translated(offset).intersected(direct->rect());
            if (to.isEmpty())
                return;
            const QPoint from = to.topLeft() - offset;
            // The bytes the painter draws into (constBits() does not detach the image from them).
            auto *target = const_cast<uchar *>(direct->constBits());
            PixelRowsVelkor::copy(target + to.y() * direct->bytesPerLine() + to.x() * 4, direct->bytesPerLine(),
                                  picture.constBits() + from.y() * picture.bytesPerLine() + from.x() * 4,
                                  picture.bytesPerLine(), to.height(), size_t(to.width()) * 4);
            return;
        }
        p.drawImage(QRectF(part), picture,
                    QRectF(part.x() * dpr, part.y() * dpr, part.width() * dpr, part.height() * dpr));
    };
    // A paint of just what was asked for copies the parts that changed, or a rectangle of the
    // region whole where that costs less (through the painter a blit costs about as much as a few
    // thousand pixels, a row as a few dozen; copied here, a row about as much as a dozen pixels);
    // the rest of the region shows already what the picture holds there. Any other paint copies
    // its region whole.
    const qint64 perBlit = direct ? 0 : 2500, perRow = direct ? 12 : 50;
    const auto cost = [&](const QRect &r) { return perBlit + qint64(r.height()) * (perRow + r.width() / 4); };
    std::vector<QRect> &blits = mBlits;
    for (const QRect &r : region) {
        const QRect clip = r.intersected(whole);
        if (clip.isEmpty())
            continue;
        // Under a clip of one rectangle Qt copies the rows on this thread; under a clip of several
        // it goes through them span by span, and hands long blits to worker threads. One clip
        // serves every part within the rectangle.
        if (!direct)
            p.setClipRect(clip);
        blits.clear();
        qint64 partsCost = 0;
        if (pending) {
            for (const Part &part : mPendingParts) {
                // Inline: the test runs for every part in every rectangle.
                const QRect &rect = part.rect;
                if ((copyDeferred && part.deferred) || rect.left() > clip.right() || rect.right() < clip.left()
                    || rect.top() > clip.bottom() || rect.bottom() < clip.top())
                    continue;
                blits.push_back(rect.intersected(clip));
                partsCost += cost(blits.back());
            }
        }
        if (!pending || partsCost >= cost(clip)) {
            blit(clip);
            continue;
        }
        for (const QRect &part : blits)
            blit(part);
    }
    if (copyDeferred) {
        // The rows the window lacks of deferred bars, straight from the bars' pictures (after any
        // copy from the picture above, which may not hold them yet), into the bytes the painter
        // draws into: an image over them (bits() of the window's own might detach it from them).
        QImage window(const_cast<uchar *>(direct->constBits()), direct->width(), direct->height(),
                      direct->bytesPerLine(), direct->format());
        for (Deferred &d : mDeferred) {
            if (d.shown.empty())
                continue;
            if (!d.bar.copyRows(window, d.at + offset, d.rect.size(), d.shown.first, d.shown.end))
                blit(d.place(d.shown));
            d.shown = {};
        }
    }
    mPendingParts.clear();
    mPendingRegion = QRegion();
    mPendingWhole = false;
    if (!direct)
        p.setClipping(false);
}
