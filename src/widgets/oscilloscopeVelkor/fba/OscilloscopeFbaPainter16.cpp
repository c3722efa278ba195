#include "widgets/oscilloscopeVelkor/fba/OscilloscopeFbaPainter16.h"

#include "platformVelkor/DesignSizeVelkor.h"
#include "widgets/oscilloscopeVelkor/EqGraphFrameVelkor.h"
#include "widgets/oscilloscopeVelkor/eqModels/EqBaseModel.h"

#include <QPainter>

namespace {
constexpr double kSide = EqGraphFrameVelkor::kSide;
constexpr double kEdge = EqGraphFrameVelkor::kEdge;
} // namespace

OscilloscopeFbaPainter16::OscilloscopeFbaPainter16(std::vector<EqBaseModel *> eqList, bool eqEnable,
                                                   double textSize, SizeCall sizeCall, PointCall pointCall)
    : mEqEnable(eqEnable), mTextSize(textSize), mSizeCall(std::move(sizeCall)), mPointCall(std::move(pointCall)),
      mYTitleList{"5", "0dB", "-5", "-10", "-15", "-20", "-25", "-30", "-35"},
      mXTitleList(EqGraphFrameVelkor::xTitles()), mEqList(std::move(eqList))
{
}

void OscilloscopeFbaPainter16::calculationByType(EqBaseModel &band)
{
    if (band.type() == EqBaseModel::TypeNotch)
        band.upDateRefreshCustomSEQ(); // depth and Q follow the notch's suppressor speed
    else
        OscilloscopePainterVlk::calculationByType(band);
}

std::vector<double> OscilloscopeFbaPainter16::updateAllEqDataPoint(int index)
{
    return EqGraphFrameVelkor::sumBandCurves(mEqList, index, kPoints, &calculationByType);
}

double OscilloscopeFbaPainter16::calcYPoint(double db, const QSizeF &size) const
{
    return size.height() - kEdge - (db + 35) / 40 * mDrawHeight;
}

double OscilloscopeFbaPainter16::curveWidth() const { return DesignSizeVelkor::r(3); }

void OscilloscopeFbaPainter16::layout(const QSizeF &size)
{
    mSize = size;
    mDrawWidth = size.width() - 2 * kSide;
    mDrawHeight = size.height() - 2 * kEdge;
    mYLineStep = mDrawHeight / 8;
    if (mSizeCall)
        mSizeCall(size, mDrawWidth, mDrawHeight);
    mXList.resize(kPoints);
    for (int i = 0; i < kPoints; ++i)
        mXList[std::size_t(i)] = kSide + i * mDrawWidth / (kPoints - 1);
    const std::vector<double> sum = updateAllEqDataPoint(-1);
    mYList.resize(kPoints);
    for (std::size_t i = 0; i < mYList.size(); ++i)
        mYList[i] = calcYPoint(sum[i], size);
    mPointList.clear();
    if (mPointCall)
        mPointCall(mPointList);
}

QPainterPath OscilloscopeFbaPainter16::curvePath() const
{
    return EqGraphFrameVelkor::heldCurvePath(mXList, mYList, kEdge, mSize.height() - kEdge);
}

QPainterPath OscilloscopeFbaPainter16::shadowPath() const
{
    return EqGraphFrameVelkor::areaPath(mXList, mYList, calcYPoint(0, mSize), kEdge, mSize.height() - kEdge,
                                        mSize.width() - kSide);
}

void OscilloscopeFbaPainter16::paint(QPainter &p, const QSizeF &size)
{
    layout(size);
    EqGraphFrameVelkor::drawBackground(p, mDrawWidth, mDrawHeight);
    EqGraphFrameVelkor::drawGrid(p, size, mDrawWidth, mDrawHeight, mYTitleList, mTextSize);

    QPen pen(QColor::fromRgba(mEqEnable ? kCurveOn : kCurveOff), curveWidth());
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawPath(curvePath());

    QPainterPath area = shadowPath();
    area.setFillRule(Qt::WindingFill);
    p.fillPath(area, QColor::fromRgba(kArea));
}
