/*
 * Tests the channel-copy controller, where the selected channel decides the copy source, its
 * title, the target list and the option switches. Each test opens a fresh controller through the
 * logic registry, ticks targets and options, and checks four things: the ordered selection, the
 * frames captured by LinkCaptureVelkor, the system model and the overlay. Confirming sends one
 * request naming the source and the ticked targets. It raises a busy indicator that outlasts a
 * minute on the clock and ends on a link-state event.
 */
#include "routes16/home/copy_ch/CopyChLogic.h"

#include "routes16/home/HomeTestSupport.h"
#include "routes16/console/RedrawCasesVelkor.h"
#include "LinkCaptureVelkor.h"
#include "SpinEventLoop.h"

#include "constansVelkore/TextLookupVelkor.h"
#include "modelsVelkor/even/TcpStateEvent.h"
#include "platformVelkor/ManualTimeSourceVelkor.h"

#include <gtest/gtest.h>

using namespace home_test;

namespace {

class CopyChLogicTest : public LinkCaptureVelkor
{
protected:
    void SetUp() override
    {
        resetAll();
        LinkCaptureVelkor::SetUp();
        // Each option module starts as one zero byte, so every switch starts off, as the option
        // test's first check expects.
        for (int m : {20, 21, 22, 31, 43})
            velkorDataManger().mSystemModel.setSystemDataByModule(m, QByteArray(1, '\0'));
    }
    void TearDown() override
    {
        LinkCaptureVelkor::TearDown();
        resetAll();
    }
    // Opens the screen's controller with a channel selected (set-up runs at once).
    CopyChLogic *open(int selected)
    {
        // Clearing the registry and spinning the loop drops any earlier controller before the
        // selection is written. The new controller reads mSelectChId in its set-up, so this order
        // matters, and newFrames discards the frames that set-up sent.
        LogicRegistryVelkor::instance().clear();
        spinEventLoop();
        velkorDataManger().mSelectChId = selected;
        auto *logic = LogicRegistryVelkor::instance().findOrPut<CopyChLogic>();
        spinEventLoop();
        newFrames();
        return logic;
    }
    // Collects each target item's display name, the first member of each pair.
    static QStringList names(CopyChLogic *logic)
    {
        QStringList out;
        for (const auto &item : logic->dItemData())
            out.append(item.first);
        return out;
    }
};

TEST_F(CopyChLogicTest, SelectionDecidesSourceTargetsAndOptions)
{
    const QStringList inputOptions = {trVelkor("balanceStr"), trVelkor("polarityStr"), trVelkor("aGainCopyStr"),
                                      trVelkor("dGainCopyStr")};
    const QStringList auxOptions = {trVelkor("balanceStr"), trVelkor("chSourceStr")};
    QStringList inputs;
    for (int i = 1; i <= 16; ++i)
        inputs.append(QStringLiteral("CH%1").arg(i));
    struct Row
    {
        int selected;
        int source;
        bool copy;
        QString title;
        QStringList targets;
        QStringList options;
    };
    // Each row pairs a selection with its expected source, copy flag, title, targets and options.
    // Selections 19 and 21 resolve to 18 and 20, and 25 resolves to MAIN at 24. A selection of -1
    // gives a three-space title.
    const Row rows[] = {
        {2, 2, true, "CH3", inputs, inputOptions},
        {15, 15, true, "CH16", inputs, inputOptions},
        {19, 18, true, "STIN2", {"STIN1", "STIN2", "STIN3"}, inputOptions},
        {16, 16, true, "STIN1", {"STIN1", "STIN2", "STIN3"}, inputOptions},
        {21, 20, true, "STIN3", {"STIN1", "STIN2", "STIN3"}, inputOptions},
        {22, 22, true, "FX1", {"FX1", "FX2"}, {}},
        {23, 23, true, "FX2", {"FX1", "FX2"}, {}},
        {29, 29, true, "AUX4", {"AUX1", "AUX2", "AUX3", "AUX4", "AUX5", "AUX6"}, auxOptions},
        {24, 24, false, "MAIN", {}, inputOptions},
        {25, 24, false, "MAIN", {}, {}},
        {32, 32, false, "MTRX1", {}, inputOptions},
        {34, 34, false, "MONITOR", {}, inputOptions},
        {37, 37, false, "DCA3", {}, inputOptions},
        {-1, -1, false, "   ", {}, inputOptions},
    };
    for (const Row &r : rows) {
        CopyChLogic *logic = open(r.selected);
        EXPECT_EQ(logic->sourceCh(), r.source) << r.selected;
        EXPECT_EQ(logic->isCopy(), r.copy) << r.selected;
        EXPECT_EQ(logic->getCopySourceTitle(), r.title) << r.selected;
        EXPECT_EQ(names(logic), r.targets) << r.selected;
        EXPECT_EQ(logic->selectList(), QList<int>{r.source}) << r.selected;
        // Option sets of screens that copy; the others show only their notice.
        if (r.copy || r.selected == -1) {
            EXPECT_EQ(logic->getFunName(), r.options) << r.selected;
        }
    }
    // The stereo targets name each pair by its left channel.
    CopyChLogic *logic = open(19);
    // Items 1 and 2 carry ids 18 and 20, so the items hold channel ids, not list positions.
    EXPECT_EQ(logic->dItemData().at(1).second, 18);
    EXPECT_EQ(logic->dItemData().at(2).second, 20);
}

TEST_F(CopyChLogicTest, TickingKeepsTheSourceFirstAndTheOrderOfTicks)
{
    CopyChLogic *logic = open(2);
    logic->clickItem(2);   // the source itself: nothing
    EXPECT_EQ(logic->selectList(), QList<int>{2});
    logic->clickItem(4);
    logic->clickItem(0);
    logic->clickItem(9);
    EXPECT_EQ(logic->selectList(), (QList<int>{2, 4, 0, 9}));
    logic->clickItem(4);   // untick
    EXPECT_EQ(logic->selectList(), (QList<int>{2, 0, 9}));
    logic->clickItem(4);   // ticked again: at the end
    EXPECT_EQ(logic->selectList(), (QList<int>{2, 0, 9, 4}));
    // Indexes below 0, or at or past the 16 items, leave the selection unchanged.
    for (int bad : {-1, 16, 100})
        logic->clickItem(bad);
    EXPECT_EQ(logic->selectList(), (QList<int>{2, 0, 9, 4}));
}

TEST_F(CopyChLogicTest, ConfirmSendsOneCopyRequest)
{
    CopyChLogic *logic = open(2);
    // Only the source ticked: nothing sent, nothing shown.
    logic->clickConfirm();
    EXPECT_TRUE(newFrames().isEmpty());
    EXPECT_FALSE(OverlayLogicVelkor::instance().isShowing());

    logic->clickItem(4);  // CH5
    logic->clickItem(0);  // CH1
    logic->clickConfirm();
    // The payload is the source id, then the ticked ids in tick order, then 0xFF filler up to 17
    // bytes. Here that is 02 04 00 and fourteen FF. The frame's fifth argument, 2, is the source
    // id again.
    QByteArray payload = QByteArray::fromHex("020400");
    payload.append(QByteArray(14, char(0xFF)));
    EXPECT_EQ(newFrames(), QList<QByteArray>{writeFrame(22, 8, 0, 0, 2, payload)});
    EXPECT_EQ(overlayItem().kind, OverlayLogicVelkor::Kind::Busy);
    EXPECT_EQ(overlayItem().text, trVelkor("copyingStr"));
    // The ticks stay; the same request can go again.
    logic->clickConfirm();
    EXPECT_EQ(newFrames(), QList<QByteArray>{writeFrame(22, 8, 0, 0, 2, payload)});

    // Every other input ticked: sixteen ids and one 255.
    CopyChLogic *all = open(7);
    for (int i = 0; i < 16; ++i)
        all->clickItem(i);
    all->clickConfirm();
    // Item 7 is the source and is ignored. Source 7 and the other fifteen ids fill 16 bytes, and
    // one 0xFF makes 17.
    QByteArray full(1, char(7));
    for (int i = 0; i < 16; ++i)
        if (i != 7)
            full.append(char(i));
    full.append(char(0xFF));
    EXPECT_EQ(newFrames(), QList<QByteArray>{writeFrame(22, 8, 0, 0, 7, full)});

    // A stereo source is sent as its left channel.
    CopyChLogic *stin = open(21);
    stin->clickItem(0);
    stin->clickConfirm();
    QByteArray stinPayload = QByteArray::fromHex("1410");
    stinPayload.append(QByteArray(15, char(0xFF)));
    EXPECT_EQ(newFrames(), QList<QByteArray>{writeFrame(22, 8, 0, 0, 20, stinPayload)});
}

TEST_F(CopyChLogicTest, OptionsWriteTheirSystemModule)
{
    struct Row
    {
        int selected;
        int position;
        int module;
    };
    // Each row pairs a selection, an option position and the system module that position writes.
    // Position 0 writes module 22 for both input 0 and AUX 30.
    const Row rows[] = {{0, 0, 22}, {0, 1, 20}, {0, 2, 31}, {0, 3, 21}, {30, 0, 22}, {30, 1, 43}};
    for (const Row &r : rows) {
        CopyChLogic *logic = open(r.selected);
        EXPECT_FALSE(logic->getFunState(r.position));
        logic->clickFun(r.position);
        EXPECT_TRUE(logic->getFunState(r.position));
        EXPECT_EQ(velkorDataManger().mSystemModel.getValue(r.module), 1);
        // Each toggle stores the value in the system model and queues a one-byte write for that
        // module: 1 when turned on, then 0 when turned off.
        EXPECT_EQ(queuedWrite(5, r.module), writeFrame(22, 5, r.module, 0, 0, QByteArray(1, '\1'))) << r.module;
        logic->clickFun(r.position);
        EXPECT_FALSE(logic->getFunState(r.position));
        EXPECT_EQ(queuedWrite(5, r.module), writeFrame(22, 5, r.module, 0, 0, QByteArray(1, '\0'))) << r.module;
    }
    // Balance is one switch for inputs and AUX.
    open(0)->clickFun(0);
    EXPECT_TRUE(open(26)->getFunState(0));
    // Drains the balance write so that the empty check below sees only the FX and AUX clicks.
    newFrames();
    // Positions outside the set, and the FX set that has none, do nothing.
    CopyChLogic *fx = open(22);
    fx->clickFun(0);
    EXPECT_FALSE(fx->getFunState(0));
    CopyChLogic *aux = open(26);
    aux->clickFun(2);
    aux->clickFun(-1);
    EXPECT_TRUE(newFrames().isEmpty());
}

TEST_F(CopyChLogicTest, LinkEventsEndTheBusyIndicatorAndSystemEventsRedraw)
{
    ScopedManualTimeVelkor time;  // every screen timer runs on it
    CopyChLogic *logic = open(2);
    logic->clickItem(1);
    logic->clickConfirm();
    ASSERT_EQ(overlayItem().kind, OverlayLogicVelkor::Kind::Busy);
    // Nothing but the mixer ends it: a minute on the clock without a word from the link.
    time.advance(60'000);
    spinEventLoop();
    ASSERT_EQ(overlayItem().kind, OverlayLogicVelkor::Kind::Busy) << "Copying ended on a timer";
    EXPECT_EQ(overlayItem().text, trVelkor("copyingStr"));
    eventBusVelkor().emitNew<TcpStateEvent>(true, QString());  // the mixer pushed the whole state
    spinEventLoop();
    EXPECT_FALSE(OverlayLogicVelkor::instance().isShowing());

    // A link message shown for the same event is not taken away.
    logic->clickConfirm();
    // The error is shown first, then the link-down event arrives, and the overlay must still hold
    // the error. It is then dismissed so that later steps start with no overlay.
    OverlayLogicVelkor::instance().showError(QStringLiteral("lost"));
    eventBusVelkor().emitNew<TcpStateEvent>(false, QStringLiteral("lost"));
    spinEventLoop();
    EXPECT_EQ(overlayItem().kind, OverlayLogicVelkor::Kind::Error);
    OverlayLogicVelkor::instance().dismiss();

    using namespace redraw_cases;
    // Of the three redraw cases, only a system-module push must redraw this screen. Meter frames
    // and mixer-state pushes must not.
    expectRedraws(logic, {{"system module pushed", systemModulePushed, true},
                          {"meters", meters, false},
                          {"mixer-state module pushed", stateModulePushed, false}});
}

} // namespace
