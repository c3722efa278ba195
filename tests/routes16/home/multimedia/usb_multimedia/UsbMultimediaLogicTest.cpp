/*
 * Checks UsbMultimediaLogic against the shared music player model. The fixture writes bytes into
 * the model's modules with set, calls the logic's click, change and getter methods, and compares
 * the frames take() returns with frames built by w. The cases cover the play and record toggles,
 * the folder and track buttons, volume conversion and clamping, numbers past their range, time
 * texts, the file listing and selection, play modes, player and recorder patch labels, and meter
 * slots.
 */
#include "routes16/home/multimedia/usb_multimedia/UsbMultimediaLogic.h"

#include "routes16/home/multimedia/MultimediaTestSupport.h"
#include "NearerEndRowsVelkor.h"

#include <gtest/gtest.h>

using namespace multimedia_test;
using Player = MusicPlayerModelVelkor;

namespace {

class UsbMultimediaLogicTest : public MultimediaCaptureTest
{
protected:
    // Each set writes into this one shared player model, which is the model the logic reads.
    static Player &block() { return velkorDataManger().mMusicPlayerModel; }
    static void set(int module, const QByteArray &bytes) { block().setSystemDataByModule(module, bytes); }
    // The int is narrowed to a single char, so 255 becomes the byte 0xFF.
    static void set(int module, int byte) { set(module, QByteArray(1, char(byte))); }
    // Builds the frame a command to this module should produce; across these tests only the module
    // and payload vary.
    static QByteArray w(int module, const QByteArray &payload) { return writeFrame(22, 1, module, 0, 0, payload); }
    static QByteArray w(int module, int byte) { return w(module, QByteArray(1, char(byte))); }

