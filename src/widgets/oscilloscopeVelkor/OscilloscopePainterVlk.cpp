#include "widgets/oscilloscopeVelkor/OscilloscopePainterVlk.h"

#include "modelsVelkor/EqModelSingle.h"
#include "modelsVelkor/XoverModelVelkor.h"
#include "widgets/GraphTextVelkor.h"
#include "widgets/oscilloscopeVelkor/EqGraphFrameVelkor.h"
#include "widgets/oscilloscopeVelkor/eqModels/EqBaseModel.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

constexpr QRgb kRingNormal = 0xFFFFFFFF;
constexpr QRgb kRingSelected = 0xFF175CE5;

// The on flag a high-pass or low-pass kind is drawn by.
bool filterOn(const EqBaseModel &band)
{
    if (const auto *x = dynamic_cast<const XoverModelVelkor *>(&band))
        return x->mState != 0;
    if (const auto *single = dynamic_cast<const EqModelSingle *>(&band))
        return single->mOnFlag != 0;
    return true;
}

void zero(std::vector<double> &list, std::size_t n) { list.assign(n, 0.0); }

} // namespace

OscilloscopePainterVlk::OscilloscopePainterVlk(std::vector<EqBaseModel *> eqList, int selectIndex, bool eqEnable,
                                               double textSize, SizeCall sizeCall, PointCall pointCall)
    : EqCurvePainterVelkor(std::move(eqList), eqEnable, textSize, std::move(sizeCall), std::move(pointCall),
                           {"20", "15", "10", "5", "0dB", "-5", "-10", "-15", "-20"}, kPoints, 20,
                           &OscilloscopePainterVlk::calculationByType, kPlotLeft),
      mSelectIndex(selectIndex)
{
}

void OscilloscopePainterVlk::calculationByType(EqBaseModel &band)
{
    switch (band.type()) {
    case EqBaseModel::TypePeak:
        band.upDateRefreshPEQVlk();
        break;
    case EqBaseModel::TypeLowShelf:
    case EqBaseModel::TypeHighShelf:
        band.upDateRefreshHLFramePEQ();
        break;
    case EqBaseModel::TypeChannelLowPass: {
        const auto *single = dynamic_cast<const EqModelSingle *>(&band);
        if (single && single->mType3On != 0) {
            band.upDateRefreshLPF();
        } else {
            zero(band.mDbList, kPoints);
            zero(band.mPhaseList, kPoints);
        }
        break;
    }
    case EqBaseModel::TypeHighPass:
        if (filterOn(band))
            band.upDateRefreshHPF();
        else
            zero(band.mDbList, kPoints);
        break;
    case EqBaseModel::TypeLowPass:
        if (filterOn(band))
            band.upDateRefreshLPF();
        else
            zero(band.mDbList, kPoints);
        break;
    default:
        // No shape for a type outside the tables: the band adds nothing to the curve.
        zero(band.mDbList, kPoints);
        zero(band.mPhaseList, kPoints);
        break;
    }
}

double OscilloscopePainterVlk::calcPointXVlk(double f) const
{
    return mLeft + EqGraphFrameVelkor::logOffset(f, mDrawWidth);
}

double OscilloscopePainterVlk::_calculateTextHeight(const QString &text, double fontSize, double width)
{
    return GraphTextVelkor::lineHeight(text, fontSize, width);
}

void OscilloscopePainterVlk::layout(const QSizeF &size)
{
    _layoutCurve(size);
    mPointList.clear();
    for (const EqBaseModel *band : mEqList) {
        if (!band) {
            mPointList.emplace_back(calcPointXVlk(EqBaseModel::mFreValueListVlk.front()), calcPointYVlk(0, size));
            continue;
        }
        // A frequency index from the mixer may lie outside the grid: the handle stays at its end.
        const int k = std::clamp(band->fre(), 0, kPoints - 1);
        const double x = calcPointXVlk(EqBaseModel::mFreValueListVlk[std::size_t(k)]);
        const int type = band->type();
        const double db = (type == EqBaseModel::TypeHighPass || type == EqBaseModel::TypeLowPass)
                              ? 0.0
                              : band->gain() * 0.1 - 20;
        mPointList.emplace_back(x, calcPointYVlk(std::isfinite(db) ? db : 0.0, size));
    }
    if (mPointCall)
        mPointCall(mPointList);
}

QString OscilloscopePainterVlk::handleLabel(const EqBaseModel *band, int index)
{
    if (!band)
        return {};
    switch (band->type()) {
    case 0:
    case 1:
    case 2:
    case 3: {
        const QString name = band->name();
        return name.isEmpty() ? QString::number(index + 1) : name;
    }
    case EqBaseModel::TypeHighPass:
        return QStringLiteral("HPF");
    case EqBaseModel::TypeLowPass:
        return QStringLiteral("LPF");
    default:
        return {};
    }
}

std::vector<int> OscilloscopePainterVlk::handleDrawOrder() const
{
    std::vector<int> order;
    if (mEqList.empty())
        return order;
    const int count = int(std::min(mPointList.size(), mEqList.size()));
    const bool selectedShown = mSelectIndex >= 0 && mSelectIndex < count;
    // A band of no known type has no handle.
    const auto shown = [&](int i) { return mEqList[std::size_t(i)] && mEqList[std::size_t(i)]->type() != EqBaseModel::TypeNone; };
    for (int i = 0; i < count; ++i) {
        if ((!selectedShown || i != mSelectIndex) && shown(i))
            order.push_back(i);
    }
    if (selectedShown && shown(mSelectIndex))
        order.push_back(mSelectIndex);
    return order;
}

void OscilloscopePainterVlk::paint(QPainter &p, const QSizeF &size)
{
    layout(size);
    _paintCurve(p, size, 1.0);
    _drawPointVlk(p);
}

void OscilloscopePainterVlk::_drawPointVlk(QPainter &p) const
{
    const std::vector<int> order = handleDrawOrder();
    for (int index : order)
        _drawSinglePointVlk(p, index, index == mSelectIndex);
}

void OscilloscopePainterVlk::_drawSinglePointVlk(QPainter &p, int index, bool selected) const
{
    const QPointF c = mPointList[std::size_t(index)];
    // The disc and its ring look the same wherever they stand: rendered once for each place
    // within a pixel, so the handles that did not move cost a blit.
    const double reach = kHandleRadius + 2;
    EqGraphFrameVelkor::drawCached(p, c, QRectF(-reach, -reach, 2 * reach, 2 * reach),
                                   selected ? QStringLiteral("eqhandle/1") : QStringLiteral("eqhandle/0"),
                                   [selected](QPainter &q) {
                                       q.setPen(Qt::NoPen);
                                       q.setBrush(QColor::fromRgba(selected ? kDiscSelected : kDiscNormal));
                                       q.drawEllipse(QPointF(0, 0), kHandleRadius, kHandleRadius);
                                       QPen ring(QColor::fromRgba(selected ? kRingSelected : kRingNormal), 1.5);
                                       q.setPen(ring);
                                       q.setBrush(Qt::NoBrush);
                                       q.drawEllipse(QPointF(0, 0), kHandleRadius, kHandleRadius);
                                   });

    const QString label = handleLabel(mEqList[std::size_t(index)], index);
    if (label.isEmpty())
        return;
    const double t = _calculateTextHeight(QStringLiteral("1"), mTextSize, 2 * kHandleRadius);
    GraphTextVelkor::drawCentred(p, QPointF(c.x() - kHandleRadius, c.y() - t / 2), label, mTextSize,
                                 2 * kHandleRadius, QColor::fromRgba(selected ? kRingSelected : kRingNormal));
}
