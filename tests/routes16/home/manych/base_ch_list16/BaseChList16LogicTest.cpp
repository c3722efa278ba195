/*
 * Tests the strip controllers of the six channel-list pages without a socket. Each test takes a
 * controller from the registry with a test clock, then changes the shared mixer state or calls a
 * controller action. It checks the model, the frames queued on the link and the redraw ids the
 * controller reported. The frames expected use fader module 2, solo module 1, mute module 0 and
 * pan module 3, built by stateFrame(module, channel, offset, payload). The base TearDown clears
 * the registry, so every test works on fresh controllers.
 */
#include "routes16/home/manych/base_ch_list16/BaseChList16Logic.h"

#include "routes16/home/manych/StripTestSupport.h"

#include "modelsVelkor/LevelModelVelkor.h"
#include "modelsVelkor/even/ChChangeEven.h"
#include "modelsVelkor/even/SceneDataEvent.h"
#include "modelsVelkor/even/TcpStateEvent.h"
#include "routes16/home/manych/in_one/InOne16Logic.h"
#include "routes16/home/manych/in_two/InTwoLogic.h"
#include "routes16/home/manych/layer_one/LayerOne16Logic.h"
#include "routes16/home/manych/layer_two/LayerTwo16Logic.h"
#include "routes16/home/manych/other_one/OtherOne16Logic.h"
#include "routes16/home/manych/out_one/OutOne16Logic.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace strip_test;

namespace {

class StripLogicTest : public StripLinkTest
{
protected:
    // findOrPut returns the registered controller or creates one. The clock is installed before
    // the event loop spins, so anything the controller does when it becomes ready already reads
    // the test's time.
    template <class L>
    L *take()
    {
        L *logic = LogicRegistryVelkor::instance().findOrPut<L>();
        logic->setClock([this] { return now; });
        spinEventLoop();
        return logic;
    }
    static QByteArray stateFrame(int module, int ch, int offset, const QByteArray &payload)
    {
        return writeFrame(22, 4, module, ch, offset, payload);
    }
    static QByteArray oneByte(int v) { return QByteArray(1, char(v)); }

    // Microseconds, as the double-tap tests count them: 299'999 is just inside the 300 ms window.
    qint64 now = 1'000'000'000;
};

// These indexes are the same ones used for mLayerList, mItemSelList and mEditPageIndex, so the
// custom layer page is 5 throughout.
TEST_F(StripLogicTest, EachPageKnowsItsIndex)
{
    EXPECT_EQ(take<InOne16Logic>()->pageIndex(), 0);
    EXPECT_EQ(take<InTwoLogic>()->pageIndex(), 1);
    EXPECT_EQ(take<OtherOne16Logic>()->pageIndex(), 2);
    EXPECT_EQ(take<OutOne16Logic>()->pageIndex(), 3);
    EXPECT_EQ(take<LayerOne16Logic>()->pageIndex(), 4);
    EXPECT_EQ(take<LayerTwo16Logic>()->pageIndex(), 5);
}

// What a strip shows follows the kind of the slot's channel.
TEST_F(StripLogicTest, QueriesFollowTheChannelKind)
{
    auto &d = velkorDataManger();
    // One slot per kind on the custom page: CH3, STIN2 R, FX2, MAIN R, AUX4, MTRX1, MONITOR, DCA2, empty.
    d.mLayerList[5] = {2, 19, 23, 25, 29, 32, 34, 36, 255};
    auto *logic = take<LayerTwo16Logic>();
    struct Row
    {
        int slot;
        bool left, right, solo, pan;
        const char *title;
    };
    // left and right are the two meters, solo is whether the solo control is shown, pan whether
    // the pan row is shown. The title is the fixed channel title; the empty slot has its own
    // title.
    const Row rows[] = {
        {0, true, false, true, true, "CH3"},     {1, true, true, true, true, "STIN2 R"},
        {2, true, false, true, false, "FX2"},    {3, true, true, true, true, "MAIN R"},
        {4, true, false, true, true, "AUX4"},    {5, true, false, true, false, "MTRX1"},
        {6, true, true, false, false, "MONI"},   {7, false, false, false, false, "DCA2"},
        {8, false, false, false, false, "无"},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.slot);
        EXPECT_EQ(logic->getVisibilityItem(r.slot), r.slot != 8);
        EXPECT_EQ(logic->getLeftLevelVisibility(r.slot), r.left);
        EXPECT_EQ(logic->getRightVisibility(r.slot), r.right);
        EXPECT_EQ(logic->getMonitorVisibility(r.slot), r.solo);
        EXPECT_EQ(logic->getSoundVisible(r.slot), r.pan);
        EXPECT_EQ(logic->getChFixedTitle(r.slot), QString::fromUtf8(r.title));
    }
    // An empty slot answers safely.
    EXPECT_EQ(logic->getGainStr(8), QString());
    EXPECT_EQ(logic->getGainValue(8), 0.0);
    EXPECT_EQ(logic->getCustomizeChName(8), QString());
    EXPECT_FALSE(logic->getMuteSate(8));
    EXPECT_FALSE(logic->getMonitorState(8));
    EXPECT_EQ(logic->getIconPath(8), DataConstantVelkor::CH_ICON_LIST().value(0));
    EXPECT_EQ(logic->getChBottomColor(8), QColor::fromRgba(DataConstantVelkor::mChColorList[0]));
}

