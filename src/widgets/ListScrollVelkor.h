#pragma once

#include <QString>

#include <functional>

class QAbstractScrollArea;

// How the application's scrolling lists show and take their scrolling, in one place: the thin
// scroll bar of its lists in its own colours, and the mouse wheel on a list that scrolls only
// sideways.
class ListScrollVelkor
{
public:
    ListScrollVelkor() = delete;

    // The width of the thin vertical scroll bar, in pixels.
    static constexpr int kThinBarWidth = 6;
    // Style of the thin vertical scroll bar: a grey-blue handle on no track.
    static QString thinBarStyle();
    // The wheel turned over a list that scrolls only sideways scrolls it sideways (a mouse turns
    // up and down, and the toolkit would hand the turn to the vertical bar, which has nothing to
    // scroll). A list that comes to rest on whole items moves by itself: it is handed each whole
    // notch turned (positive away from the list's start) instead.
    static void wheelScrollsSideways(QAbstractScrollArea *area, std::function<void(int notches)> onNotches = {});
};
