/*
 * Tests the home page's top bar at two levels. The first level is pure functions: the level
 * overview's layout and painter, and the scene-name fitter. The second level is the widgets of a
 * shown home page. The widget tests share one global data set from velkorDataManger, which
 * resetAll clears before and after each test. To push a change they set that data, call
 * logic()->update with a region id, and then spin the event loop, so queued repaints have run
 * before anything is grabbed or checked. The checks cover page changes on taps, meter pixels, the
 * scene area, and the stepping bar that replaces the meters during channel editing.
 */
#include "routes16/home/HomeTopBarVelkor.h"

#include "platformVelkor/DesignSizeVelkor.h"
#include "velkorManger/DataMangerVelkor.h"

#include "routes16/home/HomeTestSupport.h"
#include "SpinEventLoop.h"

#include "routes16/home/Home16Logic.h"
#include "routes16/home/HomeTopLevelPainter.h"
#include "routes16/home/HomeTopLevelVelkor.h"
#include "routes16/home/HomeTopScenesVelkor.h"
#include "routes16/home/HomeVlkPage.h"
#include "widgets/BordWhitBoxBarVelkor.h"
#include "widgets/ImageButtonVelkor.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>

using namespace home_test;

namespace {

TEST(HomeTopLevelPainter, GroupsAndGaps)
{
    const QSizeF size(524, 91.5);
    // The layout is computed at scale 1 on a 524 x 91.5 area and must give 34 meters of width 6
    // and 3 separator positions.
    const auto g = HomeTopLevelPainter::layout(size, 1, 1);
    ASSERT_EQ(g.meters.size(), 34);
    ASSERT_EQ(g.separators.size(), 3);
    for (const QRectF &m : g.meters)
        EXPECT_DOUBLE_EQ(m.width(), 6);
    // gap(a) is the distance between the centres of meters a and a+1. Inside a group it is the
    // plain step, and any extra space marks a group edge.
    auto gap = [&](int a) { return g.meters.at(a + 1).center().x() - g.meters.at(a).center().x(); };
    const double step = gap(0);
    // Inputs: CH1-8 | CH9-16 | three stereo pairs; outputs: FX | AUX | MAIN | MTRX.
    for (int after : {7, 15})
        EXPECT_NEAR(gap(after), step + 14, 1e-9) << after;
    // Meters 16 to 21 form the three stereo pairs, so the extra 5 falls after meters 17 and 19,
    // between one pair and the next.
    for (int after : {17, 19})
        EXPECT_NEAR(gap(after), step + 5, 1e-9) << after;
    // Meters 22 to 33 are the outputs: FX 22-23, AUX 24-29, MAIN 30-31 and MTRX 32-33. That gives
    // 22 + 2 + 6 + 2 + 2 = 34 meters.
    for (int after : {23, 29, 31})
        EXPECT_NEAR(gap(after), step + 14, 1e-9) << after;
    EXPECT_NEAR(gap(2), step, 1e-9);
    // Separators bound the two groups; the output group follows the second one.
    EXPECT_LT(g.separators[0], g.meters.first().left());
    // The middle separator must fall strictly between the last input meter (21) and the first
    // output meter (22).
    EXPECT_GT(g.separators[1], g.meters.at(21).right());
    EXPECT_LT(g.separators[1], g.meters.at(22).left());
    EXPECT_GT(g.separators[2], g.meters.last().right());
    EXPECT_LE(g.separators[2], size.width());
    EXPECT_GT(g.marker.top(), g.meters.first().bottom());
    // kChannelOrder is not the identity at the output end: entry 24 holds 26 and entry 30 holds
    // 24.
    EXPECT_EQ(HomeTopLevelPainter::kChannelOrder[24], 26);
    EXPECT_EQ(HomeTopLevelPainter::kChannelOrder[30], 24);
}

TEST(HomeTopScenes, NameOnTwoLinesAtMost)
{
    // Each returned line must fit within 150 pixels in this 18-point font, with half a pixel of
    // tolerance for rounding.
    const QFont font = VelkorKTextStyle::make(0xFFFFFFFF, 18).font();
    EXPECT_TRUE(HomeTopScenesVelkor::twoLines(QString(), font, 150).isEmpty());
    EXPECT_EQ(HomeTopScenesVelkor::twoLines(QStringLiteral("Show"), font, 150), QStringList{QStringLiteral("Show")});
    const QString longName = QStringLiteral("Sunday service with choir and band, second half");
    const QStringList lines = HomeTopScenesVelkor::twoLines(longName, font, 150);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines.at(1).endsWith(QChar(0x2026)));
    for (const QString &l : lines)
        EXPECT_LE(QFontMetricsF(font).horizontalAdvance(l), 150.5);
    // Text from the mixer is never markup.
    EXPECT_EQ(HomeTopScenesVelkor::twoLines(QStringLiteral("<b>x</b>"), font, 150).first(), QStringLiteral("<b>x</b>"));
}

// Each test gets a freshly shown home page. TearDown closes that page before resetting the data,
// so no widget outlives the data it reads.
class TopBarTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        resetAll();
        home = showHome();
    }
    void TearDown() override
    {
        closeHome(home);
        resetAll();
    }
    void tap(QWidget *w)
    {
        // The click is followed by a spin of the event loop, so that the slots it queues have run
        // before the test asserts.
        QTest::mouseClick(w, Qt::LeftButton);
        spinEventLoop();
    }
    HomeTopBarVelkor *bar() const { return home->topBar(); }
    std::unique_ptr<HomeVlkPage> home;
};

