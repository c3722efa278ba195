#include "widgets/SplitLevelSeekBarVelkor.h"

#include "widgets/BandBlitVelkor.h"
#include "widgets/PixelRowsVelkor.h"

#include <QHash>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <tuple>

namespace {

// Everything a bar's picture depends on but its value, in device pixels.
struct SpriteKey
{
    int width;
    int height;
    qreal dpr;
    QRgb color;
    QRgb background;
    QRgb line;
    double lineWidth;
    double lineY;
    double radius;
    QGradientStops stops;
    bool fromTop;
    bool operator==(const SpriteKey &o) const
    {
        return std::tie(width, height, dpr, color, background, line, lineWidth, lineY, radius, stops, fromTop) ==
               std::tie(o.width, o.height, o.dpr, o.color, o.background, o.line, o.lineWidth, o.lineY, o.radius,
                        o.stops, o.fromTop);
    }
};

// Of the few fields that tell the bars of a screen apart: every bar of a frame looks its pictures
// up, and hashing the others costs more than comparing them.
size_t qHash(const SpriteKey &k, size_t seed = 0) { return qHashMulti(seed, k.width, k.height, k.color); }

// The empty and the full bar, and the fill's rounded top corners: the background with the share
// of each pixel the corner leaves uncovered, laid over the fill's top rows (over its bottom rows,
// turned by half a turn, for a bar that fills from the top).
struct BarSprites
{
    QImage empty;
    QImage full;
    QImage cap = {};
    // The same pixels read as opaque ones (no copy), for the rows between the ends: Qt copies
    // those where it blends the others pixel by pixel.
    QImage emptyOpaque = {};
    QImage fullOpaque = {};
    // Rows at each end whose rounded corners let what lies under them show: between them both
    // pictures are opaque (all rows of a square bar).
    int ends = 0;
    // The fill's top rows with the rounded corners laid over them, by the fill's top: made when
    // first asked for.
    QHash<int, QImage> capped = {};
};

// Bars come in a handful of sizes; a window resize makes new ones, so the cache starts over
// when it grows past what any screen shows at once.
constexpr int kMaxSprites = 48;

QHash<SpriteKey, BarSprites> &spriteCache()
{
    static QHash<SpriteKey, BarSprites> cache;
    return cache;
}

QImage blankImage(int w, int h, qreal dpr)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(dpr);
    img.fill(Qt::transparent);
    return img;
}

// The cached pictures of a bar, made on first use.
BarSprites &barSprites(const SpriteKey &key)
{
    auto &cache = spriteCache();
    auto it = cache.find(key);
    if (it != cache.end())
        return *it;
    if (cache.size() >= kMaxSprites)
        cache.clear();
    const int w = key.width, h = key.height;
    const qreal dpr = key.dpr;
    const QSizeF logical(w / dpr, h / dpr);
    const QColor background = QColor::fromRgba(key.background);
    BarSprites s{.empty = blankImage(w, h, dpr), .full = blankImage(w, h, dpr)};
    for (auto [img, value] : {std::pair{&s.empty, 0.0}, std::pair{&s.full, 1.0}}) {
        QPainter ip(img);
        SplitLevelSeekBarVelkor(value, QColor::fromRgba(key.color), background, QColor::fromRgba(key.line),
                                key.lineWidth, key.lineY, key.radius)
            .setStops(key.stops)
            .setFromTop(key.fromTop)
            .paintShapes(ip, logical);
    }
    const int capRows = int(std::ceil(key.radius * dpr));
    if (capRows > 0 && capRows * 2 <= h) {
        s.cap = blankImage(w, capRows, dpr);
        s.cap.fill(background);
        QPainter ip(&s.cap);
        ip.setRenderHint(QPainter::Antialiasing);
        ip.setCompositionMode(QPainter::CompositionMode_DestinationOut);
        ip.setPen(Qt::NoPen);
        ip.setBrush(Qt::black);
        ip.drawRoundedRect(QRectF(QPointF(0, 0), logical), key.radius, key.radius);
        ip.end();
        if (key.fromTop) {
            s.cap = s.cap.mirrored(true, true);
            s.cap.setDevicePixelRatio(dpr);
        }
    }
    const auto opaqueRow = [w](const QImage &img, int y) {
        const auto *row = reinterpret_cast<const QRgb *>(img.constScanLine(y));
        return std::all_of(row, row + w, [](QRgb px) { return qAlpha(px) == 255; });
    };
    const auto opaqueBetween = [&](int a, int b) {
        for (int y = a; y < b; ++y)
            if (!opaqueRow(s.empty, y) || !opaqueRow(s.full, y))
                return false;
        return true;
    };
    // The ends: as many rows as it takes, at both ends alike, for the rows between to be opaque.
    while (2 * s.ends < h && !opaqueBetween(s.ends, h - s.ends))
        ++s.ends;
    BarSprites &cached = *cache.insert(key, s);
    for (auto [img, view] :
         {std::pair{&cached.empty, &cached.emptyOpaque}, std::pair{&cached.full, &cached.fullOpaque}}) {
        *view = QImage(img->constBits(), img->width(), img->height(), img->bytesPerLine(), QImage::Format_RGB32);
        view->setDevicePixelRatio(dpr);
    }
    return cached;
}

} // namespace

