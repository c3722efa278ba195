/*
 * Stores the automatic gain settings and repaints the curve graph from them.
 */
#include "widgets/AutoGainVelkorWidget.h"

#include "widgets/DynamicsGraphFrameVelkor.h"
#include "widgets/AutoGainVelkorPaint.h"

AutoGainVelkorWidget::AutoGainVelkorWidget(double width, double height, double fontSize, double threshold,
                                           double target, double ratio, bool on, QWidget *parent)
    : GraphWidgetVelkor(QSizeF(width, height), parent), mFontSize(fontSize), mThreshold(threshold),
      mTarget(target), mRatio(ratio), mOn(on)
{
    // The bleed is derived from the font size, so it scales with the axis labels.
    setBleed(DynamicsGraphFrameVelkor::labelBleed(fontSize));
}

void AutoGainVelkorWidget::setValues(double threshold, double target, double ratio, bool on)
{
    mThreshold = threshold;
    mTarget = target;
    mRatio = ratio;
    mOn = on;
    update();
}

void AutoGainVelkorWidget::paintGraph(QPainter &p, const QSizeF &size)
{
    // A new painter is built from the current values on every repaint and nothing is cached, so
    // setValues only has to call update.
    AutoGainVelkorPaint(mRatio, mThreshold, mTarget, mFontSize, mOn).paint(p, size);
}
