#pragma once

#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QRgb>
#include <QSizeF>
#include <QStringList>

#include <array>
#include <functional>
#include <span>
#include <vector>

class EqBaseModel;
class QPainter;

// What the parametric and the feedback-notch graphs share: a plot inside margins of 20 px top
// and bottom, 30 px right and at least 30 px left (the column of the dB labels), nine horizontal
// lines with dB labels, vertical lines at fixed frequencies on a logarithmic 20 Hz .. 20 kHz
// axis, a response held to the plot and the area between the 0 dB line and the response. The
// functions that take the view size and the plot width w find the plot's left edge from them.
class EqGraphFrameVelkor
{
public:
    EqGraphFrameVelkor() = delete;

    static constexpr double kSide = 30; // right margin, and the dB labels' column at the left
    static constexpr double kEdge = 20; // top and bottom margin
    static constexpr QRgb kBackground = 0xFFB0B8BF;
    static constexpr QRgb kGridColor = 0xFF828999;
    static constexpr std::array<double, 10> X_LINE_FRE = {20, 50, 100, 200, 500, 1000, 2000, 5000, 10000, 20000};
    static QStringList xTitles();

    // Offset of f from the plot's left edge on the logarithmic axis over a plot width w.
    static double logOffset(double f, double w);
    // The plot's left edge in a view of this size with a plot w wide.
    static double plotLeft(const QSizeF &size, double w) { return size.width() - kSide - w; }
    // The nine horizontal lines, top to bottom: 20 + k × h / 8, the last exactly on H − 20.
    static std::array<double, 9> yLines(const QSizeF &size, double h);

    // How far the frequency labels reach below the canvas at a text size: the room a view keeps
    // under its canvas so that they are not cut.
    static double labelSpill(double textSize);

    static void drawBackground(QPainter &p, const QSizeF &size, double w, double h);
    // Lines and labels; the dB labels are centred on their lines by their height at 25 design
    // text units, whatever textSize they are drawn at.
    static void drawGrid(QPainter &p, const QSizeF &size, double w, double h, const QStringList &yTitles,
                         double textSize);
    // Background and grid as the two above draw them, the background and lines from a pixmap
    // rendered once for the size, pixel ratio and sub-pixel origin: a drag repaints the graph at
    // display rate and the grid was half of each paint. A painter that is rotated, scaled apart
    // from its pixel ratio or translucent draws them directly.
    static void drawFrame(QPainter &p, const QSizeF &size, double w, double h, const QStringList &yTitles,
                          double textSize);
    // What `render` draws around `origin` (within `area`, relative to it), through a pixmap kept
    // in the application's pixmap cache under `key` with the pixel ratio and where the origin
    // lies within a device pixel, so a layer lands on the same pixels it was rendered for. Only
    // for shapes and fills: text on a transparent layer comes out heavier than on the page.
    static void drawCached(QPainter &p, QPointF origin, const QRectF &area, const QString &key,
                           const std::function<void(QPainter &)> &render);
private:
    static void _drawGridLines(QPainter &p, const QSizeF &size, double w, double h);
    static void _drawGridLabels(QPainter &p, const QSizeF &size, double w, double h, const QStringList &yTitles,
                                double textSize);

public:
    // Recomputes band `index` with `calc` (every band when index is outside the list) and
    // returns the sums of the bands' dB curves over `points` grid points. Null bands and values
    // that are not finite add nothing.
    static std::vector<double> sumBandCurves(const std::vector<EqBaseModel *> &bands, int index, int points,
                                             void (*calc)(EqBaseModel &));
    // The response held to top..bottom: a stretch outside the plot runs along the edge it left
    // by, with a gap where it goes from one outside point to the next.
    static QPainterPath heldCurvePath(std::span<const double> xs, std::span<const double> ys, double top,
                                      double bottom);
    // The area from the zero line to the response clamped to top..bottom, closed at endX.
    static QPainterPath areaPath(std::span<const double> xs, std::span<const double> ys, double zeroY, double top,
                                 double bottom, double endX);
};
