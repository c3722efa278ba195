#include "widgets/PointerWidgetVelkor.h"

#include <QMouseEvent>
#include <QPointer>

void PointerWidgetVelkor::mousePressEvent(QMouseEvent *event)
{
    // One press at a time: while it lasts, the control keeps every other button.
    if (mDown)
        return;
    // Other buttons are not the control's: they go on to its parents (the mouse's back button
    // is the window's back request).
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    mDown = true;
    mLast = event->position();
    QPointer<QWidget> self(this); // a host callback may close the page
    pointerDown(event->position());
    if (self)
        update();
}

void PointerWidgetVelkor::mouseMoveEvent(QMouseEvent *event)
{
    if (!mDown)
        return;
    const QPointF delta = event->position() - mLast;
    mLast = event->position();
    QPointer<QWidget> self(this);
    pointerMove(event->position(), delta);
    if (self)
        update();
}

void PointerWidgetVelkor::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && mDown)
        _end(event->position(), true);
}

bool PointerWidgetVelkor::event(QEvent *event)
{
    if (event->type() == QEvent::UngrabMouse && mDown)
        _end(mLast, false);
    return QWidget::event(event);
}

void PointerWidgetVelkor::_end(const QPointF &position, bool released)
{
    mDown = false;
    QPointer<QWidget> self(this);
    pointerUp(position, released);
    if (self)
        update();
}
