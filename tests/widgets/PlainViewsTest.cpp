/*
 * Exercises five tap-driven widgets through the test-support helpers, which send synthetic
 * presses, releases and lost grabs and grab the painted widget as an image. Each test builds a
 * widget from a params struct or constructor arguments, drives input, and checks the tap callbacks
 * together with sampled pixel colours. Tests that depend on design units first fix the window
 * size, so the sizes and offsets they check are known values.
 */
#include "widgets/BordWhitBoxBarVelkor.h"
#include "widgets/ChooseTextButtonPage.h"
#include "widgets/ExtendItemPage16.h"
#include "widgets/InkCustomWidget.h"
#include "widgets/WifiDeviceItemPage.h"

#include "platformVelkor/DesignSizeVelkor.h"

#include "ControlTestSupport.h"
#include "SpinEventLoop.h"

#include <QLabel>
#include <gtest/gtest.h>

using namespace controls_test;

TEST(InkCustomWidget, TapIsAReleaseInsideAndInkShowsWhilePressed)
{
    int taps = 0;
    InkCustomWidgetParams p;
    p.width = 100;
    p.height = 40;
    p.onTap = [&] { ++taps; };
    p.decoration.color = Qt::white;
    p.splashColor = Qt::black;
    InkCustomWidget ink(nullptr, p);
    EXPECT_EQ(ink.size(), QSize(100, 40));
    // Right after the press the ink is fully shown, so the splash colour, not the white
    // decoration, is sampled at the press point.
    press(&ink, {50, 20});
    EXPECT_DOUBLE_EQ(ink.inkLevel(), 1.0);
    EXPECT_TRUE(near(grabWidget(&ink).pixelColor(50, 20), Qt::black));
    release(&ink, {50, 20});
    EXPECT_EQ(taps, 1);
    press(&ink, {50, 20});
    // A release outside the 100x40 bounds does not count as a tap.
    release(&ink, {300, 20}); // dragged off
    press(&ink, {50, 20});
    // A lost grab ends the press without a tap, so the count stays at one.
    cancelGrab(&ink); // taken over by a scrolling parent
    EXPECT_EQ(taps, 1);
}

TEST(ChooseTextButtonPage, TickFollowsTheFlagAndTapReports)
{
    // Fixes the window size the design-size helper works from, so the 10-unit gap and the image
    // geometry below are known values.
    DesignSizeVelkor::setWindowSize({1280, 800});
    int taps = 0;
    ChooseTextButtonPageParams p;
    p.width = 240;
    p.height = 50;
    p.imageWidth = 30;
    p.imageHeight = 30;
    p.text = "Recall";
    p.textStyle = VelkorKTextStyle::blackVelkorTS19();
    p.onTap = [&] { ++taps; };
    ChooseTextButtonPage box(p);
    EXPECT_EQ(box.imagePath(), QStringLiteral("imagesVelkor/scene_select_nor.png"));
    const QRectF img = box.imageRect(QSizeF(240, 50));
    EXPECT_DOUBLE_EQ(box.textRect(QSizeF(240, 50)).left(), img.right() + 10); // default gap, 10 design units
    EXPECT_TRUE(near(grabWidget(&box).pixelColor(img.center().toPoint()), Qt::white));
    box.setSelect(true);
    // Once selected, the image changes and the point 8 below its centre takes the selected colour.
    EXPECT_TRUE(near(grabWidget(&box).pixelColor(img.center().toPoint() + QPoint(0, 8)), QColor::fromRgba(0xFF407FFF)));
    // A press near the left edge, outside the text, still counts as a tap on the whole row.
    press(&box, {5, 25});
    release(&box, {5, 25});
    EXPECT_EQ(taps, 1);
}

TEST(ExtendItemPage16, DisabledIgnoresTapsAndIsDrawnAtHalf)
{
    DesignSizeVelkor::setWindowSize({1280, 800});
    int taps = 0;
    auto *label = new QLabel("GATE");
    ExtendItemPage16 item(label, Qt::white, 8, [&] { ++taps; }, true);
    EXPECT_EQ(item.size(), QSize(180, 50));
    // Point 2 of the arrow polygon is its tip; it must lie right of x = 150 and be drawn dark,
    // within a tolerance of 40.
    const QPointF arrowTip = item.arrowPolygon(QSizeF(180, 50)).at(2);
    EXPECT_GT(arrowTip.x(), 150);
    EXPECT_TRUE(near(grabWidget(&item).pixelColor(QPoint(qRound(arrowTip.x()), 24)), Qt::black, 40));
    press(&item, {90, 25});
    release(&item, {90, 25});
    EXPECT_EQ(taps, 1);

    // While disabled, press and release reach no callback.
    item.setEnable(false);
    press(&item, {90, 25});
    release(&item, {90, 25});
    EXPECT_EQ(taps, 1);
    // Waits for the first tap's ink to fade so it does not tint the background sample below.
    ASSERT_TRUE(QTest::qWaitFor([&] { return item.inkLevel() == 0; }, kWaitMs)) << "the earlier tap's ink did not fade";
    const QColor bg = grabWidget(&item).pixelColor(5, 25); // white at half over the page grey
    // Half-opacity white over the page grey gives red (255 + 203) / 2 = 229, allowing 3 for
    // rounding.
    EXPECT_NEAR(bg.red(), (0xFF + 0xCB) / 2, 3);
}

