/*
 * Draws a gate or ducker transfer curve over the dynamics graph frame. updatePoint samples output
 * level against input from -100 to -20 dB, one point per dB, into mPointList. paint draws the
 * frame first, then the curve. For gate mode the points become a line and a gradient fill clipped
 * to the plot; any other mode goes through the frame's run paths.
 */
#include "widgets/NoiseGatePaint.h"

#include "platformVelkor/DesignSizeVelkor.h"

#include <QPainter>

#include <cmath>

// The frame gets two design-scaled sizes and two label lists, one running from -20 down to -100
// and the other from -100 up to -20.
NoiseGatePaint::NoiseGatePaint(int mode, double threshold, double range, double fontSize)
    : DynamicsGraphFrameVelkor(DesignSizeVelkor::w(40), DesignSizeVelkor::w(20), {"-20", "-40", "-60", "-80", "-100"},
                               {"-100", "-80", "-60", "-40", "-20"}, fontSize),
      mMode(mode), mThreshold(threshold), mRange(range)
{
}

// Refreshes the plot geometry before sampling, because each point is placed from mLeft, mPlotWidth
// and mPlotHeight.
void NoiseGatePaint::updatePoint(const QSizeF &size)
{
    updatePlot(size);
    mPointList.clear();
    // Any other mode, or a level that is not a number, draws the frame alone.
    if ((mMode != 0 && mMode != 1) || !std::isfinite(mThreshold) || std::isnan(mRange))
        return;
    // Any range under -72 becomes kInfiniteRange, so the attenuated part falls far below the plot
    // floor.
    const double A = mRange < -72 ? kInfiniteRange : mRange;
    const double T = mThreshold;
    const auto add = [this](int i, double o) {
        // x spreads i from 0 to 80 across the plot width, and y maps -100 dB to mPlotHeight and
        // -20 dB to 0. Example: output -90 gives (1 - 10/80) × H = 0.875 H.
        mPointList.emplace_back(mLeft + i / 80.0 * mPlotWidth, (1 - (o + 100) / 80) * mPlotHeight);
    };
    for (int i = 0; i <= 80; ++i) {
        // L is the input level in 1 dB steps, from -100 at i = 0 to -20 at i = 80. The equal case
        // is reached only when the threshold is a whole dB value.
        const double L = i - 100;
        if (mMode == 0) {
            if (L < T) {
                add(i, L + A);
            } else if (L > T) {
                add(i, L);
            } else {
                add(i, L + A); // the step up at the threshold
                add(i, L);
            }
        } else {
            if (L < T) {
                add(i, L);
            } else if (L > T) {
                add(i, L + A);
            } else {
                add(i, L);
                // In ducker mode the attenuated point is the upper end of the step. At i = 80
                // there is no later input for it to lead into.
                if (i != 80) // at -20 dB nothing lies above the threshold
                    add(i, L + A);
            }
        }
    }
}

// Builds the line path and the fill path together from mPointList, in the frame's coordinates.
std::pair<QPainterPath, QPainterPath> NoiseGatePaint::_wrapModeOne(const QSizeF &size) const
{
    const double bottom = size.height() - mBottom;
    const double W = size.width();
    QPainterPath line;
    QPainterPath fill;
    line.moveTo(mLeft, bottom);
    for (const QPointF &pt : mPointList) {
        // A point at or below the floor is not drawn. Both paths restart on the bottom edge at its
        // x, so the curve comes back from the floor where it reappears. With an infinite range,
        // every point below the threshold lands here.
        if (pt.y() >= bottom) {
            line.moveTo(pt.x(), bottom);
            fill.moveTo(pt.x(), bottom);
        } else if (pt.y() > mTop) {
            line.lineTo(pt);
            fill.lineTo(pt);
        } else {
            // Above the top edge the line is flattened onto mTop, while the fill keeps the true
            // point.
            line.lineTo(pt.x(), mTop);
            fill.lineTo(pt);
        }
    }
    // Both paths run to the canvas's right edge at the top. The fill then drops to the floor and
    // closes.
    line.lineTo(W, mTop);
    fill.lineTo(W, mTop);
    fill.lineTo(W, bottom);
    fill.closeSubpath();
    return {line, fill};
}

void NoiseGatePaint::paint(QPainter &p, const QSizeF &size)
{
    updatePlot(size);
    drawBackground(p);
    updatePoint(size);
    drawLineXY(p, size);
    // Gate mode fills under the curve, then strokes the line over it with flat caps and mitred
    // joins.
    if (mMode == 0) {
        const auto paths = _wrapModeOne(size);
        QPainterPath fill = paths.second;
        fill.setFillRule(Qt::WindingFill);
        p.fillPath(fill, fillGradient(size));
        QPen pen(QColor::fromRgba(kCurveColor), 1);
        pen.setCapStyle(Qt::FlatCap);
        pen.setJoinStyle(Qt::MiterJoin);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawPath(paths.first);
    } else {
        // Other modes, including the out-of-range ones that updatePoint leaves empty, go through
        // the frame's run paths, with the floor as the base.
        drawRunPaths(p, size, runPaths(mPointList, mLeft, size.height() - mBottom), QColor::fromRgba(kCurveColor));
    }
}
