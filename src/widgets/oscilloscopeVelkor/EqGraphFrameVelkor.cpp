/*
 * Static helpers that draw the shared equaliser plot and build its curve paths. The plot's left
 * edge is recovered from the view width and the plot width through plotLeft, frequencies map to x
 * on a logarithmic 20 Hz to 20 kHz axis, and nine horizontal lines split the height into eighths.
 * drawFrame renders the background and grid lines through drawCached, which keeps a pixmap in
 * QPixmapCache keyed by size, scale, sub-pixel origin and render hints, then draws the labels
 * directly on top. sumBandCurves recomputes and adds the bands' dB curves, and heldCurvePath and
 * areaPath turn the x and y lists into the line and the fill.
 */
#include "widgets/oscilloscopeVelkor/EqGraphFrameVelkor.h"

#include "platformVelkor/DesignSizeVelkor.h"
#include "widgets/GraphTextVelkor.h"
#include "widgets/oscilloscopeVelkor/eqModels/EqBaseModel.h"

#include <QPaintDevice>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>

#include <algorithm>
#include <cmath>

namespace {
// Three decades: log10(20000 / 20) = 3.
const double kLogSpan = std::log10(20000.0) - std::log10(20.0);
}

QStringList EqGraphFrameVelkor::xTitles()
{
    return {"20", "50", "100", "200", "500", "1k", "2k", "5k", "10k", "20k"};
}

double EqGraphFrameVelkor::logOffset(double f, double w)
{
    // A frequency that is zero, negative or NaN (the negated test catches NaN) maps to the left
    // edge.
    if (!(f > 0))
        return 0;
    // For f = 200 and w = 600: (log10 200 − log10 20) / 3 × 600 = 200.
    return (std::log10(f) - std::log10(20.0)) / kLogSpan * w;
}

std::array<double, 9> EqGraphFrameVelkor::yLines(const QSizeF &size, double h)
{
    std::array<double, 9> ys{};
    const double step = h / 8;
    for (int k = 0; k < 8; ++k)
        ys[std::size_t(k)] = kEdge + k * step;
    // The last line is pinned to the bottom margin rather than computed, so it meets the lower
    // ends of the vertical lines exactly.
    ys[8] = size.height() - kEdge;
    return ys;
}

double EqGraphFrameVelkor::labelSpill(double textSize)
{
    // The label's line height plus its 3 px gap, less the bottom margin it already sits in,
    // rounded up and never negative: a line height of 24 gives 3 + 24 − 20 = 7.
    return std::max(0.0, std::ceil(3 + GraphTextVelkor::lineHeight(QStringLiteral("20"), textSize, kSide) - kEdge));
}

void EqGraphFrameVelkor::drawBackground(QPainter &p, const QSizeF &size, double w, double h)
{
    p.fillRect(QRectF(plotLeft(size, w), kEdge, w, h), QColor::fromRgba(kBackground));
}

void EqGraphFrameVelkor::drawGrid(QPainter &p, const QSizeF &size, double w, double h, const QStringList &yTitles,
                                  double textSize)
{
    _drawGridLines(p, size, w, h);
    _drawGridLabels(p, size, w, h, yTitles, textSize);
}

void EqGraphFrameVelkor::_drawGridLines(QPainter &p, const QSizeF &size, double w, double h)
{
    // A zero-width pen is a cosmetic hairline, one device pixel wide whatever the transform.
    QPen pen(QColor::fromRgba(kGridColor), 0); // hairline
    pen.setCapStyle(Qt::FlatCap);
    p.setPen(pen);
    const double left = plotLeft(size, w);
    for (const double y : yLines(size, h))
        p.drawLine(QPointF(left, y), QPointF(size.width() - kSide, y));
    // 20 Hz and 20 kHz land on the plot's left and right edges, since their offsets are 0 and w.
    for (const double f : X_LINE_FRE) {
        const double x = left + logOffset(f, w);
        p.drawLine(QPointF(x, kEdge), QPointF(x, size.height() - kEdge));
    }
}

