#include "widgets/AdvancedVerticalVelkorSeekBar.h"

#include "ControlTestSupport.h"

#include <gtest/gtest.h>

using namespace controls_test;

namespace {

struct Recorder
{
    int starts = 0;
    std::vector<double> progress;
    std::vector<double> finishes;
};

// 60 × 300 box, thumb 48 × 77, margin 5: travel R = 300 − 77 − 10 = 213.
struct FaderFixture : ::testing::Test
{
    Recorder rec;
    std::unique_ptr<AdvancedVerticalVelkorSeekBar> fader;
    static constexpr double R = 213;

    void make(double value, QSize size = {60, 300}, AdvancedVerticalVelkorSeekBar::Options opt = {.mPaddingTopBottomValue = 5})
    {
        fader = std::make_unique<AdvancedVerticalVelkorSeekBar>(
            value, solidImage({10, 10}, Qt::red), QColor::fromRgba(0xFF838998), 12,
            [this](double v) { rec.finishes.push_back(v); }, [this](double v) { rec.progress.push_back(v); },
            [this] { ++rec.starts; }, QSizeF(48, 77), opt);
        fader->resize(size);
    }
};

} // namespace

TEST_F(FaderFixture, PressAnywhereDoesNotJumpAndMovesAreRelative)
{
    make(0.5);
    press(fader.get(), {30, 10}); // far above the thumb
    EXPECT_EQ(rec.starts, 1);
    EXPECT_TRUE(rec.progress.empty());
    EXPECT_DOUBLE_EQ(fader->value(), 0.5);

    move(fader.get(), {30, 10 + 21}); // 21 px down
    ASSERT_EQ(rec.progress.size(), 1u);
    EXPECT_NEAR(rec.progress[0], 0.5 - 21 / R, 1e-12);
    move(fader.get(), {45, 10 + 21}); // horizontal only: nothing reported
    EXPECT_EQ(rec.progress.size(), 1u);
    move(fader.get(), {45, 10 - 11}); // 32 px up
    EXPECT_NEAR(rec.progress.back(), 0.5 + 11 / R, 1e-12);

    release(fader.get(), {45, 0});
    ASSERT_EQ(rec.finishes.size(), 1u);
    EXPECT_DOUBLE_EQ(rec.finishes[0], rec.progress.back());
    EXPECT_FALSE(fader->isDragging());
}

TEST_F(FaderFixture, PressAndReleaseWithoutMovingKeepsTheValue)
{
    make(0.37);
    press(fader.get(), {30, 150});
    release(fader.get(), {30, 150});
    EXPECT_EQ(rec.starts, 1);
    EXPECT_TRUE(rec.progress.empty());
    EXPECT_EQ(rec.finishes, std::vector<double>{0.37});
}

TEST_F(FaderFixture, OvershootClampsAndTheValueReturnsOnlyAtTheEnd)
{
    make(0.5); // thumb top at 5 + 106.5
    press(fader.get(), {30, 200});
    move(fader.get(), {30, 0}); // 200 up: past the top
    EXPECT_DOUBLE_EQ(rec.progress.back(), 1.0);
    move(fader.get(), {30, 50}); // drag position still 43.5 px above the travel
    EXPECT_DOUBLE_EQ(rec.progress.back(), 1.0);
    move(fader.get(), {30, 150}); // 56.5 px below the top of the travel
    EXPECT_NEAR(rec.progress.back(), 1 - 56.5 / R, 1e-12);
    move(fader.get(), {30, 900}); // far below
    EXPECT_DOUBLE_EQ(rec.progress.back(), 0.0);
    release(fader.get(), {30, 900});
    EXPECT_EQ(rec.finishes, std::vector<double>{0.0});
}

TEST_F(FaderFixture, ThePointerWinsOverHostValuesDuringADragAndLostGrabFinishes)
{
    make(0.5);
    press(fader.get(), {30, 100});
    move(fader.get(), {30, 110});
    const double underPointer = rec.progress.back();
    fader->setValue(0.2); // an echo of an earlier position arrives while the thumb is held
    EXPECT_DOUBLE_EQ(fader->value(), underPointer);
    EXPECT_TRUE(fader->isDragging());
    cancelGrab(fader.get());
    EXPECT_EQ(rec.finishes, std::vector<double>{underPointer});
    release(fader.get(), {30, 110}); // the late release does nothing more
    EXPECT_EQ(rec.finishes.size(), 1u);
    fader->setValue(0.2); // after the release the host's values show again
    EXPECT_DOUBLE_EQ(fader->value(), 0.2);
}

TEST_F(FaderFixture, NoTravelIgnoresInput)
{
    make(0.5, {60, 80}); // 80 < 77 + 10
    press(fader.get(), {30, 40});
    move(fader.get(), {30, 60});
    release(fader.get(), {30, 60});
    EXPECT_EQ(rec.starts, 0);
    EXPECT_TRUE(rec.progress.empty());
    EXPECT_TRUE(rec.finishes.empty());
    grabWidget(fader.get()); // paints without trouble
}

TEST_F(FaderFixture, PaintsTrackBackgroundAndThumbAtTheValue)
{
    make(0.25, {60, 300}, {.mBgColorValue = QColor(Qt::black), .mPaddingTopBottomValue = 5});
    const QImage img = grabWidget(fader.get());
    const QRectF thumb = fader->renderBox().thumbRect();
    EXPECT_DOUBLE_EQ(thumb.top(), 5 + R * 0.75);
    EXPECT_DOUBLE_EQ(thumb.left(), 30 - 24);
    EXPECT_TRUE(near(img.pixelColor(thumb.center().toPoint()), Qt::red));
    EXPECT_TRUE(near(img.pixelColor(30, 60), QColor::fromRgba(0xFF838998))); // track above the thumb
    EXPECT_TRUE(near(img.pixelColor(2, 2), Qt::black));                     // background

    // The extra padding value changes neither drawing nor dragging.
    make(0.25, {60, 300}, {.mBgColorValue = QColor(Qt::black), .mPaddingTopBottomValue = 5,
                           .mProPaddingTopBottomValue = 400});
    grabWidget(fader.get());
    EXPECT_EQ(fader->renderBox().thumbRect(), thumb);

    // Without padding the thumb travels the whole height: value 1 touches the top.
    make(1.0, {60, 300}, {});
    grabWidget(fader.get());
    EXPECT_DOUBLE_EQ(fader->renderBox().thumbRect().top(), 0);
}
