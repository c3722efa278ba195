#include "modelsVelkor/LevelModelVelkor.h"
#include "platformVelkor/LogicRegistryVelkor.h"
#include "routes16/console/ConsoleScreensVelkor.h"
#include "routes16/home/Home16Logic.h"
#include "routes16/home/HomePagesVelkor.h"
#include "routes16/home/HomeVlkPage.h"
#include "routes16/home/manych/base_ch_list16/BaseChItem16Widget.h"
#include "routes16/home/manych/base_ch_list16/ChLevelMeter16Widget.h"
#include "utilsVelkor/EventBusUtilsVelkor.h"
#include "velkorManger/DataMangerVelkor.h"

#include "LinkCaptureVelkor.h"
#include "RepaintCheckVelkor.h"
#include "SpinEventLoop.h"
#include "routes16/home/HomeTestSupport.h"

#include <QList>
#include <gtest/gtest.h>

#include <memory>

namespace {

class ConsoleMeterRepaintTest : public LinkCaptureVelkor
{
protected:
    void SetUp() override
    {
        home_test::resetAll();
        LinkCaptureVelkor::SetUp();
        ConsoleScreensVelkor::registerPages();
        auto &d = velkorDataManger();
        d.mEditPageIndex = 0;
        d.mLayerList[0] = {0, 1, 2, 3, 4, 5, 6, 7, 16};
        home = home_test::showHome();
    }
    void TearDown() override
    {
        home_test::closeHome(home);
        for (int i = 0; i < HomePagesVelkor::kPageCount; ++i)
            HomePagesVelkor::unregisterPage(i);
        LinkCaptureVelkor::TearDown();
        home_test::resetAll();
    }
    // Levels that differ per channel and frame, as a show's meters move.
    static void meterFrame(int frame)
    {
        auto &levels = velkorDataManger().mLevelModel.mChLevelList;
        for (std::size_t ch = 0; ch < levels.size(); ++ch)
            levels[ch] = -90 + (int(ch) * 13 + frame * 29) % 90;
        eventBusVelkor().emitNew<LevelModelVelkor>();
        spinEventLoop();
    }
    std::unique_ptr<HomeVlkPage> home;
};

// Meters repaint only the rows between their old and new tops. Frame after frame, on the main
// page (the top bar's meters and the strips') and on the level screen, the window ends as a
// whole repaint would draw it.
TEST_F(ConsoleMeterRepaintTest, MetersRepaintedInPartsMatchAWholeRepaint)
{
    for (int page : {int(Home16Logic::kMainPage), int(Home16Logic::kLevelPage)}) {
        home->logic()->clickPageIndexBt(page);
        spinEventLoop();
        meterFrame(0);
        if (page == Home16Logic::kMainPage) {
            const QList<ChLevelMeter16Widget *> meters = home->findChildren<ChLevelMeter16Widget *>();
            ASSERT_FALSE(meters.isEmpty());
            EXPECT_TRUE(std::any_of(meters.begin(), meters.end(),
                                    [](ChLevelMeter16Widget *m) { return m->isVisible() && m->isShown(); }));
        }
        for (int frame = 1; frame < 8; ++frame) {
            meterFrame(frame);
            EXPECT_EQ(repaint_check::pixelsUnlikeAWholeRepaint(home.get()), 0) << "page " << page << " frame " << frame;
        }
    }
}

} // namespace