    // gtest builds a new fixture for each test, so every test gets a fresh logic object.
    UsbMultimediaLogic logic;
};

// A held 1 counts as running, so a click sends 0 and shows the pause picture. Any other held
// value, for example 2, sends 1 and shows the play picture. The getters are read right after the
// clicks, so a click must also change the state the logic reports.
TEST_F(UsbMultimediaLogicTest, ToggleCommandsSendTheNewStateAndFlipTheirPictures)
{
    struct Case
    {
        int held;
        int sent;
        QString playImage;
    };
    // Anything but 1 counts as stopped.
    for (const Case &c : {Case{1, 0, QStringLiteral("imagesVelkor/mult_pause.png")},
                          Case{0, 1, QStringLiteral("imagesVelkor/mult_play.png")},
                          Case{2, 1, QStringLiteral("imagesVelkor/mult_play.png")}}) {
        // Labels any failure in this pass with the held value.
        SCOPED_TRACE(c.held);
        set(Player::PlayState, c.held);
        set(Player::RecordState, c.held);
        logic.clickPlayAndPause();
        logic.clickTape();
        // The play frame comes before the record frame because the clicks are made in that order.
        EXPECT_EQ(take(), (QList<QByteArray>{w(Player::PlayState, c.sent), w(Player::RecordState, c.sent)}));
        EXPECT_EQ(logic.getPlayAnPauseImage(), c.playImage);
        EXPECT_EQ(logic.getTapeState(), c.sent == 1);
    }
}

// The three buttons send modules 1, 2 and 3 in the order they are clicked.
TEST_F(UsbMultimediaLogicTest, PreviousNextAndFolderUpSendTheirModuleAndChangeNothingShown)
{
    set(Player::FileName, field("Track", 64));
    logic.clickUpper();
    logic.clickNext();
    logic.clickMusicBack();
    // Commands carry the module's held byte, 0 in a block as the mixer sends it.
    EXPECT_EQ(take(), (QList<QByteArray>{w(1, 0), w(2, 0), w(3, 0)}));
    EXPECT_EQ(logic.getPlayMusicName(), QStringLiteral("Track"));
    // The buttons must not leave a redraw pending or change the track name.
    EXPECT_FALSE(logic.hasPendingUpdate());
}

// The volume is the fraction times 99, truncated toward zero and clamped to 0..99. For example,
// 0.5 gives 49.5, which becomes 49. A fraction of 1.7 gives 99 and -0.2 gives 0. The fraction
// 49/99 must land on 49, not 48, despite floating-point error.
TEST_F(UsbMultimediaLogicTest, VolumeTruncatesTowardZeroAndRejectsNonsense)
{
    struct Case
    {
        double fraction;
        int value;
    };
    for (const Case &c : {Case{0.5, 49}, Case{1.0, 99}, Case{0.0, 0}, Case{49.0 / 99, 49}, Case{1.7, 99},
                          Case{-0.2, 0}}) {
        SCOPED_TRACE(c.fraction);
        logic.changePlayVolumeSeekBarPro(c.fraction);
        EXPECT_EQ(take(), QList<QByteArray>{w(Player::Volume, c.value)});
        EXPECT_EQ(logic.getPlayVolumeSeekBarStr(), QString::number(c.value));
        // The thumb reads back the sent value divided by 99, so 49 shows as about 0.4949.
        EXPECT_DOUBLE_EQ(logic.getPlayVolumePro(), c.value / 99.0);
    }
    // A fader pressed and released on 49 stays on 49.
    set(Player::Volume, 49);
    // Feeds the thumb's own fraction back in. A held 49 must survive this round trip, even though
    // 49/99*99 may fall just short of 49.
    logic.changePlayVolumeSeekBarPro(logic.getPlayVolumePro());
    EXPECT_EQ(take(), QList<QByteArray>{w(Player::Volume, 49)});
    // A NaN fraction is dropped and no frame is sent.
    logic.changePlayVolumeSeekBarPro(std::nan(""));
    EXPECT_TRUE(take().isEmpty());
}

// A volume above 99 and a position past a known length (1000 ms or more) read at the nearer end:
// the volume's box and fader at 99, the position's text and bar at the track's end. Nothing is
// sent for them.
TEST_F(UsbMultimediaLogicTest, ANumberOutsideItsRangeReadsAtTheNearerEnd)
{
    // Each helper returns a closure that sets the model when its row runs.
    const auto volume = [](int v) { return [v] { set(Player::Volume, v); }; };
    const auto position = [](quint32 ms, quint32 length) {
        return [ms, length] {
            set(Player::PositionMs, le32(ms));
            set(Player::LengthMs, le32(length));
        };
    };
    const auto volumeText = [this] { return logic.getPlayVolumeSeekBarStr(); };
    const auto volumeThumb = [this] { return logic.getPlayVolumePro(); };
    // The position's text is the current time joined with the total, as the rows expect it.
    const auto positionText = [this] { return logic.getCurrentPro() + logic.getTotalPro(); };
    const auto positionBar = [this] { return logic.getMusicPro(); };
    // Each row gives a name, a setter, a text getter, a thumb getter, the expected text and the
    // expected thumb. In the last row, 3725000 ms is 3725 s, which is 1 h 2 min 5 s.
    const std::vector<nearer_end::Row> rows = {
        {"volume 100", volume(100), volumeText, volumeThumb, "99", 1},
        {"volume 255", volume(255), volumeText, volumeThumb, "99", 1},
        {"position 3000 of 2000", position(3000, 2000), positionText, positionBar, "00:00:02/00:00:02", 1},
        {"position 0xFFFFFFFF of 3725000", position(0xFFFFFFFF, 3725000), positionText, positionBar,
         "01:02:05/01:02:05", 1},
    };
    // The three callbacks discard captured frames, do nothing, and report whether nothing was
    // captured, in that order.
    nearer_end::expectNearerEnds(rows, {[this] { take(); }, [] {}, [this] { return take().isEmpty(); }});
}

// The fraction is position over length, for example 100000 of 200000 gives 0.5. A length under
// 1000 ms, such as 999, counts as unknown, so it gives 0 and a zero total. With no length,
// 0xFFFFFFFF ms is 4294967 s, which is 1193 h 2 min 47 s.
TEST_F(UsbMultimediaLogicTest, ProgressAndTimeTexts)
{
    struct Case
    {
        quint32 position;
        quint32 length;
        double fraction;
        QString current;
        QString total;
    };
    for (const Case &c : {Case{500, 999, 0, QStringLiteral("00:00:00"), QStringLiteral("/00:00:00")},
                          Case{100000, 200000, 0.5, QStringLiteral("00:01:40"), QStringLiteral("/00:03:20")},
                          // With no length known yet, a position is shown as it is.
                          Case{0xFFFFFFFF, 0, 0, QStringLiteral("1193:02:47"), QStringLiteral("/00:00:00")}}) {
        SCOPED_TRACE(c.position);
        set(Player::PositionMs, le32(c.position));
        set(Player::LengthMs, le32(c.length));
        EXPECT_DOUBLE_EQ(logic.getMusicPro(), c.fraction);
        EXPECT_EQ(logic.getCurrentPro(), c.current);
        EXPECT_EQ(logic.getTotalPro(), c.total);
    }
    // Recorded seconds show as mm:ss below an hour and as hh:mm:ss from 3600 on, and the hours
    // field can grow past two digits. For example, 0xFFFFFFFF s is 1193046 h 28 min 15 s.
    struct Tape
    {
        quint32 seconds;
        QString text;
    };
    for (const Tape &t : {Tape{65, QStringLiteral("01:05")}, Tape{3599, QStringLiteral("59:59")},
                          Tape{3600, QStringLiteral("01:00:00")}, Tape{36000, QStringLiteral("10:00:00")},
                          Tape{0xFFFFFFFF, QStringLiteral("1193046:28:15")}}) {
        set(Player::RecordSeconds, le32(t.seconds));
        EXPECT_EQ(logic.getTapeDurationStr(), t.text) << t.seconds;
    }
}

// Kind 0 is a folder, and kinds 1 and 255 are not. Names are trimmed, a name that is not valid
// UTF-8 reads empty, and a full 64-byte name is kept whole. Indexes outside the five entries read
// empty or false.
TEST_F(UsbMultimediaLogicTest, ListingKindsNamesAndSelection)
{
    set(Player::FolderPath, field("/Music/Live", 64));
    QByteArray list = entry(0, "Encores") + entry(1, "Opener.mp3") + entry(255, "  Spaced  ");
    list += entry(1, QByteArray("\xFF\xFE bad", 6)) + entry(1, QByteArray(64, 'x'));
    set(Player::FileList, list);
    ASSERT_EQ(logic.getFoldereCount(), 5);
    EXPECT_EQ(logic.getCurrentFilePathStr(), QStringLiteral("/Music/Live"));
    EXPECT_TRUE(logic.getFileType(0));
    EXPECT_FALSE(logic.getFileType(1));
    EXPECT_FALSE(logic.getFileType(2));
    EXPECT_EQ(logic.getFileNameStr(0), QStringLiteral("Encores"));
    EXPECT_EQ(logic.getFileNameStr(2), QStringLiteral("Spaced"));
    EXPECT_EQ(logic.getFileNameStr(3), QString()); // not UTF-8
    EXPECT_EQ(logic.getFileNameStr(4), QString(64, QLatin1Char('x')));
    EXPECT_EQ(logic.getFileNameStr(5), QString());
    EXPECT_FALSE(logic.getFileType(-1));

    // Folders and files alike are sent as a 4-byte index.
    logic.clickFileItem(0);
    EXPECT_EQ(take(), QList<QByteArray>{w(Player::SelectedEntry, le32(0))});
    logic.clickFileItem(4);
    EXPECT_EQ(take(), QList<QByteArray>{w(Player::SelectedEntry, le32(4))});
    // Clicking an entry also makes it the held selection, so row 4 is marked and row 0 is not.
    EXPECT_TRUE(logic.getSelectFile(4));
    EXPECT_FALSE(logic.getSelectFile(0));
    // A tap outside the listing sends nothing; a selection the listing lacks marks no row.
    logic.clickFileItem(5);
    logic.clickFileItem(-1);
    EXPECT_TRUE(take().isEmpty());
    set(Player::SelectedEntry, le32(7));
    for (int i = -1; i < 6; ++i)
        EXPECT_FALSE(logic.getSelectFile(i)) << i;
    set(Player::SelectedEntry, le32(0xFFFFFFFF));
    EXPECT_FALSE(logic.getSelectFile(-1));
}

// Modes 0..3 each send their byte and show that mode's picture from listIcon. Modes 4 and -1 send
// nothing. A held 9 shows kUnknownModeImage.
TEST_F(UsbMultimediaLogicTest, PlayModePictureAndChoice)
{
    for (int mode = 0; mode < 4; ++mode) {
        logic.chooseMode(mode);
        EXPECT_EQ(take(), QList<QByteArray>{w(Player::PlayMode, mode)});
        EXPECT_EQ(logic.getMenuImage(), UsbMultimediaLogic::listIcon().at(mode));
    }
    // After the loop, mode 3 was the last chosen, so its picture still shows.
    EXPECT_EQ(logic.getMenuImage(), QStringLiteral("imagesVelkor/mult_xh.png"));
    logic.chooseMode(2);
    take();
    EXPECT_EQ(logic.getMenuImage(), QStringLiteral("imagesVelkor/mult_sjbf.png"));
    logic.chooseMode(4);
    logic.chooseMode(-1);
    EXPECT_TRUE(take().isEmpty());
    set(Player::PlayMode, 9);
    EXPECT_EQ(logic.getMenuImage(), UsbMultimediaLogic::kUnknownModeImage);
    // No play-mode button on screen: no menu.
    EXPECT_EQ(logic.clickMenu(nullptr), nullptr);
}

TEST_F(UsbMultimediaLogicTest, PlayerAndRecorderLabels)
{
    auto &d = velkorDataManger();
    // Before anything is patched, the label is empty.
    EXPECT_EQ(logic.getPlayLRStr(false), QString());
    d.mInputPatchList[2] = UsbMultimediaLogic::kPlayerLeft;
    EXPECT_EQ(logic.getPlayLRStr(false), QStringLiteral("CH3"));
    d.mInputPatchList[16] = UsbMultimediaLogic::kPlayerLeft;
    // A second input patched from the player appends "+" to the first one's label.
    EXPECT_EQ(logic.getPlayLRStr(false), QStringLiteral("CH3+"));
    d.mInputPatchList[21] = UsbMultimediaLogic::kPlayerRight;
    EXPECT_EQ(logic.getPlayLRStr(true), QStringLiteral("STIN 3R"));

    struct Case
    {
        int source;
        QString label;
    };
    // Recorder sources map to labels such as 34 to PB L, 12 to IN3 and 38 to None. 39, 255 and -1
    // give an empty label, and the right source 0 reads AUX 1.
    for (const Case &c : {Case{34, QStringLiteral("PB L")}, Case{12, QStringLiteral("IN3")},
                          Case{38, QStringLiteral("None")}, Case{255, QString()}, Case{39, QString()},
                          Case{-1, QString()}}) {
        d.mOutputPatchList[UsbMultimediaLogic::kRecOutputLeft] = c.source;
        d.mOutputPatchList[UsbMultimediaLogic::kRecOutputRight] = 0;
        EXPECT_EQ(logic.getTapeLRStr(false), c.label) << c.source;
        EXPECT_EQ(logic.getTapeLRStr(true), QStringLiteral("AUX 1"));
    }
}

// The player meters read slots 24 and 25, and the recorder meters read slots 28 and 29. In each
// pair, true reads the first slot. Every slot goes through levelByteToFraction.
TEST_F(UsbMultimediaLogicTest, MetersReadTheirSlots)
{
    auto &levels = velkorDataManger().mLevelModel.mSourceLevelList;
    levels[24] = -10;
    levels[25] = -20;
    levels[28] = -30;
    levels[29] = -40;
    EXPECT_DOUBLE_EQ(logic.getPalyLevelPro(true), DataMangerVelkor::levelByteToFraction(-10));
    EXPECT_DOUBLE_EQ(logic.getPalyLevelPro(false), DataMangerVelkor::levelByteToFraction(-20));
    EXPECT_DOUBLE_EQ(logic.getTapeLeveLPro(true), DataMangerVelkor::levelByteToFraction(-30));
    EXPECT_DOUBLE_EQ(logic.getTapeLeveLPro(false), DataMangerVelkor::levelByteToFraction(-40));
}

} // namespace
