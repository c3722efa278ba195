/*
 * A graph widget that keeps the notch list, the enable flag and the text size, and builds a fresh
 * OscilloscopeFbaPainter16 from them at each paint. The setters store their values and schedule a
 * repaint; the painter's handle list is copied back into mPointList through the point callback.
 */
#include "widgets/oscilloscopeVelkor/fba/OscilloscopeFbaWidget16.h"

#include "widgets/oscilloscopeVelkor/EqGraphFrameVelkor.h"
#include "widgets/oscilloscopeVelkor/fba/OscilloscopeFbaPainter16.h"

#include <QMouseEvent>

OscilloscopeFbaWidget16::OscilloscopeFbaWidget16(std::vector<EqBaseModel *> eqList, bool eqEnable,
                                                 double textSize, QWidget *parent)
    : GraphWidgetVelkor({}, parent), mEqList(std::move(eqList)), mTextSize(textSize), mEqEnable(eqEnable)
{
    // The bottom bleed depends on the text size, so it is set here and again in setTextSize.
    setBleed(QMarginsF(0, 0, 0, EqGraphFrameVelkor::labelSpill(mTextSize)));
}

void OscilloscopeFbaWidget16::setNotches(std::vector<EqBaseModel *> eqList, bool eqEnable)
{
    mEqList = std::move(eqList);
    mEqEnable = eqEnable;
    update();
}

void OscilloscopeFbaWidget16::setTextSize(double textSize)
{
    mTextSize = textSize;
    setBleed(QMarginsF(0, 0, 0, EqGraphFrameVelkor::labelSpill(mTextSize)));
    update();
}

void OscilloscopeFbaWidget16::paintGraph(QPainter &p, const QSizeF &size)
{
    // The painter lives only for this paint; the callback copies its handle list into mPointList.
    OscilloscopeFbaPainter16 painter(mEqList, mEqEnable, mTextSize, {},
                                     [this](const std::vector<QPointF> &points) { mPointList = points; });
    painter.paint(p, size);
}

void OscilloscopeFbaWidget16::mousePressEvent(QMouseEvent *event)
{
    // Accepted so the press goes no further up the widget tree.
    event->accept();
}