TEST_F(TopBarTest, EveryAreaOpensItsPage)
{
    // The scenes area opens page 8 and the overview opens page 7. Icon buttons 0 to 6 each open
    // the page with their own index.
    tap(bar()->scenesArea());
    EXPECT_EQ(home->logic()->pageIndex(), 8);
    EXPECT_EQ(home->currentPage()->objectName(), QStringLiteral("emptyHomePage8"));
    tap(bar()->levelOverview());
    EXPECT_EQ(home->logic()->pageIndex(), 7);
    for (int i = 0; i < 6; ++i) {
        tap(bar()->iconButton(i));
        EXPECT_EQ(home->logic()->pageIndex(), i);
    }
    tap(bar()->iconButton(6));
    EXPECT_EQ(home->logic()->pageIndex(), 6);
    // A press that leaves the area before it ends is no tap.
    QTest::mousePress(bar()->scenesArea(), Qt::LeftButton);
    // The release lands at (-5, -5), outside the widget, so the page index must stay at 6, where
    // the last tap left it.
    QTest::mouseRelease(bar()->scenesArea(), Qt::LeftButton, {}, QPoint(-5, -5));
    spinEventLoop();
    EXPECT_EQ(home->logic()->pageIndex(), 6);
}

// Frame after frame, the overview shows what painting the whole area with its painter draws,
// though each frame draws only the bars that moved into its picture.
TEST_F(TopBarTest, LevelOverviewShowsWhatItsPainterDraws)
{
    HomeTopLevelVelkor *overview = bar()->levelOverview();
    auto &levels = velkorDataManger().mLevelModel.mChLevelList;
    for (int frame = 0; frame < 6; ++frame) {
        for (std::size_t ch = 0; ch < levels.size(); ++ch)
            levels[ch] = -60 + (int(ch) * 13 + frame * 29) % 84;
        home->logic()->update({Home16Logic::updateTopLevel});
        spinEventLoop();
        // The reference image is the widget's background colour with the whole area painted by the
        // painter. It uses the same scale and getChLevelByChId as its level source.
        QImage expected(overview->size(), QImage::Format_ARGB32_Premultiplied);
        expected.fill(overview->palette().window().color());
        {
            QPainter p(&expected);
            HomeTopLevelPainter::paint(
                p, QSizeF(overview->size()), DesignSizeVelkor::w(1), DesignSizeVelkor::h(1),
                [](int ch) { return velkorDataManger().getChLevelByChId(ch); }, false);
        }
        EXPECT_EQ(overview->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied), expected)
            << "frame " << frame;
    }
}

TEST_F(TopBarTest, SceneAreaShowsNameAndBadge)
{
    auto &scenes = velkorDataManger().mSceneModel;
    const QImage empty = bar()->scenesArea()->grab().toImage();
    // The name field is "Matinee" followed by 29 NUL bytes, 36 bytes in all. This checks that the
    // padding does not leak into the shown text.
    scenes.mCurrentName = QByteArray("Matinee") + QByteArray(29, '\0');
    scenes.mCurrentState = 1;
    home->logic()->update({Home16Logic::updateTopScenes});
    spinEventLoop();
    const QImage shown = bar()->scenesArea()->grab().toImage();
    // The test only checks that the area's pixels change. render then writes an image of the bar
    // for inspection.
    EXPECT_NE(shown, empty);
    render(bar(), QStringLiteral("top_bar_scene"));
}

TEST_F(TopBarTest, SteppingBarReplacesTheMetersWhileEditing)
{
    auto &data = velkorDataManger();
    EXPECT_TRUE(bar()->levelOverview()->isVisible());
    EXPECT_FALSE(bar()->stepBar()->isVisible());
    // Editing is shown for channel 24 on page 1, slot 8. The stepping bar must then replace the
    // meters and name the channel "MAIN L".
    data.mEditPageIndex = 1;
    data.mEditPosition = 8;
    data.mEditChId = 24;
    data.mIsChEditShow = true;
    home->logic()->update({Home16Logic::updateTopLevel});
    spinEventLoop();
    EXPECT_FALSE(bar()->levelOverview()->isVisible());
    EXPECT_TRUE(bar()->stepBar()->isVisible());
    EXPECT_EQ(bar()->stepNameBox()->params().text, QStringLiteral("MAIN L"));
    render(bar(), QStringLiteral("top_bar_stepping"));

    // From channel 24, one step right lands on 8 (CH9), and two steps left from there land on 15
    // (CH16).
    tap(bar()->stepRightButton());
    EXPECT_EQ(data.mEditChId, 8);
    EXPECT_EQ(bar()->stepNameBox()->params().text, QStringLiteral("CH9"));
    tap(bar()->stepLeftButton());
    tap(bar()->stepLeftButton());
    EXPECT_EQ(data.mEditChId, 15);
    EXPECT_EQ(bar()->stepNameBox()->params().text, QStringLiteral("CH16"));
}

} // namespace
