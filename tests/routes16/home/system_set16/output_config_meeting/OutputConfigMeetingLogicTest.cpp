/*
 * Checks the conference output-patch logic: which outputs and sources each mode locks, how tapping
 * an output and then a source rewrites the shared 18-entry patch list, refusals on locked places,
 * lit states, mode switches and the default patch. Each test sets a mode through the fixture, acts
 * on an OutputConfigMeetingLogic, then reads the patch list held by velkorDataManger and the
 * frames queued since the last takeFrames call. Every change to the patch is expected as one frame
 * carrying the whole list, not only the entry that changed.
 */
#include "routes16/home/system_set16/output_config_meeting/OutputConfigMeetingLogic.h"

#include "routes16/home/system_set16/PatchTestSupport.h"

#include <QWidget>

using namespace patch_test;

namespace {

class OutputConfigMeetingLogicTest : public PatchFixture
{
protected:
    void SetUp() override
    {
        PatchFixture::SetUp();
        useConference();
        // Every output starts at 255, the value a source leaves behind when it moves away, so each
        // whole-list frame compared later has known content.
        list().fill(255);
    }
    // A reference into the data manager, so entries written here are what the logic reads and the
    // logic's writes can be checked here.
    std::array<int, 18> &list() { return velkorDataManger().mOutputPatchList; }
};

// Mode 9 is expected to lock exactly what mode 1 locks, while getSoundCardState(i) is true only
// when i equals the mode, so both states read false in mode 9.
TEST_F(OutputConfigMeetingLogicTest, ModeLocksOutputsAndSources)
{
    struct Row
    {
        int mode;
        QList<int> outputs, sources;
    };
    const Row rows[] = {
        {0, {10, 11, 12, 13, 14, 15}, {28, 29, 30, 31, 32, 33, 36, 37}},
        {1, {8, 9, 10, 11, 12, 13, 14, 15}, {26, 27, 28, 29, 30, 31, 32, 33}},
        {9, {8, 9, 10, 11, 12, 13, 14, 15}, {26, 27, 28, 29, 30, 31, 32, 33}},
    };
    for (const Row &r : rows) {
        setMode(r.mode);
        for (int o = 0; o < 18; ++o)
            EXPECT_EQ(OutputConfigMeetingLogic::getTopMettingLockBt(o), r.outputs.contains(o)) << r.mode << "/" << o;
        for (int s = 0; s <= 38; ++s)
            EXPECT_EQ(OutputConfigMeetingLogic::getBottomLockBt(s), r.sources.contains(s)) << r.mode << "/" << s;
        EXPECT_EQ(OutputConfigMeetingLogic::getSoundCardState(0), r.mode == 0);
        EXPECT_EQ(OutputConfigMeetingLogic::getSoundCardState(1), r.mode == 1);
    }
}

TEST_F(OutputConfigMeetingLogicTest, SourceMovesToTheSelectedOutputAndTheWholeListIsSent)
{
    setMode(0);
    OutputConfigMeetingLogic logic;
    logic.clickBottom(26); // USB 1 is free in sound card mode
    // A new logic starts with output 0 selected, so the tapped source lands in entry 0.
    EXPECT_EQ(list()[0], 26);
    EXPECT_EQ(takeFrames(), QList<QByteArray>{patchFrame(9, 0, 255, bytes(list()))});

    logic.clickTopBt(1);
    logic.clickBottom(26);
    // Moving the same source to output 1 empties its old entry, so one source sits on at most one
    // output.
    EXPECT_EQ(list()[0], 255);
    EXPECT_EQ(list()[1], 26);
    EXPECT_EQ(logic.getTopValue(0), QString());
    EXPECT_EQ(takeFrames(), QList<QByteArray>{patchFrame(9, 0, 255, bytes(list()))});

    // A source held by a locked output moves as well.
    list()[12] = 5;
    // Output 12 is locked in mode 0, yet the source patched there is taken from it and moved to
    // the selected output 1.
    logic.clickBottom(5);
    EXPECT_EQ(list()[12], 255);
    EXPECT_EQ(list()[1], 5);
    takeFrames();

    // None on an unpatched output still sends the whole block.
    logic.clickTopBt(16);
    logic.clickBottom(38);
    EXPECT_EQ(takeFrames(), QList<QByteArray>{patchFrame(9, 0, 255, bytes(list()))});
}

TEST_F(OutputConfigMeetingLogicTest, LockedPlacesRefuseSilently)
{
    setMode(0);
    OutputConfigMeetingLogic logic;
    const auto before = list();
    logic.clickBottom(28); // USB 3
    logic.clickBottom(36); // BT L
    logic.clickTopBt(12);  // USB5 output: locked, not selectable
    // Output 12 is refused as a selection, so output 0 stays selected.
    EXPECT_EQ(logic.selectIndex(), 0);
    EXPECT_EQ(list(), before);
    EXPECT_TRUE(takeFrames().isEmpty());

    // A mode pushed from the mixer keeps a now-locked selection; taps are refused then.
    logic.clickTopBt(9);
    // setMode changes the mode without going through clickSoundCard, so output 9 stays selected
    // although mode 1 locks it, and the tap on source 0 is refused.
    setMode(1);
    logic.clickBottom(0);
    EXPECT_EQ(logic.selectIndex(), 9);
    EXPECT_EQ(list(), before);
    EXPECT_TRUE(takeFrames().isEmpty());
}

TEST_F(OutputConfigMeetingLogicTest, LitStates)
{
    setMode(0);
    list()[0] = 30; // USB 5, locked in sound card mode
    list()[1] = 4;
    OutputConfigMeetingLogic logic;
    for (int s = 0; s <= 38; ++s)
        EXPECT_FALSE(logic.getBottomState(s)) << "a locked source is never lit: " << s;
    logic.clickTopBt(1);
    EXPECT_TRUE(logic.getBottomState(4));
    EXPECT_TRUE(logic.getTopPositionState(1));
    EXPECT_FALSE(logic.getTopPositionState(0));
    logic.clickTopBt(2);
    // Output 2 still holds 255, which lights source 38.
    EXPECT_TRUE(logic.getBottomState(38));
}

TEST_F(OutputConfigMeetingLogicTest, ModeSwitchReselectsOut1OnlyWhenTheSelectionLocks)
{
    struct Row
    {
        int from, selected, to, after;
    };
    // Each row is starting mode, selected output, new mode, expected selection: output 8 is free
    // in mode 0 but locked in mode 1, so it falls back to 0; outputs 16 and 17 are never locked
    // and stay.
    const Row rows[] = {{0, 8, 1, 0}, {0, 16, 1, 16}, {1, 0, 1, 0}, {1, 17, 0, 17}};
    for (const Row &r : rows) {
        setMode(r.from);
        OutputConfigMeetingLogic logic;
        logic.clickTopBt(r.selected);
        logic.clickSoundCard(r.to);
        EXPECT_EQ(logic.selectIndex(), r.after) << r.selected;
        // A mode switch queues exactly one mode frame and no patch frame.
        EXPECT_EQ(takeFrames(), QList<QByteArray>{modeFrame(r.to)});
    }
    EXPECT_EQ(list(), (std::array<int, 18>{255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255,
                                            255, 255, 255}));
}

TEST_F(OutputConfigMeetingLogicTest, DefaultPatchIgnoresLocks)
{
    // Mode 1 locks outputs 8–15 and sources 26–33, yet the default patch below still writes them.
    setMode(1);
    QWidget context;
    OutputConfigMeetingLogic logic;
    logic.clickDefaultConfig(&context);
    // Nothing is checked until the confirmation opened over context is answered yes; then entry i
    // holds source i for all 18 outputs, sent as one frame.
    answer(context, true);
    for (int i = 0; i < 18; ++i)
        EXPECT_EQ(list()[size_t(i)], i);
    EXPECT_EQ(takeFrames().size(), 1);
}

} // namespace
