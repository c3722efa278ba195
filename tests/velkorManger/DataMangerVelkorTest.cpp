// The mixer state holder: defaults, the set-and-send operations with their frames, layer pages,
// mute-group switching.
#include "StateTestPeer.h"

#include "constansVelkore/DataConstantVelkor.h"
#include "velkorManger/MessagePack.h"
#include "velkorManger/SocketVelkorManger.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Spaces are stripped first so frames can be written in readable groups.
QByteArray hex(const char *text) { return QByteArray::fromHex(QByteArray(text).replace(' ', "")); }

TEST(DataMangerVelkorDefaults, FieldsAfterCreation)
{
    auto dm = DataMangerVelkorTestPeer::fresh();
    // A fresh holder reports the conference variant.
    EXPECT_TRUE(dm->getDeviceIsMeet());
    EXPECT_EQ(dm->mFxEditCh, 22);
    EXPECT_EQ(dm->mEditTabIndex, 0);
    EXPECT_EQ(dm->mEditChId, -1);
    EXPECT_EQ(dm->mSelectChId, -1);
    EXPECT_FALSE(dm->mIsConnect);
    EXPECT_FALSE(dm->mIsChEditShow);
    for (int i = 0; i < 22; ++i)
        EXPECT_EQ(dm->mInputPatchList[i], i);
    for (int v : dm->mOutputPatchList)
        EXPECT_EQ(v, 255);
    for (int ch = 0; ch < 39; ++ch)
        EXPECT_EQ(dm->mColorList[ch], (ch == 24 || ch == 25) ? 3 : 9) << ch;
    EXPECT_EQ(dm->mLabelList[0], QByteArray("CH1").leftJustified(36, '\0'));
    EXPECT_EQ(dm->mLabelList[17], QByteArray("STIN1").leftJustified(36, '\0'));
    EXPECT_EQ(dm->getLabelName(34), QStringLiteral("MONITOR"));
    EXPECT_EQ(dm->getLabelName(38), QStringLiteral("DCA4"));
    for (int p = 0; p < 6; ++p)
        for (int s = 0; s < 9; ++s)
            EXPECT_EQ(dm->mLayerList[p][s], DataConstantVelkor::INIT_CH_LAYER[p][s]);
    // Slot 5 of page 2 is empty (255) in the default layers, while slot 7 holds channel 34.
    EXPECT_EQ(dm->getBaseChIdByPageIndex(2, 5), 255);
    EXPECT_EQ(dm->getBaseChIdByPageIndex(2, 7), 34);
    for (int ch = 0; ch < 39; ++ch)
        EXPECT_EQ(dm->mMuteModel.getMuteState(ch), 1) << ch;
    for (const auto &row : dm->mMixerList)
        for (const auto &cell : row)
            EXPECT_EQ(cell.getAllData(), QByteArray(3, '\0'));
    for (const auto &pair : dm->mXoverList) {
        EXPECT_EQ(pair[0].getAllData(), hex("0000 0000 00 01 00 01"));
        EXPECT_EQ(pair[1].getAllData(), hex("0000 7800 00 01 01 01"));
    }
    EXPECT_EQ(dm->mAutoGainList[15].getAllData(), hex("00 00 00 00 0A 0500 0500"));
    EXPECT_EQ(dm->mFbaList[1].getAllData(), hex("000000")); // clear is a request: 0 between clears
}

TEST(DataMangerVelkorDefaults, PresetTablesAndPlaceholderLibraries)
{
    auto dm = DataMangerVelkorTestPeer::fresh();
    for (int list = 0; list < 4; ++list)
        for (int ch = 0; ch < 39; ++ch)
            EXPECT_EQ(dm->mLibIndexList[list][ch], 255) << list << " " << ch;
    EXPECT_TRUE(dm->mEffectLibList.isEmpty());
    // Effects start with no library. Each of the other four kinds starts with four placeholder
    // entries, numbered 1..4.
    ASSERT_EQ(dm->mEqLibList.size(), 4);
    ASSERT_EQ(dm->mNoiseGateLibList.size(), 4);
    ASSERT_EQ(dm->mGeqLibList.size(), 4);
    ASSERT_EQ(dm->mCompressorLibList.size(), 4);
    for (int n = 1; n <= 4; ++n) {
        EXPECT_EQ(dm->mEqLibList[n - 1].mId, n);
        EXPECT_EQ(dm->mEqLibList[n - 1].getNameStr(), QStringLiteral("EQ%1").arg(n));
        EXPECT_EQ(dm->mNoiseGateLibList[n - 1].getNameStr(), QStringLiteral("噪声门%1").arg(n));
        EXPECT_EQ(dm->mGeqLibList[n - 1].getNameStr(), QStringLiteral("Geq%1").arg(n));
        EXPECT_EQ(dm->mCompressorLibList[n - 1].getNameStr(), QStringLiteral("压缩器%1").arg(n));
        EXPECT_EQ(dm->mCompressorLibList[n - 1].getDateStr(), QStringLiteral("2024/04/03 12:11:33"));
    }
}

