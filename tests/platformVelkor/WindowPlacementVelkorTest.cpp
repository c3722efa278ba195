#include "platformVelkor/WindowPlacementVelkor.h"

#include <gtest/gtest.h>

// Not "Display": X11's global type of that name comes in with the Qt GUI headers.
using PlacementDisplay = WindowPlacementVelkor::Display;

TEST(WindowPlacement, CentresOnTheDisplayUnderThePointerElseThePrimary)
{
    // Two side by side: primary 1920 × 1080 with a 40 px task bar at the bottom, and a second
    // display 2560 × 1440 at x 1920 with its task bar at the left (visible area from x 1980).
    const PlacementDisplay primary{{1920, 1080}, QPoint(0, 0), QSize(1920, 1040)};
    const PlacementDisplay second{{2560, 1440}, QPoint(1980, 0), QSize(2500, 1440)};
    // A display that reports no visible area, placed by the system at (0, 0).
    const PlacementDisplay bare{{1366, 768}, std::nullopt, std::nullopt};
    // A display right of the primary without task bar.
    const PlacementDisplay right{{1920, 1080}, QPoint(1920, 0), QSize(1920, 1080)};
    const QSize window(1280, 720);

    struct Case
    {
        const char *name;
        QList<PlacementDisplay> displays;
        int primaryIndex;
        QPointF pointer;
        QPoint expected;
    };
    const std::vector<Case> cases = {
        {"pointer on the primary", {primary, second}, 0, {100, 100}, {320, 160}},
        {"pointer on the second", {primary, second}, 0, {3000, 700}, {1980 + 610, 360}},
        {"second listed first and primary", {second, primary}, 1, {3000, 700}, {2590, 360}},
        {"pointer on no display", {primary, second}, 0, {-500, -500}, {320, 160}},
        {"pointer on no display, primary second", {primary, second}, 1, {-1, 5000}, {2590, 360}},
        // The test rectangle starts at the visible position but is as large as the full size, so
        // a point just right of the second display's full width is still on it.
        {"inside the shifted rectangle", {primary, second}, 0, {1980 + 2559, 10}, {2590, 360}},
        {"right edge belongs to the next", {primary, right}, 0, {1920, 10}, {1920 + 320, 180}},
        {"left of the right one's edge", {primary, right}, 1, {1919.5, 10}, {320, 160}},
        {"in the gap before the shifted rectangle", {second, primary}, 0, {1979.5, 1070}, {2590, 360}},
        {"no visible area known", {bare}, 0, {10, 10}, {43, 24}},
        {"display smaller than the window", {PlacementDisplay{{1024, 600}, QPoint(0, 0), QSize(1024, 560)}}, 0, {1, 1},
         {-128, -80}},
        {"no displays at all", {}, -1, {0, 0}, {0, 0}},
        {"primary index out of range", {primary}, 5, {-10, -10}, {0, 0}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(WindowPlacementVelkor::centredTopLeft(c.displays, c.primaryIndex, c.pointer, window), c.expected);
    }
}

TEST(WindowPlacement, ReadsTheSystemDisplays)
{
    int primary = -2;
    const auto displays = WindowPlacementVelkor::systemDisplays(&primary);
    ASSERT_FALSE(displays.isEmpty());
    EXPECT_GE(primary, 0);
    EXPECT_LT(primary, displays.size());
    EXPECT_TRUE(displays.at(primary).visibleSize.has_value());
}
