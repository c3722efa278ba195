// The mixer state against the mixer emulator over loopback, for both variants: the whole state
// read at connect, pushes of every mixer-state module, echoes of the application's own writes,
// whole-state pushes and the other blocks' pushes.
#include "LinkHarness.h"
#include "MixerEmulator.h"
#include "StateTestPeer.h"

#include "constansVelkore/TextLookupVelkor.h"
#include "modelsVelkor/even/ChChangeEven.h"
#include "modelsVelkor/even/SceneDataEvent.h"
#include "modelsVelkor/even/TcpStateEvent.h"
#include "utilsVelkor/EventBusUtilsVelkor.h"
#include "velkorManger/DataMangerVelkor.h"
#include "velkorManger/SceneLayoutVelkor.h"

#include <gtest/gtest.h>

#include <typeinfo>

namespace {

DataMangerVelkor &dm() { return velkorDataManger(); }

// A random state as a console would hold it: no mono pair linked, and every send row with its
// MAIN L send equal to MAIN R (and columns 17, 19, 21 equal to 18, 20, 22), as the editors keep
// them, and no feedback suppressor clear pending (a request, never state); the model's link
// synchronisation then leaves what the mixer sent unchanged.
QByteArray consoleState(int size, unsigned seed)
{
    QByteArray state = asHeld(randomBytes(size, seed), size >= 9225);
    const auto at = [](int module) { return SceneLayoutVelkor::COMMON_LAYOUT[std::size_t(module)].offset; };
    state.replace(at(11), 8, QByteArray(8, '\0'));
    for (int row = 0; row < 34; ++row)
        for (const auto &[to, from] : {std::pair{17, 18}, {19, 20}, {21, 22}, {24, 25}})
            state.replace(at(16) + 102 * row + 3 * to, 3, state.mid(at(16) + 102 * row + 3 * from, 3));
    return state;
}

// Every event fired, by class, with the operation code of scene and library events.
class EventLog : public QObject
{
public:
    EventLog()
    {
        eventBusVelkor().onEventBus(this, [this](const BusEvent &e) {
            names.append(QByteArray(typeid(e).name()));
            if (const auto *scene = dynamic_cast<const InfoSceneModel *>(&e))
                operations.append(scene->mOperation);
            if (const auto *lib = dynamic_cast<const BaseLibModel *>(&e))
                operations.append(lib->mOperation);
            if (const auto *tcp = dynamic_cast<const TcpStateEvent *>(&e))
                tcpTexts.append(tcp->msg);
        });
    }
    template <class E>
    int count() const
    {
        return int(names.count(QByteArray(typeid(E).name())));
    }
    void clear()
    {
        names.clear();
        operations.clear();
        tcpTexts.clear();
    }
    QList<QByteArray> names;
    QList<int> operations;
    QStringList tcpTexts;
};

class StateWithEmulator : public ::testing::TestWithParam<int>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mixer.listen());
        // Every byte the layout carries set to something, preset table included.
        mixer.wholeState = consoleState(size() + SceneLayoutVelkor::LIB_INDEX_SIZE, unsigned(GetParam()));
    }
    void TearDown() override
    {
        // Leave the process-wide state as a fresh start has it for whoever runs next.
        auto fresh = DataMangerVelkorTestPeer::fresh();
        fresh->mDeviceId = GetParam();
        dm().mDeviceId = GetParam();
        dm().refreshSceneEachData(fresh->getCurrentSceneData());
        dm().mDeviceId = DataMangerVelkor::kConferenceModel;
        dm().mLibIndexList = fresh->mLibIndexList;
        dm().mEditChId = -1;
    }
    int size() const { return MixerEmulator::wholeStateSize(GetParam()); }
    bool meet() const { return GetParam() == MixerEmulator::kConference; }
    QByteArray mixerState() const { return mixer.wholeState.left(size()); }

    void connect()
    {
        ASSERT_TRUE(h.connectAndWait(mixer));
        LinkHarness::drain();
        events.clear();
    }
    // Pushes a frame and waits until the model has handled it (the push fires an event).
    template <class E>
    void pushAndWait(int dataType, int module, int srcIndex, int offset, const QByteArray &payload)
    {
        const int before = events.count<E>();
        mixer.push(dataType, module, srcIndex, offset, payload);
        ASSERT_TRUE(LinkHarness::waitFor([&] { return events.count<E>() > before; }))
            << "data type " << dataType << " module " << module << " offset " << offset;
    }
    // Waits until the emulator has answered every request the link sent.
    void waitForAnswers()
    {
        ASSERT_TRUE(LinkHarness::waitFor([this] {
            return !h.link().isHeadInFlight() && h.link().sendQueue().isEmpty();
        }));
        LinkHarness::drain();
    }

    LinkHarness h;
    MixerEmulator mixer{GetParam()};
    EventLog events;
};

