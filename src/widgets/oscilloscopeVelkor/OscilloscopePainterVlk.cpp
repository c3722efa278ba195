/*
 * Paints the parametric equaliser graph with band handles. The base painter lays out and draws the
 * summed response over a −20 to +20 dB plot, calculationByType picks each band's curve computation
 * by its type, and layout places one handle per list entry at the band's shown frequency and gain
 * before passing the points to the point callback. Handles are drawn in handleDrawOrder, with the
 * selected one last so it lies on top. Each is a cached disc and ring with a caption whose size
 * labelTextSize reduces until its ink stays within kLabelReach of the centre.
 */
#include "widgets/oscilloscopeVelkor/OscilloscopePainterVlk.h"

#include "modelsVelkor/EqModelSingle.h"
#include "modelsVelkor/XoverModelVelkor.h"
#include "widgets/GraphTextVelkor.h"
#include "widgets/oscilloscopeVelkor/EqGraphFrameVelkor.h"
#include "widgets/oscilloscopeVelkor/eqModels/EqBaseModel.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

constexpr QRgb kRingNormal = 0xFFFFFFFF;
constexpr QRgb kRingSelected = 0xFF175CE5;

// The on flag a high-pass or low-pass kind is drawn by.
bool filterOn(const EqBaseModel &band)
{
    // Crossover models go by mState and single-band models by mOnFlag; any other model counts as
    // on.
    if (const auto *x = dynamic_cast<const XoverModelVelkor *>(&band))
        return x->mState != 0;
    if (const auto *single = dynamic_cast<const EqModelSingle *>(&band))
        return single->mOnFlag != 0;
    return true;
}

// assign replaces the list with n zeros, resizing it as needed.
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
    // The channel low-pass follows only an EqModelSingle's mType3On; when that is off, or the
    // model is another kind, both its dB and phase lists are zeroed so it adds nothing.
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
        // When off, only the dB list is zeroed and the phase list keeps its last values.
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
    // Uses the same log axis as the grid lines: 20 Hz lands on mLeft and 20 kHz on mLeft +
    // mDrawWidth.
    return mLeft + EqGraphFrameVelkor::logOffset(f, mDrawWidth);
}

double OscilloscopePainterVlk::_calculateTextHeight(const QString &text, double fontSize, double width)
{
    return GraphTextVelkor::lineHeight(text, fontSize, width);
}