TEST_F(StripLogicTest, MetersReadThePairsAndTheMonitorSlots)
{
    auto &d = velkorDataManger();
    // Slot 0 holds the right side of a stereo pair, slot 3 the right main and slot 6 channel 35.
    // Channel 5 in slot 5 is mono.
    d.mLayerList[5] = {17, 20, 24, 25, 34, 5, 35, 255, 255};
    // Each level slot gets its own level byte so a wrong slot shows.
    for (int i = 0; i < 39; ++i)
        d.mLevelModel.mChLevelList[size_t(i)] = -80 + 2 * i;
    auto *logic = take<LayerTwo16Logic>();
    auto level = [&](int slot) { return d.getChLevelByChId(slot); };
    struct Row
    {
        int slot, left, right;
    };
    // Either side of a pair reads both partners: 17 gives 16/17 and 25 gives 24/25. A mono channel
    // such as 5 shows the same level on both meters.
    for (const Row &r : {Row{0, 16, 17}, Row{1, 20, 21}, Row{2, 24, 25}, Row{3, 24, 25}, Row{4, 34, 35}, Row{5, 5, 5}}) {
        SCOPED_TRACE(r.slot);
        EXPECT_DOUBLE_EQ(logic->getLevelLeftProgress(r.slot), level(r.left));
        EXPECT_DOUBLE_EQ(logic->getLevelRightProgress(r.slot), level(r.right));
    }
    // Slot 7 is empty, so its meter reads zero.
    EXPECT_EQ(logic->getLevelLeftProgress(7), 0.0);
}

