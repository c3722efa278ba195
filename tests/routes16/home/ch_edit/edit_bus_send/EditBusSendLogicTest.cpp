/*
 * Checks the bus-send controller and its static helpers against the shared mixer table. The static
 * cases cover fader-to-level conversion and which destination columns each channel kind shows. The
 * fixture cases bind the controller to a channel, act on it, then read back the table cells, the
 * queued frame and the events raised. Each accepted action is expected to leave exactly one frame
 * carrying the channel's whole row, while a partner row is changed in the model only.
 */
#include "routes16/home/ch_edit/edit_bus_send/EditBusSendLogic.h"

#include "routes16/home/ch_edit/RoutingEditTestSupport.h"

#include "modelsVelkor/even/ChChangeEven.h"
#include "modelsVelkor/even/LeftBarChangeEven.h"
#include "modelsVelkor/even/SceneDataEvent.h"
#include "routes16/home/ch_edit/edit_bus_send/BusSendCellVelkor.h"

#include <QSignalSpy>
#include <gtest/gtest.h>
#include <limits>

using namespace routing_test;

namespace {

constexpr int kMain = 8;   // position of MAIN in the destination table
constexpr int kFx1 = 0;
constexpr int kAux1 = 2;

class BusSendLogic : public RoutingFixture
{
protected:
    // The row is the source channel and the column is the destination cell; the reference lets a
    // test seed or inspect the model directly.
    static MixerModelVelkor &cell(int row, int column) { return velkorDataManger().mMixerList[row][column]; }
    // Joins every cell's bytes for one row, which is the payload a row write is expected to carry.
    static QByteArray rowBytes(int row)
    {
        QByteArray out;
        for (const MixerModelVelkor &c : velkorDataManger().mMixerList[row])
            out += c.getAllData();
        return out;
    }
    // Compares only the three fields a send cell puts on the wire: on, tap point and level.
    static bool sameCell(const MixerModelVelkor &a, const MixerModelVelkor &b)
    {
        return a.mOn == b.mOn && a.mTap == b.mTap && a.mLevel == b.mLevel;
    }
};

} // namespace

TEST(BusSendCell, LevelConversionAndText)
{
    struct Row { double position; int level; const char *text; };
    // Positions map onto 0..90, and the text is the level minus 80 dB: 0.5 gives 45 and -35dB, and
    // 80/90 gives 80 and 0dB. Positions past either end clamp, and NaN reads as 0.
    const QList<Row> rows = {{1.0, 90, "10dB"}, {0.0, 0, "-80dB"}, {80 / 90.0, 80, "0dB"}, {0.5, 45, "-35dB"},
                             {1.5, 90, "10dB"}, {-0.1, 0, "-80dB"}, {std::numeric_limits<double>::quiet_NaN(), 0, "-80dB"}};
    for (const Row &r : rows) {
        EXPECT_EQ(BusSendCellVelkor::levelFromPro(r.position), r.level) << r.position;
        EXPECT_EQ(BusSendCellVelkor::levelText(r.level), QString::fromLatin1(r.text));
    }
    // A fader let go where a stored level puts it keeps that level.
    for (int level = 0; level <= 90; ++level)
        EXPECT_EQ(BusSendCellVelkor::levelFromPro(BusSendCellVelkor::levelPro(level)), level);
    // A row or column outside the table yields no cell.
    EXPECT_EQ(BusSendCellVelkor::cell(34, 0), nullptr);
    EXPECT_EQ(BusSendCellVelkor::cell(0, -1), nullptr);
}