TEST(BordWhitBoxBarVelkor, TapAtOnceWithoutDoubleTapOtherwiseWaitsForTheSecondTap)
{
    DesignSizeVelkor::setWindowSize({1280, 800});
    qint64 now = 0;
    int taps = 0, doubles = 0;
    BordWhitBoxBarVelkorParams p;
    p.text = "-12.5dB";
    p.textStyle = VelkorKTextStyle::blackVelkorTS19();
    p.size = QSizeF(120, 40);
    p.onTap = [&] { ++taps; };
    BordWhitBoxBarVelkor box(p);
    // The injected clock makes the double-tap timing depend only on the test's `now`, not on wall
    // time.
    box.setClock([&] { return now; });
    EXPECT_EQ(box.size(), QSize(120, 40));
    press(&box, {60, 20});
    release(&box, {60, 20});
    EXPECT_EQ(taps, 1);

    p.onDoubleTap = [&] { ++doubles; };
    box.setParams(p);
    press(&box, {60, 20});
    release(&box, {60, 20});
    EXPECT_EQ(taps, 1); // waiting for a second tap
    // With the default timeout, a second tap 200'000 clock units later still counts as a double
    // tap and reports no single tap.
    now += 200'000;
    press(&box, {60, 20});
    release(&box, {60, 20});
    EXPECT_EQ(doubles, 1);
    EXPECT_EQ(taps, 1);

    box.setDoubleTapTimeout(1000); // a single tap reports once the double-tap time has passed
    press(&box, {60, 20});
    release(&box, {60, 20});
    now += 5'000;
    // qWaitFor runs the event loop, which lets the pending single tap be reported once the clock
    // has passed the 1000 timeout.
    EXPECT_TRUE(QTest::qWaitFor([&] { return taps == 2; }, kWaitMs)) << "the single tap was not reported";
    EXPECT_EQ(doubles, 1);

    const QImage img = grabWidget(&box);
    EXPECT_TRUE(near(img.pixelColor(10, 20), Qt::white));
    EXPECT_TRUE(near(img.pixelColor(60, 0), Qt::black, 90)); // the black border
}

TEST(WifiDeviceItemPage, RowColourAndDefaults)
{
    DesignSizeVelkor::setWindowSize({1280, 800});
    // Without options, the row keeps the colour it was given and the default height of 66.
    WifiDeviceItemPage plain("Mixer A", QColor::fromRgba(0xFFE1E8EE), std::nullopt, "");
    EXPECT_EQ(plain.rowColor().rgba(), 0xFFE1E8EEu);
    EXPECT_EQ(plain.height(), 66);
    int taps = 0;
    WifiDeviceItemPage sel("Mixer B", QColor::fromRgba(0xFFE1E8EE), std::nullopt, "Connected",
                           {.isSel = true, .onTap = [&] { ++taps; }});
    // Selected without its own connect colour, the row uses the built-in selected colour instead
    // of the given one.
    EXPECT_EQ(sel.rowColor().rgba(), 0xFF2196F3u);
    // A supplied itemBgConnectColor takes precedence over both the given colour and the built-in
    // selected one.
    WifiDeviceItemPage own("Mixer C", Qt::white, std::nullopt, "", {.isSel = true, .itemBgConnectColor = QColor(Qt::red)});
    EXPECT_EQ(own.rowColor(), QColor(Qt::red));
    sel.resize(600, 66);
    // For a 600-wide row, the state text area begins at x = 450.
    EXPECT_DOUBLE_EQ(sel.stateRect(QSizeF(600, 66)).left(), 450);
    press(&sel, {10, 10});
    release(&sel, {10, 10});
    EXPECT_EQ(taps, 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return sel.inkLevel() == 0; }, kWaitMs)) << "the tap's ink did not fade";
    // After the ink fades, the row shows its selected colour at the corner, within a tolerance of
    // 30.
    EXPECT_TRUE(near(grabWidget(&sel).pixelColor(5, 5), QColor::fromRgba(0xFF2196F3), 30));
}
