#pragma once

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QRegion>
#include <QSize>
#include <functional>
#include <vector>

class QPainter;
class QPoint;
class QWidget;
class SplitLevelSeekBarVelkor;

// The picture of a widget with meter bars, kept whole in an image: its static parts (background,
// scales, captions) with the bars drawn over them. A meter frame draws into the picture only the
// rows of the bars that moved; the widget asks for a region of a few bands of rows, which Qt
// unites and flushes cheaply, and its paint copies from the picture just the rows that changed,
// each under a clip of one rectangle, where Qt copies rows instead of going through them span by
// span. A repaint of some rows shows what a whole one does.
class MeterCanvasVelkor
{
public:
    // Bars close together in a band are asked for as one rectangle when the gap between them
    // holds fewer pixels than this: each rectangle of a region costs Qt about as much.
    static constexpr int kMergeArea = 4096;

    // Whether the picture was drawn for this size, pixel ratio and key (whatever else the static
    // parts depend on: texts, states).
    bool isCurrent(const QSize &size, qreal dpr, const QByteArray &key) const;
    // Draws the static parts again with `paintStatic`, then every bar with `drawBars` (through
    // drawBar()); nothing of it waits for a repaint request: the widget repaints whole then.
    void render(const QSize &size, qreal dpr, const QByteArray &key, const std::function<void(QPainter &)> &paintStatic,
                const std::function<void()> &drawBars);
    // Draws `bar`, laid on `rect` (widget coordinates), into the picture: all of it, or the rows of
    // it that `rows` meets. A square bar is copied row by row; any other is painted over the static
    // parts of those rows. What it changed is repainted at the next requestRepaint().
    void drawBar(const SplitLevelSeekBarVelkor &bar, const QRectF &rect, const QRectF &rows = {});
    // Asks `widget` to repaint what drawBar() changed since the last call: bands of rows that do
    // not overlap, each with the columns of the bars that moved within it.
    void requestRepaint(QWidget &widget);
    // Blits the picture within `region` (widget coordinates), the paint event's.
    void paint(QPainter &p, const QRegion &region);
    // A meter frame on `widget`, whose picture is drawn for `key`: `drawMoved` draws the bars that
    // moved and only those are repainted; a picture drawn for another size or key repaints whole.
    void refreshBars(QWidget &widget, const QByteArray &key, const std::function<void()> &drawMoved);
    // The paint event of `widget`: the picture drawn again whole when it is not current (`drawBars`
    // told true), else the bars that moved while it was hidden drawn (told false); then blitted.
    void paintWidget(QWidget &widget, const QRegion &region, const QByteArray &key,
                     const std::function<void(QPainter &)> &paintStatic, const std::function<void(bool all)> &drawBars);
    int renderCount() const { return mRenders; }
    // Makes every picture draw itself again from its parts at its widget's next paint: a repaint
    // then owes nothing to what meter frames drew into it (for checks of those frames).
    static void redrawAllWhole();
    const QImage &picture() const { return mPicture; }

private:
    // The image `p` paints into, where paint() may copy rows into it itself, with where the
    // widget's origin lies in it; null where it must draw through the painter.
    QImage *directTarget(QPainter &p, const QRegion &region, QPoint &offset) const;

    QImage mLayer;   // the static parts alone, under bars that let them show
    QImage mPicture; // the static parts with every bar
    // The picture's pixels read as opaque ones, when the static parts cover every pixel (bars
    // drawn over them keep it so): Qt copies those rows where it blends the others pixel by pixel.
    QImage mOpaqueView;
    QByteArray mKey;
    QSize mSize;
    quint64 mGeneration = 0;
    int mRenders = 0;
    // Changed since the last repaint request, in device pixels.
    std::vector<QRect> mChanged;
    // Asked to repaint and not painted yet: the parts that changed, in widget pixels, and the
    // region asked for them.
    std::vector<QRect> mPendingParts;
    QRegion mPendingRegion;
    std::vector<QRect> mParts; // kept to be reused: no allocation for them frame by frame
    std::vector<QRect> mRects;
};
