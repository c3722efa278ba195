/*
 * Plots the automatic gain transfer curve. outputAt maps an input level in dB to an output level,
 * updatePoint samples it at every whole dB from −60 to 0 into 61 points, and paint draws the
 * frame, the axes and the curve.
 */
#include "widgets/AutoGainVelkorPaint.h"

#include "platformVelkor/DesignSizeVelkor.h"
#include "widgets/GraphTextVelkor.h"

#include <QPainter>

#include <cmath>

AutoGainVelkorPaint::AutoGainVelkorPaint(double ratio, double threshold, double target, double fontSize, bool on)
    : DynamicsGraphFrameVelkor(DesignSizeVelkor::w(40), DesignSizeVelkor::w(20), {"0", "-15", "-30", "-45", "-60"},
                               {"-60", "-45", "-30", "-15", "0"}, fontSize),
      mRatio(ratio), mThreshold(threshold), mTarget(target), mOn(on), mPointList(kPoints)
{
}

QString AutoGainVelkorPaint::_filterText(const QString &text) { return GraphTextVelkor::filterText(text); }

double AutoGainVelkorPaint::outputAt(double L) const
{
    const double T = mThreshold;
    const double G = mTarget;
    // Levels at or outside the threshold–target range, or a non-finite threshold or target, pass
    // through unchanged, so the curve follows the diagonal there.
    if (L <= T || L >= G || !std::isfinite(T) || !std::isfinite(G))
        return L;
    // A ratio of zero or less (never sent by the mixer) has no meaning: no boost.
    if (!(mRatio > 0))
        return L;
    // Worked example: a stored ratio of 20 is 2, so the factor is 0.5. With T = −40, G = −10 and L
    // = −30 the boost is 10 and the output is −20, while L = −35 would give 12.5, which is capped
    // to 10.88 and outputs −24.12.
    const double b = (G - L) * (1 - 1 / (mRatio / 10));
    return b < kMaxBoost ? L + b : L + kMaxBoost;
}

void AutoGainVelkorPaint::updatePoint(const QSizeF &size)
{
    updatePlot(size);
    mPointList.resize(kPoints);
    for (int i = 0; i < kPoints; ++i) {
        const double o = outputAt(i - 60.0);
        // x runs from mLeft across the plot width. y maps an output of 0 dB to the top and −60 dB
        // to mPlotHeight.
        mPointList[std::size_t(i)] =
            QPointF(mLeft + i / 60.0 * mPlotWidth, (1 - (o + 60) / 60) * mPlotHeight);
    }
}

void AutoGainVelkorPaint::paint(QPainter &p, const QSizeF &size)
{
    updatePlot(size);
    drawBackground(p);
    updatePoint(size);
    drawLineXY(p, size);
    // The curve takes the accent colour when the control is on and white when it is off.
    drawRunPaths(p, size, runPaths(mPointList, mLeft, size.height() - mBottom),
                 mOn ? QColor::fromRgba(kCurveColor) : QColor(Qt::white));
}
