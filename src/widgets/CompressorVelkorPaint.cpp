/*
 * Turns a CompressorDataVelkor record into the compressor graph on top of
 * DynamicsGraphFrameVelkor's frame. paint first runs updateRefreshPoint, which sizes the plot and
 * stores one point per unit of input. fillPath, curveSegments, the markers and their boxes all
 * read that buffer and the plot geometry, so they are valid only after that call. Points outside
 * the plot are stored as computed; each reader clips them in its own way.
 */
#include "widgets/CompressorVelkorPaint.h"

#include "platformVelkor/DesignSizeVelkor.h"
#include "widgets/GraphTextVelkor.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {
constexpr double kShift = 54; // every axis value is shifted by -54: the -54 dB corner is 0
}

// A null record is replaced by a default one, so mRecord is never null when outputAt or the
// markers read it. The buffer is allocated once at its full size.
CompressorVelkorPaint::CompressorVelkorPaint(std::shared_ptr<const CompressorDataVelkor> record, double fontSize)
    : DynamicsGraphFrameVelkor(DesignSizeVelkor::w(40), DesignSizeVelkor::w(30),
                               {"0.0", "-13.5", "-27.0", "-40.0", "-54.0"},
                               {"-54.0", "-40.0", "-27.0", "-13.5", "0.0"}, fontSize),
      mRecord(record ? std::move(record) : std::make_shared<const CompressorDataVelkor>()),
      mPointBuffer(kBufferSize, QPointF(0, 0))
{
}

double CompressorVelkorPaint::outputAt(double i) const
{
    const CompressorDataVelkor &d = *mRecord;
    // The stored threshold counts from the corner, so it is moved onto the same shifted axis as i,
    // which starts at -54.
    const double T = d.mThreshold - kShift;
    const double R = d.mRatioLessOne + 1;
    const double W = d.mKnee;
    const double M = d.mMakeUp;
    // In the soft knee, input below T - W/2 passes unchanged plus make-up, input above T + W/2
    // follows the ratio, and a quadratic joins the two in between. For example, T = 0, W = 40, R =
    // 2, M = 0 at i = 0 gives k = 20 and -0.5 × 400 / 80 = -2.5.
    if (W > 0) {
        if (i < T - W / 2)
            return i + M;
        if (i >= T + W / 2)
            return T + (i - T) / R + M;
        const double k = i - T + W / 2;
        return i + (1 / R - 1) * k * k / (2 * W) + M;
    }
    // With a hard knee, an input exactly at the threshold still passes unchanged.
    return i > T ? T + (i - T) / R + M : i + M;
}

void CompressorVelkorPaint::updateRefreshPoint(const QSizeF &size)
{
    updatePlot(size);
    mPointCount = 0;
    const CompressorDataVelkor &d = *mRecord;
    const double S = d.mSpan;
    // A non-finite value, a span that is not positive or a ratio at or below 0 leaves the point
    // count at 0, so no curve, fill or marker is drawn.
    const bool usable = std::isfinite(S) && S > 0 && std::isfinite(d.mThreshold) && std::isfinite(d.mKnee)
                        && std::isfinite(d.mMakeUp) && std::isfinite(d.mRatioLessOne) && d.mRatioLessOne + 1 > 0;
    if (!usable)
        return;
    // A span wider than the buffer is cut to what the buffer holds.
    const int last = int(std::min<double>(std::floor(S - kShift), kBufferSize - 1 - kShift));
    for (int i = -int(kShift); i <= last; ++i) {
        const double y = outputAt(i);
        // Both mappings are linear: -54 lands on the left or bottom edge, and S - 54 lands on the
        // right or top edge.
        const double x = mLeft + (i + kShift) * mPlotWidth / S;
        const double yPx = mTop + ((S - kShift) - y) * mPlotHeight / S;
        mPointBuffer[std::size_t(mPointCount++)] = QPointF(x, yPx);
    }
}

QPainterPath CompressorVelkorPaint::fillPath() const
{
    QPainterPath path;
    const double bottom = mTop + mPlotHeight;
    path.moveTo(mLeft, bottom);
    for (int k = 0; k < mPointCount; ++k) {
        const QPointF pt = mPointBuffer[std::size_t(k)];
        // A point above the plot is flattened onto its top edge. A point at or below the bottom
        // starts a new subpath on the bottom edge.
        if (pt.y() < mTop)
            path.lineTo(pt.x(), mTop);
        else if (pt.y() >= bottom)
            path.moveTo(pt.x(), bottom);
        else
            path.lineTo(pt);
    }
    // The path runs to the plot's bottom-right corner and closes back to the bottom-left start.
    path.lineTo(mLeft + mPlotWidth, bottom);
    path.closeSubpath();
    return path;
}

