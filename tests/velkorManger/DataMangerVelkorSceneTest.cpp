// Whole mixer-state layout: parse, build, one module for a write, pushed modules.
#include "StateTestPeer.h"

#include "modelsVelkor/even/ChChangeEven.h"
#include "utilsVelkor/EventBusUtilsVelkor.h"
#include "utilsVelkor/ParseErrorVelkor.h"
#include "velkorManger/SceneLayoutVelkor.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <gtest/gtest.h>


namespace {

// Device ids written into mDeviceId to pick the layout variant: 23 is the conference variant
// (meet() true, 9225 bytes of state), 22 the performance one (9118 bytes).
constexpr int PERFORMANCE = 22;
constexpr int CONFERENCE = 23;

// The whole-state places of every module, as the mixer lays them out.
struct Place { int module; int offset; int size; };
// Modules 0..23 are laid out the same in both variants, each starting where the one before ends:
// module 4 starts at 138 and ends at 138 + 1404 = 1542, where module 5 begins. The last common
// module ends at 8896 + 22 = 8918.
const Place kCommon[] = {
    {0, 0, 36},       {1, 36, 34},      {2, 70, 39},      {3, 109, 29},    {4, 138, 1404},
    {5, 1542, 39},    {6, 1581, 39},    {7, 1620, 54},    {8, 1674, 22},   {9, 1696, 18},
    {10, 1714, 186},  {11, 1900, 8},    {12, 1908, 128},  {13, 2036, 442}, {14, 2478, 16},
    {15, 2494, 28},   {16, 2522, 3468}, {17, 5990, 204},  {18, 6194, 242}, {19, 6436, 506},
    {20, 6942, 1394}, {21, 8336, 544},  {22, 8880, 16},   {23, 8896, 22},
};
// The performance variant adds only module 24, taking 8918 + 200 = 9118, the full performance
// size.
const Place kPerformanceTail[] = {{24, 8918, 200}};
// The conference variant has a shorter module 24 and adds modules 25, 32 and 33 with no gap
// between them: 8918 + 120 = 9038, + 37 = 9075, + 144 = 9219, + 6 = 9225. Modules 26..31 have no
// place.
const Place kConferenceTail[] = {{24, 8918, 120}, {25, 9038, 37}, {32, 9075, 144}, {33, 9219, 6}};

// A module's whole content as the holder holds it.
QByteArray moduleContent(const DataMangerVelkor &dm, int module)
{
    // At offset 255, getSceneDataByChAndModule builds only one channel entry for modules 0, 2 and
    // 3 and nothing for module 19 (see BuildModule). Their whole content is therefore read from
    // the model itself. Modules 32 and 33 are put together from their 16 nine-byte and two
    // three-byte entries.
    QByteArray out;
    switch (module) {
    case 0: return dm.mMuteModel.getAllData();
    case 2:
        // The whole fader module is one byte per channel, in channel order.
        for (int v : dm.mFaderList)
            out.append(char(v));
        return out;
    case 3: return dm.mBalanceModel.getAllData();
    case 19: return dm.mGeqModel.getAllData();
    case 32:
        for (int i = 0; i < 16; ++i)
            out.append(dm.getSceneDataByChAndModule(0, 32, i));
        return out;
    case 33:
        for (int i = 0; i < 2; ++i)
            out.append(dm.getSceneDataByChAndModule(0, 33, i));
        return out;
    // For every other module, offset 255 builds the whole form; the channel argument plays no part
    // in it.
    default: return dm.getSceneDataByChAndModule(0, module, 255);
    }
}

// Runs each test once per variant, on a fresh holder whose device id is the parameter.
class WholeState : public ::testing::TestWithParam<int>
{
protected:
    void SetUp() override
    {
        dm = DataMangerVelkorTestPeer::fresh();
        dm->mDeviceId = GetParam();
    }
    bool meet() const { return GetParam() == CONFERENCE; }
    // Equals the end of the last place in that variant's tables.
    int total() const { return meet() ? 9225 : 9118; }
    std::unique_ptr<DataMangerVelkor> dm;
};

TEST_P(WholeState, EveryModuleSitsAtItsPlace)
{
    // One seeded random payload of exactly the state size, so no preset table follows it.
    const QByteArray sent = randomBytes(total(), 7);
    dm->refreshSceneEachData(sent);
    // What the holder is expected to keep of the sent bytes. Each module is compared against this
    // held form, not against the raw payload.
    const QByteArray state = asHeld(sent, meet());
    std::vector<Place> places(std::begin(kCommon), std::end(kCommon));
    if (meet())
        places.insert(places.end(), std::begin(kConferenceTail), std::end(kConferenceTail));
    else
        places.insert(places.end(), std::begin(kPerformanceTail), std::end(kPerformanceTail));
    // end tracks where the previous module stopped. Every place must start exactly there, and the
    // last one must end at total(), so the tables cover the state with no gap or overlap.
    int end = 0;
    for (const auto &p : places) {
        EXPECT_EQ(p.offset, end) << "module " << p.module;
        EXPECT_EQ(moduleContent(*dm, p.module), state.mid(p.offset, p.size)) << "module " << p.module;
        // The layout lookup that the parser and builder consult must agree with the table for the
        // same variant.
        const auto span = SceneLayoutVelkor::find(p.module, meet());
        EXPECT_EQ(span.offset, p.offset) << "module " << p.module;
        EXPECT_EQ(span.size, p.size) << "module " << p.module;
        end = p.offset + p.size;
    }
    EXPECT_EQ(end, total());
}

TEST_P(WholeState, BuildGivesBackWhatWasParsed)
{
    const QByteArray state = randomBytes(total(), 11);
    // Parsing then building must give back the held form of the payload, byte for byte.
    dm->refreshSceneEachData(state);
    EXPECT_EQ(dm->getCurrentSceneData(), asHeld(state, meet()));
}

TEST_P(WholeState, DefaultsBuildAndParseTheSame)
{
    // A fresh holder already builds a full-size state from its defaults.
    const QByteArray built = dm->getCurrentSceneData();
    ASSERT_EQ(built.size(), total());
    auto other = DataMangerVelkorTestPeer::fresh();
    other->mDeviceId = GetParam();
    // The random parse first puts every byte of the second holder out of line with the defaults.
    // If the later parse of the built defaults left any byte untouched, the two builds would
    // differ.
    other->refreshSceneEachData(randomBytes(total(), 3));
    other->refreshSceneEachData(built);
    EXPECT_EQ(other->getCurrentSceneData(), built);
}

TEST_P(WholeState, PresetTableFollowsWhenPresentAndReadsNoneWhenAbsent)
{
    // 156 = 4 preset lists × 39 channels, placed right after the state. Channel ch of list n is
    // read from total() + n * 39 + ch: list 1, channel 3 is at total() + 42.
    const QByteArray withTable = randomBytes(total() + 156, 2);
    dm->refreshSceneEachData(withTable);
    for (int list = 0; list < 4; ++list)
        for (int ch = 0; ch < 39; ++ch)
            EXPECT_EQ(dm->mLibIndexList[list][ch], quint8(withTable.at(total() + list * 39 + ch)));
    // The table never goes back to the mixer.
    EXPECT_EQ(dm->getCurrentSceneData(), asHeld(withTable.left(total()), meet()));

    // A state without the table says nothing was loaded: no channel shows a preset, neither
    // the one the last table named nor the first of each list.
    for (const QByteArray &state : {randomBytes(total(), 1), dm->getCurrentSceneData()}) {
        // A value other than 255 is planted first, so the check shows that a parse without the
        // table really resets every entry to 255.
        dm->mLibIndexList[1][3] = 0;
        dm->refreshSceneEachData(state);
        for (int list = 0; list < 4; ++list)
            for (int ch = 0; ch < 39; ++ch)
                ASSERT_EQ(dm->mLibIndexList[list][ch], 255) << list << " " << ch;
    }
}

TEST_P(WholeState, CutPresetTableKeepsEveryCompleteList)
{
    // Only 39 + 10 bytes follow the state: one complete list and ten bytes of the next.
    const QByteArray data = randomBytes(total() + 39 + 10, 4);
    // The parse throws, yet the check below shows the state and list 0 were applied before it did.
    // List 1 keeps the fresh value 255.
    EXPECT_THROW(dm->refreshSceneEachData(data), ParseErrorVelkor);
    EXPECT_EQ(dm->getCurrentSceneData(), asHeld(data.left(total()), meet()));
    EXPECT_EQ(dm->mLibIndexList[0][5], quint8(data.at(total() + 5)));
    EXPECT_EQ(dm->mLibIndexList[1][9], 255);
}

TEST_P(WholeState, ShortStateStopsAtTheFirstBlockThatDoesNotFit)
{
    const QByteArray full = randomBytes(total(), 5);
    const QByteArray before = dm->getCurrentSceneData();
    // Cut inside the DCA groups (1908..2035): modules 0..11 are applied, the rest stays.
    EXPECT_THROW(dm->refreshSceneEachData(full.left(2000)), ParseErrorVelkor);
    const QByteArray after = dm->getCurrentSceneData();
    EXPECT_EQ(after.left(1908), full.left(1908));
    // Bytes from 1908 on are still the defaults built before the failing parse.
    EXPECT_EQ(after.mid(1908), before.mid(1908));
}

TEST_P(WholeState, EffectBlocksOfTheVariantOnly)
{
    // The whole effect module splits into two halves, entries 0 and 1: 200 → 2 × 100 on
    // performance, 120 → 2 × 60 on conference.
    const QByteArray fx = dm->getSceneDataByChAndModule(0, 24, 255);
    EXPECT_EQ(fx.size(), meet() ? 120 : 200);
    EXPECT_EQ(fx.left(fx.size() / 2), dm->getSceneDataByChAndModule(0, 24, 0));
    EXPECT_EQ(fx.mid(fx.size() / 2), dm->getSceneDataByChAndModule(0, 24, 1));
}

// The name generator turns each device id into a readable test name.
INSTANTIATE_TEST_SUITE_P(Variants, WholeState, ::testing::Values(PERFORMANCE, CONFERENCE),
                         [](const auto &info) { return info.param == PERFORMANCE ? "Performance" : "Conference"; });

TEST(WholeStateVariant, SamePayloadSplitsByTheModelByte)
{
    // Sized for the conference variant, so the performance holder sees 107 extra bytes.
    const QByteArray data = randomBytes(9225, 9);
    auto perf = DataMangerVelkorTestPeer::fresh();
    perf->mDeviceId = PERFORMANCE;
    // 9225 - 9118 = 107 bytes left over: two complete preset lists and a cut third.
    EXPECT_THROW(perf->refreshSceneEachData(data), ParseErrorVelkor);
    // Two complete lists fit in the 107 bytes (78 of them). Channel 38 of list 1 is the last byte
    // of the second list, at 9118 + 77, and it was stored before the cut third list made the parse
    // throw.
    EXPECT_EQ(perf->mLibIndexList[1][38], quint8(data.at(9118 + 2 * 39 - 1)));
    auto conf = DataMangerVelkorTestPeer::fresh();
    conf->mDeviceId = CONFERENCE;
    conf->refreshSceneEachData(data);
    // Effect 1 lies where the variant puts it: performance 8918 + 100 = 9018 for 100 bytes,
    // conference 8918 + 60 = 8978 for 60 bytes.
    EXPECT_EQ(perf->mEffectList[1].getAllData(), data.mid(9018, 100));
    EXPECT_EQ(conf->mEffectMeetingList[1].getAllData(), data.mid(8978, 60));
    // Suppressor 1 is the second three-byte entry of module 33: 9219 + 3 = 9222.
    EXPECT_EQ(conf->mFbaList[1].getAllData(), asHeld(data, true).mid(9222, 3));
}

TEST(BuildModule, SingleEntriesAndWholeForms)
{
    auto dm = DataMangerVelkorTestPeer::fresh();
    dm->mDeviceId = PERFORMANCE;
    dm->mMuteModel.setValueByChId(5, 0);
    // Modules 0, 2 and 3 ignore the offset.
    EXPECT_EQ(dm->getSceneDataByChAndModule(5, 0, 255), QByteArray(1, '\0'));
    dm->mFaderList[3] = 80;
    EXPECT_EQ(dm->getSceneDataByChAndModule(3, 2, 255), QByteArray(1, char(80)));
    // A channel id of 255 still builds one byte, and that byte is 0.
    EXPECT_EQ(dm->getSceneDataByChAndModule(255, 2, 0), QByteArray(1, '\0'));
    EXPECT_EQ(dm->getSceneDataByChAndModule(0, 1, 255).size(), 34);
    // 1404 = 39 labels × 36 bytes. Offset 0 builds a single 36-byte label.
    EXPECT_EQ(dm->getSceneDataByChAndModule(0, 4, 255).size(), 1404);
    EXPECT_EQ(dm->getSceneDataByChAndModule(0, 4, 0).size(), 36);
    // Layer page 2 of the defaults. Module 7 is 6 pages × 9 slots = 54 bytes.
    EXPECT_EQ(dm->getSceneDataByChAndModule(0, 7, 2), QByteArray::fromHex("1012141617ffff2218"));
    // Module 19 is 506 bytes = 8 equalisers × 63 + 2 single bytes. Offsets 0..7 are equalisers, 8
    // is the main link and 9 is the last byte. Offset 255 builds nothing.
    EXPECT_TRUE(dm->getSceneDataByChAndModule(0, 19, 255).isEmpty());
    dm->mGeqModel.mMainLink = 1;
    EXPECT_EQ(dm->getSceneDataByChAndModule(0, 19, 8), QByteArray(1, char(1)));
    EXPECT_EQ(dm->getSceneDataByChAndModule(0, 19, 9).size(), 1);
    EXPECT_EQ(dm->getSceneDataByChAndModule(0, 19, 7).size(), 63);
    // 3468 = 34 rows × 102 bytes, and 544 = 34 × 16.
    EXPECT_EQ(dm->getSceneDataByChAndModule(0, 16, 3).size(), 102);
    EXPECT_EQ(dm->getSceneDataByChAndModule(0, 21, 3).size(), 16);
    EXPECT_EQ(dm->getSceneDataByChAndModule(0, 25, 0).size(), 37);
    EXPECT_EQ(dm->getSceneDataByChAndModule(0, 32, 15).size(), 9);
    EXPECT_EQ(dm->getSceneDataByChAndModule(0, 33, 1).size(), 3);
    for (int module : {26, 31, 34, 35, 255})
        EXPECT_TRUE(dm->getSceneDataByChAndModule(0, module, 0).isEmpty()) << module;
    // Entries that do not exist build nothing rather than reading outside a list.
    EXPECT_TRUE(dm->getSceneDataByChAndModule(0, 13, 34).isEmpty());
    EXPECT_TRUE(dm->getSceneDataByChAndModule(0, 7, 6).isEmpty());
    // Module 4 is addressed by channel, and 39 is past the last channel, 38.
    EXPECT_TRUE(dm->getSceneDataByChAndModule(39, 4, 0).isEmpty());
}

// ------------------------------------------------------------------------------------------
// Pushed modules

class PushedModule : public ::testing::Test
{
protected:
    void SetUp() override
    {
        dm = DataMangerVelkorTestPeer::fresh();
        dm->mDeviceId = PERFORMANCE;
    }
    std::unique_ptr<DataMangerVelkor> dm;
};

TEST_F(PushedModule, EmptyPayloadChangesNothing)
{
    const QByteArray before = dm->getCurrentSceneData();
    // Walks every module id up to 34, including ones that have no place, with the same channel and
    // offset.
    for (int module = 0; module <= 34; ++module)
        dm->updateSceneDataByModule(module, 3, 3, QByteArray());
    EXPECT_EQ(dm->getCurrentSceneData(), before);
}

TEST_F(PushedModule, SingleEntriesLandWhereTheFrameAddressesThem)
{
    // Modules 0..4 take the channel argument as the address, and modules 8, 9, 14, 15, 22 and 23
    // take the offset.
    dm->updateSceneDataByModule(0, 5, 0, QByteArray(1, '\0'));
    EXPECT_EQ(dm->mMuteModel.getMuteState(5), 0);
    dm->updateSceneDataByModule(1, 6, 0, QByteArray(1, char(1)));
    EXPECT_EQ(dm->mSoloList[6], 1);
    dm->updateSceneDataByModule(2, 7, 255, QByteArray(1, char(66)));
    EXPECT_EQ(dm->mFaderList[7], 66);
    dm->updateSceneDataByModule(3, 8, 0, QByteArray(1, char(20)));
    EXPECT_EQ(dm->mBalanceModel.getBalanceState(8), 20);
    dm->updateSceneDataByModule(4, 9, 0, QByteArray("Kick").leftJustified(36, '\0'));
    EXPECT_EQ(dm->mLabelList[9], QByteArray("Kick").leftJustified(36, '\0'));
    dm->updateSceneDataByModule(8, 0, 4, QByteArray(1, char(255)));
    EXPECT_EQ(dm->mInputPatchList[4], 255);
    dm->updateSceneDataByModule(9, 0, 17, QByteArray(1, char(9)));
    EXPECT_EQ(dm->mOutputPatchList[17], 9);
    dm->updateSceneDataByModule(14, 0, 15, QByteArray(1, char(1)));
    EXPECT_EQ(dm->mPhantomList[15], 1);
    dm->updateSceneDataByModule(15, 0, 27, QByteArray(1, char(1)));
    EXPECT_EQ(dm->mPolarityList[27], 1);
    dm->updateSceneDataByModule(22, 0, 2, QByteArray(1, char(40)));
    EXPECT_EQ(dm->mAnalogGainList[2], 40);
    dm->updateSceneDataByModule(23, 0, 21, QByteArray(1, char(30)));
    EXPECT_EQ(dm->mDigitalGainList[21], 30);

    const QByteArray comp = seededBytes(13, 3);
    dm->updateSceneDataByModule(13, 0, 30, comp);
    EXPECT_EQ(dm->mCompressorList[30].getAllData(), comp);
    // A pushed row is synchronised like an edited one: its MAIN L send follows MAIN R (and
    // columns 17, 19, 21 follow 18, 20, 22).
    const QByteArray row = seededBytes(102, 1);
    dm->updateSceneDataByModule(16, 0, 33, row);
    QByteArray mirrored = row;
    // Each column of the row is three bytes. Columns 17, 19, 21 and 24 take the bytes of 18, 20,
    // 22 and 25: column 17 (bytes 51..53) gets bytes 54..56.
    for (const auto &[to, from] : {std::pair{17, 18}, {19, 20}, {21, 22}, {24, 25}})
        mirrored.replace(3 * to, 3, row.mid(3 * from, 3));
    EXPECT_EQ(dm->getSceneDataByChAndModule(0, 16, 33), mirrored);
    const QByteArray pair = seededBytes(16, 2);
    dm->updateSceneDataByModule(21, 0, 33, pair);
    EXPECT_EQ(dm->getSceneDataByChAndModule(0, 21, 33), pair);
    const QByteArray dca = seededBytes(32, 4);
    dm->updateSceneDataByModule(12, 0, 3, dca);
    EXPECT_EQ(dm->mDcaGroupList[3].getAllData(), dca);
    const QByteArray fx = seededBytes(100, 5);
    dm->updateSceneDataByModule(24, 0, 1, fx);
    EXPECT_EQ(dm->mEffectList[1].getAllData(), fx);
    const QByteArray lib = seededBytes(39, 6);
    // The pushed bytes become preset list 2, yet module 34 builds nothing, which keeps the table
    // out of every built state.
    dm->updateSceneDataByModule(34, 0, 2, lib);
    EXPECT_EQ(dm->getSceneDataByChAndModule(0, 34, 0).size(), 0);
    EXPECT_EQ(dm->mLibIndexList[2][38], quint8(lib.at(38)));
}

TEST_F(PushedModule, ColoursAndIconsOnlyAsAWhole)
{
    const auto colours = dm->mColorList;
    // A single colour entry is ignored; only the 39-byte whole form below is applied.
    dm->updateSceneDataByModule(5, 3, 0, QByteArray(1, char(4)));
    EXPECT_EQ(dm->mColorList, colours);
    const QByteArray all = seededBytes(39, 1);
    dm->updateSceneDataByModule(5, 0, 255, all);
    EXPECT_EQ(dm->getSceneDataByChAndModule(0, 5, 255), all);
    dm->updateSceneDataByModule(6, 0, 255, all);
    EXPECT_EQ(dm->getSceneDataByChAndModule(0, 6, 255), all);
}

TEST_F(PushedModule, LayerPagesRecomputeTheEditedChannel)
{
    int changes = 0;
    bool openFlag = true;
    // The context object ties the subscription to this test's scope.
    QObject context;
    eventBusVelkor().onEventBus<ChChangeEven>(&context, [&](const ChChangeEven &e) {
        ++changes;
        openFlag = e.isOpenEdit;
    });
    dm->mEditPageIndex = 3;
    dm->mEditPosition = 2;
    QByteArray pages(54, char(255));
    // Page 3, slot 2 is byte 3 × 9 + 2 = 29 of the 54-byte module. It sits under the edited
    // position, so it decides mEditChId.
    pages[3 * 9 + 2] = char(30);
    dm->updateSceneDataByModule(7, 0, 255, pages);
    EXPECT_EQ(dm->mEditChId, 30);
    // In the single-page push, the slot at the edited position holds 0x02, so the edited channel
    // becomes 2.
    dm->updateSceneDataByModule(7, 0, 3, QByteArray::fromHex("000102030405060718"));
    EXPECT_EQ(dm->mEditChId, 2);
    EXPECT_EQ(dm->getSceneDataByChAndModule(0, 7, 3), QByteArray::fromHex("000102030405060718"));
    // The events are only delivered once the event loop runs. The test expects one per push, and
    // the last one with isOpenEdit false.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    EXPECT_EQ(changes, 2);
    EXPECT_FALSE(openFlag);
}

TEST_F(PushedModule, WholeListsAndGroups)
{
    const QByteArray links = QByteArray::fromHex("0100020000000001");
    dm->updateSceneDataByModule(11, 0, 255, links);
    EXPECT_EQ(dm->getSceneDataByChAndModule(0, 11, 255), links);
    // 186 = 6 groups × 31 bytes, the entry size used for module 10 elsewhere in these tests.
    const QByteArray groups = seededBytes(186, 8);
    dm->updateSceneDataByModule(10, 0, 255, groups);
    EXPECT_EQ(dm->getSceneDataByChAndModule(0, 10, 255), groups);
    const QByteArray gains = seededBytes(144, 9);
    dm->updateSceneDataByModule(32, 0, 255, gains);
    // Checked through moduleContent because module 32 has to be put together from its entries.
    EXPECT_EQ(moduleContent(*dm, 32), gains);
}

TEST_F(PushedModule, GraphicEqualisers)
{
    const QByteArray all = seededBytes(506, 10);
    dm->updateSceneDataByModule(19, 0, 255, all);
    EXPECT_EQ(dm->mGeqModel.getAllData(), all);

    dm->mGeqModel.mMainLink = 1;
    QByteArray mainL = seededBytes(63, 12);
    // The first byte of the equaliser is set to 1.
    mainL[0] = 1;
    dm->updateSceneDataByModule(19, 24, 6, mainL);
    EXPECT_EQ(dm->mGeqModel.mGeqList[6].getAllData(), mainL);
    // MAIN R follows MAIN L through the link synchronisation.
    EXPECT_EQ(dm->mGeqModel.mGeqList[7].getAllData(), mainL);

    // Offset 9 is byte 505 of the 506-byte module.
    dm->updateSceneDataByModule(19, 24, 9, QByteArray(1, char(0x42)));
    EXPECT_EQ(dm->mGeqModel.mSpare505, 0x42);
    dm->updateSceneDataByModule(19, 24, 8, QByteArray(1, '\0'));
    EXPECT_EQ(dm->mGeqModel.mMainLink, 0);
}

TEST_F(PushedModule, FeedbackSuppressorsSetTheirNotchSpeeds)
{
    // Two three-byte entries. Suppressor 0 gets 01 02 00 and suppressor 1 gets 00 01 01; the
    // second byte of each is its speed. Setting a speed writes it into all 24 notches of that
    // suppressor's list.
    dm->updateSceneDataByModule(33, 0, 255, QByteArray::fromHex("010200000101"));
    EXPECT_EQ(dm->mFbaList[0].mSpeed, 2);
    EXPECT_EQ(dm->mFbaList[1].mSpeed, 1);
    for (const auto &n : dm->mFbaNotchList[0])
        EXPECT_EQ(n.mFbaSpeed, 2);
    for (const auto &n : dm->mFbaNotchList[1])
        EXPECT_EQ(n.mFbaSpeed, 1);
    // The echo of a clear request: the request is not kept.
    EXPECT_EQ(dm->mFbaList[1].mClear, 0);
    // An entry push touches only the suppressor it addresses; list 0 keeps speed 2.
    dm->updateSceneDataByModule(33, 0, 1, QByteArray::fromHex("010000"));
    EXPECT_EQ(dm->mFbaNotchList[1].front().mFbaSpeed, 0);
    EXPECT_EQ(dm->mFbaNotchList[0].front().mFbaSpeed, 2);
}

TEST_F(PushedModule, ChannelModulesSynchroniseTheAddressedChannelOnly)
{
    dm->mLinkList[1] = 1; // CH3/CH4
    dm->mLinkList[0] = 1; // CH1/CH2
    const QByteArray comp = seededBytes(13, 20);
    // Offset 3 is CH4, which is linked with CH3 (index 2), so the compressor is copied onto index
    // 2 as well.
    dm->updateSceneDataByModule(13, 0, 3, comp);
    EXPECT_EQ(dm->mCompressorList[2].getAllData(), comp);

    // A mute-group push with offset 2 addresses group 2, not channel 2: CH3's settings must
    // not be copied onto CH4.
    dm->mFaderList[2] = 50;
    dm->updateSceneDataByModule(10, 0, 2, seededBytes(31, 1));
    EXPECT_EQ(dm->mFaderList[3], 0);
    // Module 12 addresses a DCA group by offset as well.
    dm->updateSceneDataByModule(12, 2, 2, seededBytes(32, 1));
    EXPECT_EQ(dm->mFaderList[3], 0);
    // The analogue gain is addressed by physical input: never synchronised.
    dm->updateSceneDataByModule(22, 0, 2, QByteArray(1, char(9)));
    EXPECT_EQ(dm->mFaderList[3], 0);
    // A fader push addresses its channel by source index.
    dm->updateSceneDataByModule(2, 0, 0, QByteArray(1, char(70)));
    EXPECT_EQ(dm->mFaderList[1], 70);
    EXPECT_EQ(dm->mFaderList[3], 0);
    // A module that does not exist changes nothing at all.
    const QByteArray before = dm->getCurrentSceneData();
    // Module 26 has no place, so even a non-empty payload leaves the built state as it was.
    dm->updateSceneDataByModule(26, 2, 2, QByteArray(5, '\x01'));
    EXPECT_EQ(dm->getCurrentSceneData(), before);
}

TEST_F(PushedModule, BadPayloadsAndOffsetsAreParseErrors)
{
    struct Row { int module; int ch; int offset; int size; };
    // Each row has an offset or channel past the last entry, or a size that differs from the
    // module's entry or whole form. For example: compressor offset 40 > 33; a layer page of 8
    // bytes instead of 9; geq whole of 505 instead of 506; preset table of 155 instead of 156;
    // colours of 38 instead of 39.
    const Row rows[] = {
        {13, 0, 40, 13},  {13, 0, 3, 5},   {13, 0, 255, 100}, {7, 0, 6, 9},    {7, 0, 0, 8},
        {8, 0, 22, 1},    {9, 0, 18, 1},   {11, 0, 8, 1},     {14, 0, 16, 1},  {15, 0, 28, 1},
        {22, 0, 16, 1},   {23, 0, 22, 1},  {16, 0, 34, 102},  {16, 0, 0, 101}, {19, 0, 10, 63},
        {19, 0, 0, 62},   {19, 0, 255, 505}, {21, 0, 34, 16}, {24, 0, 2, 100}, {24, 0, 0, 60},
        {25, 0, 0, 36},   {32, 0, 16, 9},  {33, 0, 2, 3},     {34, 0, 4, 39},  {34, 0, 255, 155},
        {4, 39, 0, 36},   {10, 0, 6, 31},  {12, 0, 4, 32},    {5, 0, 255, 38}, {17, 0, 34, 6},
        {18, 0, 22, 11},  {20, 0, 34, 41},
    };
    for (const auto &r : rows)
        EXPECT_THROW(dm->updateSceneDataByModule(r.module, r.ch, r.offset, QByteArray(r.size, '\x01')),
                     ParseErrorVelkor)
            << "module " << r.module << " offset " << r.offset << " size " << r.size;
}

} // namespace
