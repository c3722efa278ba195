// The link against the mixer emulator when the mixer answers late: what the user did last is
// what the mixer ends on, and the model agrees with the mixer.
#include "LinkHarness.h"
#include "MixerEmulator.h"
#include "StateTestPeer.h"

#include "velkorManger/DataMangerVelkor.h"

#include <gtest/gtest.h>

namespace {

DataMangerVelkor &dm() { return velkorDataManger(); }
MessagePack &pack() { return velkorDataManger().mMessagePack; }

class LateMixer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mixer.listen());
        ASSERT_TRUE(h.connectAndWait(mixer));
        mixer.setAnswerDelayMs(30);
        // Something unrelated in flight, so what follows waits in the queue behind it.
        pack().sendVlkSystemData(27, QByteArray(1, 70));
        ASSERT_TRUE(LinkHarness::waitFor([this] { return h.link().isHeadInFlight(); }));
    }
    void TearDown() override
    {
        auto fresh = DataMangerVelkorTestPeer::fresh();
        fresh->mDeviceId = MixerEmulator::kPerformance;
        dm().refreshSceneEachData(fresh->getCurrentSceneData());
        dm().mDeviceId = DataMangerVelkor::kConferenceModel;
    }
    // Waits until every request has been answered and every answer handled.
    void settle()
    {
        ASSERT_TRUE(LinkHarness::waitFor(
            [this] { return !h.link().isHeadInFlight() && h.link().sendQueue().isEmpty(); }));
        LinkHarness::drain();
    }
    QByteArray mixerState() const { return mixer.wholeState.left(MixerEmulator::wholeStateSize(mixer.model())); }

    LinkHarness h;
    MixerEmulator mixer{MixerEmulator::kPerformance};
};

} // namespace

TEST_F(LateMixer, SoloClearAllSoloSoloAgainEndsSoloed)
{
    dm().setChSoloValue(3, 1, true);
    dm().mSoloList.fill(0);  // "clear all solo"
    pack().sendSceneData(0, 1, 255);
    dm().setChSoloValue(3, 1, true);
    settle();
    EXPECT_EQ(mixer.wholeState.at(36 + 3), char(1));
    EXPECT_EQ(dm().mSoloList[3], 1);
    EXPECT_EQ(dm().getCurrentSceneData(), mixerState());
}

TEST_F(LateMixer, DcaAddTwoRemoveOneEndsWithTheSecondOnly)
{
    auto &group = dm().mDcaGroupList[0];
    const auto toggle = [&](int ch, int on) {
        group.setValueByChId(ch, on);
        pack().sendSceneData(ch, DcaGroupVelkor::MODULE, 0, group.getAllData());
    };
    toggle(4, 1);
    toggle(5, 1);
    toggle(4, 0);
    settle();
    EXPECT_EQ(mixer.wholeState.at(1908 + 1 + 4), char(0));
    EXPECT_EQ(mixer.wholeState.at(1908 + 1 + 5), char(1));
    EXPECT_EQ(group.getDcaGroupState(4), 0);
    EXPECT_EQ(dm().getCurrentSceneData(), mixerState());
}

TEST_F(LateMixer, PatchEntryClearAllEntryAgainKeepsTheEntry)
{
    constexpr int kModule = 8;
    dm().mInputPatchList[2] = 9;
    pack().sendSceneData(2, kModule, 2);
    dm().mInputPatchList.fill(255);  // "clear"
    pack().sendSceneData(0, kModule, 255);
    dm().mInputPatchList[2] = 11;
    pack().sendSceneData(2, kModule, 2);
    settle();
    EXPECT_EQ(quint8(mixer.wholeState.at(1674 + 2)), 11);
    EXPECT_EQ(quint8(mixer.wholeState.at(1674 + 3)), 255);
    EXPECT_EQ(dm().getCurrentSceneData(), mixerState());
}