SplitLevelSeekBarVelkor::SplitLevelSeekBarVelkor(double mValue, QColor mColor, QColor mBgColor, QColor mLineColor,
                                                 double mLineWidth, double mLineY, double mRadius)
    : mValue(std::isfinite(mValue) ? mValue : 0.0), mColor(mColor), mBgColor(mBgColor), mLineColor(mLineColor),
      mLineWidth(mLineWidth), mLineY(mLineY), mRadius(mRadius)
{
}

QGradientStops SplitLevelSeekBarVelkor::gradientStops(QColor lowColor)
{
    return {{0.75, lowColor}, {0.8333333333333334, QColor::fromRgba(0xFFFFEB3B)}, {1.0, QColor::fromRgba(0xFFFF6E40)}};
}

SplitLevelSeekBarVelkor &SplitLevelSeekBarVelkor::setStops(const QGradientStops &stops)
{
    mStops = stops;
    return *this;
}

SplitLevelSeekBarVelkor &SplitLevelSeekBarVelkor::setFromTop(bool fromTop)
{
    mFromTop = fromTop;
    return *this;
}

QRectF SplitLevelSeekBarVelkor::fillRect(const QSizeF &size) const
{
    const double top = size.height() * (1 - mValue);
    return {0, top, size.width(), size.height() - top};
}

int SplitLevelSeekBarVelkor::drawnHeight(double value, double height, double dpr)
{
    const double v = std::isfinite(value) ? std::clamp(value, 0.0, 1.0) : 0.0;
    return int(std::lround(v * height * dpr * 4));
}

QRect SplitLevelSeekBarVelkor::changedRect(const QRectF &bar, int before, int now, double radius, double dpr)
{
    const QRect whole = bar.toAlignedRect();
    if (before < 0 || now < 0 || dpr <= 0)
        return whole;
    if (before == now)
        return {};
    // A top falls within a device pixel of drawnHeight / 4; a fill lower than its corners is
    // drawn as a shape reaching down to its bottom, at most two radii below its top.
    const double quarter = 4 * dpr;
    const double topBefore = bar.bottom() - before / quarter;
    const double topNow = bar.bottom() - now / quarter;
    const double margin = 2 * radius + 1 / dpr + 1;
    const QRectF band(bar.left(), std::min(topBefore, topNow) - margin, bar.width(),
                      std::abs(topBefore - topNow) + 2 * margin);
    return band.toAlignedRect().intersected(whole);
}

