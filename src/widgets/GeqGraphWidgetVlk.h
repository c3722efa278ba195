#pragma once

#include "widgets/GraphWidgetVelkor.h"

#include <QRectF>

#include <functional>

class FilterVelkor;

// The graphic EQ editor's graph. Dragging the shaded window sideways moves it band by band
// (one band per width/30 of movement) and reports each new window start with dragging true;
// the end of the drag reports the start with false. It writes nothing.
class GeqGraphWidgetVlk : public GraphWidgetVelkor
{
    Q_OBJECT
public:
    using Callback = std::function<void(int windowStart, bool dragging)>;

    GeqGraphWidgetVlk(FilterVelkor *filter, int windowStart, Callback callback, bool enabled,
                      QWidget *parent = nullptr);

    // What the host gives at each of its builds; a drag in progress keeps going.
    void setFilter(FilterVelkor *filter, bool enabled);
    void setWindowStart(int windowStart);

    // The drag, as the mouse handlers report it.
    void onDown(QPointF localPosition);
    void onUpdate(double dx);
    void onEnd();

    int windowStart() const { return mWindowStart; }
    QRectF windowRect() const { return mWindowRect; }
    bool isDragging() const { return mDragging; }

protected:
    void paintGraph(QPainter &p, const QSizeF &size) override;
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    FilterVelkor *mFilter;
    int mWindowStart;
    QRectF mWindowRect;
    bool mDragging = false;
    double mDragAccumulator = 0;
    Callback mCallback;
    bool mEnabled;

    bool mPressed = false;
    double mLastX = 0;
};
