#pragma once

#include "widgets/oscilloscopeVelkor/OscilloscopePainterVlk.h"

#include <QPainterPath>
#include <QPointF>
#include <QRgb>
#include <QSizeF>
#include <QStringList>

#include <functional>
#include <vector>

class EqBaseModel;
class QPainter;

// The combined response of a bus's feedback-suppressor notches on the fine 241-point grid:
// a line over a +5 .. -35 dB grid with a translucent area hanging from the 0 dB line. Same
// margins and frequency grid as the parametric graph; no handles.
class OscilloscopeFbaPainter16
{
public:
    using SizeCall = OscilloscopePainterVlk::SizeCall;
    using PointCall = OscilloscopePainterVlk::PointCall;

    static constexpr int kPoints = 241;
    static constexpr QRgb kCurveOn = 0xFF73A1FF;
    static constexpr QRgb kCurveOff = 0xFFFFFFFF;
    static constexpr QRgb kArea = 0x50407FFF;

    OscilloscopeFbaPainter16(std::vector<EqBaseModel *> eqList, bool eqEnable, double textSize,
                             SizeCall sizeCall = {}, PointCall pointCall = {});

    void paint(QPainter &p, const QSizeF &size);
    // Sizes and curve points, with both callbacks, as the start of paint().
    void layout(const QSizeF &size);
    double calcYPoint(double db, const QSizeF &size) const;
    std::vector<double> updateAllEqDataPoint(int index);
    // The band table of the parametric graph, plus the notch (type 11).
    static void calculationByType(EqBaseModel &band);
    // After layout().
    QPainterPath curvePath() const;
    QPainterPath shadowPath() const;
    double curveWidth() const;

    std::vector<QPointF> mPointList;
    bool mEqEnable = false;
    double mTextSize = 15;
    SizeCall mSizeCall;
    PointCall mPointCall;
    QStringList mYTitleList;
    QStringList mXTitleList;
    std::vector<double> mXList;
    std::vector<double> mYList;
    double mDrawHeight = 0;
    double mDrawWidth = 0;
    std::vector<EqBaseModel *> mEqList;
    double mYLineStep = 0;

private:
    QSizeF mSize;
};