TEST(DataMangerVelkorDefaults, EqualiserResetPutsBackTheBandsAndLeavesTheNotches)
{
    auto dm = DataMangerVelkorTestPeer::fresh();
    auto &eq = dm->mEqList[5];
    // Fills every field with seeded bytes, so the reset has real values to overwrite.
    eq.refreshAllData(seededBytes(41, 99));
    const int on = eq.mOn;
    dm->mFbaNotchList[0][0].mFre = 3000;
    dm->mFbaNotchList[1][7].mFre = 500;
    dm->mFbaNotchList[1][7].mFbaSpeed = 2;

    dm->initEqDataVelkor(5);

    const int fre[] = {19, 40, 92, 108};
    const int slope[] = {1, 0, 0, 1};
    for (int i = 0; i < 4; ++i) {
        const auto &band = eq.mBandList[i];
        EXPECT_EQ(band.mBandIndex, i);
        EXPECT_EQ(band.mFre, fre[i]);
        EXPECT_EQ(band.mGainBytes, hex("B400"));
        // The raw gain bytes and the gain() value are both checked after the reset.
        EXPECT_EQ(band.gain(), 200.0);
        EXPECT_EQ(band.mQ, 12);
        EXPECT_EQ(band.mType, 0);
        EXPECT_EQ(band.mShelfSlope, slope[i]);
    }
    // The on switch is not part of the reset: it keeps whatever the seeded data gave it.
    EXPECT_EQ(eq.mOn, on);
    // The suppressors' notches are not the channel's: they keep what the mixer reported.
    EXPECT_EQ(dm->mFbaNotchList[0][0].mFre, 3000);
    EXPECT_EQ(dm->mFbaNotchList[1][7].mFre, 500);
    EXPECT_EQ(dm->mFbaNotchList[1][7].mFbaSpeed, 2);
}

TEST(DataMangerVelkorDefaults, NotchesStartWithOneMiddleNotchAt1kHz)
{
    auto dm = DataMangerVelkorTestPeer::fresh();
    for (int list = 0; list < 2; ++list) {
        ASSERT_EQ(dm->mFbaNotchList[list].size(), 24);
        for (int j = 0; j < 24; ++j) {
            const auto &notch = dm->mFbaNotchList[list][j];
            EXPECT_TRUE(notch.mIsFba);
            EXPECT_EQ(notch.mType, 11);
            // List 0 starts at speed 1 and list 1 at speed 0. Only the first notch of list 0 has a
            // frequency.
            EXPECT_EQ(notch.mFbaSpeed, list == 0 ? 1 : 0);
            EXPECT_EQ(notch.mFre, (list == 0 && j == 0) ? 1000 : 0);
        }
    }
}

// ------------------------------------------------------------------------------------------
// Set-and-send operations, on the process-wide holder with a link that writes nowhere.

