/*
 * Tests the conference-model input patch controller against the shared patch fixture. setMode
 * picks the sound card or Bluetooth mode, list() reads and writes the data manager's input patch
 * list directly, and takeFrames hands back the frames sent since its last call. The tests check
 * which grid positions each mode locks, that taps on locked sources change and send nothing, that
 * a mode switch keeps existing patches, and that the controller redraws on both scene data and
 * system pushes.
 */
#include "routes16/home/system_set16/input_config_meeting/InputConfigMeetingLogic.h"

#include "routes16/home/system_set16/PatchTestSupport.h"

#include "modelsVelkor/even/SceneDataEvent.h"

#include <QSignalSpy>

using namespace patch_test;

namespace {

class InputConfigMeetingLogicTest : public PatchFixture
{
protected:
    void SetUp() override
    {
        PatchFixture::SetUp();
        // Every test runs on the conference model, set before any controller under test is built.
        useConference();
    }
    // Returned by reference so tests can seed entries before a tap and read the result after it.
    std::array<int, DataMangerVelkor::INPUT_CH_COUNT> &list() { return velkorDataManger().mInputPatchList; }
};

TEST_F(InputConfigMeetingLogicTest, ModeLocksUsbAndBluetoothPlaces)
{
    struct Row
    {
        int mode;
        QList<int> locked; // grid positions
        bool soundCardLit, bluetoothLit;
    };
    // Mode 7 locks the same places as mode 1 but lights neither mode button.
    const Row rows[] = {
        {0, {18, 19, 20, 21, 22, 23, 29, 30}, true, false},
        {1, {16, 17, 18, 19, 20, 21, 22, 23}, false, true},
        {7, {16, 17, 18, 19, 20, 21, 22, 23}, false, false},
    };
    for (const Row &r : rows) {
        setMode(r.mode);
        // Every position is checked, so an extra lock fails as surely as a missing one.
        for (int p = 0; p < InputConfig16Logic::kPositionCount; ++p)
            EXPECT_EQ(InputConfigMeetingLogic::getLockBt(p), r.locked.contains(p)) << "mode " << r.mode << " pos " << p;
        EXPECT_EQ(InputConfigMeetingLogic::getSoundCardState(0), r.soundCardLit);
        EXPECT_EQ(InputConfigMeetingLogic::getSoundCardState(1), r.bluetoothLit);
    }
}

TEST_F(InputConfigMeetingLogicTest, LockedSourceTapsSendNothingOpenOnesPatch)
{
    struct Row
    {
        int mode, source;
        bool patches;
    };
    const Row rows[] = {
        {0, 16, true}, {0, 17, true},  {0, 18, false}, {0, 23, false}, {0, 26, false}, {0, 27, false},
        {0, 24, true}, {0, 28, true},  {1, 16, false}, {1, 23, false}, {1, 26, true},  {1, 27, true},
        {1, 3, true},  {1, 25, true},
    };
    for (const Row &r : rows) {
        setMode(r.mode);
        // Entry 4 starts unpatched, so a refused tap leaves exactly 255 behind.
        list()[4] = 255;
        InputConfigMeetingLogic logic;
        logic.clickTopBt(4);
        logic.clickBottom(r.source);
        // Source 28 stores 255 rather than 28: row {0, 28, true} expects entry 4 to read 255 and
        // one frame to be sent.
        const int expected = r.patches ? (r.source == 28 ? 255 : r.source) : 255;
        EXPECT_EQ(list()[4], expected) << "mode " << r.mode << " source " << r.source;
        EXPECT_EQ(takeFrames().size(), r.patches ? 1 : 0) << "mode " << r.mode << " source " << r.source;
    }
}

TEST_F(InputConfigMeetingLogicTest, ModeSwitchKeepsPatchesAndAlwaysSends)
{
    setMode(1);
    list()[16] = 20; // STIN 1L on USB 5
    InputConfigMeetingLogic logic;
    logic.clickSoundCard(0);
    EXPECT_EQ(InputConfigMeetingLogic::getSoundCardState(0), true);
    EXPECT_EQ(list()[16], 20);
    EXPECT_EQ(logic.getTopValue(16), "USB 5");
    EXPECT_EQ(takeFrames(), QList<QByteArray>{modeFrame(0)});
    logic.clickSoundCard(0);
    // A tap on the mode that is already lit is not skipped.
    EXPECT_EQ(takeFrames(), QList<QByteArray>{modeFrame(0)}) << "the lit mode is sent again";

    logic.clickTopBt(16);
    logic.clickBottom(InputConfig16Logic::kNone);
    EXPECT_EQ(list()[16], 255);
    EXPECT_EQ(takeFrames(), QList<QByteArray>{patchFrame(8, 16, 16, QByteArray(1, char(0xFF)))});
}

TEST_F(InputConfigMeetingLogicTest, RedrawsOnSceneDataAndSystemPushes)
{
    auto *logic = LogicRegistryVelkor::instance().findOrPut<InputConfigMeetingLogic>();
    // Lets queued work from registration finish first, so the spy counts only the two pushes.
    spinEventLoop();
    QSignalSpy spy(logic, &BaseLogicVelkor::updated);
    eventBusVelkor().emitNew<SceneDataEvent>();
    spinEventLoop();
    eventBusVelkor().emitNew<SystemModelVelkor>();
    spinEventLoop();
    EXPECT_EQ(spy.count(), 2);
}

} // namespace
