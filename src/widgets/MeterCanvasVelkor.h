#pragma once

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QRegion>
#include <QSize>
#include <algorithm>
#include <functional>
#include <vector>

#include "widgets/SplitLevelSeekBarVelkor.h"

class QPainter;
class QPoint;
class QWidget;

// The picture of a widget with meter bars, kept whole in an image: its static parts (background,
// scales, captions) with the bars drawn over them. A meter frame draws into the picture only the
// rows of the bars that moved; the widget asks for a region of a few bands of rows, which Qt
// unites and flushes cheaply, and its paint copies from the picture just the rows that changed,
// each under a clip of one rectangle, where Qt copies rows instead of going through them span by
// span. Where the paints go straight into the window's own picture, rows a bar copies from its
// cached pictures go there at the paint, and into the picture only when something reads it
// there: a frame then writes each of those rows once. A repaint of some rows shows what a whole
// one does.
class MeterCanvasVelkor
{
public:
    // Bars close together in a band are asked for as one rectangle when the gap between them
    // holds fewer pixels than this: each rectangle of a region costs Qt about as much.
    static constexpr int kMergeArea = 4096;
    // Parts kept for the next paint, at most: a window shown but never painted (not exposed) still
    // gets meter frames, and past this many the next paint copies what it is asked for whole.
    static constexpr std::size_t kMaxPendingParts = 256;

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
    // Blits the picture within `region` (widget coordinates), the paint event's. A paint of just
    // what was asked for copies only the parts that changed: the widget paints opaque
    // (Qt::WA_OpaquePaintEvent), so the rest of the region keeps what it showed.
    void paint(QPainter &p, const QRegion &region);
    // A meter frame on `widget`, whose picture is drawn for `key`: `drawMoved` draws the bars that
    // moved and only those are repainted; a picture drawn for another size or key repaints whole.
    void refreshBars(QWidget &widget, const QByteArray &key, const std::function<void()> &drawMoved);
    // The paint event of `widget`: the picture drawn again whole when it is not current (`drawBars`
    // told true), else the bars that moved while it was hidden drawn (told false); then blitted.
    void paintWidget(QWidget &widget, const QRegion &region, const QByteArray &key,
                     const std::function<void(QPainter &)> &paintStatic, const std::function<void(bool all)> &drawBars);
    int renderCount() const { return mRenders; }
    // Parts asked to repaint and not painted yet.
    std::size_t pendingPartCount() const { return mPendingParts.size(); }
    // Makes every picture draw itself again from its parts at its widget's next paint: a repaint
    // then owes nothing to what meter frames drew into it (for checks of those frames).
    static void redrawAllWhole();
    // The picture with every bar drawn so far.
    const QImage &picture();

private:
    // A bar whose rows are copied from its cached pictures at the paint: rows of it the picture
    // lacks, and rows the window lacks, each a run of device rows of the bar.
    struct Deferred
    {
        // A run [first, end) of device rows of the bar; none when empty.
        struct Rows
        {
            int first = 0, end = 0;
            bool empty() const { return end <= first; }
            void add(int from, int to)
            {
                first = empty() ? from : std::min(first, from);
                end = empty() ? to : std::max(end, to);
            }
        };
        SplitLevelSeekBarVelkor bar;
        QRectF rect;
        QPoint at;
        int width; // device pixels
        Rows owed, shown;
        // Those rows in the picture (device pixels).
        QRect place(const Rows &rows) const { return QRect(at.x(), at.y() + rows.first, width, rows.end - rows.first); }
    };
    // Draws device rows [first, end) of `bar`, laid on `rect`, into the picture; returns what
    // changed there (device pixels).
    QRect _drawIntoPicture(const SplitLevelSeekBarVelkor &bar, const QRectF &rect, int first, int end);
    // Draws the rows the picture lacks of deferred bars that meet `area` (device pixels; all of
    // them for a null one).
    void _settle(const QRect &area = {});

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
    // A part that changed; `deferred` when a deferred bar's rows are the whole of it.
    struct Part
    {
        QRect rect;
        bool deferred;
    };
    // Changed since the last repaint request, in device pixels.
    std::vector<Part> mChanged;
    // Asked to repaint and not painted yet: the parts that changed, in widget pixels, and the
    // region asked for them.
    std::vector<Part> mPendingParts;
    QRegion mPendingRegion;
    // More parts than kept were asked for: the widget is repainted whole, none recorded until then.
    bool mPendingWhole = false;
    std::vector<Part> mParts; // kept to be reused: no allocation for them frame by frame
    std::vector<QRect> mRects;
    std::vector<QRect> mBlits;
    std::vector<Deferred> mDeferred;
    // The last paint went straight into the window's picture: bars drawn from their cached
    // pictures are deferred to the paint.
    bool mDefer = false;
};