void SplitLevelSeekBarVelkor::paint(QPainter &p, const QSizeF &size, const QRectF &within) const
{
    const qreal dpr = p.device() ? p.device()->devicePixelRatio() : 1.0;
    const int w = int(std::lround(size.width() * dpr));
    const int h = int(std::lround(size.height() * dpr));
    if (p.transform().type() > QTransform::TxTranslate || w <= 0 || h <= 0 || w > 4096 || h > 4096) {
        paintShapes(p, size);
        return;
    }
    const QSizeF logical(w / dpr, h / dpr);
    const BarSprites &s = barSprites(
        {w, h, dpr, mColor.rgba(), mBgColor.rgba(), mLineColor.rgba(), mLineWidth, mLineY, mRadius, mStops, mFromTop});
    const int fill = int(std::lround(std::clamp(mValue, 0.0, 1.0) * h));
    const int top = h - fill;
    // On whole device pixels: Qt rounds a blit at a fractional place one way when it fills the
    // whole widget and another under a clip, and a repaint of some rows must match a whole one.
    const QTransform world = p.worldTransform();
    p.save();
    p.setWorldTransform(
        QTransform::fromTranslate(std::round(world.dx() * dpr) / dpr, std::round(world.dy() * dpr) / dpr));
    // Device rows of the bar a repaint asked for, a row wider each way for the snapping above.
    const int firstRow = within.isEmpty() ? 0 : int(std::floor(within.top() * dpr)) - 1;
    const int endRow = within.isEmpty() ? h : int(std::ceil(within.bottom() * dpr)) + 1;
    const auto draw = [&](const QImage &img, int a, int b, int shift) {
        if (b > a)
            BandBlitVelkor::draw(p, QRectF(0, a / dpr, logical.width(), (b - a) / dpr), img,
                                 QRectF(0, a + shift, w, b - a));
    };
    auto blit = [&](const QImage &img, int y, int fromRow, int rows) {
        const int a = std::max(y, firstRow);
        const int b = std::min(y + rows, endRow);
        const QImage *opaque = &img == &s.empty ? &s.emptyOpaque : &img == &s.full ? &s.fullOpaque : nullptr;
        if (!opaque || opaque->isNull()) {
            draw(img, a, b, fromRow - y);
            return;
        }
        // The rows between the rounded ends copied, the ends blended.
        const int middleA = std::clamp(s.ends, a, b), middleB = std::clamp(h - s.ends, middleA, b);
        draw(img, a, middleA, fromRow - y);
        draw(*opaque, middleA, middleB, fromRow - y);
        draw(img, middleB, b, fromRow - y);
    };
    const int capRows = s.cap.height();
    if (!s.cap.isNull() && fill > 0 && top > 0 && (fill < 2 * capRows || top < capRows)) {
        // A fill too low for its rounded corners, or whose corners meet the bar's own: the
        // empty bar and the fill drawn as a shape (a small one, or one near the top).
        // The empty bar holds the line; it is drawn again only where the fill covers it, and
        // only inside the bar, as the blitted bar has it.
        blit(s.empty, 0, 0, h);
        const bool overLine = top / dpr < mLineY + mLineWidth / 2 + 1;
        if (overLine)
            p.setClipRect(QRectF(QPointF(0, 0), logical), Qt::IntersectClip);
        SplitLevelSeekBarVelkor(double(fill) / h, mColor, mBgColor, mLineColor, mLineWidth, mLineY, mRadius)
            .setStops(mStops)
            .setFromTop(mFromTop)
            .paintFillAndLine(p, logical, overLine);
        p.restore();
        return;
    }
    const bool capped = !s.cap.isNull() && fill > 0 && top > 0;
    if (mFromTop) {
        // The fill on the top rows, its rounded corners over its last ones.
        blit(s.full, 0, 0, fill);
        blit(s.empty, fill, fill, top);
        if (capped)
            blit(s.cap, fill - capRows, 0, capRows);
    } else {
        blit(s.empty, 0, 0, top);
        blit(s.full, top, top, fill);
        if (capped)
            blit(s.cap, top, 0, capRows);
    }
    p.restore();
}

bool SplitLevelSeekBarVelkor::copyRows(QImage &image, const QPoint &at, const QSizeF &size, int firstRow,
                                       int endRow) const
{
    return _copyRows(&image, image, at, size, firstRow, endRow);
}

bool SplitLevelSeekBarVelkor::copiesRows(const QImage &image, const QPoint &at, const QSizeF &size, int firstRow,
                                         int endRow) const
{
    return _copyRows(nullptr, image, at, size, firstRow, endRow);
}

