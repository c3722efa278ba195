/*
 * Paints the small equaliser picture. layout sets 5 px margins on every side, spreads kPoints x
 * positions, recomputes every band with the parametric graph's calculation and maps the summed dB
 * to y over a 40 dB range centred on 0 dB. paint then clears the view and fills the area between
 * the 0 dB line and the curve inside a clip.
 */
#include "widgets/oscilloscopeVelkor/OscilloscopeCharPainter16.h"

#include "widgets/oscilloscopeVelkor/EqGraphFrameVelkor.h"
#include "widgets/oscilloscopeVelkor/OscilloscopePainterVlk.h"

#include <QPainter>

OscilloscopeCharPainter16::OscilloscopeCharPainter16(std::vector<EqBaseModel *> eqList, bool eqEnable)
    : mEqList(std::move(eqList)), mEqEnable(eqEnable)
{
}

double OscilloscopeCharPainter16::calcPointY(double db, const QSizeF &size) const
{
    // +20 dB lies on the top margin and −20 dB on the bottom one: in a view 60 high the plot is 50
    // high, so 0 dB is at 60 − 5 − 25 = 30.
    return size.height() - kMargin - (db + 20) * mDrawHeight / 40;
}

std::vector<double> OscilloscopeCharPainter16::updateAllEqDataPoint(int index)
{
    // Same band table and sum as the parametric graph.
    return EqGraphFrameVelkor::sumBandCurves(mEqList, index, kPoints, &OscilloscopePainterVlk::calculationByType);
}

void OscilloscopeCharPainter16::updatePointEx(const QSizeF &size)
{
    const std::vector<double> sum = updateAllEqDataPoint(-1);
    // The sum has kPoints entries because sumBandCurves sizes it from kPoints, so sum[i] is in
    // range.
    mYList.resize(kPoints);
    for (std::size_t i = 0; i < mYList.size(); ++i)
        mYList[i] = calcPointY(sum[i], size);
}

void OscilloscopeCharPainter16::layout(const QSizeF &size)
{
    mSize = size;
    mDrawWidth = size.width() - 2 * kMargin;
    mDrawHeight = size.height() - 2 * kMargin;
    mXList.resize(kPoints);
    for (int i = 0; i < kPoints; ++i)
        mXList[std::size_t(i)] = kMargin + i * mDrawWidth / (kPoints - 1);
    updatePointEx(size);
}

QRectF OscilloscopeCharPainter16::clipRect() const
{
    // The clip cuts whatever lies left of the first point or below the bottom margin.
    return QRectF(QPointF(kMargin, 0), QPointF(mSize.width(), mSize.height() - kMargin));
}

QPainterPath OscilloscopeCharPainter16::wrapPath() const
{
    QPainterPath path;
    const double zero = calcPointY(0, mSize);
    // Needs layout() first so that mXList and mYList are filled.
    path.moveTo(mXList.front(), zero);
    for (std::size_t i = 0; i < mXList.size(); ++i)
        path.lineTo(mXList[i], mYList[i]);
    path.lineTo(mSize.width() - kMargin, zero);
    path.closeSubpath();
    return path;
}

void OscilloscopeCharPainter16::paint(QPainter &p, const QSizeF &size)
{
    layout(size);
    // The whole view is cleared before the clip is set.
    p.fillRect(QRectF(QPointF(0, 0), size), QColor::fromRgba(kBackground));
    p.save();
    p.setClipRect(clipRect());
    QPainterPath area = wrapPath();
    area.setFillRule(Qt::WindingFill);
    p.fillPath(area, QColor::fromRgba(mEqEnable ? kAreaOn : kAreaOff));
    p.restore();
}