TEST_F(StripLogicTest, ValuesReadFromTheMixerState)
{
    auto &d = velkorDataManger();
    auto *logic = take<InOne16Logic>();
    // Steps are 0..90 and the text is the step minus 80: 90 → "10 dB", 0 → "-80 dB". Step 200
    // still puts the thumb at 1.0.
    d.mFaderList[3] = 90;
    d.mFaderList[4] = 0;
    d.mFaderList[5] = 200; // out of range from the mixer: the thumb stays on its travel
    EXPECT_EQ(logic->getGainStr(3), QStringLiteral("10 dB"));
    EXPECT_EQ(logic->getGainStr(4), QStringLiteral("-80 dB"));
    EXPECT_DOUBLE_EQ(logic->getGainValue(3), 1.0);
    EXPECT_DOUBLE_EQ(logic->getGainValue(5), 1.0);
    d.mBalanceModel.setValueByChId(2, 30);
    // The pan reads balance / 100: 30 → 0.3.
    EXPECT_DOUBLE_EQ(logic->getSoundValueByPosition(2), 0.3);
    d.setLabelName(1, QStringLiteral("  Vocal  "));
    // Labels are trimmed, and an unnamed channel stays empty.
    EXPECT_EQ(logic->getCustomizeChName(1), QStringLiteral("Vocal"));
    EXPECT_EQ(logic->getCustomizeChName(0), QString()); // no fallback to the fixed title
    d.mIconList[0] = 54;
    d.mColorList[0] = 3;
    EXPECT_EQ(logic->getIconPath(0), DataConstantVelkor::CH_ICON_LIST().value(54));
    EXPECT_EQ(logic->getChBottomColor(0), QColor::fromRgba(0xFFE03131));
    // Indexes outside the tables fall back to a neutral display.
    d.mIconList[0] = 55;
    d.mColorList[0] = 12;
    EXPECT_EQ(logic->getIconPath(0), QString());
    EXPECT_EQ(logic->getChBottomColor(0), QColor::fromRgba(0xFF838998));
    // Slot 8 of the input page is channel 24, which resetStrips colors 3, the same index as
    // channel 0 here.
    EXPECT_EQ(logic->getChBottomColor(8), QColor::fromRgba(0xFFE03131)); // MAIN L
}

// Fader positions become steps by truncation; each move sends the channel's fader frame.
TEST_F(StripLogicTest, FaderTruncatesAndSends)
{
    auto &d = velkorDataManger();
    auto *logic = take<InOne16Logic>();
    struct Row
    {
        double value;
        int step;
        const char *text;
    };
    // The step is value·90 truncated and clamped: 0.999 → 89.91 → 89 ("9 dB"), 0.5 → 45 ("-35
    // dB"), 1.7 → 90, -0.2 → 0. Each set sends exactly one fader frame carrying that step.
    for (const Row &r : {Row{1.0, 90, "10 dB"}, Row{0.999, 89, "9 dB"}, Row{0.5, 45, "-35 dB"}, Row{0.0, 0, "-80 dB"},
                         Row{1.7, 90, "10 dB"}, Row{-0.2, 0, "-80 dB"}}) {
        SCOPED_TRACE(r.value);
        logic->setGainValue(2, r.value);
        EXPECT_EQ(d.mFaderList[2], r.step);
        EXPECT_EQ(logic->getGainStr(2), QString::fromLatin1(r.text));
        EXPECT_EQ(sent(), (QList<QByteArray>{stateFrame(2, 2, 0, oneByte(r.step))}));
    }
    // A fader pressed and released without moving keeps its step, whatever the step.
    for (int step = 0; step <= 90; ++step) {
        d.mFaderList[6] = step;
        logic->setGainValue(6, logic->getGainValue(6));
        ASSERT_EQ(d.mFaderList[6], step);
    }
    // Empties the queue, so the NaN case below can be checked for sending nothing.
    sent();
    // A NaN position stores step 0 and queues no frame.
    logic->setGainValue(2, std::nan(""));
    EXPECT_EQ(d.mFaderList[2], 0);
    EXPECT_TRUE(sent().isEmpty());
}

TEST_F(StripLogicTest, FaderRedrawsAllAndKeepsALinkedPartnerInStep)
{
    auto &d = velkorDataManger();
    // Channel 0 is linked, and its partner channel 1 takes the same step, 45, in the model only.
    // One frame is sent and all nine strips are redrawn.
    d.mLinkList[0] = 1;
    auto *logic = take<InOne16Logic>();
    RedrawLog log(logic);
    logic->setGainValue(0, 0.5);
    EXPECT_EQ(d.mFaderList[1], 45);
    EXPECT_EQ(sent().size(), 1); // none for the partner
    EXPECT_EQ(log.take(), allItems());
}

