// The graphic equaliser editor's rules: which equaliser a channel edits, gains and their
// frames, reset, the MAIN link, the L/R buttons and the snap of the band list.
#include "routes16/home/ch_edit/edit_geq/EditGeqLogic.h"

#include "routes16/home/ch_edit/edit_eq_oscilloscope/EqEditorTestSupport.h"

#include "modelsVelkor/even/ChChangeEven.h"
#include "modelsVelkor/even/LeftBarChangeEven.h"
#include "widgets/oscilloscopeVelkor/DefDataVelkor.h"

using namespace eq_test;

namespace {

// Binds an EditGeqLogic to one channel at a time and records what it does: frames sent, calls it
// defers, list scrolls it asks for, LeftBarChangeEven events counted and the isOpenEdit flag of
// each ChChangeEven.
class GeqLogicTest : public EditorCaptureTest
{
protected:
    EditGeqLogic *logic = nullptr;
    int leftBarEvents = 0;
    QList<bool> chChanges;
    QObject context;
    // Each deferred call with its delay in ms. It is kept, not run, so a test can check the delay
    // and then run the call itself.
    std::vector<std::pair<int, std::function<void()>>> deferred;
    // The offset and duration in ms of each list scroll the logic requests.
    QList<std::pair<double, int>> scrolls;