void EqGraphFrameVelkor::_drawGridLabels(QPainter &p, const QSizeF &size, double w, double h,
                                         const QStringList &yTitles, double textSize)
{
    const auto ys = yLines(size, h);
    // Labels are centred by their height at a fixed 25 design units rather than at textSize, so
    // their position does not move when the text size changes.
    const double labelMeasure = DesignSizeVelkor::sp(25);
    // The loop stops at the shorter of the nine lines and the titles: extra titles are ignored and
    // lines past the last title stay unlabelled.
    for (std::size_t k = 0; k < ys.size() && qsizetype(k) < yTitles.size(); ++k) {
        const double t = GraphTextVelkor::lineHeight(yTitles[qsizetype(k)], labelMeasure, kSide);
        GraphTextVelkor::drawCentred(p, QPointF(0, ys[k] - t / 2), yTitles[qsizetype(k)], textSize, kSide,
                                     Qt::black);
    }
    const QStringList titles = xTitles();
    for (std::size_t m = 0; m < X_LINE_FRE.size(); ++m) {
        const double x = plotLeft(size, w) + logOffset(X_LINE_FRE[m], w);
        // Each frequency title is centred in a kSide-wide box on its line, 3 px below the plot's
        // bottom; xTitles has one entry per X_LINE_FRE value.
        GraphTextVelkor::drawCentred(p, QPointF(x - kSide / 2, size.height() - kEdge + 3), titles[qsizetype(m)],
                                     textSize, kSide, Qt::black);
    }
}

void EqGraphFrameVelkor::drawCached(QPainter &p, QPointF origin, const QRectF &area, const QString &key,
                                    const std::function<void(QPainter &)> &render)
{
    p.save();
    p.translate(origin);
    const QTransform t = p.deviceTransform();
    const double scale = t.m11();
    // A layer rendered at one uniform scale and then blended normally cannot reproduce rotation,
    // shear, unequal or non-positive scales, opacity or another composition mode, so these draw
    // directly.
    if (t.type() > QTransform::TxScale || scale != t.m22() || !(scale > 0) || p.opacity() != 1.0 ||
        p.compositionMode() != QPainter::CompositionMode_SourceOver) {
        render(p);
        p.restore();
        return;
    }
    // The layer's top-left corner is a whole device pixel, so its pixels fall on the device's;
    // what is left over is where the origin lies within a pixel, part of the key.
    const QPointF corner(std::floor(t.dx() + area.left() * scale), std::floor(t.dy() + area.top() * scale));
    const QPointF shift((t.dx() - corner.x()) / scale, (t.dy() - corner.y()) / scale);
    // Scale, shift in 1/1024 px and render hints are all part of the key, so each placement and
    // antialiasing setting gets its own layer.
    const QString fullKey = QStringLiteral("%1/%2/%3,%4/%5")
                                .arg(key)
                                .arg(scale)
                                .arg(qRound(shift.x() * 1024))
                                .arg(qRound(shift.y() * 1024))
                                .arg(int(p.renderHints()));
    QPixmap layer;
    if (!QPixmapCache::find(fullKey, &layer)) {
        // The content starts within the first device pixel, so two extra pixels leave room for
        // that fraction and for the rounding up.
        layer = QPixmap(int(std::ceil(area.width() * scale)) + 2, int(std::ceil(area.height() * scale)) + 2);
        layer.setDevicePixelRatio(scale);
        layer.fill(Qt::transparent);
        QPainter q(&layer);
        q.setRenderHints(p.renderHints());
        q.translate(shift);
        render(q);
        q.end();
        QPixmapCache::insert(fullKey, layer);
    }
    // At −shift the layer's top-left falls exactly on the whole-pixel corner: dx − shift × scale =
    // corner. A layer evicted from the cache is simply rendered again.
    p.drawPixmap(-shift, layer);
    p.restore();
}

