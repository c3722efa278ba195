#include "widgets/oscilloscopeVelkor/EqGraphFrameVelkor.h"

#include "platformVelkor/DesignSizeVelkor.h"
#include "widgets/GraphTextVelkor.h"
#include "widgets/oscilloscopeVelkor/eqModels/EqBaseModel.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {
const double kLogSpan = std::log10(20000.0) - std::log10(20.0);
}

QStringList EqGraphFrameVelkor::xTitles()
{
    return {"20", "50", "100", "200", "500", "1k", "2k", "5k", "10k", "20k"};
}

double EqGraphFrameVelkor::logOffset(double f, double w)
{
    if (!(f > 0))
        return 0;
    return (std::log10(f) - std::log10(20.0)) / kLogSpan * w;
}

std::array<double, 9> EqGraphFrameVelkor::yLines(const QSizeF &size, double h)
{
    std::array<double, 9> ys{};
    const double step = h / 8;
    for (int k = 0; k < 8; ++k)
        ys[std::size_t(k)] = kEdge + k * step;
    ys[8] = size.height() - kEdge;
    return ys;
}

double EqGraphFrameVelkor::labelSpill(double textSize)
{
    return std::max(0.0, std::ceil(3 + GraphTextVelkor::lineHeight(QStringLiteral("20"), textSize, kSide) - kEdge));
}

void EqGraphFrameVelkor::drawBackground(QPainter &p, double w, double h)
{
    p.fillRect(QRectF(kSide, kEdge, w, h), QColor::fromRgba(kBackground));
}

void EqGraphFrameVelkor::drawGrid(QPainter &p, const QSizeF &size, double w, double h, const QStringList &yTitles,
                                  double textSize)
{
    QPen pen(QColor::fromRgba(kGridColor), 0); // hairline
    pen.setCapStyle(Qt::FlatCap);
    const double W = size.width();
    const double H = size.height();
    const auto ys = yLines(size, h);
    const double labelMeasure = DesignSizeVelkor::sp(25);
    for (std::size_t k = 0; k < ys.size(); ++k) {
        p.setPen(pen);
        p.drawLine(QPointF(kSide, ys[k]), QPointF(W - kSide, ys[k]));
        if (qsizetype(k) < yTitles.size()) {
            const double t = GraphTextVelkor::lineHeight(yTitles[qsizetype(k)], labelMeasure, kSide);
            GraphTextVelkor::drawCentred(p, QPointF(0, ys[k] - t / 2), yTitles[qsizetype(k)], textSize, kSide,
                                         Qt::black);
        }
    }
    const QStringList titles = xTitles();
    for (std::size_t m = 0; m < X_LINE_FRE.size(); ++m) {
        const double x = kSide + logOffset(X_LINE_FRE[m], w);
        p.setPen(pen);
        p.drawLine(QPointF(x, kEdge), QPointF(x, H - kEdge));
        GraphTextVelkor::drawCentred(p, QPointF(x - kSide / 2, H - kEdge + 3), titles[qsizetype(m)], textSize,
                                     kSide, Qt::black);
    }
}

std::vector<double> EqGraphFrameVelkor::sumBandCurves(const std::vector<EqBaseModel *> &bands, int index,
                                                      int points, void (*calc)(EqBaseModel &))
{
    const bool all = index < 0 || std::size_t(index) >= bands.size();
    for (std::size_t i = 0; i < bands.size(); ++i) {
        if (bands[i] && (all || int(i) == index))
            calc(*bands[i]);
    }
    std::vector<double> sum(std::size_t(std::max(points, 0)), 0.0);
    for (const EqBaseModel *band : bands) {
        if (!band)
            continue;
        const std::size_t n = std::min(band->mDbList.size(), sum.size());
        for (std::size_t j = 0; j < n; ++j) {
            if (std::isfinite(band->mDbList[j]))
                sum[j] += band->mDbList[j];
        }
    }
    return sum;
}

QPainterPath EqGraphFrameVelkor::heldCurvePath(std::span<const double> xs, std::span<const double> ys, double top,
                                               double bottom)
{
    QPainterPath path;
    const std::size_t n = std::min(xs.size(), ys.size());
    if (n == 0)
        return path;
    path.moveTo(xs[0], ys[0]);
    bool below = ys[0] > bottom;
    bool above = ys[0] < top;
    for (std::size_t i = 1; i < n; ++i) {
        const double x = xs[i];
        const double y = ys[i];
        if (y > bottom) {
            below ? path.moveTo(x, bottom) : path.lineTo(x, bottom);
            below = true;
            above = false;
        } else if (y >= top) {
            path.lineTo(x, y);
            below = above = false;
        } else {
            above ? path.moveTo(x, top) : path.lineTo(x, top);
            above = true;
            below = false;
        }
    }
    return path;
}

QPainterPath EqGraphFrameVelkor::areaPath(std::span<const double> xs, std::span<const double> ys, double zeroY,
                                          double top, double bottom, double endX)
{
    QPainterPath path;
    const std::size_t n = std::min(xs.size(), ys.size());
    if (n == 0)
        return path;
    path.moveTo(xs[0], zeroY);
    for (std::size_t i = 0; i < n; ++i)
        path.lineTo(xs[i], std::clamp(ys[i], top, std::max(top, bottom)));
    path.lineTo(endX, zeroY);
    path.closeSubpath();
    return path;
}