INSTANTIATE_TEST_SUITE_P(BothModels, StateWithEmulator, ::testing::Values(22, 23),
                         [](const auto &info) { return info.param == 22 ? "Performance" : "Conference"; });

TEST_P(StateWithEmulator, ConnectLoadsTheMixersWholeState)
{
    connect();
    EXPECT_EQ(dm().mDeviceId, GetParam());
    EXPECT_EQ(dm().getCurrentSceneData(), mixerState());
    for (int list = 0; list < 4; ++list)
        for (int ch = 0; ch < 39; ++ch)
            ASSERT_EQ(dm().mLibIndexList[list][ch], quint8(mixer.wholeState.at(size() + 39 * list + ch)));
    // The other start-up reads landed as well.
    EXPECT_EQ(dm().mSystemModel.getAllData(meet()), mixer.systemBlock);
    EXPECT_EQ(dm().mMusicPlayerModel.getSystemDataByModule(255), mixer.musicBlock);
    EXPECT_EQ(dm().mSignalGeneratorModel.getAllData(), mixer.signalBlock);
    EXPECT_EQ(dm().mSceneModel.getAllData(), mixer.sceneList);
    ASSERT_EQ(dm().mEqLibList.size(), 2);
    EXPECT_EQ(dm().mEqLibList[0].getNameStr(), QStringLiteral("Vocal EQ"));
    ASSERT_EQ(dm().mEffectLibList.size(), 2);
}

// One push per row: a single entry or a whole module, and what the model must hold afterwards.
struct ModulePush
{
    int module;
    int srcIndex;
    int offset;
    int size;    // payload bytes
    // The model's bytes the push must have set (built back through the module builder).
    int buildCh;
    int buildOffset;
};

TEST_P(StateWithEmulator, EveryModulePushLandsAndFiresSceneDataEvent)
{
    connect();
    const int fx = meet() ? 60 : 100;
    // Channels without a link partner (AUX, MTRX, FX) where a push synchronises its channel, so
    // the model holds exactly what was pushed.
    const ModulePush rows[] = {
        {0, 30, 0, 1, 30, 0},       {1, 31, 0, 1, 31, 0},       {1, 32, 255, 1, 32, 0},
        {2, 33, 0, 1, 33, 0},       {2, 35, 255, 1, 35, 0},     {3, 26, 0, 1, 26, 0},
        {4, 27, 0, 36, 27, 0},      {5, 0, 255, 39, 0, 255},    {6, 0, 255, 39, 0, 255},
        {7, 0, 4, 9, 0, 4},         {7, 0, 255, 54, 0, 255},    {8, 0, 21, 1, 0, 21},
        {8, 0, 255, 22, 0, 255},    {9, 0, 17, 1, 0, 17},       {9, 0, 255, 18, 0, 255},
        {10, 0, 5, 31, 0, 5},       {10, 0, 255, 186, 0, 255},  {11, 0, 7, 1, 0, 7},
        {11, 0, 255, 8, 0, 255},    {12, 0, 3, 32, 0, 3},       {12, 0, 255, 128, 0, 255},
        {13, 0, 33, 13, 0, 33},     {13, 0, 255, 442, 0, 255},  {14, 0, 15, 1, 0, 15},
        {14, 0, 255, 16, 0, 255},   {15, 0, 27, 1, 0, 27},      {15, 0, 255, 28, 0, 255},
        {17, 0, 30, 6, 0, 30},      {17, 0, 255, 204, 0, 255},  {18, 0, 21, 11, 0, 21},
        {18, 0, 255, 242, 0, 255},  {19, 0, 2, 63, 0, 2},       {19, 0, 8, 1, 0, 8},
        {19, 0, 9, 1, 0, 9},        {20, 0, 29, 41, 0, 29},     {20, 0, 255, 1394, 0, 255},
        {21, 0, 28, 16, 0, 28},     {21, 0, 255, 544, 0, 255},  {22, 0, 15, 1, 0, 15},
        {22, 0, 255, 16, 0, 255},   {23, 0, 20, 1, 0, 20},      {23, 0, 255, 22, 0, 255},
        {24, 0, 1, fx, 0, 1},       {24, 0, 255, 2 * fx, 0, 255}, {25, 0, 0, 37, 0, 0},
        {32, 0, 15, 9, 0, 15},      {33, 0, 1, 3, 0, 1},        {34, 0, 3, 39, 0, 0},
    };
    unsigned seed = 100;
    for (const auto &r : rows) {
        SCOPED_TRACE(testing::Message() << "module " << r.module << " offset " << r.offset);
        const QByteArray payload = r.module == 4 ? QByteArray("Bass DI").leftJustified(36, '\0')
                                                 : randomBytes(r.size, ++seed);
        const int changes = events.count<ChChangeEven>();
        pushAndWait<SceneDataEvent>(4, r.module, r.srcIndex, r.offset, payload);
        if (r.module == 34) {
            for (int ch = 0; ch < 39; ++ch)
                EXPECT_EQ(dm().mLibIndexList[3][ch], quint8(payload.at(ch)));
            continue;
        }
        QByteArray kept = payload;
        if (r.module == 33)
            kept[2] = '\0'; // a clear request is sent once, never kept
        EXPECT_EQ(dm().getSceneDataByChAndModule(r.buildCh, r.module, r.buildOffset), kept);
        if (r.module == 7) {
            LinkHarness::drain();
            EXPECT_EQ(events.count<ChChangeEven>(), changes + 1);
        }
    }
    // Rows of the send matrix, whole and single, with MAIN L equal to MAIN R as a synchronised
    // row keeps them.
    QByteArray row = randomBytes(102, 7);
    for (const auto &[to, from] : {std::pair{17, 18}, {19, 20}, {21, 22}, {24, 25}})
        row.replace(3 * to, 3, row.mid(3 * from, 3));
    pushAndWait<SceneDataEvent>(4, 16, 0, 30, row);
    EXPECT_EQ(dm().getSceneDataByChAndModule(0, 16, 30), row);
    const QByteArray matrix = randomBytes(3468, 8);
    pushAndWait<SceneDataEvent>(4, 16, 0, 255, matrix);
    EXPECT_EQ(dm().getSceneDataByChAndModule(0, 16, 255), matrix);
    // The graphic equalisers and the conference blocks as wholes.
    const QByteArray geq = randomBytes(506, 9);
    pushAndWait<SceneDataEvent>(4, 19, 0, 255, geq);
    EXPECT_EQ(dm().mGeqModel.getAllData(), geq);
    const QByteArray gains = randomBytes(144, 10);
    pushAndWait<SceneDataEvent>(4, 32, 0, 255, gains);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(dm().getSceneDataByChAndModule(0, 32, i), gains.mid(9 * i, 9));
    const QByteArray fba = QByteArray::fromHex("010200000101");
    pushAndWait<SceneDataEvent>(4, 33, 0, 255, fba);
    EXPECT_EQ(dm().mFbaNotchList[0][5].mFbaSpeed, 2);
    EXPECT_EQ(dm().mFbaNotchList[1][5].mFbaSpeed, 1);
    EXPECT_EQ(h.link().linkState(), SocketVelkorManger::LinkState::Linked);
}