    void SetUp() override
    {
        EditorCaptureTest::SetUp();
        eventBusVelkor().onEventBus<LeftBarChangeEven>(&context, [this](const LeftBarChangeEven &) { ++leftBarEvents; });
        eventBusVelkor().onEventBus<ChChangeEven>(&context, [this](const ChChangeEven &e) { chChanges.append(e.isOpenEdit); });
    }
    // Replaces the logic's defer and scroll hooks with the recorders, then drains frames and
    // left-bar counts from binding, so a test sees only what its own calls cause.
    void open(int ch)
    {
        logic = bind<EditGeqLogic>(ch);
        logic->setDefer([this](int ms, std::function<void()> call) { deferred.emplace_back(ms, std::move(call)); });
        logic->mListScrollTo = [this](double offset, int ms) { scrolls.append({offset, ms}); };
        sent();
        leftBarEvents = 0;
    }
    static GeqModelSingle &geq(int k) { return velkorDataManger().mGeqModel.mGeqList[std::size_t(k)]; }
    // The frame expected when block k goes out whole: module 19, channel 0, with k as the offset.
    static QByteArray geqFrame(int k) { return sceneFrame(19, 0, k, geq(k).getAllData()); }
    // Pixel width of one band column. Band counts times this give scroll offsets.
    static double w() { return EditGeqLogic::bandColumnWidth(); }
};

TEST_F(GeqLogicTest, EachChannelEditsItsOwnEqualiser)
{
    // Aux channels 26, 28 and 31 edit equalisers 0, 2 and 5. MAIN L and R, channels 24 and 25,
    // edit 6 and 7.
    const std::pair<int, int> rows[] = {{26, 0}, {28, 2}, {31, 5}, {24, 6}, {25, 7}};
    for (const auto &[ch, k] : rows) {
        open(ch);
        EXPECT_EQ(logic->geqIndex(), k) << ch;
        EXPECT_EQ(logic->getGeqFilter(), DefDataVelkor::instance().geqFilter(k)) << ch;
        // One gain change sends exactly one frame carrying the whole block.
        logic->setGeqGanPro(0, 1.0);
        EXPECT_EQ(sent(), QList<QByteArray>{geqFrame(k)}) << ch;
    }
    // CH1, MTRX and FX: nothing to edit, nothing sent.
    for (int ch : {0, 32, 22}) {
        open(ch);
        EXPECT_FALSE(logic->mFunctionEnable);
        EXPECT_EQ(logic->geqIndex(), -1);
        logic->setGeqGanPro(0, 1.0);
        logic->clickGeqeSwitch();
        logic->resetGeq();
        EXPECT_TRUE(sent().isEmpty()) << ch;
    }
}

TEST_F(GeqLogicTest, GainTable)
{
    open(28);
    // Position, stored raw gain, text. The position is scaled by 300 and truncated: 0.4999 gives
    // 149.97, stored as 149, which reads (149 − 150) / 10 = −0.1. 1.4 is held at 300.
    const std::tuple<double, int, const char *> rows[] = {
        {1.0, 300, "15.0"}, {0.0, 0, "-15.0"}, {0.5, 150, "0.0"}, {0.4999, 149, "-0.1"}, {1.4, 300, "15.0"}};
    for (const auto &[p, gain, text] : rows) {
        logic->setGeqGanPro(30, p);
        EXPECT_EQ(geq(2).mGainList[30], gain) << p;
        EXPECT_EQ(logic->getGeqGainStr(30), QString::fromLatin1(text)) << p;
        EXPECT_DOUBLE_EQ(logic->getGeqGain(30), gain / 300.0) << p;
        // The graph's filter follows at once.
        EXPECT_EQ(DefDataVelkor::instance().geqFilter(2)->mParamList[30].mRawGain, gain) << p;
        const QList<QByteArray> frames = sent();
        EXPECT_EQ(frames, QList<QByteArray>{geqFrame(2)}) << p;
        // Band 31's gain at bytes 1 + 2 x 30, low byte first, of the 63; offset 2 for AUX3.
        ASSERT_EQ(frames.value(0).size(), 16 + 63);
        EXPECT_EQ(quint8(frames[0].at(11)), 2);
        EXPECT_EQ(quint8(frames[0].at(14 + 61)) | (quint8(frames[0].at(14 + 62)) << 8), gain) << p;
    }
    spinEventLoop();
    // One left-bar event per gain change, five in all, counted only after the event loop has run.
    EXPECT_EQ(leftBarEvents, 5);
    // Pressed and released in place keeps the gain.
    for (int g = 0; g <= 300; ++g) {
        geq(2).mGainList[7] = g;
        logic->setGeqGanPro(7, logic->getGeqGain(7));
        ASSERT_EQ(geq(2).mGainList[7], g);
    }
}

TEST_F(GeqLogicTest, SwitchAndResetKeepWhatTheyShould)
{
    open(29);
    // Gains other than 0 dB, so the switch frame shows it carries the gains too.
    geq(3).mGainList.fill(220);
    logic->clickGeqeSwitch();
    EXPECT_TRUE(logic->getGeqSwitchState());
    const QList<QByteArray> on = sent();
    EXPECT_EQ(on, QList<QByteArray>{geqFrame(3)});
    EXPECT_EQ(quint8(on.value(0).at(14)), 1) << "the switch at byte 0";
    EXPECT_EQ(quint8(on.value(0).at(14 + 1)), 220) << "band 1's gain, low byte";
    logic->clickGeqeSwitch();
    EXPECT_FALSE(logic->getGeqSwitchState());
    EXPECT_EQ(sent(), QList<QByteArray>{geqFrame(3)});
    logic->resetGeq();
    EXPECT_FALSE(logic->getGeqSwitchState());
    for (int g : geq(3).mGainList)
        EXPECT_EQ(g, 150);
    QByteArray flat(1, '\0'); // off, then 31 gains of 150 (0 dB)
    for (int b = 0; b < 31; ++b)
        flat += bytes({150, 0});
    EXPECT_EQ(sent(), QList<QByteArray>{sceneFrame(19, 0, 3, flat)});
    spinEventLoop();
    // Unlike a gain change, the switch and reset raise no left-bar event.
    EXPECT_EQ(leftBarEvents, 0);
}

TEST_F(GeqLogicTest, MainLinkAndTheOtherSide)
{
    // Unlinked: the switch follows to the other side, the gains do not; one block is sent.
    open(24);
    // Both sides on, so turning L off shows whether R's switch follows.
    geq(7).mOn = 1;
    geq(6).mOn = 1;
    logic->setGeqGanPro(4, 0.0);
    EXPECT_EQ(sent(), QList<QByteArray>{geqFrame(6)});
    logic->clickGeqeSwitch();
    EXPECT_EQ(geq(7).mOn, 0);
    EXPECT_EQ(geq(7).mGainList[4], 150);
    EXPECT_EQ(sent(), QList<QByteArray>{geqFrame(6)});
    // These report which side's button is selected. On channel 24 only L is.
    EXPECT_TRUE(logic->getMainGeqLState());
    EXPECT_FALSE(logic->getMainGeqRState());

    // Linking while on MAIN R: the link byte goes with channel 25, offset 8; R is copied to L.
    open(25);
    geq(7).mGainList.fill(90);
    geq(7).mOn = 1;
    logic->toggleGeqLink();
    EXPECT_TRUE(logic->getGeqLinkState());
    EXPECT_EQ(sent(), QList<QByteArray>{sceneFrame(19, 25, 8, bytes({1}))});
    EXPECT_EQ(geq(6).getAllData(), geq(7).getAllData());
    EXPECT_TRUE(logic->getMainGeqLState());
    EXPECT_TRUE(logic->getMainGeqRState());
    logic->toggleGeqLink();
    EXPECT_EQ(sent(), QList<QByteArray>{sceneFrame(19, 25, 8, bytes({0}))});

    // Not on an aux bus.
    open(26);
    logic->toggleGeqLink();
    EXPECT_TRUE(sent().isEmpty());
}

TEST_F(GeqLogicTest, LeftAndRightRewriteTheLayerSlotAndSwitchChannel)
{
    // Layer page 5 is empty except slot 3, which holds MAIN L. L/R must rewrite exactly that slot.
    auto &d = velkorDataManger();
    d.mEditPageIndex = 5;
    d.mLayerList[5].fill(255);
    d.mEditPosition = 3;
    d.mLayerList[5][3] = 24;
    open(24);
    d.mEditChId = 24;
    // On MAIN L, left keeps the channel yet still sends one frame, each of the two times.
    for (int tap = 0; tap < 2; ++tap) {
        logic->clickLeft();
        const auto frames = sent();
        ASSERT_EQ(frames.size(), 1) << tap;
        EXPECT_EQ(frames[0].at(6), char(7));
        EXPECT_EQ(d.mEditChId, 24);
    }
    logic->clickRight();
    EXPECT_EQ(d.mLayerList[5][3], 25);
    EXPECT_EQ(d.mEditChId, 25);
    EXPECT_EQ(sent().size(), 1);
    spinEventLoop();
    // One true for each of the three clicks, the two that kept the channel included.
    EXPECT_EQ(chChanges, (QList<bool>{true, true, true}));
}

TEST_F(GeqLogicTest, ScrollUpdatesMoveTheWindowAndTheEndSnapsAfterAMoment)
{
    open(26);
    // While scrolling the window follows, held to 0..23.
    logic->listViewNotification({EditGeqLogic::ScrollNotification::Update, 26.4 * w()});
    EXPECT_EQ(logic->mSelIndex, 23);
    logic->listViewNotification({EditGeqLogic::ScrollNotification::Update, 2.5 * w()});
    EXPECT_EQ(logic->mSelIndex, 2);

    // Drop offset in bands, and the start it settles on. 25.6 is held to 23, and 4.9 truncates to
    // 4.
    const std::pair<double, int> ends[] = {{25.6, 23}, {4.9, 4}, {0.0, 0}};
    for (const auto &[bands, start] : ends) {
        deferred.clear();
        scrolls.clear();
        logic->listViewNotification({EditGeqLogic::ScrollNotification::End, bands * w()});
        EXPECT_EQ(logic->mSelIndex, start) << bands;
        ASSERT_EQ(deferred.size(), 1u);
        EXPECT_EQ(deferred[0].first, 50);
        EXPECT_TRUE(scrolls.isEmpty());
        // The snap happens only when the 50 ms call runs. It glides the list to the settled start
        // over 300 ms.
        deferred[0].second();
        ASSERT_EQ(scrolls.size(), 1) << bands;
        EXPECT_DOUBLE_EQ(scrolls[0].first, start * w()) << bands;
        EXPECT_EQ(scrolls[0].second, 300);
    }
}

TEST_F(GeqLogicTest, TheGraphsWindowJumpsTheList)
{
    open(26);
    // Moving the graph's window jumps the list at once (duration 0) and marks a drag in progress.
    // Releasing at 40 holds the start to 23 and ends the drag.
    logic->changeSelIndex(9, true);
    EXPECT_EQ(logic->mSelIndex, 9);
    EXPECT_TRUE(logic->mIsSelDragging);
    ASSERT_EQ(scrolls.size(), 1);
    EXPECT_DOUBLE_EQ(scrolls[0].first, 9 * w());
    EXPECT_EQ(scrolls[0].second, 0);
    logic->changeSelIndex(40, false);
    EXPECT_EQ(logic->mSelIndex, 23);
    EXPECT_FALSE(logic->mIsSelDragging);
}

TEST_F(GeqLogicTest, PresetNameByPosition)
{
    open(30);
    // Row 3 of the library-index table holds each channel's position in the equaliser library.
    auto &row = velkorDataManger().mLibIndexList[3];
    const int size = int(velkorDataManger().mGeqLibList.size());
    ASSERT_GE(size, 1);
    // 255 and a position one past the library's end both give an empty name. Only a position
    // inside the library names an entry.
    row[30] = 255;
    EXPECT_EQ(logic->getCurrentLibName(), QString());
    row[30] = size;
    EXPECT_EQ(logic->getCurrentLibName(), QString());
    row[30] = 0;
    EXPECT_EQ(logic->getCurrentLibName(), velkorDataManger().mGeqLibList.at(0).getNameStr());
}

} // namespace
