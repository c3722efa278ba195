/*
 * Turns mouse press, move and release into a window drag. A press inside the shade rectangle
 * recorded by the last paint starts it. Sideways movement adds up into one-band steps, each
 * reported with dragging true. A release or a lost grab after a press reports the start with
 * false. Each paint builds a new painter, whose callback stores the shade rectangle for the next
 * hit test.
 */
#include "widgets/GeqGraphWidgetVlk.h"

#include "widgets/GeqGraphPainter.h"

#include <QMouseEvent>

#include <algorithm>
#include <cmath>

GeqGraphWidgetVlk::GeqGraphWidgetVlk(FilterVelkor *filter, int windowStart, Callback callback, bool enabled,
                                     QWidget *parent)
    : GraphWidgetVelkor({}, parent), mFilter(filter), mWindowStart(windowStart), mCallback(std::move(callback)),
      mEnabled(enabled)
{
}

void GeqGraphWidgetVlk::setFilter(FilterVelkor *filter, bool enabled)
{
    mFilter = filter;
    mEnabled = enabled;
    update();
}

void GeqGraphWidgetVlk::setWindowStart(int windowStart)
{
    mWindowStart = windowStart;
    update();
}

void GeqGraphWidgetVlk::paintGraph(QPainter &p, const QSizeF &size)
{
    GeqGraphPainter painter(mEnabled, mFilter, [this](const QRectF &rect) { mWindowRect = rect; }, mWindowStart);
    painter.paint(p, size);
}

void GeqGraphWidgetVlk::onDown(QPointF pos)
{
    // Edges as a hit box has them: left and top inside, right and bottom outside.
    const QRectF r = mWindowRect;
    // Before the first paint, or with no handles, the rectangle is null, so no press starts a
    // drag.
    mDragging = !r.isNull() && pos.x() >= r.left() && pos.x() < r.right() && pos.y() >= r.top()
                && pos.y() < r.bottom();
    if (mDragging)
        mDragAccumulator = 0;
}

void GeqGraphWidgetVlk::onUpdate(double dx)
{
    if (!mDragging || !std::isfinite(dx))
        return;
    mDragAccumulator += dx;
    // In a 600 px widget a step needs 20 px of movement. The accumulator resets after each step,
    // so one 50 px move still gives only one band.
    if (std::abs(mDragAccumulator) < width() / 30.0)
        return;
    const int step = mDragAccumulator > 0 ? 1 : -1;
    // The callback fires even when the clamp leaves the start unchanged at 0 or 23.
    mWindowStart = std::clamp(mWindowStart + step, 0, GeqGraphPainter::kMaxWindowStart);
    if (mCallback)
        mCallback(mWindowStart, true);
    mDragAccumulator = 0;
    update();
}

void GeqGraphWidgetVlk::onEnd()
{
    if (mCallback)
        mCallback(mWindowStart, false);
}

void GeqGraphWidgetVlk::mousePressEvent(QMouseEvent *event)
{
    // A second press while one is held is ignored, so only one drag runs at a time.
    if (event->button() != Qt::LeftButton || mPressed) {
        event->ignore();
        return;
    }
    mPressed = true;
    mLastX = event->position().x();
    onDown(event->position());
}

void GeqGraphWidgetVlk::mouseMoveEvent(QMouseEvent *event)
{
    if (!mPressed)
        return;
    const double x = event->position().x();
    const double dx = x - mLastX;
    mLastX = x;
    if (dx != 0)
        onUpdate(dx);
}

void GeqGraphWidgetVlk::mouseReleaseEvent(QMouseEvent *event)
{
    if (!mPressed || event->button() != Qt::LeftButton)
        return;
    mPressed = false;
    onEnd();
    mDragging = false;
}

bool GeqGraphWidgetVlk::event(QEvent *event)
{
    // A lost grab ends the drag, so the editor hears that it stopped.
    if (event->type() == QEvent::UngrabMouse && mPressed) {
        mPressed = false;
        onEnd();
        mDragging = false;
    }
    return GraphWidgetVelkor::event(event);
}
