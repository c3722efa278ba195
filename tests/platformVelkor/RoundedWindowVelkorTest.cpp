/*
 * Checks that RoundedWindowVelkor rounds a window in one of two ways. With translucency forced on,
 * prepare sets WA_TranslucentBackground and shape leaves the mask empty. With it forced off, shape
 * masks the window to a rounded box of radius 20. Clearing the override afterwards shows the
 * platform's own answer.
 */
#include "platformVelkor/RoundedWindowVelkor.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace {

TEST(RoundedWindow, SeeThroughCornersOnlyWhereTheSystemComposites)
{
    for (const bool translucent : {true, false}) {
        // The override forces each branch whatever the platform supports.
        RoundedWindowVelkor::setTranslucentOverride(translucent);
        QWidget window(nullptr, Qt::Dialog | Qt::FramelessWindowHint);
        RoundedWindowVelkor::prepare(&window);
        window.resize(200, 100);
        RoundedWindowVelkor::shape(&window, 20);
        EXPECT_EQ(window.testAttribute(Qt::WA_TranslucentBackground), translucent);
        if (translucent) {
            EXPECT_TRUE(window.mask().isEmpty());
        } else {
            // Shaped to the rounded box: the corners are cut away, the box is whole.
            EXPECT_FALSE(window.mask().contains(QPoint(1, 1)));
            EXPECT_FALSE(window.mask().contains(QPoint(198, 98)));
            EXPECT_TRUE(window.mask().contains(QPoint(100, 50)));
            EXPECT_TRUE(window.mask().contains(QPoint(100, 1)));
            EXPECT_TRUE(window.mask().contains(QPoint(1, 50)));
        }
    }
    // Clearing the override lets later code see the platform's real capability.
    RoundedWindowVelkor::setTranslucentOverride(std::nullopt);
    EXPECT_TRUE(RoundedWindowVelkor::translucentWindows()) << "the offscreen platform composites";
}

} // namespace