// Slot 7 of this page is channel 34. Its fader step is also stored as system module 33, but only
// the channel's fader frame is sent.
TEST_F(StripLogicTest, MonitorFaderIsTheHeadphoneLevelWithoutASystemFrame)
{
    auto &d = velkorDataManger();
    auto *logic = take<OtherOne16Logic>();
    logic->setGainValue(7, 1.0);
    EXPECT_EQ(d.mFaderList[34], 90);
    EXPECT_EQ(d.mSystemModel.getSystemDataByModule(33), oneByte(90));
    EXPECT_EQ(sent(), (QList<QByteArray>{stateFrame(2, 34, 0, oneByte(90))}));
}

// Pan is value·100 truncated (0.5 → 50, 0.999 → 99), sent as module 3, and redraws only its own
// strip.
TEST_F(StripLogicTest, PanTruncatesSendsAndRedrawsItsStripOnly)
{
    auto &d = velkorDataManger();
    auto *logic = take<OtherOne16Logic>();
    RedrawLog log(logic);
    logic->setSoundValue(0, 0.5);
    EXPECT_EQ(d.mBalanceModel.getBalanceState(16), 50);
    EXPECT_EQ(sent(), (QList<QByteArray>{stateFrame(3, 16, 0, oneByte(50))}));
    EXPECT_EQ(log.take(), (QSet<QString>{QStringLiteral("item0")}));
    logic->setSoundValue(0, 0.999);
    EXPECT_EQ(d.mBalanceModel.getBalanceState(16), 99);
    sent();
    // FX returns have no pan: nothing stored, nothing sent.
    logic->setSoundValue(3, 0.2);
    EXPECT_TRUE(sent().isEmpty());
}

// With the link set, the partner's mute follows in the model and every strip is redrawn. Without
// it only strip 0 changes, and the partner keeps 1. Each time exactly one frame is sent, for
// channel 0.
TEST_F(StripLogicTest, MuteOfALinkedPairChangesThePartnerInTheModelOnly)
{
    auto &d = velkorDataManger();
    d.mMuteModel.setValueByChId(0, 0);
    d.mMuteModel.setValueByChId(1, 0);
    auto *logic = take<InOne16Logic>();
    RedrawLog log(logic);

    d.mLinkList[0] = 1;
    logic->clickMute(0);
    EXPECT_TRUE(logic->getMuteSate(0));
    EXPECT_EQ(d.mMuteModel.getMuteState(1), 1);
    EXPECT_EQ(sent(), (QList<QByteArray>{stateFrame(0, 0, 0, oneByte(1))}));
    EXPECT_EQ(log.take(), allItems());

    d.mLinkList[0] = 0;
    logic->clickMute(0);
    EXPECT_FALSE(logic->getMuteSate(0));
    EXPECT_EQ(d.mMuteModel.getMuteState(1), 1);
    EXPECT_EQ(sent(), (QList<QByteArray>{stateFrame(0, 0, 0, oneByte(0))}));
    EXPECT_EQ(log.take(), (QSet<QString>{QStringLiteral("item0")}));
}

// The solo click on FX1 toggles channel 22 and sends module 1. On the MONITOR slot, on an empty
// slot and on a DCA strip it changes nothing, sends nothing and redraws nothing.
TEST_F(StripLogicTest, SoloTogglesAndIsInertOnMonitorAndDca)
{
    auto &d = velkorDataManger();
    auto *logic = take<OtherOne16Logic>();
    RedrawLog log(logic);
    logic->clickMonitor(3); // FX1
    EXPECT_TRUE(logic->getMonitorState(3));
    EXPECT_EQ(sent(), (QList<QByteArray>{stateFrame(1, 22, 0, oneByte(1))}));
    EXPECT_EQ(log.take(), allItems());
    logic->clickMonitor(3);
    EXPECT_EQ(d.mSoloList[22], 0);
    EXPECT_EQ(sent(), (QList<QByteArray>{stateFrame(1, 22, 0, oneByte(0))}));
    log.take();

    logic->clickMonitor(7); // MONITOR
    logic->clickMonitor(5); // empty
    auto *dca = take<LayerOne16Logic>();
    dca->clickMonitor(0);
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_TRUE(log.take().isEmpty());
}