void EqGraphFrameVelkor::drawFrame(QPainter &p, const QSizeF &size, double w, double h, const QStringList &yTitles,
                                   double textSize)
{
    // The hairlines on the plot's edges reach half a pixel past it.
    const QRectF area(QPointF(plotLeft(size, w) - 2, kEdge - 2),
                      QPointF(size.width() - kSide + 2, size.height() - kEdge + 2));
    // The key carries the view and plot sizes, so a resize renders a new layer; the origin is (0,
    // 0) because the frame already works in view coordinates.
    drawCached(p, QPointF(0, 0), area,
               QStringLiteral("eqgrid/%1x%2/%3x%4").arg(size.width()).arg(size.height()).arg(w).arg(h),
               [&](QPainter &q) {
                   drawBackground(q, size, w, h);
                   _drawGridLines(q, size, w, h);
               });
    // Text drawn onto a transparent layer comes out heavier than onto the page, so the labels
    // are drawn directly.
    _drawGridLabels(p, size, w, h, yTitles, textSize);
}

std::vector<double> EqGraphFrameVelkor::sumBandCurves(const std::vector<EqBaseModel *> &bands, int index,
                                                      int points, void (*calc)(EqBaseModel &))
{
    // A negative or too-large index recomputes every band; index 2 with five bands recomputes only
    // band 2, and the others keep their last curves.
    const bool all = index < 0 || std::size_t(index) >= bands.size();
    for (std::size_t i = 0; i < bands.size(); ++i) {
        if (bands[i] && (all || int(i) == index))
            calc(*bands[i]);
    }
    // A negative point count gives an empty sum.
    std::vector<double> sum(std::size_t(std::max(points, 0)), 0.0);
    for (const EqBaseModel *band : bands) {
        if (!band)
            continue;
        // A band with a shorter list adds only to its first entries, and entries past the sum's
        // length are ignored.
        const std::size_t n = std::min(band->mDbList.size(), sum.size());
        for (std::size_t j = 0; j < n; ++j) {
            // A NaN or infinite value is skipped so that one band cannot spoil the whole sum.
            if (std::isfinite(band->mDbList[j]))
                sum[j] += band->mDbList[j];
        }
    }
    return sum;
}

QPainterPath EqGraphFrameVelkor::heldCurvePath(std::span<const double> xs, std::span<const double> ys, double top,
                                               double bottom)
{
    QPainterPath path;
    const std::size_t n = std::min(xs.size(), ys.size());
    if (n == 0)
        return path;
    path.moveTo(xs[0], ys[0]);
    // The flags remember which edge the previous point lay beyond: a run of outside points becomes
    // moves along that edge, while the first point outside draws a line to it.
    bool below = ys[0] > bottom;
    bool above = ys[0] < top;
    for (std::size_t i = 1; i < n; ++i) {
        const double x = xs[i];
        const double y = ys[i];
        if (y > bottom) {
            // Example with top 20 and bottom 220, ys 100, 250, 260, 100: lineTo(x1, 220),
            // moveTo(x2, 220), lineTo(x3, 100).
            below ? path.moveTo(x, bottom) : path.lineTo(x, bottom);
            below = true;
            above = false;
        } else if (y >= top) {
            path.lineTo(x, y);
            below = above = false;
        } else {
            above ? path.moveTo(x, top) : path.lineTo(x, top);
            above = true;
            below = false;
        }
    }
    return path;
}

QPainterPath EqGraphFrameVelkor::areaPath(std::span<const double> xs, std::span<const double> ys, double zeroY,
                                          double top, double bottom, double endX)
{
    QPainterPath path;
    const std::size_t n = std::min(xs.size(), ys.size());
    if (n == 0)
        return path;
    // The outline starts and ends on the zero line, so the fill lies between the response and 0
    // dB.
    path.moveTo(xs[0], zeroY);
    for (std::size_t i = 0; i < n; ++i)
        path.lineTo(xs[i], std::clamp(ys[i], top, std::max(top, bottom)));
    path.lineTo(endX, zeroY);
    path.closeSubpath();
    return path;
}
