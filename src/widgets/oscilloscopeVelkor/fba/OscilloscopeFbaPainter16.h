#pragma once

#include "widgets/oscilloscopeVelkor/EqCurvePainterVelkor.h"

#include <QPainterPath>
#include <QSizeF>

#include <vector>

class EqBaseModel;
class QPainter;

// The combined response of a bus's feedback-suppressor notches on the fine 241-point grid:
// a line over a +5 .. -35 dB grid with a translucent area hanging from the 0 dB line. Same
// margins and frequency grid as the parametric graph; no handles, a thicker line.
class OscilloscopeFbaPainter16 : public EqCurvePainterVelkor
{
public:
    static constexpr int kPoints = 241;

    OscilloscopeFbaPainter16(std::vector<EqBaseModel *> eqList, bool eqEnable, double textSize,
                             SizeCall sizeCall = {}, PointCall pointCall = {});

    void paint(QPainter &p, const QSizeF &size);
    // Sizes and curve points, with both callbacks, as the start of paint().
    void layout(const QSizeF &size);
    double calcYPoint(double db, const QSizeF &size) const { return dbToY(db, size); }
    // The band table of the parametric graph, plus the notch (type 11).
    static void calculationByType(EqBaseModel &band);
    // After layout().
    QPainterPath curvePath() const { return curveLinePath(); }
    QPainterPath shadowPath() const { return areaFillPath(); }
    double curveWidth() const;
};
