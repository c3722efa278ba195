/*
 * Widget that shows the small equaliser picture. It keeps the band list and enable flag, repaints
 * when setBands replaces them, and builds a fresh OscilloscopeCharPainter16 at each paint so the
 * picture follows the bands' current values.
 */
#include "widgets/oscilloscopeVelkor/OscilloscopeCharWidget16.h"

#include "widgets/oscilloscopeVelkor/OscilloscopeCharPainter16.h"

OscilloscopeCharWidget16::OscilloscopeCharWidget16(std::vector<EqBaseModel *> eqList, bool eqEnable,
                                                   QWidget *parent)
    : GraphWidgetVelkor({}, parent), mEqList(std::move(eqList)), mEqEnable(eqEnable)
{
    // Taps go to the tile that holds the picture.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void OscilloscopeCharWidget16::setBands(std::vector<EqBaseModel *> eqList, bool eqEnable)
{
    mEqList = std::move(eqList);
    mEqEnable = eqEnable;
    update();
}

void OscilloscopeCharWidget16::paintGraph(QPainter &p, const QSizeF &size)
{
    OscilloscopeCharPainter16 painter(mEqList, mEqEnable);
    painter.paint(p, size);
}
