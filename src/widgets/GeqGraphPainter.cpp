/*
 * Builds the graphic EQ graph anew in each paint. layout() sizes the plot from the canvas, turns
 * the filter's summed dB values into curve points, and places one handle per band. It then spans
 * the shaded window between the handles of its first and last band. paint() draws the background,
 * the grid and labels, the curve, the shade and the window's handles, in that order. curvePath(),
 * handles() and windowHandles() read what the last layout() wrote.
 */
#include "widgets/GeqGraphPainter.h"

#include "platformVelkor/DesignSizeVelkor.h"
#include "widgets/GraphTextVelkor.h"
#include "widgets/oscilloscopeVelkor/EqGraphFrameVelkor.h"
#include "widgets/oscilloscopeVelkor/eqModels/FilterVelkor.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

GeqGraphPainter::GeqGraphPainter(bool enabled, FilterVelkor *filter, RectCall rectCall, int windowStart)
    : mEnabled(enabled), mFilter(filter), mRectCall(std::move(rectCall)), mWindowStart(windowStart),
      mLabels{"20", "40", "80", "160", "315", "630", "1.25K", "2.5K", "5K", "10K", "20K"}
{
}

int GeqGraphPainter::windowStart() const { return std::clamp(mWindowStart, 0, kMaxWindowStart); }

double GeqGraphPainter::calcPointX(double frequency) const
{
    return kSide + EqGraphFrameVelkor::logOffset(frequency, mPlotWidth);
}

double GeqGraphPainter::calcPointY(double gainDb, const QSizeF &size) const
{
    // Handle scale: -15 dB is the bottom edge and +15 dB the top. On a 300 px canvas the plot is
    // 240 px, so 0 dB lands at 270 - 15 x 240 / 30 = 150.
    return (size.height() - kEdge) - (gainDb + 15) * mPlotHeight / 30;
}

double GeqGraphPainter::curveY(double db, const QSizeF &size) const
{
    // The curve scale spans 40 dB. With the same 240 px plot, +10 dB lands at 270 - 30 x 240 / 40
    // = 90.
    return (size.height() - kEdge) - (db + 20) * mPlotHeight / 40;
}

void GeqGraphPainter::updatePointData(const QSizeF &size)
{
    // Every curve point starts at 0 dB, so without a filter, or past the end of its values, the
    // curve is flat.
    mCurveY.assign(kPoints, curveY(0, size));
    mHandles.clear();
    if (!mFilter)
        return;
    // Only the bands that moved since the last paint are computed again.
    mFilter->refreshChanged();
    const std::size_t n = std::min<std::size_t>(mFilter->mSumDbList.size(), kPoints);
    for (std::size_t k = 0; k < n; ++k) {
        const double d = mFilter->mSumDbList[k];
        // A non-finite sum is drawn as 0 dB, which keeps NaN and infinity out of the path.
        mCurveY[k] = curveY(std::isfinite(d) ? d : 0.0, size);
    }
    for (const auto &band : mFilter->mParamList)
        mHandles.emplace_back(calcPointX(band.mFreHz), calcPointY(band.mRawGain * 0.1 - 15, size));
}

void GeqGraphPainter::layout(const QSizeF &size)
{
    mSize = size;
    mPlotWidth = size.width() - 2 * kSide;
    mPlotHeight = size.height() - 2 * kEdge;
    // The k-th fine-grid point is drawn k x pw/241 right of the plot's left edge.
    mCurveX.resize(kPoints);
    for (int k = 0; k < kPoints; ++k)
        mCurveX[std::size_t(k)] = kSide + k * mPlotWidth / kPoints;
    updatePointData(size);

    mShadeRect = QRectF();
    if (!mHandles.empty()) {
        // Both window ends are held inside the handle list. With 10 handles and a start of 5, s is
        // 5 and e is min(12, 9) = 9. With 31 handles and a start of 23, e is 30.
        const int last = int(mHandles.size()) - 1;
        const int s = std::min(windowStart(), last);
        const int e = std::min(s + kWindowBands - 1, last);
        mShadeRect = QRectF(QPointF(mHandles[std::size_t(s)].x(), kEdge),
                            QPointF(mHandles[std::size_t(e)].x(), size.height() - kEdge));
    }
    if (mRectCall)
        mRectCall(mShadeRect);
}

QPainterPath GeqGraphPainter::curvePath() const
{
    return EqGraphFrameVelkor::heldCurvePath(mCurveX, mCurveY, kEdge, mSize.height() - kEdge);
}

std::vector<int> GeqGraphPainter::windowHandles() const
{
    std::vector<int> out;
    const int s = windowStart();
    for (int i = s; i < s + kWindowBands && i < int(mHandles.size()); ++i)
        out.push_back(i);
    return out;
}

QColor GeqGraphPainter::markColor() const { return mEnabled ? QColor::fromRgba(kBlue) : QColor(Qt::white); }

void GeqGraphPainter::_drawXYLineAndTitle(QPainter &p, const QSizeF &size) const
{
    const double W = size.width();
    const double H = size.height();
    QPen grid(QColor::fromRgba(kGridColor), 0); // hairline
    grid.setCapStyle(Qt::FlatCap);
    p.setPen(grid);
    // Three horizontal lines: top edge, middle (0 dB on both scales) and bottom edge, inset 20 px
    // from each side.
    for (double y : {kEdge, kEdge + mPlotHeight / 2, H - kEdge})
        p.drawLine(QPointF(20, y), QPointF(W - 20, y));
    const double labelSize = DesignSizeVelkor::sp(19);
    const double box = DesignSizeVelkor::w(60);
    for (std::size_t j = 0; j < LABEL_FRE.size(); ++j) {
        const double x = calcPointX(LABEL_FRE[j]);
        p.setPen(grid);
        p.drawLine(QPointF(x, kEdge), QPointF(x, H - kEdge));
        const QString &label = mLabels[qsizetype(j)];
        const double t = GraphTextVelkor::lineHeight(label, labelSize, 100);
        GraphTextVelkor::drawCentred(p, QPointF(x - box / 2, kEdge - t), label, labelSize, box, Qt::white);
    }
}

void GeqGraphPainter::paint(QPainter &p, const QSizeF &size)
{
    layout(size);
    p.fillRect(QRectF(QPointF(0, 0), size), QColor::fromRgba(kBackground));
    _drawXYLineAndTitle(p, size);

    QPen pen(markColor(), 1);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawPath(curvePath());

    // The shade is strongest at the middle of its diagonal and is drawn over the curve; the
    // handles come last, on top.
    if (!mShadeRect.isNull()) {
        QLinearGradient shade(mShadeRect.topLeft(), mShadeRect.bottomRight());
        shade.setColorAt(0, QColor::fromRgba(0x40FFFFFF));
        shade.setColorAt(0.5, QColor::fromRgba(0x90FFFFFF));
        shade.setColorAt(1, QColor::fromRgba(0x40FFFFFF));
        p.fillRect(mShadeRect, shade);
    }

    p.setPen(Qt::NoPen);
    p.setBrush(markColor());
    for (int i : windowHandles())
        p.drawEllipse(mHandles[std::size_t(i)], kHandleRadius, kHandleRadius);
}
