#include "routes16/home/mute_group/MuteGroup16Logic.h"

#include "routes16/home/HomeTestSupport.h"
#include "routes16/console/RedrawCasesVelkor.h"
#include "LinkCaptureVelkor.h"
#include "SpinEventLoop.h"


#include <gtest/gtest.h>

using namespace home_test;

namespace {

class MuteGroup16LogicTest : public LinkCaptureVelkor
{
protected:
    void SetUp() override
    {
        resetAll();
        LinkCaptureVelkor::SetUp();
        auto &dm = velkorDataManger();
        for (int k = 0; k < 6; ++k) {
            dm.mSystemModel.setSystemDataByModule(SystemModelVelkor::MuteGroup1 + k, QByteArray(1, '\0'));
            for (int ch = 0; ch < 39; ++ch)
                dm.mMuteGroupList[size_t(k)].setValueByChId(ch, 0);
        }
        for (int ch = 0; ch < 39; ++ch)
            dm.mMuteModel.setValueByChId(ch, 0);
        logic = LogicRegistryVelkor::instance().findOrPut<MuteGroup16Logic>();
        spinEventLoop();
        newFrames();
    }
    void TearDown() override
    {
        LinkCaptureVelkor::TearDown();
        resetAll();
    }
    // Groups numbered 1..6 as the screen shows them.
    static void member(int group, int ch) { velkorDataManger().mMuteGroupList[size_t(group - 1)].setValueByChId(ch, 1); }
    static int mute(int ch) { return velkorDataManger().mMuteModel.getMuteState(ch); }
    static void setMute(int ch, int v) { velkorDataManger().mMuteModel.setValueByChId(ch, v); }
    void flip(int group) { logic->clickSwitch(group - 1); }

    MuteGroup16Logic *logic = nullptr;
};

TEST_F(MuteGroup16LogicTest, SwitchingAppliesTheGroupsToTheMutes)
{
    member(3, 5);              // CH6 only in group 3
    member(2, 20);             // STIN3 in groups 2 and 6
    member(6, 20);
    member(4, 26);             // AUX1 in group 4 only
    member(1, 32);             // MTRX1 in group 1 only
    setMute(9, 1);             // CH10 in no group, muted by hand
    struct Step
    {
        int group;
        bool on;                 // switch state afterwards
        QList<QPair<int, int>> mutes;  // channel, mute afterwards
    };
    const Step steps[] = {
        {3, true, {{5, 1}, {20, 0}, {9, 1}, {10, 0}}},
        {3, false, {{5, 0}, {9, 1}}},
        {2, true, {{20, 1}, {21, 1}}},
        {6, true, {{20, 1}}},
        {2, false, {{20, 1}, {21, 1}}},  // group 6 still holds STIN3
        {6, false, {{20, 0}, {21, 0}}},
        {4, true, {{26, 1}}},
        {1, true, {{32, 1}, {26, 1}}},
    };
    for (const Step &s : steps) {
        flip(s.group);
        EXPECT_EQ(logic->getSwitchState(s.group - 1), s.on) << s.group;
        for (const auto &[ch, m] : s.mutes)
            EXPECT_EQ(mute(ch), m) << "group " << s.group << " ch " << ch;
        EXPECT_EQ(mute(9), 1);   // a channel of no group keeps its hand mute throughout
        EXPECT_EQ(mute(10), 0);
    }

    // AUX1 unmuted by hand while group 4 is on; releasing group 1 re-mutes it, since group 4
    // still holds it.
    setMute(26, 0);
    flip(1);
    EXPECT_EQ(mute(32), 0);
    EXPECT_EQ(mute(26), 1);
}

TEST_F(MuteGroup16LogicTest, EachClickSendsOnlyItsSwitch)
{
    member(1, 0);
    for (int k = 0; k < 6; ++k) {
        logic->clickSwitch(k);
        EXPECT_EQ(newFrames(), QList<QByteArray>{writeFrame(22, 5, 12 + k, 0, 0, QByteArray(1, '\1'))}) << k;
        // The second write takes the waiting first one's place in the queue.
        logic->clickSwitch(k);
        EXPECT_EQ(queuedWrite(5, 12 + k), writeFrame(22, 5, 12 + k, 0, 0, QByteArray(1, '\0'))) << k;
        EXPECT_TRUE(newFrames().isEmpty()) << k;
    }
    // A value other than 1 from the mixer shows as off; a click then writes 1.
    velkorDataManger().mSystemModel.setSystemDataByModule(SystemModelVelkor::MuteGroup1 + 2, QByteArray(1, '\2'));
    EXPECT_FALSE(logic->getSwitchState(2));
    logic->clickSwitch(2);
    EXPECT_EQ(queuedWrite(5, 14), writeFrame(22, 5, 14, 0, 0, QByteArray(1, '\1')));
    // Switches outside the six do nothing.
    for (int k : {-1, 6, 255}) {
        EXPECT_FALSE(logic->getSwitchState(k)) << k;
        logic->clickSwitch(k);
    }
    EXPECT_TRUE(newFrames().isEmpty());
}

TEST_F(MuteGroup16LogicTest, RedrawsTheSwitchesOnSystemAndLinkEvents)
{
    using namespace redraw_cases;
    expectRedraws(logic,
                  {{"system module pushed", systemModulePushed, true},
                   {"link closed", linkClosed, true},
                   {"whole state pushed", wholeStatePushed, true},
                   {"meters", meters, false},
                   {"mixer-state module pushed", stateModulePushed, false}},
                  {MuteGroup16Logic::updateMuteGroup});
}

} // namespace
