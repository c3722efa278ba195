/*
 * Checks the Bluetooth player controller through its model and the captured link frames. Each case
 * sets the device model, sound-card mode and player bytes, calls the controller's getters or click
 * handlers, and compares the results or the queued write frames, which take() returns and then
 * clears. The model and mode decide whether clicks are ignored, and the connection byte decides
 * what the state button sends.
 */
#include "routes16/home/multimedia/ble_multimedia/BleMultimedia16Logic.h"

#include "routes16/home/multimedia/MultimediaTestSupport.h"

#include <gtest/gtest.h>

using namespace multimedia_test;
using Ble = BlePlayerModelVelkor;

namespace {

class BleMultimedia16LogicTest : public MultimediaCaptureTest
{
protected:
    static void set(int module, int byte) { velkorDataManger().mBlePlayerModel.setSystemDataByModule(module, QByteArray(1, char(byte))); }
    static void setSoundCardMode(int v)
    {
        velkorDataManger().mSystemModel.setSystemDataByModule(SystemModelVelkor::SoundCardMode, QByteArray(1, char(v)));
    }
    static QByteArray w(int module, int byte)
    {
        // Builds the write frame a click should produce: current device id, data type 2, the
        // module and a single payload byte.
        return writeFrame(velkorDataManger().mDeviceId, 2, module, 0, 0, QByteArray(1, char(byte)));
    }
    // This order sets the order of the expected frames: play, previous, next, then state.
    void clickAll()
    {
        logic.clickPlayAndPause();
        logic.clickUpper();
        logic.clickNext();
        logic.clickBleState();
    }

    BleMultimedia16Logic logic;
};

TEST_F(BleMultimedia16LogicTest, BlockedOnlyOnAConferenceMixerInSoundCardMode)
{
    struct Case
    {
        int model;
        int mode;
        bool blocked;
    };
    // Only model 23 with mode 0 is blocked; any other mode, or model 22 in any mode, leaves the
    // page live.
    for (const Case &c : {Case{23, 0, true}, Case{23, 1, false}, Case{23, 2, false}, Case{22, 0, false},
                          Case{22, 1, false}}) {
        velkorDataManger().mDeviceId = c.model;
        setSoundCardMode(c.mode);
        EXPECT_EQ(logic.getEnableSoundCard(), c.blocked) << c.model << " " << c.mode;
    }
}

TEST_F(BleMultimedia16LogicTest, ABlockedPageIgnoresEveryButton)
{
    velkorDataManger().mDeviceId = 23;
    setSoundCardMode(0);
    set(Ble::PlayState, 1);
    set(Ble::Connection, 1);
    clickAll();
    EXPECT_TRUE(take().isEmpty());
    // A blocked click queues nothing and marks no pending update, so the connection and play image
    // stay as they were.
    EXPECT_FALSE(logic.hasPendingUpdate());
    EXPECT_TRUE(logic.getBleState());
    EXPECT_EQ(logic.getPlayAnPauseImage(), QStringLiteral("imagesVelkor/mult_play.png"));
}

TEST_F(BleMultimedia16LogicTest, ButtonsSendTheirModule)
{
    velkorDataManger().mDeviceId = 23;
    setSoundCardMode(1);
    struct Case
    {
        int play;
        int connection;
        QList<QByteArray> frames;
    };
    // Play/pause sends 1 for anything but 1; previous and next always 0; the state button only
    // drops a connection that exists.
    for (const Case &c : {Case{1, 1, {w(0, 0), w(1, 0), w(2, 0), w(3, 0)}},
                          Case{0, 0, {w(0, 1), w(1, 0), w(2, 0)}}, Case{2, 3, {w(0, 1), w(1, 0), w(2, 0)}}}) {
        SCOPED_TRACE(c.play);
        set(Ble::PlayState, c.play);
        set(Ble::Previous, 7);
        set(Ble::Next, 7);
        set(Ble::Connection, c.connection);
        clickAll();
        EXPECT_EQ(take(), c.frames);
        EXPECT_FALSE(logic.getBleState());
        EXPECT_TRUE(logic.hasPendingUpdate());
    }
}

TEST_F(BleMultimedia16LogicTest, NameLabelsAndMeters)
{
    auto &d = velkorDataManger();
    auto name = [&](const QByteArray &bytes) { d.mBlePlayerModel.setSystemDataByModule(Ble::DeviceName, field(bytes, 24)); };
    // Names are trimmed; invalid UTF-8 gives an empty name, and markup comes back unchanged as
    // plain text.
    name(" Stage Phone ");
    EXPECT_EQ(logic.getBleName(), QStringLiteral("Stage Phone"));
    name(QByteArray());
    EXPECT_EQ(logic.getBleName(), QString());
    name("\xC3\x28 broken");
    EXPECT_EQ(logic.getBleName(), QString());
    name("<b>bold</b>");
    EXPECT_EQ(logic.getBleName(), QStringLiteral("<b>bold</b>"));

    // All patches are 255 after reset, so no channel matches. Inputs 2 and 16 become CH3+ and
    // input 4 becomes CH5.
    EXPECT_EQ(logic.getBleLRStr(true), QString());
    d.mInputPatchList[2] = BleMultimedia16Logic::kSourceRight;
    d.mInputPatchList[16] = BleMultimedia16Logic::kSourceRight;
    d.mInputPatchList[4] = BleMultimedia16Logic::kSourceLeft;
    EXPECT_EQ(logic.getBleLRStr(true), QStringLiteral("CH3+"));
    EXPECT_EQ(logic.getBleLRStr(false), QStringLiteral("CH5"));

    // Slots 26 and 27 feed the left and right meters through the shared level conversion.
    d.mLevelModel.mSourceLevelList[26] = -5;
    d.mLevelModel.mSourceLevelList[27] = -50;
    EXPECT_DOUBLE_EQ(logic.getBleLevelPro(true), DataMangerVelkor::levelByteToFraction(-5));
    EXPECT_DOUBLE_EQ(logic.getBleLevelPro(false), DataMangerVelkor::levelByteToFraction(-50));
}

} // namespace
