/*
 * Tests the pan slider's pointer mapping, its drag states and its handling of host values. The
 * fixture builds the widget with a value, a thumb size, an enabled flag, a progress callback and a
 * finish callback, then swaps in solid left, thumb and right pictures so that sampled pixels are
 * predictable. The tests then drive press, move, release and lost-grab input and check the
 * recorded values.
 */
#include "widgets/SoundImage16Widget.h"

#include "ControlTestSupport.h"

#include <gtest/gtest.h>

using namespace controls_test;

namespace {
// 224 wide with a 20 px thumb: travel A = 224 − 4 − 20 = 200.
struct PanFixture : ::testing::Test
{
    // The reported values are kept in call order, so back() is the latest one.
    std::vector<double> progress, finishes;
    std::unique_ptr<SoundImage16Widget> pan;

    void make(double value, bool enabled = true, int width = 224)
    {
        waitForImages(); // so that late pictures do not replace the test pictures
        pan = std::make_unique<SoundImage16Widget>(
            value, 20, enabled, [this](double v) { progress.push_back(v); },
            [this](double v) { finishes.push_back(v); });
        pan->renderBox().setImages(solidImage({4, 4}, Qt::green), solidImage({20, 8}, Qt::red),
                                   solidImage({4, 4}, Qt::blue));
        pan->resize(width, 30);
    }
};
} // namespace

TEST_F(PanFixture, AbsolutePositionClampedToTheTravel)
{
    make(0.5);
    press(pan.get(), {10, 15});
    EXPECT_TRUE(progress.empty());
    // A press alone reports nothing and leaves the drag in START.
    EXPECT_EQ(pan->renderBox().dragState(), SeekDragStateVlk::START);
    move(pan.get(), {50, 15});
    // The rows fit value = x / 200 clamped to 0..1, so x = 50 gives 0.25 and x = 223 stays 1.0.
    EXPECT_DOUBLE_EQ(progress.back(), 0.25);
    EXPECT_EQ(pan->renderBox().dragState(), SeekDragStateVlk::PROGRESS);
    move(pan.get(), {-20, 15});
    EXPECT_DOUBLE_EQ(progress.back(), 0.0);
    move(pan.get(), {200, 15});
    EXPECT_DOUBLE_EQ(progress.back(), 1.0);
    move(pan.get(), {223, 15});
    EXPECT_DOUBLE_EQ(progress.back(), 1.0);
    release(pan.get(), {223, 15});
    EXPECT_EQ(finishes, std::vector<double>{1.0});
    EXPECT_EQ(seekDragStateText(pan->renderBox().dragState()), QStringLiteral("SeekDragStateVlk.FINISH"));
}

TEST_F(PanFixture, PressAloneReportsOnlyTheFinishAndLostGrabFinishes)
{
    make(0.3);
    press(pan.get(), {150, 15});
    release(pan.get(), {150, 15});
    EXPECT_TRUE(progress.empty());
    EXPECT_EQ(finishes, std::vector<double>{0.3});

    press(pan.get(), {150, 15});
    move(pan.get(), {100, 15});
    pan->setValue(0.6); // host rebuild during the drag: the pointer wins
    cancelGrab(pan.get());
    // The move to x = 100 set 0.5, and the lost grab finishes with that value, not with the host's
    // 0.6.
    EXPECT_EQ(finishes.back(), 0.5);
    pan->setValue(0.6); // after the release the host's value shows again
    EXPECT_DOUBLE_EQ(pan->value(), 0.6);
}

TEST_F(PanFixture, DisabledAtCreationStaysDisabled)
{
    make(0.5, false);
    // updateData takes no enabled flag, so the widget stays disabled and input is still ignored.
    pan->updateData(0.5, 20, [this](double v) { progress.push_back(v); }, [this](double v) { finishes.push_back(v); });
    press(pan.get(), {10, 15});
    move(pan.get(), {100, 15});
    release(pan.get(), {100, 15});
    EXPECT_TRUE(progress.empty());
    EXPECT_TRUE(finishes.empty());
    EXPECT_DOUBLE_EQ(pan->value(), 0.5);
}

TEST_F(PanFixture, NarrowerThanTheThumbIgnoresInput)
{
    make(0.5, true, 20);
    press(pan.get(), {5, 15});
    move(pan.get(), {10, 15});
    release(pan.get(), {10, 15});
    EXPECT_TRUE(progress.empty());
    EXPECT_TRUE(finishes.empty());
    // Painting must still complete when the width leaves the thumb no travel.
    grabWidget(pan.get());
}

TEST_F(PanFixture, MiddleValueDrawsEqualPartsAroundTheThumb)
{
    make(0.5);
    const QSizeF s(224, 30);
    const auto &box = pan->renderBox();
    // 102 = 2 + 0.5 · 200: half the 4 px margin, plus half the travel.
    EXPECT_DOUBLE_EQ(box.thumbRect(s).left(), 102);
    EXPECT_DOUBLE_EQ(box.leftRect(s).width(), box.rightRect(s).width());
    EXPECT_DOUBLE_EQ(box.thumbRect(s).top(), 5);
    const QImage img = grabWidget(pan.get());
    EXPECT_TRUE(near(img.pixelColor(50, 15), Qt::green));
    EXPECT_TRUE(near(img.pixelColor(112, 15), Qt::red));
    EXPECT_TRUE(near(img.pixelColor(170, 15), Qt::blue));
    // Row 2 is above the bar's height, so the background shows there.
    EXPECT_TRUE(near(img.pixelColor(50, 2), QColor::fromRgba(0xFFCBD1D6))); // outside the bar height
}