class HolderFrames : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // With an hour-long interval, queued frames stay in the queue, and tests can read them
        // there.
        link().setSendIntervalMs(3600 * 1000);
        link().beginLinkOn(nullptr);
        link().checkMessageAndSend(); // the system-block read goes in flight
        // Frames are built with device id 22, the 0x16 that follows 5A5A5A in the expected bytes.
        dm().mDeviceId = 22;
        faders = dm().mFaderList;
        solos = dm().mSoloList;
        labels = dm().mLabelList;
        layers = dm().mLayerList;
    }
    // The holder and link are process-wide, so the fields these tests change are put back, and the
    // link is closed for the next test.
    void TearDown() override
    {
        link().closeVlkSocket(QString(), false);
        link().setSendIntervalMs(SocketVelkorManger::kSendIntervalMs);
        dm().mDeviceId = 23;
        dm().mFaderList = faders;
        dm().mSoloList = solos;
        dm().mLabelList = labels;
        dm().mLayerList = layers;
    }
    static SocketVelkorManger &link() { return SocketVelkorManger::instance(); }
    static DataMangerVelkor &dm() { return velkorDataManger(); }

    // The frames an action queued.
    QList<QByteArray> queued(const std::function<void()> &action)
    {
        // Only frames added by the action are returned. This works because nothing leaves the
        // queue during the test.
        const auto before = link().sendQueue().size();
        action();
        return link().sendQueue().mid(before);
    }
    static QByteArray frame(int module, int src, int offset, const QByteArray &payload)
    {
        return MessagePack::buildFrame(22, 0xA1, 4, module, src, offset, payload);
    }

    decltype(DataMangerVelkor::mFaderList) faders;
    decltype(DataMangerVelkor::mSoloList) solos;
    decltype(DataMangerVelkor::mLabelList) labels;
    decltype(DataMangerVelkor::mLayerList) layers;
};

TEST_F(HolderFrames, FaderOfChannel3)
{
    const auto frames = queued([] { dm().setChGainValue(3, 80, true); });
    ASSERT_EQ(frames.size(), 1);
    // Module 02, channel 03, a single payload byte 0x50 = 80.
    EXPECT_EQ(frames.at(0), hex("5A5A5A16 A1 04 02 00 03 00 00 00 0100 50 B9 AA"));
    EXPECT_EQ(dm().getChGainValue(3), 80.0);
}

TEST_F(HolderFrames, OutOfRangeChannelsChangeAndSendNothing)
{
    const auto before = dm().mFaderList;
    EXPECT_TRUE(queued([] { dm().setChGainValue(39, 10, true); }).isEmpty());
    EXPECT_TRUE(queued([] { dm().setChGainValue(-1, 10, true); }).isEmpty());
    EXPECT_EQ(dm().mFaderList, before);
    // Without the send flag the value is stored, yet no frame is queued.
    EXPECT_TRUE(queued([] { dm().setChGainValue(38, 10); }).isEmpty());
    EXPECT_EQ(dm().mFaderList[38], 10);
    const auto solos = dm().mSoloList;
    // A solo on channel 34 (labelled MONITOR) is refused, both in the list and on the wire.
    EXPECT_TRUE(queued([] { dm().setChSoloValue(34, 1, true); }).isEmpty());
    EXPECT_EQ(dm().mSoloList, solos);
    EXPECT_EQ(dm().getChGainValue(255), 0.0);
    EXPECT_EQ(dm().getChGainValue(-1), 0.0);
}

TEST_F(HolderFrames, SoloAndLabel)
{
    auto frames = queued([] { dm().setChSoloValue(5, 1, true); });
    ASSERT_EQ(frames.size(), 1);
    EXPECT_EQ(frames.at(0), frame(1, 5, 0, hex("01")));

    frames = queued([] { dm().setLabelName(0, QStringLiteral("Kick"), true); });
    const QByteArray kick = QByteArray("Kick").leftJustified(36, '\0');
    EXPECT_EQ(dm().mLabelList[0], kick);
    ASSERT_EQ(frames.size(), 1);
    EXPECT_EQ(frames.at(0), frame(4, 0, 0, kick));

    // A name longer than the field is cut at a character boundary.
    dm().setLabelName(1, QString(13, QChar(0x58F0))); // 39 bytes of UTF-8
    EXPECT_EQ(dm().mLabelList[1].size(), 36);
    EXPECT_EQ(dm().getLabelName(1), QString(12, QChar(0x58F0)));
}