std::vector<QLineF> CompressorVelkorPaint::curveSegments() const
{
    std::vector<QLineF> segments;
    const double bottom = mTop + mPlotHeight;
    // A segment is kept only when its first point lies vertically inside the plot; its second
    // point may lie outside.
    for (int k = 0; k + 1 < mPointCount; ++k) {
        const QPointF a = mPointBuffer[std::size_t(k)];
        if (a.y() >= mTop && a.y() < bottom)
            segments.emplace_back(a, mPointBuffer[std::size_t(k + 1)]);
    }
    return segments;
}

std::optional<QPointF> CompressorVelkorPaint::_marker(int index) const
{
    if (index < 0 || index >= mPointCount)
        return std::nullopt;
    const QPointF pt = mPointBuffer[std::size_t(index)];
    // A point slightly above the plot still gets a caption, which _markerBox then moves into the
    // plot.
    if (pt.y() < mTop - DesignSizeVelkor::r(10))
        return std::nullopt;
    return pt;
}

std::optional<QPointF> CompressorVelkorPaint::thresholdMarker() const
{
    const double T = mRecord->mThreshold - kShift;
    // T + kShift is the stored threshold again, and it is also the buffer index because index 0
    // holds input -54. For example, a threshold of 270 picks point 270.
    return _marker(int(std::lround(T + kShift)));
}

// The last stored point is the curve's end; there is none when the buffer is empty.
std::optional<QPointF> CompressorVelkorPaint::ratioMarker() const { return _marker(mPointCount - 1); }

QRectF CompressorVelkorPaint::_insidePlot(QRectF box) const
{
    box.moveLeft(std::max(mLeft, std::min(box.left(), mLeft + mPlotWidth - box.width())));
    box.moveTop(std::max(mTop, std::min(box.top(), bottomEdge() - box.height())));
    return box;
}

std::optional<QRectF> CompressorVelkorPaint::_markerBox(std::optional<QPointF> at) const
{
    if (!at)
        return std::nullopt;
    const double width = DesignSizeVelkor::r(20);
    const double height = _calculateTextHeight(QStringLiteral("T"), mFontSize, width);
    const double gap = DesignSizeVelkor::r(4);
    // Just under the curve, inside the fill, where the white caption reads against the blue; above
    // the point where the plot ends under it, so that it never reaches the captions under the plot.
    double y = std::max(at->y(), mTop) + gap;
    // The box is placed above the point instead when the box below it would cross bottomEdge().
    if (y + height > bottomEdge())
        y = at->y() - gap - height;
    return _insidePlot(QRectF(at->x() - width / 2, y, width, height));
}

std::optional<QRectF> CompressorVelkorPaint::thresholdMarkerRect() const
{
    std::optional<QRectF> t = _markerBox(thresholdMarker());
    const std::optional<QRectF> r = ratioMarkerRect();
    // At the top of the threshold range its point comes next to the curve's end: "T" steps to the
    // left of "R", as its point lies left of the end.
    if (t && r && t->intersects(*r)) {
        t->moveRight(r->left());
        // The box is clamped again, because moving it left can take it past the plot's left edge.
        t = _insidePlot(*t);
    }
    return t;
}

std::optional<QRectF> CompressorVelkorPaint::ratioMarkerRect() const { return _markerBox(ratioMarker()); }

void CompressorVelkorPaint::_drawMarker(QPainter &p, std::optional<QRectF> box, const QString &text) const
{
    if (box)
        GraphTextVelkor::drawCentred(p, box->topLeft(), text, mFontSize, box->width(), Qt::white);
}

void CompressorVelkorPaint::paint(QPainter &p, const QSizeF &size)
{
    // The points and plot size must be refreshed first, because every later step reads them.
    updateRefreshPoint(size);
    drawBackground(p);
    drawCanvasLineXY(p, size);

    QPainterPath fill = fillPath();
    fill.setFillRule(Qt::WindingFill);
    p.fillPath(fill, fillGradient(size));

    QPen pen(QColor::fromRgba(kCurveColor), kCurveWidth);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    const std::vector<QLineF> segments = curveSegments();
    p.drawLines(segments.data(), int(segments.size()));

    // T is drawn before R, so where the two boxes still meet, R is painted on top.
    _drawMarker(p, thresholdMarkerRect(), QStringLiteral("T"));
    _drawMarker(p, ratioMarkerRect(), QStringLiteral("R"));
}