TEST_F(StripLogicTest, DoubleTapOpensTheEditorWithinThreeHundredMilliseconds)
{
    auto &d = velkorDataManger();
    d.mLayerList[5][4] = 12;
    auto *logic = take<LayerTwo16Logic>();
    QList<bool> opens;
    eventBusVelkor().onEventBus<ChChangeEven>(logic, [&](const ChChangeEven &e) { opens << e.isOpenEdit; });

    // The first tap selects slot 4. It stores the slot for page 5 and makes channel 12 the
    // selected channel, without opening the editor.
    logic->clickItem(4);
    EXPECT_EQ(logic->itemSel(), 4);
    EXPECT_EQ(d.mItemSelList[5], 4);
    EXPECT_EQ(d.mSelectChId, 12);
    now += 299'999;
    logic->clickItem(4);
    spinEventLoop();
    EXPECT_EQ(opens, (QList<bool>{true}));
    EXPECT_EQ(d.mEditChId, 12);
    EXPECT_EQ(d.mEditPageIndex, 5);
    EXPECT_EQ(d.mEditPosition, 4);

    // Exactly 300 ms is too slow; that tap starts a new window.
    opens.clear();
    now += 1'000'000;
    logic->clickItem(4);
    now += 300'000;
    logic->clickItem(4);
    now += 299'999;
    logic->clickItem(4);
    spinEventLoop();
    EXPECT_EQ(opens, (QList<bool>{true}));
}

// A tap on another strip is a first tap there and redraws the old and the new selection. A mute
// between two taps on the same strip also makes the next tap a first tap.
TEST_F(StripLogicTest, TapsOnTwoStripsOrAroundAMuteOpenNothing)
{
    auto &d = velkorDataManger();
    auto *logic = take<InOne16Logic>();
    RedrawLog log(logic);
    int opens = 0;
    eventBusVelkor().onEventBus<ChChangeEven>(logic, [&](const ChChangeEven &) { ++opens; });

    logic->clickItem(3);
    log.take();
    now += 100'000;
    logic->clickItem(4);
    EXPECT_EQ(log.take(), (QSet<QString>{QStringLiteral("item3"), QStringLiteral("item4")}));
    EXPECT_EQ(d.mSelectChId, 4);
    // A mute between two taps clears the tap time.
    now += 100'000;
    logic->clickMute(4);
    now += 100'000;
    logic->clickItem(4);
    spinEventLoop();
    EXPECT_EQ(opens, 0);
    EXPECT_EQ(logic->itemSel(), 4);
}

// Slot 0 of this page holds channel 16, and the title tap switches it to 17. One frame with module
// 7 is sent; its payload is checked against the fixed bytes below.
TEST_F(StripLogicTest, TitleTapFlipsAStereoSlot)
{
    auto &d = velkorDataManger();
    auto *logic = take<OtherOne16Logic>();
    const int selectedBefore = d.mSelectChId;
    logic->clickName(0);
    EXPECT_EQ(d.getBaseChIdByPageIndex(2, 0), 17);
    EXPECT_EQ(logic->getChFixedTitle(0), QStringLiteral("STIN1 R"));
    const QByteArray ids = QByteArray::fromHex("1112141617ffff2218");
    EXPECT_EQ(sent(), (QList<QByteArray>{writeFrame(22, 4, 7, 1, 2, ids)}));
    logic->clickName(0);
    EXPECT_EQ(d.getBaseChIdByPageIndex(2, 0), 16);
    sent();
    // The flip leaves selection and the selected channel alone.
    EXPECT_EQ(logic->itemSel(), 0);
    EXPECT_EQ(d.mSelectChId, selectedBefore);
}

