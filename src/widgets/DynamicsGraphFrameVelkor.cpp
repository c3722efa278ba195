/*
 * Provides the shared frame for the dynamics graphs: left and bottom margins for captions, a plot
 * rectangle, horizontal grid lines from the y captions and vertical ones from the x captions.
 * updatePlot must run for a size before plotRect, the label origins or drawLineXY, because they
 * read the plot size and grid spacing it stores. runPaths and drawRunPaths turn a list of points
 * into a line and a gradient fill that stop at a bottom edge.
 */
#include "widgets/DynamicsGraphFrameVelkor.h"

#include "widgets/GraphTextVelkor.h"

#include <QPainter>

#include <cmath>

DynamicsGraphFrameVelkor::DynamicsGraphFrameVelkor(double left, double bottom, QStringList yTitles,
                                                   QStringList xTitles, double fontSize)
    : mLeft(left), mBottom(bottom), mYTitleList(std::move(yTitles)), mXTitleList(std::move(xTitles)),
      mFontSize(fontSize)
{
}

void DynamicsGraphFrameVelkor::updatePlot(const QSizeF &size)
{
    // The plot is the canvas minus the margins; it is not held at 0, so a canvas smaller than its
    // margins gives a negative size.
    mPlotWidth = size.width() - mLeft - mRight;
    mPlotHeight = size.height() - mBottom - mTop;
    // The rows are spaced for kLabelCount captions, so there are kLabelCount - 1 gaps, and
    // drawLineXY steps each y caption by this amount.
    mGridSpace = mPlotHeight / (kLabelCount - 1);
}

QRectF DynamicsGraphFrameVelkor::plotRect() const { return QRectF(mLeft, mTop, mPlotWidth, mPlotHeight); }

std::vector<double> DynamicsGraphFrameVelkor::calcYLin(double pw) const
{
    std::vector<double> xs;
    const int n = int(mXTitleList.size());
    // The columns spread evenly across pw, and a single caption sits at 0. For example, five
    // captions over 260 give 0, 65, 130, 195 and 260.
    for (int j = 0; j < n; ++j)
        xs.push_back(n > 1 ? pw / (n - 1) * j : 0.0);
    return xs;
}

void DynamicsGraphFrameVelkor::drawBackground(QPainter &p) const
{
    p.fillRect(plotRect(), QColor::fromRgba(kPlotBackground));
}

double DynamicsGraphFrameVelkor::_calculateTextHeight(const QString &text, double fontSize, double maxWidth)
{
    return GraphTextVelkor::lineHeight(text, fontSize, maxWidth);
}

QMarginsF DynamicsGraphFrameVelkor::labelBleed(double fontSize)
{
    // The height is rounded up to whole pixels, and the same amount is used on all four sides.
    const double m = std::ceil(GraphTextVelkor::lineHeight(QStringLiteral("0"), fontSize, 0));
    return QMarginsF(m, m, m, m);
}

QPointF DynamicsGraphFrameVelkor::yLabelOrigin(int i) const
{
    const double h = _calculateTextHeight(mYTitleList.value(i), mFontSize, mLeft);
    // The caption is lifted by half its height so it centres on its grid line.
    return QPointF(0, mTop + i * mGridSpace - h / 2);
}

QPointF DynamicsGraphFrameVelkor::xLabelOrigin(int j, const QSizeF &size) const
{
    const std::vector<double> xs = calcYLin(mPlotWidth);
    // An index outside the columns falls back to x = 0.
    const double x = j >= 0 && std::size_t(j) < xs.size() ? xs[std::size_t(j)] : 0.0;
    const double h = _calculateTextHeight(mXTitleList.value(j), mFontSize, mLeft);
    // The caption box, mLeft wide, is centred on its column by stepping back mLeft/2, and it
    // starts half a line below the plot's bottom edge.
    return QPointF(mLeft + x - mLeft / 2, size.height() - mBottom + h / 2);
}

