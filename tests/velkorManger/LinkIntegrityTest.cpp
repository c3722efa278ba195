// The link against the mixer emulator when the mixer answers late: what the user did last is
// what the mixer ends on, and the model agrees with the mixer.
#include "LinkHarness.h"
#include "MixerEmulator.h"
#include "StateTestPeer.h"

#include "constansVelkore/TextLookupVelkor.h"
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

TEST(LinkPeer, TheMixerHangingUpClosesTheLinkAtOnce)
{
    LinkHarness h;
    MixerEmulator mixer(MixerEmulator::kPerformance);
    ASSERT_TRUE(mixer.listen());
    ASSERT_TRUE(h.connectAndWait(mixer));
    // Far longer watchdog than the test waits: only the socket's own report can close it.
    h.link().setTimeouts(SocketVelkorManger::kConnectTimeoutMs, SocketVelkorManger::kStartupTimeoutMs, 60000);
    mixer.closeClient();
    ASSERT_TRUE(LinkHarness::waitFor([&] { return h.tcpStates.size() == 2; }));
    EXPECT_FALSE(h.tcpStates[1].isConnect);
    EXPECT_EQ(h.tcpStates[1].msg, trVelkor(QStringLiteral("disconnectStr")));
    EXPECT_EQ(h.link().linkState(), SocketVelkorManger::LinkState::Closed);
    EXPECT_FALSE(dm().mIsConnect);
}

TEST(LinkPeer, ConnectDuringTheStartUpReadsIsIgnored)
{
    LinkHarness h;
    MixerEmulator mixer(MixerEmulator::kPerformance);
    ASSERT_TRUE(mixer.listen());
    // The start-up chain stalls at the whole-state read.
    mixer.setRequestFilter([](const MixerEmulator::Frame &f) { return !(f.dataType == 4 && f.module == 255); });
    h.connectTo(mixer);
    ASSERT_TRUE(LinkHarness::waitFor([&] {
        const auto r = mixer.requests();
        return !r.isEmpty() && r.last().dataType == 4;
    }));
    ASSERT_EQ(h.link().linkState(), SocketVelkorManger::LinkState::Linked);
    EXPECT_EQ(h.link().connectSocketByDevice({QStringLiteral("127.0.0.1"), QString(), mixer.port()}),
              SocketVelkorManger::ConnectResult::Ignored);
    LinkHarness::drain();
    EXPECT_EQ(mixer.connections(), 1);
    EXPECT_EQ(h.link().linkState(), SocketVelkorManger::LinkState::Linked);
    // Once the chain is through, a connect starts over as before.
    mixer.setRequestFilter(nullptr);
    mixer.sendRaw(MixerEmulator::encode(mixer.model(), 0xA0, 4, 255, 0, 0, mixer.wholeState));  // the late reply
    ASSERT_TRUE(LinkHarness::waitFor([&] { return h.link().isStartupDone(); }));
    EXPECT_EQ(h.link().connectSocketByDevice({QStringLiteral("127.0.0.1"), QString(), mixer.port()}),
              SocketVelkorManger::ConnectResult::Started);
    ASSERT_TRUE(LinkHarness::waitFor([&] { return mixer.connections() == 2; }));
}
