/*
 * Draws the notch graph through the shared curve painter, which the constructor gives this graph's
 * dB labels, point count and band routine. calculationByType handles the notch type itself and
 * hands every other type to the parametric graph's table. paint runs layout first, so the curve
 * follows the size it is given, then draws it with this graph's wider line. layout always reports
 * an empty handle list through the point callback.
 */
#include "widgets/oscilloscopeVelkor/fba/OscilloscopeFbaPainter16.h"

#include "platformVelkor/DesignSizeVelkor.h"
#include "widgets/oscilloscopeVelkor/EqGraphFrameVelkor.h"
#include "widgets/oscilloscopeVelkor/OscilloscopePainterVlk.h"
#include "widgets/oscilloscopeVelkor/eqModels/EqBaseModel.h"

OscilloscopeFbaPainter16::OscilloscopeFbaPainter16(std::vector<EqBaseModel *> eqList, bool eqEnable,
                                                   double textSize, SizeCall sizeCall, PointCall pointCall)
    : EqCurvePainterVelkor(std::move(eqList), eqEnable, textSize, std::move(sizeCall), std::move(pointCall),
                           {"5", "0dB", "-5", "-10", "-15", "-20", "-25", "-30", "-35"}, kPoints, 5,
                           &OscilloscopeFbaPainter16::calculationByType, EqGraphFrameVelkor::kSide)
{
}

void OscilloscopeFbaPainter16::calculationByType(EqBaseModel &band)
{
    if (band.type() == EqBaseModel::TypeNotch)
        band.upDateRefreshCustomSEQ(); // depth and Q follow the notch's suppressor speed
    else
        OscilloscopePainterVlk::calculationByType(band);
}

double OscilloscopeFbaPainter16::curveWidth() const { return DesignSizeVelkor::r(3); }

void OscilloscopeFbaPainter16::layout(const QSizeF &size)
{
    _layoutCurve(size);
    // Cleared before the callback runs, so whoever listens is told there are no handles.
    mPointList.clear(); // no handles
    if (mPointCall)
        mPointCall(mPointList);
}

void OscilloscopeFbaPainter16::paint(QPainter &p, const QSizeF &size)
{
    layout(size);
    _paintCurve(p, size, curveWidth());
}