TEST(BusSendDestinations, ShownPerChannelKind)
{
    struct Row { int kind; QList<int> shown; };
    // Each kind lists the destination indexes it shows; kinds 4, 7, 8 and 0 show none.
    const QList<Row> rows = {
        {1, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {2, {2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {6, {2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {3, {8, 9, 10}},
        {5, {9, 10}},
        {4, {}}, {7, {}}, {8, {}}, {0, {}},
    };
    // The loop also runs indexes -1 and kDestCount, so both out-of-range ends must read as hidden.
    for (const Row &r : rows)
        for (int i = -1; i <= EditBusSendLogic::kDestCount; ++i)
            EXPECT_EQ(EditBusSendLogic::isDestinationShown(r.kind, i), r.shown.contains(i)) << r.kind << " " << i;
    EXPECT_EQ(EditBusSendLogic::destinationColumn(kMain), 25);
    EXPECT_EQ(EditBusSendLogic::destinationTitle(9), QStringLiteral("MATRX1"));
    EXPECT_EQ(EditBusSendLogic::destinationColumn(11), -1);
    // No channel is offered a send to itself.
    for (int ch = 0; ch < DataMangerVelkor::MIX_CH_COUNT; ++ch) {
        // Channel 24's own destination is taken as column 25, which is the column MAIN's index 8
        // maps to.
        const int ownColumn = ch == 24 ? 25 : ch;
        for (int i = 0; i < EditBusSendLogic::kDestCount; ++i) {
            if (EditBusSendLogic::isDestinationShown(DataMangerVelkor::chIdToTypeAndIndex(ch), i)) {
                EXPECT_NE(EditBusSendLogic::destinationColumn(i), ownColumn) << ch;
            }
        }
    }
}

TEST_F(BusSendLogic, LevelSwitchAndTapPointWriteAndSendTheRow)
{
    // Binds channel 3; the AUX1 destination is written to column 26 of its row.
    auto *logic = boundLogic<EditBusSendLogic>(3);
    set_test::EventCounter<LeftBarChangeEven> events;
    struct Row { std::function<void()> act; int level; bool on; bool afl; const char *text; };
    // The rows run in order and each builds on the state the previous one left. The double click
    // sets the level to 80 (0dB), and the first tap-point click sets AFL while the send is still
    // off.
    const QList<Row> rows = {
        {[&] { logic->setBusGanPro(kAux1, 1.0); }, 90, false, false, "10dB"},
        {[&] { logic->setBusGanPro(kAux1, 0.0); }, 0, false, false, "-80dB"},
        {[&] { logic->doubleClickGain(kAux1); }, 80, false, false, "0dB"},
        // The tap point changes while the send is off too.
        {[&] { logic->clickBusSource(kAux1); }, 80, false, true, "0dB"},
        {[&] { logic->clickBusSwitch(kAux1); }, 80, true, true, "0dB"},
        {[&] { logic->clickBusSource(kAux1); }, 80, true, false, "0dB"},
    };
    for (const Row &r : rows) {
        r.act();
        const MixerModelVelkor &c = cell(3, 26);
        EXPECT_EQ(c.mLevel, r.level);
        EXPECT_EQ(logic->getBusSwitch(kAux1), r.on);
        EXPECT_EQ(logic->getBusSourceImage(kAux1), r.afl);
        EXPECT_EQ(logic->getBusGainStr(kAux1), QString::fromLatin1(r.text));
        EXPECT_DOUBLE_EQ(logic->getBusGain(kAux1), r.level / 90.0);
        // sent() is read after every action, so each action must queue exactly one frame.
        const QList<Sent> frames = sent();
        ASSERT_EQ(frames.size(), 1);
        EXPECT_EQ(frames[0].dataType, 4);
        EXPECT_EQ(frames[0].module, 16);
        EXPECT_EQ(frames[0].srcIndex, 0);
        EXPECT_EQ(frames[0].offset, 3);
        // 102 bytes are 34 cells of three bytes each; the send cell at offset 26 × 3 holds on, tap
        // and level in that order.
        ASSERT_EQ(frames[0].payload.size(), 102);
        EXPECT_EQ(frames[0].payload, rowBytes(3));
        EXPECT_EQ(frames[0].payload.mid(26 * 3, 3),
                  bytesOf({int(r.on), int(r.afl), r.level}));
    }
    // Left-bar events arrive through the event loop, so they are counted only after spinning it,
    // one per action.
    spinEventLoop();
    EXPECT_EQ(events.count(), rows.size());
}

TEST_F(BusSendLogic, MainWritesBothColumnsAndTheRowCarriesTheMirrors)
{
    auto *logic = boundLogic<EditBusSendLogic>(5);
    // 0.5 × 90 = 45, and every MAIN change is mirrored into both columns 24 and 25.
    logic->setBusGanPro(kMain, 0.5);
    logic->clickBusSwitch(kMain);
    logic->clickBusSource(kMain);
    EXPECT_TRUE(sameCell(cell(5, 24), cell(5, 25)));
    EXPECT_EQ(cell(5, 25).mLevel, 45);
    logic->clickBusSwitch(kFx1);
    // Four actions produce one frame because a later write of the same row replaces the queued
    // one, so the frame holds the final state.
    const QList<Sent> frames = sent();
    ASSERT_EQ(frames.size(), 1); // each write replaced the waiting one
    const QByteArray row = frames[0].payload;
    EXPECT_EQ(row.mid(24 * 3, 3), bytesOf({1, 1, 45}));
    EXPECT_EQ(row.mid(25 * 3, 3), bytesOf({1, 1, 45}));
    // The mixer state holder's other mirrors travel in the same row (cell 21 follows FX1's 22).
    EXPECT_EQ(row.mid(21 * 3, 3), row.mid(22 * 3, 3));
    EXPECT_EQ(row.mid(22 * 3, 3), bytesOf({1, 0, 0}));
}

TEST_F(BusSendLogic, PartnersGetTheWholeRowInTheModelOnly)
{
    struct Row { const char *name; int ch; int partner; bool link; };
    const QList<Row> rows = {
        {"linked CH pair", 6, 7, true},
        {"STIN1 R", 17, 16, false},
        {"MAIN L", 24, 25, false},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        resetRoutingState();
        // Link slot 3 covers channels 6 and 7 (ch / 2); the STIN and MAIN rows pair whatever the
        // link list says.
        velkorDataManger().mLinkList[3] = r.link ? 1 : 0;
        auto *logic = boundLogic<EditBusSendLogic>(r.ch);
        logic->setBusGanPro(9, 0.3);
        logic->clickBusSwitch(10);
        for (int col = 0; col < DataMangerVelkor::MIX_CH_COUNT; ++col)
            EXPECT_TRUE(sameCell(cell(r.ch, col), cell(r.partner, col))) << col;
        // Destination 9 is column 32, and 0.3 × 90 = 27.
        EXPECT_EQ(cell(r.partner, 32).mLevel, 27);
        const QList<Sent> frames = sent();
        ASSERT_EQ(frames.size(), 1);
        // Only the edited channel's row is sent; the partner is changed in the model alone.
        EXPECT_EQ(frames[0].offset, r.ch);
    }
    // An unlinked pair keeps its own rows.
    resetRoutingState();
    auto *logic = boundLogic<EditBusSendLogic>(6);
    logic->clickBusSwitch(kFx1);
    // Without the link, channel 7's FX1 cell stays off.
    EXPECT_EQ(cell(7, 22).mOn, 0);
}

TEST_F(BusSendLogic, HiddenDestinationsAndChannelsWithoutSendsChangeNothing)
{
    // AUX1 is itself destination index 2 and FX1 is not shown for it, so both the click and the
    // fader move must do nothing.
    auto *logic = boundLogic<EditBusSendLogic>(26); // AUX1: MAIN and the matrices only
    EXPECT_TRUE(logic->mFunctionEnable);
    logic->clickBusSwitch(kAux1); // its own column
    logic->setBusGanPro(kFx1, 1.0);
    EXPECT_FALSE(logic->getBusSwitch(kAux1));
    for (int ch : {32, 34, 38, 39}) {
        // These channels have no sends: every action on them is dropped, as are the out-of-range
        // indexes that follow, so nothing is sent.
        logic->initCh(ch);
        EXPECT_FALSE(logic->mFunctionEnable) << ch;
        for (int i = 0; i < EditBusSendLogic::kDestCount; ++i) {
            logic->clickBusSwitch(i);
            logic->doubleClickGain(i);
        }
    }
    logic->clickBusSwitch(-1);
    logic->clickBusSwitch(11);
    EXPECT_TRUE(sent().isEmpty());
}

TEST_F(BusSendLogic, RedrawsOnPushesAndChannelSwitch)
{
    auto *logic = boundLogic<EditBusSendLogic>(0);
    QSignalSpy redraws(logic, &BaseLogicVelkor::updated);
    // A scene load redraws once, a level push does not redraw, and a channel change does.
    eventBusVelkor().emitNew<SceneDataEvent>();
    spinEventLoop();
    EXPECT_EQ(redraws.count(), 1);
    eventBusVelkor().sendEmit(std::make_shared<LevelModelVelkor>());
    spinEventLoop();
    EXPECT_EQ(redraws.count(), 1);
    eventBusVelkor().emitNew<ChChangeEven>(false);
    spinEventLoop();
    EXPECT_EQ(redraws.count(), 2);
}