TEST_P(StateWithEmulator, PushedChannelSettingsFollowToTheLinkedPartner)
{
    connect();
    dm().mLinkList[2] = 1; // CH5/CH6
    pushAndWait<SceneDataEvent>(4, 2, 4, 0, QByteArray(1, char(33)));
    EXPECT_EQ(dm().mFaderList[4], 33);
    EXPECT_EQ(dm().mFaderList[5], 33);
    const QByteArray comp = randomBytes(13, 1);
    pushAndWait<SceneDataEvent>(4, 13, 0, 5, comp);
    EXPECT_EQ(dm().mCompressorList[4].getAllData(), comp);
    // A DCA group push with offset 2 does not touch the channels of pair 1 (CH3/CH4).
    dm().mLinkList[1] = 1;
    const int fader3 = dm().mFaderList[3];
    dm().mFaderList[2] = (fader3 + 1) & 0xFF;
    pushAndWait<SceneDataEvent>(4, 12, 2, 2, randomBytes(32, 2));
    EXPECT_EQ(dm().mFaderList[3], fader3);
}

TEST_P(StateWithEmulator, EchoesOfOwnWritesAreApplied)
{
    connect();
    // Writes of several kinds; the emulator applies each to its own image and echoes it.
    dm().setChGainValue(3, 70, true);
    dm().mMuteModel.setValueByChId(6, 0, true);
    dm().setLabelName(28, QStringLiteral("Wedge"), true);
    dm().mCompressorList[30].mRatio = 9;
    dm().mMessagePack.sendSceneData(0, 13, 30);
    dm().mEqList[31].mOn = 1;
    dm().mMessagePack.sendSceneData(0, 20, 31);
    dm().setBaseChIdByPageIndex(5, 0, 12, 0);
    dm().mInputPatchList[7] = 255;
    dm().mMessagePack.sendSceneData(0, 8, 7);
    waitForAnswers();
    EXPECT_EQ(dm().getCurrentSceneData(), mixerState());
    EXPECT_GE(events.count<SceneDataEvent>(), 7);

    // An echo carries the mixer's value: a model changed meanwhile takes it back.
    mixer.setHoldAnswers(true);
    const int answered = mixer.answersSent();
    dm().setChGainValue(26, 55, true);
    ASSERT_TRUE(LinkHarness::waitFor([&] { return mixer.answersSent() > answered; }));
    dm().mFaderList[26] = 12;
    mixer.setHoldAnswers(false);
    mixer.releaseHeldAnswers();
    waitForAnswers();
    EXPECT_EQ(dm().mFaderList[26], 55);
}

