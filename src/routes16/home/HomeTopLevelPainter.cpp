/*
 * Lays out and paints the 34-bar level overview through static functions only. layout turns a
 * pixel size and the design scale into bar rectangles, separator positions and a marker rectangle;
 * paintStatic and paintMeter draw from that geometry, and paint does both in one pass. The level
 * widget caches the Geometry and calls paintStatic and paintMeter on their own. The i-th rectangle
 * always shows channel kChannelOrder[i].
 */
#include "routes16/home/HomeTopLevelPainter.h"

#include "utilsVelkor/ImageUtils16.h"
#include "widgets/SplitLevelSeekBarVelkor.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

// Positions 24..29 take ids 26..31 and positions 30 and 31 take ids 24 and 25; every other
// position shows the id equal to it.
const std::array<int, HomeTopLevelPainter::kMeterCount> HomeTopLevelPainter::kChannelOrder = {
    0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21,
    22, 23, 26, 27, 28, 29, 30, 31, 24, 25, 32, 33};

namespace {
// Design sizes.
constexpr double kMeterWidth = 6;
constexpr double kTop = 10;
constexpr double kMarkerHeight = 6;
constexpr double kMarkerWidth = 48;
constexpr double kMarkerGap = 4;
constexpr double kBottom = 6;
constexpr double kSeparatorWidth = 1;
const QColor kMeterGreen = QColor::fromRgba(0xFF00C742);
const QColor kMeterBack = QColor::fromRgba(0xFF3A414B);
const QColor kZeroLine = QColor::fromRgba(0xFF23272E);

// Extra design gaps after the meter at each position (1-based) of a group.
double inputGapAfter(int n) { return (n == 8 || n == 16) ? 14 : (n == 18 || n == 20) ? 5 : 0; }
double outputGapAfter(int n) { return (n == 2 || n == 8 || n == 10) ? 14 : 0; }

// Takes the group's gaps out of its width and splits the rest into equal shares, one per meter.
// Each bar is at most kMeterWidth wide and is centred in its share; the gap after position n is
// added before position n+1 starts.
void layGroup(QList<QRectF> &out, double x0, double width, int count, double (*gapAfter)(int), double sx, double top,
              double height)
{
    double gaps = 0;
    for (int n = 1; n <= count; ++n)
        gaps += gapAfter(n) * sx;
    // Clamped at zero, so a group with no room yields zero-width bars rather than negative ones.
    const double share = std::max(0.0, (width - gaps) / count);
    const double w = std::min(kMeterWidth * sx, share);
    double x = x0;
    for (int n = 1; n <= count; ++n) {
        out.append(QRectF(x + (share - w) / 2, top, w, height));
        x += share + gapAfter(n) * sx;
    }
}
} // namespace

HomeTopLevelPainter::Geometry HomeTopLevelPainter::layout(const QSizeF &size, double sx, double sy)
{
    Geometry g;
    const double sep = kSeparatorWidth * sx;
    const double top = kTop * sy;
    // The meters end kMarkerGap above the marker, which sits kBottom above the bottom edge. A
    // height too small for these gives meterHeight 0.
    const double markerTop = size.height() - (kBottom + kMarkerHeight) * sy;
    const double meterHeight = std::max(0.0, markerTop - kMarkerGap * sy - top);
    // Both groups get the same share per meter: split the width by meter count plus gaps.
    double inGaps = 0, outGaps = 0;
    for (int n = 1; n <= kInputCount; ++n)
        inGaps += inputGapAfter(n) * sx;
    for (int n = 1; n <= kOutputCount; ++n)
        outGaps += outputGapAfter(n) * sx;
    // Three separator widths are reserved: before the inputs, between the groups and after the
    // outputs. For a 524-wide area at scale 1, free = 524 - 3 - 38 - 42 = 441 and share ≈ 12.97,
    // so every bar keeps its 6-unit width centred in a slot of about 13.
    const double free = std::max(0.0, size.width() - 3 * sep - inGaps - outGaps);
    const double share = free / kMeterCount;
    const double inWidth = share * kInputCount + inGaps;
    const double outWidth = share * kOutputCount + outGaps;

    // Each line lies at the centre of its own separator width: the first at sep/2, the next just
    // after the input group, the last just after the output group.
    g.separators = {sep / 2, sep + inWidth + sep / 2, 2 * sep + inWidth + outWidth + sep / 2};
    layGroup(g.meters, sep, inWidth, kInputCount, inputGapAfter, sx, top, meterHeight);
    layGroup(g.meters, 2 * sep + inWidth, outWidth, kOutputCount, outputGapAfter, sx, top, meterHeight);
    g.marker = QRectF((size.width() - kMarkerWidth * sx) / 2, markerTop, kMarkerWidth * sx, kMarkerHeight * sy);
    return g;
}

void HomeTopLevelPainter::paint(QPainter &p, const QSizeF &size, double sx, double sy,
                                const std::function<double(int)> &level, bool showMarker)
{
    const Geometry g = layout(size, sx, sy);
    paintStatic(p, g, size, sx, sy, showMarker);
    for (int i = 0; i < g.meters.size(); ++i)
        paintMeter(p, g.meters.at(i), level(kChannelOrder[size_t(i)]), sy);
}

void HomeTopLevelPainter::paintStatic(QPainter &p, const Geometry &g, const QSizeF &size, double sx, double sy,
                                      bool showMarker)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QPen white(Qt::white, kSeparatorWidth * sx);
    white.setCapStyle(Qt::FlatCap);
    p.setPen(white);
    const double lineTop = kTop * sy;
    // Lines run from kTop down to the bars' bottom edge; with no bars they reach the full height.
    const double lineBottom = g.meters.isEmpty() ? size.height() : g.meters.first().bottom();
    for (double x : g.separators)
        p.drawLine(QPointF(x, lineTop), QPointF(x, lineBottom));
    if (showMarker)
        _paintMarker(p, g.marker);
    p.restore();
}

SplitLevelSeekBarVelkor HomeTopLevelPainter::meterBar(const QRectF &r, double level, double sy)
{
    // The line marks 0 dB: eight of the scale's twelve segments up.
    return {std::clamp(level, 0.0, 1.0), kMeterGreen, kMeterBack, kZeroLine, std::max(1.0, sy), r.height() * (4.0 / 12.0),
            kMeterRadius};
}

void HomeTopLevelPainter::paintMeter(QPainter &p, const QRectF &r, double level, double sy, const QRectF &within)
{
    const SplitLevelSeekBarVelkor bar = meterBar(r, level, sy);
    p.save();
    // The bar paints in its own coordinates, so the painter moves to the rectangle's corner and
    // `within` is shifted by the same amount. An empty `within` stays empty.
    p.translate(r.topLeft());
    bar.paint(p, r.size(), within.isEmpty() ? QRectF() : within.translated(-r.topLeft()));
    p.restore();
}

void HomeTopLevelPainter::_paintMarker(QPainter &p, const QRectF &r)
{
    // Uses the same indicator image as the top bar's icon marker; a null pixmap draws nothing.
    const QPixmap marker = ImageUtils16::cachedPixmap(QStringLiteral("imagesVelkor/icon_indicator.png"));
    if (!marker.isNull())
        p.drawPixmap(r, marker, QRectF(marker.rect()));
}
