/*
 * Lays out and paints the summed equaliser response shared by the graph painters. _layoutCurve
 * stores the view size, derives the plot width and height from the margins, spreads mPoints x
 * positions across the plot and turns the summed band dB curve into y values through dbToY.
 * _paintCurve relies on that layout, drawing the frame at the stored plot size and then the held
 * line and filled area built from mXList and mYList. Subclasses supply the band calculation, point
 * count, top level and left margin through the constructor.
 */
#include "widgets/oscilloscopeVelkor/EqCurvePainterVelkor.h"

#include "widgets/oscilloscopeVelkor/EqGraphFrameVelkor.h"

#include <QPainter>

#include <algorithm>

namespace {
constexpr double kSide = EqGraphFrameVelkor::kSide;
constexpr double kEdge = EqGraphFrameVelkor::kEdge;
} // namespace

// The left margin is raised to at least kSide so the dB label column always fits: a left of 10
// becomes 30.
EqCurvePainterVelkor::EqCurvePainterVelkor(std::vector<EqBaseModel *> eqList, bool eqEnable, double textSize,
                                           SizeCall sizeCall, PointCall pointCall, QStringList yTitles, int points,
                                           double topDb, BandCalc calc, double left)
    : mEqEnable(eqEnable), mTextSize(textSize), mSizeCall(std::move(sizeCall)), mPointCall(std::move(pointCall)),
      mYTitleList(std::move(yTitles)), mXTitleList(EqGraphFrameVelkor::xTitles()), mEqList(std::move(eqList)),
      mLeft(std::max(left, kSide)), mPoints(points), mTopDb(topDb), mCalc(calc)
{
}

std::vector<double> EqCurvePainterVelkor::updateAllEqDataPoint(int index)
{
    return EqGraphFrameVelkor::sumBandCurves(mEqList, index, mPoints, mCalc);
}

double EqCurvePainterVelkor::dbToY(double db, const QSizeF &size) const
{
    // The plot spans the 40 dB ending at mTopDb and needs mDrawHeight from a layout. With mTopDb
    // 20, a view 240 high and a plot 200 high, 20 dB gives 240 − 20 − 40 × 5 = 20 (the top line)
    // and −20 dB gives 220 (the bottom line).
    return size.height() - kEdge - (db - (mTopDb - 40)) * mDrawHeight / 40;
}

QColor EqCurvePainterVelkor::curveColor() const { return QColor::fromRgba(mEqEnable ? kCurveOn : kCurveOff); }

void EqCurvePainterVelkor::_layoutCurve(const QSizeF &size)
{
    mSize = size;
    mDrawWidth = size.width() - mLeft - kSide;
    mDrawHeight = size.height() - 2 * kEdge;
    mYLineStep = mDrawHeight / 8;
    // The size callback hears the new plot size before the curve points are computed.
    if (mSizeCall)
        mSizeCall(size, mDrawWidth, mDrawHeight);
    mXList.resize(std::size_t(mPoints));
    for (int i = 0; i < mPoints; ++i)
        mXList[std::size_t(i)] = mLeft + i * mDrawWidth / (mPoints - 1);
    // Index −1 recomputes every band, so each layout reflects the bands' current parameters.
    const std::vector<double> sum = updateAllEqDataPoint(-1);
    mYList.resize(sum.size());
    for (std::size_t i = 0; i < sum.size(); ++i)
        mYList[i] = dbToY(sum[i], size);
}

QPainterPath EqCurvePainterVelkor::curveLinePath() const
{
    return EqGraphFrameVelkor::heldCurvePath(mXList, mYList, kEdge, mSize.height() - kEdge);
}

QPainterPath EqCurvePainterVelkor::areaFillPath() const
{
    // The fill starts and ends on the 0 dB line and closes at the plot's right edge.
    return EqGraphFrameVelkor::areaPath(mXList, mYList, dbToY(0, mSize), kEdge, mSize.height() - kEdge,
                                        mSize.width() - kSide);
}

void EqCurvePainterVelkor::_paintCurve(QPainter &p, const QSizeF &size, double curveWidth) const
{
    // The frame goes first so the line and the area lie over the grid.
    EqGraphFrameVelkor::drawFrame(p, size, mDrawWidth, mDrawHeight, mYTitleList, mTextSize);

    QPen pen(curveColor(), curveWidth);
    // Flat caps keep the line from reaching past its end points.
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawPath(curveLinePath());

    QPainterPath area = areaFillPath();
    // With the non-zero winding rule, a region the outline encloses twice is still filled.
    area.setFillRule(Qt::WindingFill);
    p.fillPath(area, QColor::fromRgba(kArea));
}
