#pragma once

#include <QColor>
#include <QGradientStops>
#include <QLinearGradient>
#include <QRect>
#include <QSizeF>

class QImage;
class QPainter;

// Painter of the channel meters: a vertical bar filling from the bottom with fixed colour zones
// (mColor up to 3/4 of the height, yellow at 5/6, deep orange at the top) and a separator line
// mLineY below the top that sets off the top segment. Colours belong to heights, not to shares of
// the fill. The value is drawn as given (hosts pass 0..1). A line of no width is not drawn.
class SplitLevelSeekBarVelkor
{
public:
    SplitLevelSeekBarVelkor(double mValue, QColor mColor, QColor mBgColor, QColor mLineColor, double mLineWidth,
                            double mLineY, double mRadius);

    static QGradientStops gradientStops(QColor lowColor);
    // The fill's colours by height (0 bottom, 1 top), in place of gradientStops(mColor).
    SplitLevelSeekBarVelkor &setStops(const QGradientStops &stops);
    // A bar that fills from the top down: drawn as the bar turned by half a turn.
    SplitLevelSeekBarVelkor &setFromTop(bool fromTop);
    QRectF fillRect(const QSizeF &size) const;
    // The fill's height as drawn, in quarter device pixels: a meter whose drawn height did not
    // move needs no repaint.
    static int drawnHeight(double value, double height, double dpr);
    // What of a bar at `bar` to repaint when its drawn height goes from `before` to `now`
    // (drawnHeight; -1 for never drawn): the rows between the two tops of the fill, widened by
    // the fill's rounded corners, or the whole bar when it was not drawn before.
    static QRect changedRect(const QRectF &bar, int before, int now, double radius, double dpr);
    // Paints the bar. Under a painter that only translates, the bar is blitted from cached images
    // of the empty and the full bar (rows above the fill from one, the fill from the other), which
    // costs a fraction of drawing the shapes; the fill's top then falls on a whole device pixel.
    // `within` (the bar's own coordinates) limits the blit to the rows a repaint asked for;
    // empty for the whole bar.
    void paint(QPainter &p, const QSizeF &size, const QRectF &within = {}) const;
    // Writes device rows [firstRow, endRow) of the bar into `image` (its own pixel ratio), the
    // bar's top left at `at`, as paint() leaves them over anything: only rows that do not blend
    // with what lies under them (all but the rounded ends of a bar with round corners) and not a
    // fill too low for its corners; false otherwise (and for a bar that fills from the top), and
    // the rows are to be painted.
    bool copyRows(QImage &image, const QPoint &at, const QSizeF &size, int firstRow, int endRow) const;
    // Whether copyRows() would copy those rows into an image like `image`, copying nothing.
    bool copiesRows(const QImage &image, const QPoint &at, const QSizeF &size, int firstRow, int endRow) const;
    // The bar drawn as shapes: the cached images are made with it, and a painter that scales or
    // rotates draws with it.
    void paintShapes(QPainter &p, const QSizeF &size) const;
    // How many cached bar images there are (bounded; for tests).
    static int cachedSprites();

private:
    // copyRows() into `target`, checked against `image` (the same, or one like it); null
    // `target` only checks.
    bool _copyRows(QImage *target, const QImage &image, const QPoint &at, const QSizeF &size, int firstRow,
                   int endRow) const;
    // `turned`: the painter is turned already for a bar that fills from the top.
    void paintFillAndLine(QPainter &p, const QSizeF &size, bool line = true, bool turned = false) const;

    double mValue;
    QColor mColor;
    QColor mBgColor;
    QColor mLineColor;
    double mLineWidth;
    double mLineY;
    double mRadius;
    QGradientStops mStops; // empty for gradientStops(mColor)
    bool mFromTop = false;
};
