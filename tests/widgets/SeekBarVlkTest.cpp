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
        bar->resize(width, 40); // a host asking for less than the thumb needs
    }
    // The pointer's x for a value: the track starts 14 in (the dragged thumb's room at r = 20).
    double xFor(double value) const { return 14 + (bar->width() - 28) * value; }
};
} // namespace

TEST_F(SeekFixture, AbsolutePositionAndClampingAtTheEnds)
{
    make(0.9);
    EXPECT_EQ(bar->height(), 60); // as high as the dragged thumb, whatever the host asked
    const double quarter = xFor(0.25);
    press(bar.get(), {quarter, 20});
    EXPECT_EQ(starts, 1);
    EXPECT_DOUBLE_EQ(bar->value(), 0.9); // the press alone does not move the value
    move(bar.get(), {quarter, 20});      // first move: jumps under the pointer
    EXPECT_DOUBLE_EQ(progress.back(), 0.25);
    move(bar.get(), {-50, 20});
    EXPECT_DOUBLE_EQ(progress.back(), 0.0);
    move(bar.get(), {6, 20}); // beside the track, in the thumb's room: still the end
    EXPECT_DOUBLE_EQ(progress.back(), 0.0);
    move(bar.get(), {900, 35});
    EXPECT_DOUBLE_EQ(progress.back(), 1.0);
    move(bar.get(), {xFor(0.75), 35});
    release(bar.get(), {xFor(0.75), 35});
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
    press(bar.get(), {xFor(0.5), 20});
    move(bar.get(), {xFor(0.5), 20});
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
    // Painted at the size the bar gives itself for r = 20, so what shows here is what shows on screen.
    SeekBarVlk bar(solidImage({8, 8}, Qt::red), 8, 12, 20, 0.5, [](double) {});
    bar.resize(400, 40);
    const QSizeF size(bar.size());
    ASSERT_EQ(size, QSizeF(400, 60));
    const SeekBarPainterVelkor idle(QColor::fromRgba(0xFF838998), 8, 12, 20, solidImage({8, 8}, Qt::red), false, 0.5);
    const SeekBarPainterVelkor drag(QColor::fromRgba(0xFF838998), 8, 12, 20, solidImage({8, 8}, Qt::red), true, 0.5);
    EXPECT_DOUBLE_EQ(idle.thumbCentreX(size), 200);
    EXPECT_DOUBLE_EQ(idle.thumbRect(size).width(), 54);
    EXPECT_DOUBLE_EQ(drag.thumbRect(size).width(), 60);
    EXPECT_TRUE(drag.shouldRepaint(idle));
    // At both ends, idle or dragged, the whole thumb lies inside the bar.
    const QRectF canvas(QPointF(0, 0), size);
    for (bool dragging : {false, true})
        for (double v : {0.0, 1.0}) {
            const SeekBarPainterVelkor end(QColor::fromRgba(0xFF838998), 8, 12, 20, QImage(), dragging, v);
            EXPECT_TRUE(canvas.contains(end.thumbRect(size))) << dragging << " " << v;
        }
    const SeekBarPainterVelkor zero(QColor::fromRgba(0xFF838998), 8, 12, 20, QImage(), true, 0.0);
    const SeekBarPainterVelkor one(QColor::fromRgba(0xFF838998), 8, 12, 20, QImage(), true, 1.0);
    EXPECT_DOUBLE_EQ(zero.thumbRect(size).left(), 0);
    EXPECT_DOUBLE_EQ(one.thumbRect(size).right(), 400);

    QImage img = paintToImage(size.toSize(), [&](QPainter &p, const QSizeF &s) { drag.paint(p, s); });
    EXPECT_TRUE(near(img.pixelColor(100, 30), QColor::fromRgba(0xFF407FFF))); // progress left of the thumb
    EXPECT_TRUE(near(img.pixelColor(300, 30), QColor::fromRgba(0xFF838998))); // track right of it
    EXPECT_TRUE(near(img.pixelColor(200, 1), Qt::red));                       // the thumb's top edge
    EXPECT_TRUE(near(img.pixelColor(200, 58), Qt::red));                      // and its bottom edge
    EXPECT_TRUE(near(img.pixelColor(300, 10), QColor::fromRgba(0xFFCBD1D6))); // above the track

    // The bar itself, grabbed at its size, shows the thumb's top and bottom rows.
    img = grabWidget(&bar, QStringLiteral("seekbar_half"));
    EXPECT_TRUE(near(img.pixelColor(200, 4), Qt::red));
    EXPECT_TRUE(near(img.pixelColor(200, 55), Qt::red));

    // With the real thumb at 0, nothing of the progress shows beside the thumb.
    waitForImages();
    SeekBarVlk zeroBar(ImageMangerVelkor::imageMangerVelkor().mMultimediaThumb(), 8, 12, 20, 0.0, [](double) {});
    zeroBar.resize(400, 60);
    img = grabWidget(&zeroBar, QStringLiteral("seekbar_zero"));
    const QRectF thumb = SeekBarPainterVelkor(QColor(), 8, 12, 20, QImage(), false, 0.0).thumbRect(QSizeF(img.size()));
    for (int x = 0; x < img.width(); ++x) {
        for (int y = 0; y < img.height(); ++y) {
            if (!thumb.contains(QPointF(x + 0.5, y + 0.5))) {
                ASSERT_FALSE(near(img.pixelColor(x, y), QColor::fromRgba(0xFF407FFF), 40)) << x << "," << y;
            }
        }
    }
}
