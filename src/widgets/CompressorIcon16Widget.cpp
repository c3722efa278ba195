/*
 * Keeps the four icon values and, on each paint, hands them to a CompressorIconPainter16 with bars
 * 8 design height units high.
 */
#include "widgets/CompressorIcon16Widget.h"

#include "platformVelkor/DesignSizeVelkor.h"
#include "widgets/CompressorIconPainter16.h"

CompressorIcon16Widget::CompressorIcon16Widget(double inputLevel, double gainReduction, double threshold,
                                               bool fromLeft, QWidget *parent)
    : GraphWidgetVelkor({}, parent), mInputLevel(inputLevel), mGainReduction(gainReduction),
      mThreshold(threshold), mFromLeft(fromLeft)
{
    setAttribute(Qt::WA_TransparentForMouseEvents); // taps belong to the tab
}

void CompressorIcon16Widget::setValues(double inputLevel, double gainReduction, double threshold, bool fromLeft)
{
    // Equal values return without calling update(), so a host can call this on every rebuild
    // without queuing repaints. A NaN never compares equal, so it repaints each time.
    if (inputLevel == mInputLevel && gainReduction == mGainReduction && threshold == mThreshold && fromLeft == mFromLeft)
        return;
    mInputLevel = inputLevel;
    mGainReduction = gainReduction;
    mThreshold = threshold;
    mFromLeft = fromLeft;
    update();
}

void CompressorIcon16Widget::paintGraph(QPainter &p, const QSizeF &size)
{
    CompressorIconPainter16(DesignSizeVelkor::h(8), mInputLevel, mGainReduction, mThreshold, mFromLeft)
        .paint(p, size);
}
