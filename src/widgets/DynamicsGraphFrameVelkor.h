#pragma once

#include <QLinearGradient>
#include <QMarginsF>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QRgb>
#include <QSizeF>
#include <QStringList>

#include <utility>
#include <vector>

class QPainter;

// The frame the compressor, noise gate and automatic gain graphs share: a plot inside a left
// and a bottom margin (none at the top and right), a light grey background, five grid lines
// each way with one label each, and the blue curve colour and fill. The three painters derive
// from it and differ in margins and labels.
class DynamicsGraphFrameVelkor
{
public:
    static constexpr QRgb kPlotBackground = 0xFFB0B7BF;
    static constexpr QRgb kGridColor = 0x71737171;
    static constexpr QRgb kCurveColor = 0xFF73A1FF;
    static constexpr int kLabelCount = 5;

    DynamicsGraphFrameVelkor(double left, double bottom, QStringList yTitles, QStringList xTitles, double fontSize);

    // Plot size for a canvas; the painters run it first in every paint.
    void updatePlot(const QSizeF &size);
    QRectF plotRect() const;
    double bottomEdge() const { return mTop + mPlotHeight; }

    // Offsets of the vertical grid lines from the plot's left edge.
    std::vector<double> calcYLin(double pw) const;
    void drawBackground(QPainter &p) const;
    // Grid lines and the labels of both axes.
    void drawLineXY(QPainter &p, const QSizeF &size) const;
    // Top-left corners of the labels: vertical-axis label i, horizontal-axis label j.
    QPointF yLabelOrigin(int i) const;
    QPointF xLabelOrigin(int j, const QSizeF &size) const;
    static double _calculateTextHeight(const QString &text, double fontSize, double maxWidth);
    // Room around the canvas for the labels that stand outside it (half of the top label,
    // the bottom row, the right end of the bottom row): one line height on every side.
    static QMarginsF labelBleed(double fontSize);
    // The fill under the curves: changes with height only, over the whole canvas.
    static QLinearGradient fillGradient(const QSizeF &size);
    // The path rule of the ducker and the automatic gain graph: a run of points inside the plot
    // becomes one contour down to the bottom edge. Returns the line path and the fill path.
    static std::pair<QPainterPath, QPainterPath> runPaths(const std::vector<QPointF> &points, double left,
                                                          double bottom);
    // Strokes the line path (width 1) and fills the fill path over it.
    static void drawRunPaths(QPainter &p, const QSizeF &size, const std::pair<QPainterPath, QPainterPath> &paths,
                             QColor lineColor);

    double mLeft;
    double mBottom;
    double mTop = 0;
    double mRight = 0;
    QStringList mYTitleList;
    QStringList mXTitleList;
    double mFontSize;
    double mPlotWidth = 0;
    double mPlotHeight = 0;
    double mGridSpace = 0;
};