void DynamicsGraphFrameVelkor::drawLineXY(QPainter &p, const QSizeF &size) const
{
    QPen grid(QColor::fromRgba(kGridColor), 1);
    grid.setCapStyle(Qt::FlatCap);
    for (int i = 0; i < int(mYTitleList.size()); ++i) {
        const double y = mTop + i * mGridSpace;
        p.setPen(grid);
        p.drawLine(QPointF(mLeft, y), QPointF(mLeft + mPlotWidth, y));
        // Captions are taken in list order from the top, so the first caption labels the top grid
        // line.
        GraphTextVelkor::drawCentred(p, yLabelOrigin(i), mYTitleList[i], mFontSize, mLeft, Qt::black);
    }
    const std::vector<double> xs = calcYLin(mPlotWidth);
    for (int j = 0; j < int(xs.size()); ++j) {
        const double x = mLeft + xs[std::size_t(j)];
        p.setPen(grid);
        p.drawLine(QPointF(x, mTop), QPointF(x, size.height() - mBottom));
        GraphTextVelkor::drawCentred(p, xLabelOrigin(j, size), mXTitleList[j], mFontSize, mLeft, Qt::black);
    }
}

QLinearGradient DynamicsGraphFrameVelkor::fillGradient(const QSizeF &size)
{
    // Bottom-right to top-right: the colour changes with height only.
    QLinearGradient g(QPointF(size.width(), size.height()), QPointF(size.width(), 0));
    // Stops 0 and 0.3 share one colour, so the lowest 30% of the height is flat before the blend
    // starts.
    g.setColorAt(0.0, QColor::fromRgba(0x4073A1FF));
    g.setColorAt(0.3, QColor::fromRgba(0x4073A1FF));
    g.setColorAt(0.5, QColor::fromRgba(0x6673A1FF));
    g.setColorAt(1.0, QColor::fromRgba(0x8C73A1FF));
    return g;
}

std::pair<QPainterPath, QPainterPath> DynamicsGraphFrameVelkor::runPaths(const std::vector<QPointF> &points,
                                                                         double left, double bottom)
{
    QPainterPath line;
    QPainterPath fill;
    line.moveTo(left, bottom);
    fill.moveTo(left, bottom);
    // below starts true, so when the first point is inside, a fresh subpath begins at that point
    // rather than rising from the corner.
    bool below = true;
    for (const QPointF &pt : points) {
        // A larger y lies under the edge on screen. If the run was inside, both paths first drop
        // to the edge at this x, and a new subpath then starts there.
        if (pt.y() > bottom) {
            if (!below) {
                line.lineTo(pt.x(), bottom);
                fill.lineTo(pt.x(), bottom);
            }
            line.moveTo(pt.x(), bottom);
            fill.moveTo(pt.x(), bottom);
            below = true;
        } else {
            if (below) {
                line.moveTo(pt);
                fill.moveTo(pt);
            }
            line.lineTo(pt);
            fill.lineTo(pt);
            below = false;
        }
    }
    if (!points.empty()) {
        // The line moves to its last point before closing, so the close joins that point to
        // itself. The fill instead drops from the last point to the edge and closes back to the
        // start of its run.
        line.moveTo(points.back());
        line.closeSubpath();
        fill.lineTo(points.back().x(), bottom);
        fill.closeSubpath();
    }
    // With no points, both paths hold only the start at (left, bottom).
    return {line, fill};
}

void DynamicsGraphFrameVelkor::drawRunPaths(QPainter &p, const QSizeF &size,
                                            const std::pair<QPainterPath, QPainterPath> &paths, QColor lineColor)
{
    QPen pen(lineColor, 1);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    // The line is stroked before the fill, so the fill is painted over it.
    p.drawPath(paths.first);
    // The fill is copied because paths is const and the fill rule has to be set.
    QPainterPath fill = paths.second;
    fill.setFillRule(Qt::WindingFill);
    p.fillPath(fill, fillGradient(size));
}
