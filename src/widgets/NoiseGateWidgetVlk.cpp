/*
 * Widget that shows the noise gate curve. It keeps threshold, range, mode and font size, and
 * builds a fresh NoiseGatePaint from them on every paint.
 */
#include "widgets/NoiseGateWidgetVlk.h"

#include "widgets/DynamicsGraphFrameVelkor.h"
#include "widgets/NoiseGatePaint.h"

NoiseGateWidgetVlk::NoiseGateWidgetVlk(double side, double fontSize, double threshold, double range, int mode,
                                       QWidget *parent)
    : GraphWidgetVelkor(QSizeF(side, side), parent), mFontSize(fontSize), mThreshold(threshold), mRange(range),
      mMode(mode)
{
    // The bleed leaves room for axis labels that reach past the graph square.
    setBleed(DynamicsGraphFrameVelkor::labelBleed(fontSize));
}

void NoiseGateWidgetVlk::setValues(double threshold, double range, int mode)
{
    mThreshold = threshold;
    mRange = range;
    mMode = mode;
    // Only schedules a repaint, and the curve is rebuilt from the new values at paint time.
    update();
}

void NoiseGateWidgetVlk::paintGraph(QPainter &p, const QSizeF &size)
{
    NoiseGatePaint(mMode, mThreshold, mRange, mFontSize).paint(p, size);
}
