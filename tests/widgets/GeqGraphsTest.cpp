/*
 * Tests for the graphic equaliser graph, its draggable widget and its thumbnail. Each fixture test
 * works on a copy of the first default filter set with every band at raw gain 150, then lays out
 * or renders at 800 x 200 and checks handle and curve coordinates, the shaded eight-band window
 * and pixel colours. The widget tests drive dragging through onDown, onUpdate and onEnd, or
 * through simulated mouse events. They check the (start, dragging) pairs the widget reports
 * through its callback.
 */
#include "widgets/GeqGraphPainter.h"
#include "widgets/GeqGraphWidgetVlk.h"
#include "widgets/GeqThumbnailPainter.h"

#include "widgets/oscilloscopeVelkor/DefDataVelkor.h"

#include "GraphTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace graph_test;

namespace {

// 800 x 200: plot (40, 30) 720 x 140, middle line at y = 100.
const QSizeF kSize(800, 200);

struct GeqFixture : ::testing::Test
{
    FilterVelkor set = DefDataVelkor::instance().mGeqFilterList[0]; // a copy: tests change gains
    // Each callback call is appended here as (window start, flag). The tests expect true while a
    // drag steps and false when it ends.
    std::vector<std::pair<int, bool>> reports;
    std::unique_ptr<GeqGraphWidgetVlk> w;

    void SetUp() override
    {
        pinDesignSize();
        // Raw gain 150 is 0 dB on the 0..300 scale, so each handle starts on the middle line at y
        // = 100.
        for (auto &band : set.mParamList)
            band.mRawGain = 150;
    }
    void make(int start)
    {
        w = std::make_unique<GeqGraphWidgetVlk>(&set, start, [this](int s, bool d) { reports.emplace_back(s, d); },
                                                true);
        w->resize(kSize.toSize());
        QImage img(w->size(), QImage::Format_ARGB32);
        // A window rectangle exists only after a paint, so the widget is rendered once before any
        // drag test reads windowRect.
        w->render(&img);
    }
};

} // namespace

TEST_F(GeqFixture, FlatEqualiserPutsHandlesAndCurveOnTheMiddleLine)
{
    GeqGraphPainter painter(true, &set, {}, 0);
    painter.layout(kSize);
    ASSERT_EQ(set.mParamList.size(), 31u);
    ASSERT_EQ(painter.handles().size(), 31u);
    for (const QPointF &h : painter.handles())
        EXPECT_NEAR(h.y(), 100, 1e-9);
    for (double y : painter.mCurveY)
        EXPECT_NEAR(y, 100, 1e-6);
    EXPECT_DOUBLE_EQ(painter.handles().front().x(), 40);
    EXPECT_DOUBLE_EQ(painter.handles().back().x(), 760);
    EXPECT_DOUBLE_EQ(painter.mCurveX[0], 40);
    // Curve samples are spaced 720 / 241 apart, so sample 240 lies at about 757.0, just left of
    // the plot's right edge.
    EXPECT_DOUBLE_EQ(painter.mCurveX[240], 40 + 240 * 720.0 / 241);
    // Handles use a +-15 dB scale, so +15 dB lands on the top edge (30) and -15 dB on the bottom
    // edge (170). The summed curve uses +-20 dB, so 20 dB reaches the top.
    EXPECT_DOUBLE_EQ(painter.calcPointY(15, kSize), 30);
    EXPECT_DOUBLE_EQ(painter.calcPointY(-15, kSize), 170);
    EXPECT_DOUBLE_EQ(painter.curveY(20, kSize), 30);
}

TEST_F(GeqFixture, OneBandAtFifteenDecibels)
{
    set.mParamList[17].mRawGain = 300; // 1 kHz
    GeqGraphPainter painter(true, &set, {}, 0);
    painter.layout(kSize);
    EXPECT_DOUBLE_EQ(painter.handles()[17].y(), 30); // on the top grid line
    // The summed curve peaks at +15 dB on the +-20 dB scale: one eighth of the plot below the top.
    const double peak = *std::min_element(painter.mCurveY.begin(), painter.mCurveY.end());
    // On the +-20 dB scale, 15 dB lies 5/40 of 140 below the top: 30 + 17.5 = 47.5. The tolerance
    // allows for the curve's sampling.
    EXPECT_NEAR(peak, 30 + 140.0 / 8, 0.5);
}

