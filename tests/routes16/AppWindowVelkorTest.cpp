/*
 * Checks that the application window, once its setup has finished, comes up as a visible, active,
 * normal window of 1280x720 with title, min/max and close buttons, placed where the placement
 * helper puts it. It also checks that the window will not shrink below that size and that the
 * design-size scale follows its width and height. Both tests go through runSetup, which starts
 * setup and waits for it before any check.
 */
#include "platformVelkor/DesignSizeVelkor.h"
#include "platformVelkor/WindowPlacementVelkor.h"
#include "routes16/AppWindowVelkor.h"
#include "SpinEventLoop.h"
#include "WindowWaitVelkor.h"

#include <QCursor>
#include <QTest>
#include <gtest/gtest.h>

namespace {
// Setup must still be pending when startSetup returns. The helper then waits up to kWaitMs for
// setupDone and spins the loop so that queued show and move events land before geometry is read.
void runSetup(AppWindowVelkor &window)
{
    window.startSetup();
    EXPECT_FALSE(window.setupDone()) << "start-up does not wait for the window";
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.setupDone(); }, kWaitMs));
    spinEventLoop();
}
} // namespace

TEST(AppWindow, OpensAsANormalCentredWindowOfTheDesignSize)
{
    AppWindowVelkor window;
    // Whatever state it was left in, it comes up as a normal window.
    window.setWindowState(Qt::WindowMaximized);
    runSetup(window);

    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized),
              Qt::WindowNoState);
    EXPECT_EQ(window.size(), QSize(1280, 720));
    EXPECT_EQ(window.minimumSize(), QSize(1280, 720));
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowTitleHint));
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowMinMaxButtonsHint));
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_NE(window.windowType(), Qt::Tool) << "kept in the task bar";

    // systemDisplays writes the primary display's index through the pointer. The expected top-left
    // comes from the same helper, given the current cursor position and the design size.
    int primary = -1;
    const auto displays = WindowPlacementVelkor::systemDisplays(&primary);
    const QPoint expected =
        WindowPlacementVelkor::centredTopLeft(displays, primary, QCursor::pos(), QSize(1280, 720));
    // The offscreen platform adds a 2-pixel frame after the move.
    EXPECT_LE((window.frameGeometry().topLeft() - expected).manhattanLength(), 4)
        << window.frameGeometry().x() << "," << window.frameGeometry().y();
    EXPECT_TRUE(windowActive(&window));
}

TEST(AppWindow, NeverSmallerThanTheMinimumAndTheScaleFollowsTheSize)
{
    AppWindowVelkor window;
    runSetup(window);
    // 800x600 is below the minimum, so the size stays 1280x720. At that size w(100) reads 100, and
    // h(100) reads 90, which is 100*720/800.
    window.resize(800, 600);
    EXPECT_EQ(window.size(), QSize(1280, 720));
    EXPECT_DOUBLE_EQ(DesignSizeVelkor::w(100), 100);
    EXPECT_DOUBLE_EQ(DesignSizeVelkor::h(100), 90);

    // At 2560 wide the width scale doubles, so w(100) is 200 and sp(10) is 20, while the unchanged
    // height of 720 keeps h(100) at 90. spinEventLoop lets the resize reach the scale.
    window.resize(2560, 720);
    spinEventLoop();
    EXPECT_DOUBLE_EQ(DesignSizeVelkor::w(100), 200);
    EXPECT_DOUBLE_EQ(DesignSizeVelkor::sp(10), 20);
    EXPECT_DOUBLE_EQ(DesignSizeVelkor::h(100), 90) << "heights follow the height only";
    // The scale is shared static state, so it is set back to 1280x800, where w and h read their
    // design values for later tests.
    DesignSizeVelkor::setWindowSize(QSizeF(1280, 800));
}
