/*
 * Tests of ImageButtonVelkor's click, long click, opacity and background. The fixture builds a 180
 * x 60 button whose clock reads the test's own microsecond counter, so a press is held for an
 * exact time by moving that counter between press and release. Every click's selected flag is
 * recorded, and long clicks are counted; both tallies add up across the presses within one test.
 */
#include "widgets/ImageButtonVelkor.h"

#include "ControlTestSupport.h"

#include <QLabel>
#include <gtest/gtest.h>

using namespace controls_test;

namespace {
struct ButtonFixture : ::testing::Test
{
    // Microseconds; the button reads the time from here, and only the tests move it forward.
    qint64 now = 1'000'000;
    std::vector<bool> clicks;
    int longClicks = 0;
    std::unique_ptr<ImageButtonVelkor> button;

    void make(ImageButtonVelkorParams p)
    {
        // A test may pass its own click handler; only when it does not is the recording one
        // installed.
        if (!p.onClick)
            p.onClick = [this](bool sel) { clicks.push_back(sel); };
        button = std::make_unique<ImageButtonVelkor>("OK", VelkorKTextStyle::blackVelkorTS23(), p);
        // The clock must be set before any press, or the hold times below would come from a
        // different time source.
        button->setClock([this] { return now; });
        button->resize(180, 60);
    }
    void hold(qint64 micros, QPoint releaseAt = {90, 30})
    {
        // The press is always at the centre; only the release point can be moved.
        press(button.get(), QPointF(90, 30));
        now += micros;
        release(button.get(), releaseAt);
    }
};
} // namespace

TEST_F(ButtonFixture, ClickVersusLongClickAtTheThreeSecondEdge)
{
    ImageButtonVelkorParams p;
    p.normalImage = "imagesVelkor/bt/dialog_confirm_bt.png";
    p.height = 60;
    p.isSelect = true;
    p.onLongClick = [this] { ++longClicks; };
    make(p);

    struct Row { qint64 held; int clicks; int longs; };
    // The counts add up across rows: 10 ms is a click, exactly 3 s is still a click, and 3,000,001
    // us becomes the first long click with no extra click, so long click needs strictly more than
    // three seconds.
    const Row rows[] = {{10'000, 1, 0}, {3'000'000, 2, 0}, {3'000'001, 2, 1}, {9'000'000, 2, 2}};
    for (const Row &r : rows) {
        hold(r.held);
        EXPECT_EQ(int(clicks.size()), r.clicks) << r.held;
        EXPECT_EQ(longClicks, r.longs) << r.held;
    }
    EXPECT_EQ(clicks.front(), true); // the selected flag is handed over
}

TEST_F(ButtonFixture, LongPressWithoutLongClickIsAClickAndNothingHappensWhileHeld)
{
    ImageButtonVelkorParams p;
    p.normalImage = "imagesVelkor/bt/dialog_cancel_bt.png";
    p.height = 60;
    make(p);
    press(button.get(), {90, 30});
    now += 5'000'000;
    // Events are run while the button is held to show that nothing fires before release.
    QCoreApplication::processEvents();
    EXPECT_TRUE(clicks.empty()); // decided at release only
    EXPECT_EQ(button->buttonState(), ButtonState::tap_down);
    release(button.get(), {90, 30});
    EXPECT_EQ(clicks.size(), 1u);
    EXPECT_EQ(buttonStateText(button->buttonState()), QStringLiteral("ButtonState.tap_up"));
}

TEST_F(ButtonFixture, DisabledReportsOnlyLongClicksAndDrawsAtHalf)
{
    ImageButtonVelkorParams p;
    p.normalImage = "imagesVelkor/bt/dialog_cancel_bt.png";
    p.height = 60;
    p.isEnable = false;
    p.onLongClick = [this] { ++longClicks; };
    make(p);
    EXPECT_DOUBLE_EQ(button->getLoadOpacity(), 0.5);
    press(button.get(), {90, 30});
    EXPECT_DOUBLE_EQ(button->getLoadOpacity(), 0.5); // pressed or not
    // A 100 us press on a disabled button gives no click; the 3.5 s hold after it is reported as a
    // long click.
    now += 100;
    release(button.get(), {90, 30});
    EXPECT_TRUE(clicks.empty());
    hold(3'500'000);
    EXPECT_EQ(longClicks, 1);
}

TEST_F(ButtonFixture, ReleaseAwayAndLostGrabStillClickAndPressOpacityShows)
{
    ImageButtonVelkorParams p;
    p.normalImage = "imagesVelkor/bt/dialog_cancel_bt.png";
    p.height = 60;
    p.pressOpacity = 0.3;
    make(p);
    press(button.get(), {90, 30});
    EXPECT_DOUBLE_EQ(button->getLoadOpacity(), 0.3);
    // The release at (500, 500) lies outside the 180 x 60 button, yet it still counts as a click,
    // and the pressed opacity goes back to full.
    release(button.get(), {500, 500});
    EXPECT_EQ(clicks.size(), 1u);
    EXPECT_DOUBLE_EQ(button->getLoadOpacity(), 1.0);
    press(button.get(), {90, 30});
    cancelGrab(button.get());
    EXPECT_EQ(clicks.size(), 2u);
}

TEST_F(ButtonFixture, BackgroundFollowsSelectionAndDecorationReplacesPictures)
{
    ImageButtonVelkorParams p;
    p.normalImage = "imagesVelkor/scene_select_nor.png"; // white inside
    p.selectImage = "imagesVelkor/scene_select_sel.png"; // blue inside
    p.height = 60;
    make(p);
    // At 60 x 60, pixel (12, 12) lies inside the picture.
    button->resize(60, 60);
    EXPECT_TRUE(near(grabWidget(button.get()).pixelColor(12, 12), Qt::white));
    button->setSelect(true);
    EXPECT_TRUE(near(grabWidget(button.get()).pixelColor(12, 12), QColor::fromRgba(0xFF407FFF)));

    p.selectImage.clear(); // selected without its own picture: the normal one
    p.isSelect = true;
    button->setParams(p);
    EXPECT_TRUE(near(grabWidget(button.get()).pixelColor(12, 12), Qt::white));

    p.normalImage.clear();
    p.decoration = BoxDecorationVelkor{QColor(Qt::darkGreen), 0};
    button->setParams(p);
    EXPECT_TRUE(near(grabWidget(button.get()).pixelColor(12, 12), QColor(Qt::darkGreen)));

    p.isEnable = false; // half opacity over the page colour
    button->setParams(p);
    const QColor half = grabWidget(button.get()).pixelColor(12, 12);
    // Dark green's green is 0x80 and the page's is 0xD1, so half opacity gives about (128 + 209) /
    // 2 = 168, allowed to be off by 3.
    EXPECT_NEAR(half.green(), (0x80 + 0xD1) / 2, 3);
}

TEST_F(ButtonFixture, RebuildKeepsThePressStateAndTime)
{
    ImageButtonVelkorParams p;
    p.normalImage = "imagesVelkor/bt/dialog_cancel_bt.png";
    p.height = 60;
    p.onLongClick = [this] { ++longClicks; };
    make(p);
    press(button.get(), {90, 30});
    now += 2'000'000;
    // Rebuilding after 2 s keeps the press, and the 2 s added afterwards make a 4 s hold, which is
    // past the three-second limit.
    button->setParams(p);
    EXPECT_EQ(button->buttonState(), ButtonState::tap_down);
    now += 2'000'000;
    release(button.get(), {90, 30});
    EXPECT_EQ(longClicks, 1);
}