TEST_F(GeqFixture, ShadedWindowAndItsHandles)
{
    QRectF reported;
    GeqGraphPainter first(true, &set, [&](const QRectF &r) { reported = r; }, 0);
    first.layout(kSize);
    // Start 0 covers bands 0..7. The shade runs from the plot's left edge to handle 7 and spans
    // the full plot height.
    EXPECT_EQ(first.shadeRect(), QRectF(QPointF(40, 30), QPointF(first.handles()[7].x(), 170)));
    EXPECT_EQ(reported, first.shadeRect());
    EXPECT_EQ(first.windowHandles(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));

    GeqGraphPainter last(true, &set, {}, 23);
    last.layout(kSize);
    // Start 23 is the last one whose eight bands fit, since 23 + 7 = 30 is the last band.
    EXPECT_EQ(last.shadeRect(), QRectF(QPointF(last.handles()[23].x(), 30), QPointF(760, 170)));
    EXPECT_EQ(last.windowHandles().back(), 30);

    // A start from outside 0..23 is held to it; a missing filter set draws the frame only.
    GeqGraphPainter stray(true, &set, {}, 40);
    stray.layout(kSize);
    EXPECT_EQ(stray.shadeRect(), last.shadeRect());
    GeqGraphPainter none(true, nullptr, {}, 3);
    const QImage img = controls_test::paintToImage(kSize.toSize(), [&](QPainter &p, const QSizeF &s) {
        none.paint(p, s);
    });
    EXPECT_TRUE(none.handles().empty());
    EXPECT_TRUE(none.shadeRect().isNull());
    // With no filter set, a point inside the plot shows only the plain background grey.
    EXPECT_EQ(pixel(img, {300, 60}), QColor::fromRgba(0xFFB0B7BF));
}

TEST_F(GeqFixture, PixelsOfHandlesShadeAndGrid)
{
    // Ten raw steps make one decibel, so (270 - 150) / 10 gives +12 dB.
    set.mParamList[2].mRawGain = 270; // +12 dB
    GeqGraphPainter painter(true, &set, {}, 0);
    painter.layout(kSize);
    const QImage img = controls_test::paintToImage(kSize.toSize(), [&](QPainter &p, const QSizeF &s) {
        GeqGraphPainter(true, &set, {}, 0).paint(p, s);
    });
    EXPECT_TRUE(controls_test::near(pixel(img, painter.handles()[2]), QColor::fromRgba(0xFF2E6BE6), 6));
    // Inside the window the shade lightens the background; outside it does not.
    const QColor shaded = pixel(img, {painter.handles()[5].x() + 3, 60});
    EXPECT_GT(shaded.lightness(), QColor::fromRgba(0xFFB0B7BF).lightness());
    // x = 600 lies far right of handle 7, so that point is outside the window.
    EXPECT_EQ(pixel(img, {600, 60}), QColor::fromRgba(0xFFB0B7BF));

    const QImage off = controls_test::paintToImage(kSize.toSize(), [&](QPainter &p, const QSizeF &s) {
        GeqGraphPainter(false, &set, {}, 0).paint(p, s);
    });
    EXPECT_TRUE(controls_test::near(pixel(off, painter.handles()[2]), Qt::white, 6));
}

TEST_F(GeqFixture, DraggingTheWindowStepsOneBandAtATime)
{
    make(5);
    const QRectF r = w->windowRect();
    ASSERT_FALSE(r.isNull());
    // A drag step is the widget width over 30: 800 / 30 is about 26.67 px.
    const double step = 800.0 / 30; // 26.67 px per band
    w->onDown(r.center());
    EXPECT_TRUE(w->isDragging());
    // A move of step - 1 stays under one step. Adding 2 passes it and reports start 6 once.
    w->onUpdate(step - 1);
    EXPECT_TRUE(reports.empty());
    w->onUpdate(2); // the accumulator passes one step
    EXPECT_EQ(reports, (std::vector<std::pair<int, bool>>{{6, true}}));
    // A move worth three steps still advances only one band, so the start goes from 6 to 7.
    w->onUpdate(3 * step); // one band only, the rest dropped
    EXPECT_EQ(w->windowStart(), 7);
    w->onUpdate(-step);
    EXPECT_EQ(w->windowStart(), 6);
    w->onEnd();
    EXPECT_EQ(reports.back(), (std::pair<int, bool>{6, false}));

    // The window rectangle follows the new start at the next paint.
    QImage img(w->size(), QImage::Format_ARGB32);
    w->render(&img);
    EXPECT_GT(w->windowRect().left(), r.left());
}

