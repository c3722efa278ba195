#pragma once

#include <QList>
#include <QPoint>
#include <QPointF>
#include <QSize>
#include <optional>

// Where the main window opens: centred on the display that holds the pointer, else on the
// primary display.
class WindowPlacementVelkor
{
public:
    struct Display
    {
        QSize size;                            // full size
        std::optional<QPoint> visiblePosition; // top-left of the area free of task bars
        std::optional<QSize> visibleSize;      // size of that area
    };

    // The window's top-left corner. A display is picked when the pointer lies in the rectangle
    // at its visible position with its full size (the first such display), else the primary one.
    // The window is centred in the picked display's visible area.
    static QPoint centredTopLeft(const QList<Display> &displays, int primaryIndex, const QPointF &pointer,
                                 const QSize &windowSize);

    // The displays and the pointer as the system reports them now.
    static QList<Display> systemDisplays(int *primaryIndex);
};