void OscilloscopePainterVlk::layout(const QSizeF &size)
{
    // Run first so that mDrawWidth and mDrawHeight are set before the handles are placed.
    _layoutCurve(size);
    mPointList.clear();
    // Every entry, null ones included, gets a point, so mPointList indices match mEqList indices
    // for labelRect and the draw order; a null entry sits at the lowest table frequency on 0 dB.
    for (const EqBaseModel *band : mEqList) {
        if (!band) {
            mPointList.emplace_back(calcPointXVlk(EqBaseModel::mFreValueListVlk.front()), calcPointYVlk(0, size));
            continue;
        }
        // A frequency or gain from the mixer outside its range puts the handle at the nearer end,
        // where the curve and the editor's texts read it too.
        const double x = calcPointXVlk(EqBaseModel::mFreValueListVlk[std::size_t(band->shownFre())]);
        const int type = band->type();
        // Pass filters sit on the 0 dB line; other gains count tenths of a dB offset by 20, so 200
        // gives 0 dB and 350 gives 15 dB.
        const double db = (type == EqBaseModel::TypeHighPass || type == EqBaseModel::TypeLowPass)
                              ? 0.0
                              : band->shownGain() * 0.1 - 20;
        mPointList.emplace_back(x, calcPointYVlk(db, size));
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
        // Types 0 to 3 show the band's name, or its 1-based position when the name is empty.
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

QPointF OscilloscopePainterVlk::_labelOrigin(QPointF centre, double textSize)
{
    // The caption's top is set from the line height of "1" in a disc-wide box, so every caption at
    // one size sits at the same height.
    const double t = _calculateTextHeight(QStringLiteral("1"), textSize, 2 * kHandleRadius);
    return QPointF(centre.x() - kHandleRadius, centre.y() - t / 2);
}

QRectF OscilloscopePainterVlk::_labelInk(const QString &label, double textSize, QPointF centre)
{
    const QFontMetricsF fm(GraphTextVelkor::font(textSize));
    // Centred in a box as wide as the disc, the baseline one ascent below the line's top.
    const QPointF origin = _labelOrigin(centre, textSize);
    const QPointF baseline(origin.x() + (2 * kHandleRadius - fm.horizontalAdvance(label)) / 2,
                           origin.y() + fm.ascent());
    return fm.tightBoundingRect(label).translated(baseline);
}

double OscilloscopePainterVlk::labelTextSize(const QString &label, double textSize)
{
    // At a centre of (0, 0) each ink corner's distance from the centre is its hypotenuse; a
    // caption fits when all four lie within kLabelReach.
    const auto fits = [&label](int px) {
        const QRectF ink = _labelInk(label, px, QPointF(0, 0));
        for (const QPointF corner : {ink.topLeft(), ink.topRight(), ink.bottomLeft(), ink.bottomRight()}) {
            if (std::hypot(corner.x(), corner.y()) > kLabelReach)
                return false;
        }
        return true;
    };
    // Measured once per caption and size: the same few captions are drawn at every paint.
    thread_local QHash<QPair<int, QString>, double> fitted;
    // Results are keyed by the rounded size, at least 1. When that size fits, the requested
    // textSize is returned unrounded; otherwise the first whole pixel size that fits is returned.
    const int start = qMax(1, qRound(textSize));
    const auto key = qMakePair(start, label);
    if (const auto it = fitted.constFind(key); it != fitted.cend())
        return *it;
    int px = start;
    // The size steps down one pixel at a time, and 1 px is used even if it still does not fit.
    while (px > 1 && !fits(px))
        --px;
    // The table is cleared whole at 512 entries to bound its growth; being thread_local, each
    // thread has its own.
    if (fitted.size() >= 512)
        fitted.clear();
    return *fitted.insert(key, px == start ? textSize : double(px));
}

QRectF OscilloscopePainterVlk::labelRect(int index) const
{
    // An index outside either list, or a band with no caption, has an empty rect.
    if (index < 0 || std::size_t(index) >= std::min(mPointList.size(), mEqList.size()))
        return {};
    const QString label = handleLabel(mEqList[std::size_t(index)], index);
    if (label.isEmpty())
        return {};
    return _labelInk(label, labelTextSize(label, mTextSize), mPointList[std::size_t(index)]);
}

std::vector<int> OscilloscopePainterVlk::handleDrawOrder() const
{
    std::vector<int> order;
    if (mEqList.empty())
        return order;
    // Only indices present in both lists are considered.
    const int count = int(std::min(mPointList.size(), mEqList.size()));
    const bool selectedShown = mSelectIndex >= 0 && mSelectIndex < count;
    // A band of no known type has no handle.
    const auto shown = [&](int i) { return mEqList[std::size_t(i)] && mEqList[std::size_t(i)]->type() != EqBaseModel::TypeNone; };
    for (int i = 0; i < count; ++i) {
        // Example: with the selection at 1 and three shown bands, the order is 0, 2, 1.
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
                                       QPen ring(QColor::fromRgba(selected ? kRingSelected : kRingNormal), kRingWidth);
                                       q.setPen(ring);
                                       q.setBrush(Qt::NoBrush);
                                       q.drawEllipse(QPointF(0, 0), kHandleRadius, kHandleRadius);
                                   });

    const QString label = handleLabel(mEqList[std::size_t(index)], index);
    if (label.isEmpty())
        return;
    // The caption uses the fitted size and the ring's colour, centred across the disc's width.
    const double size = labelTextSize(label, mTextSize);
    GraphTextVelkor::drawCentred(p, _labelOrigin(c, size), label, size, 2 * kHandleRadius,
                                 QColor::fromRgba(selected ? kRingSelected : kRingNormal));
}
