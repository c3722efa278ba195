#include "widgets/SeekBarVlk.h"

#include "widgets/SeekBarPainterVelkor.h"

#include "ControlTestSupport.h"

#include <gtest/gtest.h>

using namespace controls_test;

namespace {
struct SeekFixture : ::testing::Test
{
    int starts = 0;
    std::vector<double> progress, finishes;
    std::unique_ptr<SeekBarVlk> bar;

    void make(double value, bool enabled = true, int width = 400)
    {
        bar = std::make_unique<SeekBarVlk>(
            solidImage({8, 8}, Qt::red), 8, 12, 20, value, [this](double v) { finishes.push_back(v); },
            SeekBarVlk::Options{.mIsEnable = enabled,
                                .onProgressChangedCall = [this](double v) { progress.push_back(v); },
                                .onStartTrackingCall = [this] { ++starts; }});
        bar->resize(width, 40);
    }
};
} // namespace

TEST_F(SeekFixture, AbsolutePositionAndClampingAtTheEnds)
{
    make(0.9);
    EXPECT_EQ(bar->height(), 40);
    press(bar.get(), {100, 20});
    EXPECT_EQ(starts, 1);
    EXPECT_DOUBLE_EQ(bar->value(), 0.9); // the press alone does not move the value
    move(bar.get(), {100, 20});          // first move: jumps under the pointer
    EXPECT_DOUBLE_EQ(progress.back(), 0.25);
    move(bar.get(), {-50, 20});
    EXPECT_DOUBLE_EQ(progress.back(), 0.0);
    move(bar.get(), {900, 35});
    EXPECT_DOUBLE_EQ(progress.back(), 1.0);
    move(bar.get(), {300, 35});
    release(bar.get(), {300, 35});
    EXPECT_EQ(finishes, std::vector<double>{0.75});
    EXPECT_FALSE(bar->isDragging());
}

TEST_F(SeekFixture, PressReleaseReportsStartAndFinishOnly)
{
    make(0.4);
    press(bar.get(), {10, 20});
    release(bar.get(), {10, 20});
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(progress.empty());
    EXPECT_EQ(finishes, std::vector<double>{0.4});
}

TEST_F(SeekFixture, HostValueIsClampedAndWaitsForTheEndOfADragAndLostGrabFinishes)
{
    make(7.0);
    EXPECT_DOUBLE_EQ(bar->value(), 1.0);
    bar->setValue(-3);
    EXPECT_DOUBLE_EQ(bar->value(), 0.0);
    press(bar.get(), {200, 20});
    move(bar.get(), {200, 20});
    bar->setValue(0.3); // an echo of an earlier position: the pointer wins
    bar->rebuild(solidImage({8, 8}, Qt::red), 8, 12, 20, 0.1, [this](double v) { finishes.push_back(v); },
                 SeekBarVlk::Options{});
    EXPECT_DOUBLE_EQ(bar->value(), 0.5);
    cancelGrab(bar.get());
    EXPECT_EQ(finishes, std::vector<double>{0.5});
    EXPECT_FALSE(bar->isDragging());
    bar->setValue(0.3);
    EXPECT_DOUBLE_EQ(bar->value(), 0.3);
}

TEST_F(SeekFixture, DisabledIgnoresEverything)
{
    make(0.5, false);
    press(bar.get(), {10, 20});
    move(bar.get(), {300, 20});
    release(bar.get(), {300, 20});
    EXPECT_EQ(starts, 0);
    EXPECT_TRUE(progress.empty());
    EXPECT_TRUE(finishes.empty());
    EXPECT_DOUBLE_EQ(bar->value(), 0.5);

    // Switched off during a drag: the dragging look stays, nothing is reported.
    make(0.5, true);
    press(bar.get(), {10, 20});
    bar->setEnable(false);
    move(bar.get(), {300, 20});
    release(bar.get(), {300, 20});
    EXPECT_TRUE(bar->isDragging());
    EXPECT_TRUE(finishes.empty());
}

TEST_F(SeekFixture, ZeroWidthIgnoresMoves)
{
    make(0.5, true, 0);
    press(bar.get(), {0, 20});
    move(bar.get(), {5, 20});
    release(bar.get(), {5, 20});
    EXPECT_TRUE(progress.empty());
    EXPECT_EQ(finishes, std::vector<double>{0.5});
}

TEST(SeekBarPainterVelkor, ProgressAndThumbGeometryAndPixels)
{
    const QSizeF size(400, 40);
    const SeekBarPainterVelkor idle(QColor::fromRgba(0xFF838998), 8, 12, 20, solidImage({8, 8}, Qt::red), false, 0.5);
    const SeekBarPainterVelkor drag(QColor::fromRgba(0xFF838998), 8, 12, 20, solidImage({8, 8}, Qt::red), true, 0.5);
    EXPECT_DOUBLE_EQ(idle.thumbCentreX(size), 200);
    EXPECT_DOUBLE_EQ(idle.thumbRect(size).width(), 54);
    EXPECT_DOUBLE_EQ(drag.thumbRect(size).width(), 60);
    EXPECT_LT(idle.thumbRect(size).top(), 0); // taller than the bar
    EXPECT_TRUE(drag.shouldRepaint(idle));
    const SeekBarPainterVelkor zero(QColor::fromRgba(0xFF838998), 8, 12, 20, QImage(), false, 0.0);
    const SeekBarPainterVelkor one(QColor::fromRgba(0xFF838998), 8, 12, 20, QImage(), false, 1.0);
    EXPECT_DOUBLE_EQ(zero.thumbCentreX(size), 16);
    EXPECT_DOUBLE_EQ(one.thumbCentreX(size), 384);

    const QImage img = paintToImage(size.toSize(), [&](QPainter &p, const QSizeF &s) { idle.paint(p, s); });
    EXPECT_TRUE(near(img.pixelColor(100, 20), QColor::fromRgba(0xFF407FFF))); // progress left of the thumb
    EXPECT_TRUE(near(img.pixelColor(300, 20), QColor::fromRgba(0xFF838998))); // track right of it
    EXPECT_TRUE(near(img.pixelColor(200, 20), Qt::red));                      // thumb
    EXPECT_TRUE(near(img.pixelColor(300, 5), QColor::fromRgba(0xFFCBD1D6)));  // above the track
}
