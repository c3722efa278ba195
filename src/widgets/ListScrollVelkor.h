#pragma once

#include <QColor>
#include <QString>

#include <functional>

class QAbstractScrollArea;
class QScrollArea;
class QVBoxLayout;
class QWidget;

// How the application's scrolling lists show and take their scrolling, in one place: the scroll
// bar of its lists in its own colours, and the mouse wheel on a list that scrolls only sideways.
class ListScrollVelkor
{
public:
    ListScrollVelkor() = delete;

    // The thickness of the scroll bar (the width of a vertical one, the height of a horizontal
    // one), in pixels: wide enough for a pointer to find and take its handle.
    static constexpr int kBarWidth = 14;
    // Style of the scroll bar, either way: a dark grey handle on a light track of the list rows,
    // no arrow buttons.
    static QString barStyle();
    // Gives both bars of the area that style.
    static void styleBars(QAbstractScrollArea *area);
    // The wheel turned over a list that scrolls only sideways scrolls it sideways (a mouse turns
    // up and down, and the toolkit would hand the turn to the vertical bar, which has nothing to
    // scroll). A list that comes to rest on whole items moves by itself: it is handed each whole
    // notch turned (positive away from the list's start) instead.
    static void wheelScrollsSideways(QAbstractScrollArea *area, std::function<void(int notches)> onNotches = {});

    // A column of rows that scrolls up and down on a panel of one colour: the area, and the host
    // whose layout takes the rows, in order, above a stretch.
    struct RowsArea
    {
        QScrollArea *area = nullptr;
        QWidget *host = nullptr;
        QVBoxLayout *layout = nullptr;
    };
    static RowsArea rowsArea(QWidget *parent, const QColor &panel);
};