TEST_F(GeqFixture, EdgesOfTheWindowAndOfTheRange)
{
    make(0);
    const QRectF r = w->windowRect();
    w->onDown(r.topLeft());
    EXPECT_TRUE(w->isDragging());
    // A press on the window's right edge lands outside it and cancels dragging.
    w->onDown(QPointF(r.right(), r.center().y()));
    EXPECT_FALSE(w->isDragging());

    reports.clear();
    w->onDown(r.center());
    for (int i = 0; i < 3; ++i)
        w->onUpdate(-40);
    // At start 0, moving left keeps the start at 0, yet each update still reports.
    EXPECT_EQ(reports, (std::vector<std::pair<int, bool>>{{0, true}, {0, true}, {0, true}}));
    w->setWindowStart(23);
    reports.clear();
    w->onUpdate(40);
    // At start 23, moving right is held the same way.
    EXPECT_EQ(reports, (std::vector<std::pair<int, bool>>{{23, true}}));
}

TEST_F(GeqFixture, PressOutsideTheWindowOnlyReportsTheEnd)
{
    make(0);
    // This press lies outside the window, so the moves step nothing and only the release reports
    // (0, false).
    controls_test::press(w.get(), {600, 100});
    controls_test::move(w.get(), {700, 100});
    controls_test::move(w.get(), {780, 100});
    controls_test::release(w.get(), {780, 100});
    EXPECT_EQ(reports, (std::vector<std::pair<int, bool>>{{0, false}}));

    // With the mouse inside the window: steps while moving, the end with false.
    reports.clear();
    const QPointF c = w->windowRect().center();
    controls_test::press(w.get(), c);
    controls_test::move(w.get(), c + QPointF(30, 0));
    controls_test::move(w.get(), c + QPointF(60, 0));
    controls_test::release(w.get(), c + QPointF(60, 0));
    // Each 30 px move passes one 26.67 px step, so the start goes 0 to 1 to 2, then the release
    // reports false.
    EXPECT_EQ(reports, (std::vector<std::pair<int, bool>>{{1, true}, {2, true}, {2, false}}));
}

TEST(GeqThumbnailPainter, LinesAndMarkers)
{
    pinDesignSize();
    std::array<int, 31> gains;
    gains.fill(150);
    gains[0] = 0;
    gains[1] = 300;
    gains[2] = 999; // outside the range: held to 300
    const QSizeF size(94, 40);
    GeqThumbnailPainter painter(gains, true);
    EXPECT_DOUBLE_EQ(painter.lineX(0, size), 1);
    EXPECT_DOUBLE_EQ(painter.lineX(30, size), 93);
    EXPECT_DOUBLE_EQ(painter.lineX(15, size), 47);
    // Marker centres map raw gain g to y = (1 - 0.75 * g / 300) * 34 + 3. So 0 gives 37, 150 gives
    // 24.25 and 300 gives 11.5.
    EXPECT_DOUBLE_EQ(painter.marker(0, size).center().y(), 37);                 // lower end of the line
    EXPECT_DOUBLE_EQ(painter.marker(3, size).center().y(), 0.625 * 34 + 3);    // 0 dB
    EXPECT_DOUBLE_EQ(painter.marker(1, size).center().y(), 0.25 * 34 + 3);
    EXPECT_EQ(painter.marker(2, size), painter.marker(1, size).translated(painter.lineX(2, size) - painter.lineX(1, size), 0));
    EXPECT_EQ(painter.marker(0, size).size(), QSizeF(3, 2));

    const QImage on = controls_test::paintToImage(size.toSize(), [&](QPainter &p, const QSizeF &s) {
        painter.paint(p, s);
    }, QColor::fromRgba(0xFF1D2329), QStringLiteral("graph_geq_thumbnail"));
    const QImage off = controls_test::paintToImage(size.toSize(), [&](QPainter &p, const QSizeF &s) {
        GeqThumbnailPainter(gains, false).paint(p, s);
    }, QColor::fromRgba(0xFF1D2329));
    const QPointF m = painter.marker(10, size).center();
    EXPECT_TRUE(bluish(pixel(on, m)));
    // Switched off, the same markers are drawn near white instead of blue.
    EXPECT_TRUE(controls_test::near(pixel(off, m), Qt::white, 40));
}
