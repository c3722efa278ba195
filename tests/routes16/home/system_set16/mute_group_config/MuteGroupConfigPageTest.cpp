// The mute group assignment page: taps, Mute All and Clear send the selected group's block with
// the group as offset; links follow in the model and in the same frame.
#include "routes16/home/system_set16/mute_group_config/MuteGroupConfigPage.h"

#include "routes16/home/system_set16/GroupPageFixture.h"

#include "modelsVelkor/even/SceneDataEvent.h"
#include "routes16/home/system_set16/SetGroupGridVelkor.h"
#include "routes16/home/system_set16/SetTitleBarVelkor.h"
#include "widgets/ImageButtonVelkor.h"

using namespace set_test;

namespace {

class MuteGroupPage : public GroupPageFixture<MuteGroupConfigPage, MuteGroupVelkor, 6, &DataMangerVelkor::mMuteGroupList>
{
protected:
    QByteArray groupFrame(int g) const { return writeFrame(22, 4, 10, 0, g, block(g)); }
};

} // namespace

TEST_F(MuteGroupPage, CellTapTogglesTheChannelsByteInTheSelectedGroup)
{
    struct Case
    {
        int group, cell, byte;
    };
    const QList<Case> cases{
        {2, 4, 5},   // CH 5
        {0, 17, 18}, // STIN 2: one byte for both sides
        {5, 19, 29}, // FX 1
        {1, 27, 28}, // MAIN
        {4, 29, 27}, // MATRIX 2
        {3, 26, 25}, // AUX 6
    };
    EXPECT_EQ(MuteGroupConfigLogic::mTitles().size(), MuteGroupConfigLogic::kCellCount);
    EXPECT_EQ(MuteGroupConfigLogic::mTitles().at(27), QStringLiteral("MAIN"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.cell);
        tap(page->grid()->tabs().at(c.group));
        EXPECT_TRUE(watch->changed().isEmpty());
        for (int value : {1, 0}) {
            tap(page->grid()->cells().at(c.cell));
            EXPECT_EQ(quint8(block(c.group).at(c.byte)), value);
            EXPECT_EQ(page->grid()->cells().at(c.cell)->params().isSelect, value == 1);
            EXPECT_EQ(watch->changed(), QList<QByteArray>{groupFrame(c.group)});
        }
    }
}

TEST_F(MuteGroupPage, LinkedPartnerFollowsInEveryGroupAndTravelsInTheSameFrame)
{
    velkorDataManger().mLinkList[2] = 1; // CH5 + CH6
    velkorDataManger().mMuteGroupList[4].setValueByChId(4, 1);
    logic()->clickTopBt(2);
    logic()->clickBottomBt(4);
    for (int g = 0; g < 6; ++g)
        EXPECT_EQ(velkorDataManger().mMuteGroupList[size_t(g)].getMuteGroupState(5),
                  velkorDataManger().mMuteGroupList[size_t(g)].getMuteGroupState(4))
            << g;
    EXPECT_EQ(quint8(block(2).at(6)), 1);
    EXPECT_EQ(watch->changed(), QList<QByteArray>{groupFrame(2)});
    spinEventLoop();
    EXPECT_TRUE(page->grid()->cells().at(5)->params().isSelect);

    // A byte the mixer sent as 3 reads as out; a tap makes it a member.
    QByteArray odd = block(0);
    odd[10] = 3;
    velkorDataManger().mMuteGroupList[0].refreshAllData(odd);
    logic()->clickTopBt(0);
    EXPECT_FALSE(logic()->getBottomBtState(9));
    logic()->clickBottomBt(9);
    EXPECT_EQ(quint8(block(0).at(10)), 1);
}

TEST_F(MuteGroupPage, MuteAllWithoutAskingClearOnlyAfterOk)
{
    QByteArray head = block(1);
    head[0] = 9;
    velkorDataManger().mMuteGroupList[1].refreshAllData(head);
    const QByteArray otherBefore = block(2);
    tap(page->grid()->tabs().at(1));
    tap(page->muteAllButton());
    EXPECT_EQ(openConfirm(page.get()), nullptr);
    QByteArray all(31, '\x01');
    all[0] = 9; // the leading byte keeps its value
    EXPECT_EQ(block(1), all);
    EXPECT_EQ(block(2), otherBefore);
    EXPECT_EQ(watch->changed(), QList<QByteArray>{groupFrame(1)});
    for (auto *cell : page->grid()->cells())
        EXPECT_TRUE(cell->params().isSelect);
    render(page.get(), QStringLiteral("mute_group_all"));

    tap(page->clearButton());
    ASSERT_TRUE(answerConfirm(page.get(), false));
    EXPECT_EQ(block(1), all);
    EXPECT_TRUE(watch->changed().isEmpty());
    tap(page->clearButton());
    ASSERT_TRUE(answerConfirm(page.get(), true));
    QByteArray none(31, '\0');
    none[0] = 9;
    EXPECT_EQ(block(1), none);
    EXPECT_EQ(watch->changed(), QList<QByteArray>{groupFrame(1)});
}

TEST_F(MuteGroupPage, RedrawsOnSceneDataAndStopsListeningWhenLeft)
{
    velkorDataManger().mMuteGroupList[0].setValueByChId(32, 1); // MATRIX 1 joined on the mixer
    eventBusVelkor().emitNew<SceneDataEvent>();
    spinEventLoop();
    EXPECT_TRUE(page->grid()->cells().at(28)->params().isSelect);
    tap(page->grid()->cells().at(3));
    render(page.get(), QStringLiteral("mute_group"));

    tap(page->titleBar()->closeButton());
    EXPECT_EQ(switched, QList<int>{0});
    const int listeners = eventBusVelkor().listenerCount();
    page.reset();
    spinEventLoop();
    // Its own subscription and the one every controller holds for mixer-state data.
    EXPECT_EQ(eventBusVelkor().listenerCount(), listeners - 2);
}