// Slot 8 of the input page is channel 24, and slot 2 is set to 24 as well. One title tap moves
// both to 25 with a single frame, while page 1 keeps 24.
TEST_F(StripLogicTest, TitleTapOnMainFlipsEveryMainSlotOfThePageOnly)
{
    auto &d = velkorDataManger();
    d.mLayerList[0][2] = 24;
    auto *logic = take<InOne16Logic>();
    logic->clickName(8);
    EXPECT_EQ(d.getBaseChIdByPageIndex(0, 8), 25);
    EXPECT_EQ(d.getBaseChIdByPageIndex(0, 2), 25);
    EXPECT_EQ(d.getBaseChIdByPageIndex(1, 8), 24);
    EXPECT_EQ(sent().size(), 1);
}

// A title tap on a mono channel selects the strip like a strip tap. A second one 200 ms later
// opens the editor, and no frame is sent.
TEST_F(StripLogicTest, TitleTapOnAMonoChannelIsAStripTap)
{
    auto &d = velkorDataManger();
    auto *logic = take<InOne16Logic>();
    int opens = 0;
    eventBusVelkor().onEventBus<ChChangeEven>(logic, [&](const ChChangeEven &) { ++opens; });
    logic->clickName(4);
    EXPECT_EQ(logic->itemSel(), 4);
    EXPECT_EQ(d.mSelectChId, 4);
    now += 200'000;
    logic->clickName(4);
    spinEventLoop();
    EXPECT_EQ(opens, 1);
    EXPECT_TRUE(sent().isEmpty());
}

// When the controller becomes ready and the selected channel sits on its page, that slot is
// selected. Otherwise the slot stored for the page is kept.
TEST_F(StripLogicTest, ReadyRestoresTheSelection)
{
    auto &d = velkorDataManger();
    d.mItemSelList[3] = 5;
    d.mSelectChId = 24; // MAIN L sits in slot 8 of the OUTPUT page
    EXPECT_EQ(take<OutOne16Logic>()->itemSel(), 8);
    LogicRegistryVelkor::instance().clear();
    spinEventLoop();
    d.mItemSelList[3] = 5;
    d.mSelectChId = 3; // not on the page: the stored slot stays
    EXPECT_EQ(take<OutOne16Logic>()->itemSel(), 5);
}

// Scene and connection-state events redraw all strips, while a level event redraws only "level". A
// channel-change event with false redraws nothing. The second controller's log is drained only so
// it does not carry its own redraws.
TEST_F(StripLogicTest, EventsRedrawStripsOrMetersOnly)
{
    auto *logic = take<InOne16Logic>();
    auto *two = take<InTwoLogic>();
    RedrawLog log(logic, true);
    RedrawLog logTwo(two);
    eventBusVelkor().emitNew<SceneDataEvent>();
    EXPECT_EQ(log.take(), allItems());
    eventBusVelkor().emitNew<TcpStateEvent>(false, QString());
    EXPECT_EQ(log.take(), allItems());
    eventBusVelkor().emitNew<LevelModelVelkor>();
    EXPECT_EQ(log.take(), (QSet<QString>{QStringLiteral("level")}));
    eventBusVelkor().emitNew<ChChangeEven>(false);
    EXPECT_TRUE(log.take().isEmpty());
    logTwo.take();

    // Closed controllers listen no more.
    LogicRegistryVelkor::instance().remove<InOne16Logic>();
    spinEventLoop();
    eventBusVelkor().emitNew<SceneDataEvent>();
    EXPECT_TRUE(log.take().isEmpty());
}

// The log connects before the first spin, so it sees the redraw the controller reports when it
// becomes ready, an empty id list recorded as "*".
TEST_F(StripLogicTest, InputNineToSixteenRedrawsWholeWhenReady)
{
    auto *two = LogicRegistryVelkor::instance().findOrPut<InTwoLogic>();
    RedrawLog log(two);
    spinEventLoop();
    EXPECT_TRUE(log.take().contains(QStringLiteral("*")));
}

} // namespace