TEST_F(HolderFrames, LayerSlotsAndTheMainHalves)
{
    auto frames = queued([] { dm().setBaseChIdByPageIndex(0, 8, 25); });
    ASSERT_EQ(frames.size(), 1);
    // The whole page is sent, with slot 8 now 0x19 = 25. Without a fourth argument the frame's
    // source field is 1.
    EXPECT_EQ(frames.at(0), frame(7, 1, 0, hex("000102030405060719")));

    dm().mLayerList[3] = {24, 1, 2, 24, 25, 5, 6, 7, 8};
    // Putting MAIN (24) in a slot also turns the other MAIN half (25) on the page into 24: slot 4
    // goes from 25 to 24.
    dm().setBaseChIdByPageIndex(3, 1, 24);
    EXPECT_EQ(dm().mLayerList[3], (std::array<int, 9>{24, 24, 2, 24, 24, 5, 6, 7, 8}));

    // The fourth argument becomes the frame's source field, here 0. Clearing a page sends nine 255
    // bytes.
    frames = queued([] { dm().setBaseChIdByPageIndex(5, 0, 255, 0); });
    ASSERT_EQ(frames.size(), 1);
    EXPECT_EQ(frames.at(0), frame(7, 0, 5, QByteArray(9, char(255))));

    // Page 6 and slot 9 are past the 6 × 9 grid; nothing changes and nothing is queued.
    EXPECT_TRUE(queued([] { dm().setBaseChIdByPageIndex(6, 0, 3); }).isEmpty());
    EXPECT_TRUE(queued([] { dm().setBaseChIdByPageIndex(0, 9, 3); }).isEmpty());
    // A slot the mixer filled with no channel id reads as empty.
    dm().mLayerList[4][0] = 77;
    EXPECT_EQ(dm().getBaseChIdByPageIndex(4, 0), 255);
    EXPECT_EQ(dm().getBaseChIdByPageIndex(-1, 0), 255);
}

// ------------------------------------------------------------------------------------------
// Mute-group switching

TEST(MuteGroupSwitch, OnMutesExactlyTheMembersAndOffReassertsGroupsStillOn)
{
    auto dm = DataMangerVelkorTestPeer::fresh();
    // Switch group 6 (index 5) on before anything else.
    dm->mSystemModel.setSystemDataByModule(SystemModelVelkor::MuteGroup1 + 5, QByteArray(1, '\1'));
    for (int ch = 0; ch < 39; ++ch)
        dm->mMuteModel.setValueByChId(ch, 0);
    dm->mMuteGroupList[0].setValueByChId(2, 1);  // only in group 1
    dm->mMuteGroupList[0].setValueByChId(7, 1);  // in groups 1 and 6
    dm->mMuteGroupList[5].setValueByChId(7, 1);
    dm->mMuteGroupList[0].setValueByChId(24, 1); // MAIN
    dm->mMuteGroupList[5].setValueByChId(9, 1);  // only in group 6, unmuted by hand

    // Switching group 1 on mutes its members 2, 7 and 24, and 25 follows as 24's MAIN half.
    // Everything else stays unmuted, including 9, which only group 6 holds.
    dm->setChMuteByMuteGroupSwitch(0, true);
    for (int ch = 0; ch < 39; ++ch) {
        const bool member = ch == 2 || ch == 7 || ch == 24 || ch == 25;
        EXPECT_EQ(dm->mMuteModel.getMuteState(ch), member ? 1 : 0) << ch;
    }

    // After the release, every group still on is applied again. Group 6 mutes 7 and also 9, which
    // was never touched by group 1.
    dm->setChMuteByMuteGroupSwitch(0, false);
    EXPECT_EQ(dm->mMuteModel.getMuteState(2), 0);
    EXPECT_EQ(dm->mMuteModel.getMuteState(7), 1);  // group 6 still holds it
    EXPECT_EQ(dm->mMuteModel.getMuteState(24), 0);
    // Releasing a group re-mutes the members of every group still on, also those it does not hold.
    EXPECT_EQ(dm->mMuteModel.getMuteState(9), 1);
    // A channel of no group keeps its own mute.
    EXPECT_EQ(dm->mMuteModel.getMuteState(3), 0);

    // An unknown group changes nothing.
    const QByteArray before = dm->mMuteModel.getAllData();
    // Index 6 and index -1 are both outside groups 0..5.
    dm->setChMuteByMuteGroupSwitch(6, true);
    dm->setChMuteByMuteGroupSwitch(-1, true);
    EXPECT_EQ(dm->mMuteModel.getAllData(), before);
}

} // namespace