TEST_P(StateWithEmulator, WholeStatePushes)
{
    connect();
    // Module 255 of data type 4: the model takes the state, and every screen hears of it.
    const QByteArray state = consoleState(size(), 77);
    mixer.push(4, 255, 0, 0, state);
    ASSERT_TRUE(LinkHarness::waitFor([&] { return dm().getCurrentSceneData() == state; }));
    LinkHarness::drain();
    EXPECT_EQ(events.count<SceneDataEvent>(), 1);
    // Only the conference model's state carries the suppressors.
    if (GetParam() == 23) {
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(dm().mFbaNotchList[i][0].mFbaSpeed, dm().mFbaList[i].mSpeed);
    }

    // Data type 9: the same, announced as a connection with an empty text.
    const QByteArray pushed = consoleState(size() + 156, 78);
    pushAndWait<TcpStateEvent>(9, 255, 0, 0, pushed);
    EXPECT_EQ(events.count<SceneDataEvent>(), 2);
    EXPECT_EQ(dm().getCurrentSceneData(), pushed.left(size()));
    EXPECT_EQ(dm().mLibIndexList[2][10], quint8(pushed.at(size() + 2 * 39 + 10)));
    EXPECT_EQ(events.tcpTexts.last(), QString());
}

TEST_P(StateWithEmulator, SystemPlayersScenesAndLibrariesPushes)
{
    connect();
    pushAndWait<SystemModelVelkor>(5, 30, 0, 0, QByteArray(1, char(2)));
    EXPECT_EQ(dm().mSystemModel.getValue(30), 2);
    // A whole system block fires nothing.
    QByteArray block = mixer.systemBlock;
    block[27] = 33;
    mixer.push(5, 0, 0, 255, block);
    ASSERT_TRUE(LinkHarness::waitFor([] { return dm().mSystemModel.getValue(27) == 33; }));

    pushAndWait<MusicPlayerModelVelkor>(1, 5, 0, 0, QByteArray(1, char(42)));
    EXPECT_EQ(dm().mMusicPlayerModel.getValue(5), 42);
    pushAndWait<BlePlayerModelVelkor>(2, 3, 0, 0, QByteArray(1, char(1)));
    EXPECT_EQ(dm().mBlePlayerModel.getValue(3), 1);
    pushAndWait<SignalGeneratorModelVelkor>(3, 2, 0, 0, QByteArray(1, char(12)));
    EXPECT_EQ(dm().mSignalGeneratorModel.getValue(2), 12);

    QByteArray scenes = mixer.sceneList + QByteArray(56, '\0');
    scenes[37 + 2 * 56] = 2;
    pushAndWait<InfoSceneModel>(6, 0, 0, 255, scenes);
    EXPECT_EQ(dm().mSceneModel.mSceneList.size(), 3);
    EXPECT_EQ(events.operations.last(), -1);
    pushAndWait<InfoSceneModel>(7, 4, 0, 0, QByteArray(1, '\0'));
    EXPECT_EQ(events.operations.last(), 4);

    const QByteArray entries = randomBytes(3 * 56, 5);
    pushAndWait<EqLibModel>(17, 5, 0, 0, entries);
    ASSERT_EQ(dm().mEqLibList.size(), 3);
    EXPECT_EQ(dm().mEqLibList[2].getAllData(), entries.mid(112));
    EXPECT_EQ(events.operations.last(), 5);
    pushAndWait<GeqLibModel>(20, 2, 0, 0, QByteArray(1, '\1'));
    EXPECT_EQ(events.operations.last(), 2);
}

TEST_P(StateWithEmulator, APushThatFitsNoEntryClosesTheLink)
{
    connect();
    const QByteArray before = dm().getCurrentSceneData();
    mixer.push(4, 13, 0, 40, randomBytes(13, 3)); // no compressor 40
    ASSERT_TRUE(LinkHarness::waitFor([this] { return !h.tcpStates.isEmpty() && !h.tcpStates.last().isConnect; }));
    EXPECT_EQ(h.tcpStates.last().msg, trVelkor(QStringLiteral("connectFailedStr")));
    EXPECT_EQ(dm().getCurrentSceneData(), before);
}

} // namespace
