/*
 * Tests ChEdit16Logic, the channel editor's controller, with no widgets. The fixture derives from
 * LinkCaptureVelkor, so newFrames can collect the frames the logic sends to the mixer. SetUp
 * resets the shared editor data to the performance model before the link setup runs, then
 * registers probe module controllers whose fields show what the logic bound. open stores the
 * edited channel in the data manager, finds or creates the one registered ChEdit16Logic, and calls
 * initChData. Tests call initChData again to rebind the same logic to another channel. The checks
 * cover module binding, tile taps, the effect rack, stereo name switching, the tile lists, and the
 * read-outs the tiles and strip show.
 */
#include "routes16/home/ch_edit/ChEdit16Logic.h"

#include "ChEditTestSupport.h"
#include "LinkCaptureVelkor.h"

#include "modelsVelkor/even/ChChangeEven.h"
#include "modelsVelkor/even/LeftBarChangeEven.h"

#include "widgets/ch_title_sound/ChTitleSound16Painter.h"

#include <gtest/gtest.h>
#include <tuple>

using namespace chedit_test;

namespace {

class ChEditLogicTest : public LinkCaptureVelkor
{
protected:
    void SetUp() override
    {
        // The data reset comes before the link setup, and TearDown undoes them in reverse order.
        // The conference model restored at the end is what other suites expect.
        resetEditor(DataMangerVelkor::kPerformanceModel);
        LinkCaptureVelkor::SetUp();
        registerProbes();
    }
    void TearDown() override
    {
        LinkCaptureVelkor::TearDown();
        resetEditor(DataMangerVelkor::kConferenceModel);
    }
    ChEdit16Logic *open(int ch)
    {
        velkorDataManger().mEditChId = ch;
        // findOrPut returns the instance that is already registered, so repeated open calls within
        // one test reuse the same logic.
        auto *logic = LogicRegistryVelkor::instance().findOrPut<ChEdit16Logic>();
        logic->initChData(ch);
        return logic;
    }
    static DataMangerVelkor &d() { return velkorDataManger(); }
};

TEST_F(ChEditLogicTest, OpeningBindsTheStoredModuleOfAnyChannel)
{
    // The stored tab is 5 before opening. Channel 28 then yields type 3, index 2 and page 5, with
    // probe 5 bound to channel 28 and enabled.
    d().mEditTabIndex = 5;
    ChEdit16Logic *logic = open(28);
    EXPECT_EQ(logic->mChType, 3);
    EXPECT_EQ(logic->mChIndex, 2);
    EXPECT_EQ(logic->mPageIndex, 5);
    auto *comp = registered<ProbeLogic<5>>();
    ASSERT_NE(comp, nullptr);
    EXPECT_EQ(logic->boundLogic(), comp);
    EXPECT_EQ(comp->mChId, 28);
    EXPECT_TRUE(comp->mFunctionEnable);

    // A stored module that does not apply: its page all the same, with no tile selected.
    logic->initChData(35);
    EXPECT_EQ(logic->mPageIndex, 5);
    EXPECT_EQ(comp->mChId, 35);
    EXPECT_FALSE(comp->mFunctionEnable);
    for (int m : logic->tileModules())
        EXPECT_FALSE(logic->getLeftTabBarDecoration(m).selected) << m;
}

TEST_F(ChEditLogicTest, TileTapsStoreTheModuleAndOutOfRangeBindsNothing)
{
    ChEdit16Logic *logic = open(0);
    // A tile tap writes the module into the shared mEditTabIndex and binds probe 3 to the current
    // channel, 0.
    logic->clickLeftTabBar(3);
    EXPECT_EQ(d().mEditTabIndex, 3);
    EXPECT_EQ(logic->mPageIndex, 3);
    EXPECT_EQ(registered<ProbeLogic<3>>()->mChId, 0);

    for (int bad : {-1, 13}) {
        // Indexes -1 and 13 are out of range. They leave both the page and the bound controller as
        // they were.
        logic->clickLeftTabBar(bad, false);
        EXPECT_EQ(logic->mPageIndex, 3);
        EXPECT_EQ(logic->boundLogic(), registered<ProbeLogic<3>>());
    }
    // The groups module binds the label editor's controller.
    logic->clickLeftTabBar(10);
    EXPECT_EQ(logic->boundLogic(), registered<ProbeLogic<0>>());
    EXPECT_EQ(registered<ProbeLogic<0>>()->mChId, 0);
}

TEST_F(ChEditLogicTest, EffectButtonTwiceShowsTheRackOfTheFxChannelAndComesBack)
{
    // The FX edit channel is 23. The first click hides the tab bar, shows page 8 and puts the rack
    // in change mode on channel 23, while the stored tab stays at 3. The second click undoes all
    // of this.
    d().mEditTabIndex = 3;
    d().mFxEditCh = 23;
    ChEdit16Logic *logic = open(0);
    logic->clickEffectShowBt();
    EXPECT_FALSE(logic->mIsShowTabBar);
    EXPECT_EQ(logic->mPageIndex, 8);
    EXPECT_EQ(d().mEditTabIndex, 3);
    auto *rack = registered<ProbeRack<false>>();
    ASSERT_NE(rack, nullptr);
    EXPECT_TRUE(rack->mIsChangeMode);
    EXPECT_EQ(rack->mChId, 23);
    EXPECT_EQ(logic->boundLogic(), rack);

    logic->clickEffectShowBt();
    EXPECT_TRUE(logic->mIsShowTabBar);
    EXPECT_EQ(logic->mPageIndex, 3);
    EXPECT_EQ(d().mEditTabIndex, 3);
    EXPECT_FALSE(rack->mIsChangeMode);
    EXPECT_EQ(logic->boundLogic(), registered<ProbeLogic<3>>());
}

TEST_F(ChEditLogicTest, NameSwitchOfAStereoSlotSendsOnePageFrame)
{
    struct Row
    {
        int page, slot, ch, partner;
    };
    // Page 2, slot 1 holds channel 19, whose partner is 18. Page 4, slot 0 holds channel 16, whose
    // partner is 17.
    const Row rows[] = {{2, 1, 19, 18}, {4, 0, 16, 17}}; // apart: a second write of one page replaces the first
    ChEdit16Logic *logic = open(0);
    spinEventLoop();
    QList<bool> opens;
    eventBusVelkor().onEventBus<ChChangeEven>(logic, [&](const ChChangeEven &e) { opens << e.isOpenEdit; });
    for (const Row &r : rows) {
        d().mLayerList[size_t(r.page)][size_t(r.slot)] = r.ch;
        d().mEditPageIndex = r.page;
        d().mEditPosition = r.slot;
        logic->initChData(r.ch);
        // Clearing both the event list and the pending frames leaves only this switch's output to
        // count.
        opens.clear();
        newFrames();
        logic->clickNameChangeLR();
        const QList<QByteArray> frames = newFrames();
        ASSERT_EQ(frames.size(), 1) << r.ch;
        // The expected payload is the whole page after the switch, one byte per slot. It must
        // equal the data of the single frame from writeFrame(22, 4, 7, 1, page, ids).
        QByteArray ids;
        for (int s = 0; s < DataMangerVelkor::LAYER_SLOTS; ++s)
            ids.append(char(d().mLayerList[size_t(r.page)][size_t(s)]));
        EXPECT_EQ(ids.at(r.slot), char(r.partner));
        EXPECT_EQ(frames.first(), writeFrame(22, 4, 7, 1, r.page, ids));
        EXPECT_EQ(d().mEditChId, r.partner);
        spinEventLoop();
        // Exactly one ChChangeEven must arrive, with isOpenEdit set to true.
        EXPECT_EQ(opens, QList<bool>{true});
        // The frame follows the event with the partner.
        EXPECT_EQ(logic->mChId, r.partner);
    }
}

TEST_F(ChEditLogicTest, NameSwitchOnMainReplacesEveryMainSlotOfThePage)
{
    auto &page = d().mLayerList[3];
    // Channel 24 sits in slots 0 and 2. Switching to its other half must rewrite both slots to 25,
    // yet still send only one frame.
    page = {24, 26, 24, 27, 28, 29, 30, 31, 32};
    d().mEditPageIndex = 3;
    d().mEditPosition = 2;
    ChEdit16Logic *logic = open(24);
    newFrames();
    logic->clickNameChangeLR();
    EXPECT_EQ(newFrames().size(), 1);
    EXPECT_EQ(page[0], 25);
    EXPECT_EQ(page[2], 25);
    EXPECT_EQ(d().mEditChId, 25);
}

TEST_F(ChEditLogicTest, NameSwitchOnAMonoChannelDoesNothing)
{
    // Channel 4 in slot 4 has no partner. It must produce no frame and no event, and leave the
    // slot and the edited channel unchanged.
    d().mLayerList[0][4] = 4;
    d().mEditPageIndex = 0;
    d().mEditPosition = 4;
    ChEdit16Logic *logic = open(4);
    int opens = 0;
    eventBusVelkor().onEventBus<ChChangeEven>(logic, [&](const ChChangeEven &) { ++opens; });
    newFrames();
    logic->clickNameChangeLR();
    spinEventLoop();
    EXPECT_TRUE(newFrames().isEmpty());
    EXPECT_EQ(d().mLayerList[0][4], 4);
    EXPECT_EQ(d().mEditChId, 4);
    EXPECT_EQ(opens, 0);
}

TEST_F(ChEditLogicTest, EffectOnBytesByTypeModelAndChannel)
{
    // Channel 23 reads block 1 of each list. So Reverb (1) and Flanger (7) read on in the normal
    // list, and only Echo (0) in the meeting list. Types -1 and 8 lie outside the eight names and
    // read off.
    d().mEffectList[1].setSwitchByType(EffectModelVelkor::Reverb, 1);
    d().mEffectList[1].setSwitchByType(EffectModelVelkor::Flanger, 1);
    d().mEffectList[0].setSwitchByType(EffectModelVelkor::Echo, 1);
    d().mEffectMeetingList[1].setSwitchByType(EffectMeetingModel::Echo, 1);
    ChEdit16Logic *logic = open(23);
    for (int type = -1; type <= 8; ++type) {
        EXPECT_EQ(logic->getModeTypeSwitch(type), type == 1 || type == 7) << type;
        EXPECT_EQ(logic->getModeTypeSwitchMeeting(type), type == 0) << type;
    }
    // An on byte of 2 is not on.
    d().mEffectList[1].mEchoes.mSwitch = 2;
    EXPECT_FALSE(logic->getModeTypeSwitch(0));
    // Not an FX channel: nothing is on, nothing is read outside the two blocks.
    for (int ch : {0, 21, 24, 255, -1}) {
        logic->initChData(ch);
        for (int type = 0; type < 8; ++type) {
            EXPECT_FALSE(logic->getModeTypeSwitch(type));
            EXPECT_FALSE(logic->getModeTypeSwitchMeeting(type));
        }
    }
    EXPECT_EQ(ChEdit16Logic::FX_TYPE(),
              (QStringList{"Echo", "Reverb", "Distortion", "Chorus", "Wah", "Tremolo", "Pitch Shift", "Flanger"}));
}

TEST_F(ChEditLogicTest, TileListPerKindAndModel)
{
    struct Row
    {
        int ch, model;
        std::vector<int> tiles;
    };
    // Tile lists depend on both the channel and the device model. For example, channel 0 on model
    // 23 gains tile 11 after tile 5, and channel 26 on model 23 gains tile 12. Channels 34 and 36
    // show no tiles at all.
    const Row rows[] = {
        {0, 22, {1, 3, 4, 5, 6, 7, 10}},
        {0, 23, {1, 3, 4, 5, 11, 6, 7, 10}},
        {17, 23, {1, 3, 4, 5, 6, 7, 10}},
        {22, 22, {2, 7, 8, 10}},
        {24, 22, {2, 3, 9, 5, 6, 7, 10}},
        {26, 23, {2, 12, 3, 9, 5, 6, 7, 10}},
        {28, 23, {2, 3, 9, 5, 6, 7, 10}},
        {32, 22, {2, 3, 5, 6, 10}},
        {34, 22, {}},
        {36, 23, {}},
    };
    ChEdit16Logic *logic = open(0);
    for (const Row &r : rows) {
        d().mDeviceId = r.model;
        logic->initChData(r.ch);
        EXPECT_EQ(logic->tileModules(), r.tiles) << r.ch << " on " << r.model;
    }
}

TEST_F(ChEditLogicTest, SelectionDecoration)
{
    ChEdit16Logic *logic = open(0);
    d().mEditTabIndex = 5;
    // With tab 5 stored, only tile 5 is selected. With tab 0, tile 10 is selected as well, because
    // the groups tile shares the label module.
    for (int m : {0, 1, 3, 5, 10}) {
        const auto deco = logic->getLeftTabBarDecoration(m);
        EXPECT_EQ(deco.selected, m == 5) << m;
    }
    d().mEditTabIndex = 0;
    EXPECT_TRUE(logic->getLeftTabBarDecoration(0).selected);
    EXPECT_TRUE(logic->getLeftTabBarDecoration(10).selected);
    EXPECT_FALSE(logic->getLeftTabBarDecoration(1).selected);
    // A selected tile's corners get radius 8 and an unselected tile's top gets radius 2. Tile 1
    // switches to 8 once tab 1 is selected.
    EXPECT_DOUBLE_EQ(logic->getLeftTabBarDecoration(0).bottomRadius, 8);
    EXPECT_DOUBLE_EQ(logic->getLeftTabBarDecoration(1).topRadius, 2);
    d().mEditTabIndex = 1;
    EXPECT_DOUBLE_EQ(logic->getLeftTabBarDecoration(1).topRadius, 8);
    EXPECT_DOUBLE_EQ(logic->getLeftTabBarDecoration(5).topRadius, 2);
}

TEST_F(ChEditLogicTest, DelayTexts)
{
    // The text is samples / 48 in two-place milliseconds. So 24 gives 0.50, 6 gives 0.125 shown as
    // 0.13, and 1 gives 0.0208 shown as 0.02.
    const std::pair<int, QString> rows[] = {{48000, "1000.00"}, {1, "0.02"}, {0, "0.00"},
                                            {6, "0.13"},        {24, "0.50"}, {65535, "1000.00"}}; // beyond 48000: the end
    ChEdit16Logic *logic = open(17);
    EXPECT_TRUE(logic->getDelaySecondLineVis());
    for (const auto &[samples, text] : rows) {
        d().mDelayList[17].mLeft = samples;
        d().mDelayList[17].mRight = samples;
        EXPECT_EQ(logic->getDelayValueStr(true), text) << samples;
        EXPECT_EQ(logic->getDelayValueStr(false), text) << samples;
    }
    // Channel 0 hides the second delay line, and channel 34 gives an empty delay text.
    logic->initChData(0);
    EXPECT_FALSE(logic->getDelaySecondLineVis());
    logic->initChData(34);
    EXPECT_EQ(logic->getDelayValueStr(true), QString());
}

TEST_F(ChEditLogicTest, InputPatchTile)
{
    struct Row
    {
        int source;
        QString title;
        bool analogue;
        double pro;
        QString gain;
        bool phantomVis, phantom, polarity;
    };
    auto &data = d();
    // Only index 3 gets analogue gain 32, phantom power and polarity. Index 20 gets polarity as
    // well, and index 2, the channel's own index, gets digital gain 36.
    data.mAnalogGainList.fill(0);
    data.mAnalogGainList[3] = 32;
    data.mPhantomList.fill(0);
    data.mPhantomList[3] = 1;
    data.mPolarityList.fill(0);
    data.mPolarityList[3] = 1;
    data.mPolarityList[20] = 1;
    data.mDigitalGainList[2] = 36;
    // Sources 255, 28 and 200 name no input, so each shows "---" with the default read-outs.
    // Source 3 is analogue input IN4 with its own values, and source 20 is USB 5, reading the
    // polarity stored for 20.
    const Row rows[] = {
        {255, "---", false, 0.75, "12", false, false, false},
        {3, "IN4", true, 0.5, "32", true, true, true},
        {20, "USB 5", false, 0.75, "12", false, false, true},
        {28, "---", false, 0.75, "12", false, false, false},
        {200, "---", false, 0.75, "12", false, false, false},
    };
    ChEdit16Logic *logic = open(2);
    for (const Row &r : rows) {
        data.mInputPatchList[2] = r.source;
        EXPECT_EQ(logic->getInputPatchStr(), r.title) << r.source;
        EXPECT_EQ(logic->isAGainBGain(), r.analogue) << r.source;
        EXPECT_DOUBLE_EQ(logic->getInputPatchGainPro(), r.pro) << r.source;
        EXPECT_EQ(logic->getInputPatchGainStr(), r.gain) << r.source;
        EXPECT_EQ(logic->getPhantomPowerVis(), r.phantomVis) << r.source;
        EXPECT_EQ(logic->getPhantomPowerState(), r.phantom) << r.source;
        EXPECT_EQ(logic->getPolarityState(), r.polarity) << r.source;
    }
}

TEST_F(ChEditLogicTest, BusRowsPerKindAndFillPerSend)
{
    struct Row
    {
        int ch;
        std::vector<int> rows;
    };
    // Bus rows depend on the kind of channel: channel 0 shows all eleven rows, 24 shows only the
    // last two, and 32 and 34 show none.
    const Row rows[] = {{0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
                        {16, {2, 3, 4, 5, 6, 7, 8, 9, 10}},
                        {22, {2, 3, 4, 5, 6, 7, 8, 9, 10}},
                        {26, {8, 9, 10}},
                        {24, {9, 10}},
                        {32, {}},
                        {34, {}}};
    ChEdit16Logic *logic = open(0);
    for (const Row &r : rows) {
        logic->initChData(r.ch);
        EXPECT_EQ(logic->busSendRows(), r.rows) << r.ch;
    }
    EXPECT_EQ(ChEdit16Logic::busSendName(0), QStringLiteral("F1"));
    EXPECT_EQ(ChEdit16Logic::busSendName(10), QStringLiteral("M2"));

    logic->initChData(0);
    using I = ChEdit16Logic::BusImage;
    struct Cell
    {
        int on, tap;
        I image;
    };
    // On 1 with tap 0 gives Green, and on 1 with tap 1 gives Orange. An on of 0 or 2 gives Normal.
    // Level 45 fills half the bar in every case.
    const Cell cells[] = {{0, 0, I::Normal}, {0, 1, I::Normal}, {1, 0, I::Green}, {1, 1, I::Orange}, {2, 1, I::Normal}};
    for (const Cell &c : cells) {
        auto &cell = d().mMixerList[0][26]; // row 2: AUX1
        cell.mOn = c.on;
        cell.mTap = c.tap;
        cell.mLevel = 45;
        EXPECT_EQ(logic->getBusSendImage(2), c.image) << c.on << c.tap;
        EXPECT_DOUBLE_EQ(logic->getBusSendPro(2), 0.5);
    }
    d().mMixerList[0][26].mLevel = 200;
    // Level 200 fills the bar fully, and row 11, beyond the rows, reads 0.
    EXPECT_DOUBLE_EQ(logic->getBusSendPro(2), 1.0);
    EXPECT_DOUBLE_EQ(logic->getBusSendPro(11), 0.0);
}

TEST_F(ChEditLogicTest, DynamicsReadingsAndPanTexts)
{
    auto &levels = d().mLevelModel;
    ChEdit16Logic *logic = open(26);
    // AUX1 reads slot 22.
    levels.mCompressorLevelList[22] = {-24, 0, -6, 0};
    // With {-24, 0, -6, 0} in slot 22, the gain reduction reads 0.875 and the input reads the
    // level value of 18.
    EXPECT_DOUBLE_EQ(logic->getCompressorGRLevelPro(), 0.875);
    EXPECT_DOUBLE_EQ(logic->getCompressorInputLevelPro(), DataMangerVelkor::calculateValueToLevelVelkor(18));
    // Nothing received: no reduction.
    levels.mCompressorLevelList[22] = {-127, -127, -127, -127};
    EXPECT_DOUBLE_EQ(logic->getCompressorGRLevelPro(), 0);
    d().mCompressorList[26].mThreshold = 27;
    // A threshold of 27 reads "-27" at 0.5 of the 0..54 range.
    EXPECT_EQ(logic->getCompressorThresholdStr(), QStringLiteral("-27"));
    EXPECT_DOUBLE_EQ(logic->getCompressorThresholdPro(), 0.5);
    // A threshold the mixer sent outside 0..54 reads at the nearer end, as on the editor.
    d().mCompressorList[26].mThreshold = 255;
    EXPECT_EQ(logic->getCompressorThresholdStr(), QStringLiteral("0"));
    EXPECT_DOUBLE_EQ(logic->getCompressorThresholdPro(), 1.0);
    // Slots beyond the lists read nothing.
    logic->initChData(36);
    EXPECT_DOUBLE_EQ(logic->getCompressorGRLevelPro(), 0);
    EXPECT_DOUBLE_EQ(logic->getAutoGainInputLevelPro(), 0);

    logic->initChData(3);
    // The gate range reads 1 at -5, and 0 both at -127 (nothing received) and at a positive value
    // of 4.
    levels.mGateLevelList[3][0] = -5;
    EXPECT_DOUBLE_EQ(logic->getNoiseGateRangPro(), 1);
    levels.mGateLevelList[3][0] = -127;
    EXPECT_DOUBLE_EQ(logic->getNoiseGateRangPro(), 0);
    levels.mGateLevelList[3][0] = 4;
    EXPECT_DOUBLE_EQ(logic->getNoiseGateRangPro(), 0);
    // Channel 3 reads auto-gain slots 6 and 7: slot 7 (-24) gives the input level of 24, and slot
    // 6 (0) gives the reduction.
    levels.mAutoGainLevelList[6] = 0;
    levels.mAutoGainLevelList[7] = -24;
    EXPECT_DOUBLE_EQ(logic->getAutoGainInputLevelPro(), DataMangerVelkor::calculateValueToLevelVelkor(24));
    EXPECT_DOUBLE_EQ(logic->getAutoGainGRLevelPro(), DataMangerVelkor::calculateValueToLevelVelkor(0));

    // Pan texts: the integers of 100 - 100v and 100v, whole numbers however v is stored.
    for (const auto &[balance, left, right] : {std::tuple{25, 75, 25}, {29, 71, 29}, {0, 100, 0}, {100, 0, 100}}) {
        d().mBalanceModel.setValueByChId(3, balance);
        EXPECT_DOUBLE_EQ(logic->getSoundValueByPosition(), balance / 100.0);
        EXPECT_EQ(ChTitleSound16Painter::leftReadout(logic->getSoundValueByPosition()), left) << balance;
        EXPECT_EQ(ChTitleSound16Painter::rightReadout(logic->getSoundValueByPosition()), right) << balance;
    }
    EXPECT_TRUE(logic->getSoundVisibiliy());
    // Channel 22 hides the pan row and shows DCA groups. Channel 24 does the reverse.
    logic->initChData(22);
    EXPECT_FALSE(logic->getSoundVisibiliy());
    EXPECT_TRUE(logic->getDcaGroupVisibitilty());
    logic->initChData(24);
    EXPECT_TRUE(logic->getSoundVisibiliy());
    EXPECT_FALSE(logic->getDcaGroupVisibitilty());
}

TEST_F(ChEditLogicTest, LabelTileNameFallsBackToTheFixedTitle)
{
    ChEdit16Logic *logic = open(16);
    // The padded label is trimmed to "Keys". An all-blank label and one of bytes 0xff 0xfe both
    // fall back to the fixed channel title.
    d().mLabelList[16] = QByteArray("  Keys  ").append(QByteArray(28, '\0'));
    EXPECT_EQ(logic->getCustomizeChName(), QStringLiteral("Keys"));
    d().mLabelList[16] = QByteArray(36, ' ');
    EXPECT_EQ(logic->getCustomizeChName(), logic->getChTitleStr());
    d().mLabelList[16] = QByteArray("\xff\xfe", 2).append(QByteArray(34, '\0'));
    EXPECT_EQ(logic->getCustomizeChName(), logic->getChTitleStr());
    // Colour 99 gives the fallback grey, and icon 999 gives an empty path.
    d().mColorList[16] = 99;
    EXPECT_EQ(logic->getLabelColor(), QColor::fromRgba(0xff838998));
    d().mIconList[16] = 999;
    EXPECT_EQ(logic->getLabelIconPath(), QString());
}

TEST_F(ChEditLogicTest, EveryMeterFrameRedrawsColumnAndStripOnce)
{
    ChEdit16Logic *logic = open(0);
    spinEventLoop();
    QList<QStringList> updates;
    // Each emission of updated carries the region ids to redraw. Collecting them lets the test
    // count repaints per frame.
    QObject::connect(logic, &BaseLogicVelkor::updated, [&](const QStringList &ids) { updates << ids; });
    QWidget column, strip;
    logic->bindRegion(ChEdit16Logic::updateLeftTabBar, &column);
    logic->bindRegion(ChEdit16Logic::updateLeftTabBarMeters, &column);
    logic->bindRegion(ChEdit16Logic::updateRightTabBar, &strip);
    // A meter reset stands in for a meter frame. It must produce a single update naming the
    // column's meters and the strip, but not the whole column.
    d().mLevelModel.resetAllLevel();
    spinEventLoop();
    ASSERT_EQ(updates.size(), 1);
    // The column's meters alone: a meter frame carries nothing else its tiles show.
    EXPECT_TRUE(updates[0].contains(ChEdit16Logic::updateLeftTabBarMeters));
    EXPECT_FALSE(updates[0].contains(ChEdit16Logic::updateLeftTabBar));
    EXPECT_TRUE(updates[0].contains(ChEdit16Logic::updateRightTabBar));
    updates.clear();
    // A LeftBarChangeEven is what redraws the whole column.
    eventBusVelkor().emitNew<LeftBarChangeEven>();
    spinEventLoop();
    ASSERT_EQ(updates.size(), 1);
    EXPECT_TRUE(updates[0].contains(ChEdit16Logic::updateLeftTabBar));
}

} // namespace