bool SplitLevelSeekBarVelkor::_copyRows(QImage *target, const QImage &image, const QPoint &at, const QSizeF &size,
                                        int firstRow, int endRow) const
{
    const qreal dpr = image.devicePixelRatio();
    const int w = int(std::lround(size.width() * dpr));
    const int h = int(std::lround(size.height() * dpr));
    if (mFromTop || w <= 0 || h <= 0 || w > 4096 || h > 4096 || image.depth() != 32)
        return false;
    BarSprites &s = barSprites(
        {w, h, dpr, mColor.rgba(), mBgColor.rgba(), mLineColor.rgba(), mLineWidth, mLineY, mRadius, mStops, false});
    // The rows paint() draws: the empty bar above the fill's top, the full bar from it down, and
    // the fill's rounded corners over its top rows.
    const int fill = int(std::lround(std::clamp(mValue, 0.0, 1.0) * h));
    const int top = h - fill;
    const int capRows = s.cap.height();
    const bool capped = !s.cap.isNull() && fill > 0 && top > 0;
    const int left = std::max(0, -at.x());
    const int right = std::min(w, image.width() - at.x());
    const int first = std::max({0, firstRow, -at.y()});
    const int end = std::min({h, endRow, image.height() - at.y()});
    // Rows that blend with what lies under them, and a fill drawn as a shape, are to be painted.
    if (2 * s.ends >= h || (capped && (fill < 2 * capRows || top < capRows)))
        return false;
    if (right <= left || end <= first)
        return true;
    if (first < s.ends || end > h - s.ends)
        return false;
    if (!target)
        return true;
    const uchar *cap = nullptr;
    if (capped && first < top + capRows && end > top) {
        QImage &rows = s.capped[top];
        if (rows.isNull()) {
            rows = s.full.copy(0, top, w, capRows);
            QPainter p(&rows);
            p.drawImage(QPointF(0, 0), s.cap);
        }
        cap = rows.constBits();
    }
    const qsizetype toStride = image.bytesPerLine();
    const qsizetype fromStride = s.empty.bytesPerLine(); // the pictures have one width and format
    uchar *to = target->bits() + (at.y() + first) * toStride + (at.x() + left) * 4;
    const size_t bytes = size_t(right - left) * 4;
    // The rows come in three runs (empty bar, corners over the fill's top, full bar), each copied
    // in a loop of its own: the bars are narrow, and a frame copies thousands of their rows.
    const auto copy = [&](const uchar *from, int rows) {
        if (rows <= 0)
            return;
        PixelRowsVelkor::copy(to, toStride, from, fromStride, rows, bytes);
        to += rows * toStride;
    };
    const int capEnd = cap ? top + capRows : top;
    const int emptyEnd = std::clamp(top, first, end);
    const int capsEnd = std::clamp(capEnd, emptyEnd, end);
    copy(s.empty.constBits() + first * fromStride + left * 4, emptyEnd - first);
    if (cap)
        copy(cap + (emptyEnd - top) * fromStride + left * 4, capsEnd - emptyEnd);
    copy(s.full.constBits() + capsEnd * fromStride + left * 4, end - capsEnd);
    return true;
}

int SplitLevelSeekBarVelkor::cachedSprites() { return int(spriteCache().size()); }

void SplitLevelSeekBarVelkor::paintShapes(QPainter &p, const QSizeF &size) const
{
    p.save();
    if (mFromTop) {
        p.translate(size.width(), size.height());
        p.rotate(180);
    }
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(mBgColor);
    p.drawRoundedRect(QRectF(QPointF(0, 0), size), mRadius, mRadius);
    paintFillAndLine(p, size, true, true);
    p.restore();
}

void SplitLevelSeekBarVelkor::paintFillAndLine(QPainter &p, const QSizeF &size, bool line, bool turned) const
{
    p.save();
    if (mFromTop && !turned) {
        p.translate(size.width(), size.height());
        p.rotate(180);
    }
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // One gradient over the whole bar, bottom (0) to top (1); below the first stop it is mColor.
    QLinearGradient g(QPointF(0, size.height()), QPointF(0, 0));
    g.setStops(mStops.isEmpty() ? gradientStops(mColor) : mStops);
    g.setSpread(QGradient::PadSpread);
    const QRectF fill = fillRect(size);
    if (fill.height() > 0) {
        p.setBrush(g);
        p.drawRoundedRect(fill, mRadius, mRadius);
    }

    if (line && mLineWidth > 0) {
        QPen pen(mLineColor, mLineWidth);
        pen.setCapStyle(Qt::FlatCap);
        p.setPen(pen);
        p.drawLine(QPointF(-0.4, mLineY), QPointF(size.width() + 0.4, mLineY));
    }
    p.restore();
}
