/*
 * Picks a display for the main window and centres the window in that display's visible area.
 * systemDisplays turns Qt's screens into the list that centredTopLeft reads, along with the
 * primary screen's index.
 */
#include "platformVelkor/WindowPlacementVelkor.h"

#include <QCursor>
#include <QGuiApplication>
#include <QRectF>
#include <QScreen>

QPoint WindowPlacementVelkor::centredTopLeft(const QList<Display> &displays, int primaryIndex,
                                             const QPointF &pointer, const QSize &windowSize)
{
    const Display *chosen = nullptr;
    for (const Display &d : displays) {
        // A display without a visible position is tested as if it sat at 0,0.
        const QPointF origin = d.visiblePosition.value_or(QPoint(0, 0));
        const QRectF area(origin, QSizeF(d.size));
        // Right and bottom edges belong to the next display.
        if (pointer.x() >= area.left() && pointer.x() < area.right() && pointer.y() >= area.top() &&
            pointer.y() < area.bottom()) {
            // With two 1920 px displays side by side, a pointer at x 1920 falls on the second
            // display.
            chosen = &d;
            break;
        }
    }
    if (!chosen && primaryIndex >= 0 && primaryIndex < displays.size())
        chosen = &displays.at(primaryIndex);
    // If no display holds the pointer and primaryIndex is out of range, for example -1 or an empty
    // list, the result is the origin.
    if (!chosen)
        return {0, 0};

    const QPoint origin = chosen->visiblePosition.value_or(QPoint(0, 0));
    const QSize area = chosen->visibleSize.value_or(chosen->size);
    // A 1000 by 600 window in a 1920 by 1040 area at 0,0 goes to 460,220; a window larger than the
    // area gets a negative offset.
    return {origin.x() + (area.width() - windowSize.width()) / 2,
            origin.y() + (area.height() - windowSize.height()) / 2};
}

QList<WindowPlacementVelkor::Display> WindowPlacementVelkor::systemDisplays(int *primaryIndex)
{
    QList<Display> result;
    const QList<QScreen *> screens = QGuiApplication::screens();
    const QScreen *primary = QGuiApplication::primaryScreen();
    // The index stays -1 if no listed screen is the primary one.
    if (primaryIndex)
        *primaryIndex = -1;
    for (int i = 0; i < screens.size(); ++i) {
        const QScreen *s = screens.at(i);
        const QRect visible = s->availableGeometry();
        result.append({s->geometry().size(), visible.topLeft(), visible.size()});
        if (s == primary && primaryIndex)
            *primaryIndex = i;
    }
    return result;
}
