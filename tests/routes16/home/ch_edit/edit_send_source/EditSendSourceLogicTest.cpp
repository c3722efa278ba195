/*
 * Tests the send-source editor's logic, which lists, for a bus channel, the sources that may feed
 * it and edits those sources' cells in that bus's column of mMixerList. Static tests check which
 * sources each bus kind shows, how source indexes map to matrix rows, and that this list matches
 * the bus send editor's destinations. Fixture tests bind the logic to a bus, drive its gestures,
 * then read the cells and the frames returned by sent().
 */
#include "routes16/home/ch_edit/edit_send_source/EditSendSourceLogic.h"

#include "routes16/home/ch_edit/RoutingEditTestSupport.h"

#include "modelsVelkor/even/LeftBarChangeEven.h"
#include "routes16/home/ch_edit/edit_bus_send/EditBusSendLogic.h"

#include <gtest/gtest.h>

using namespace routing_test;

namespace {

// These are indexes into the source list, not channel ids: kCh5 is the fifth source, kStin2 maps
// to row 18, and kMainSource, the last of the 28, maps to row 25.
constexpr int kCh5 = 4;
constexpr int kStin2 = 17;
constexpr int kMainSource = 27;

class SendSourceLogic : public RoutingFixture
{
protected:
    static MixerModelVelkor &cell(int row, int column) { return velkorDataManger().mMixerList[row][column]; }
    // True when rows a and b match in on, tap and level across all MIX_CH_COUNT columns; used to
    // check that the model copied a row onto its partner row.
    static bool sameRow(int a, int b)
    {
        for (int col = 0; col < DataMangerVelkor::MIX_CH_COUNT; ++col) {
            const MixerModelVelkor &x = cell(a, col), &y = cell(b, col);
            if (x.mOn != y.mOn || x.mTap != y.mTap || x.mLevel != y.mLevel)
                return false;
        }
        return true;
    }
};

} // namespace

TEST(SendSources, ShownPerBusKind)
{
    struct Row { int kind; int count; };
    for (const Row &r : {Row{6, 16}, {3, 21}, {5, 27}, {4, 28}, {1, 0}, {2, 0}, {7, 0}, {8, 0}, {0, 0}}) {
        int shown = 0;
        // Runs from -1 to kSourceCount inclusive, so the out-of-range indexes at both ends must
        // report not shown. Each shown index must equal the running count, which holds only when
        // the shown sources form an unbroken run from 0.
        for (int i = -1; i <= EditSendSourceLogic::kSourceCount; ++i)
            if (EditSendSourceLogic::isSourceShown(r.kind, i)) {
                EXPECT_EQ(i, shown) << "sources are a leading run of the table";
                ++shown;
            }
        EXPECT_EQ(shown, r.count) << r.kind;
    }
    const QStringList titles = EditSendSourceLogic::inChTitle();
    ASSERT_EQ(titles.size(), 28);
    EXPECT_EQ(titles.at(17), QStringLiteral("STIN2"));
    EXPECT_EQ(EditSendSourceLogic::sourceRow(17), 18);
    EXPECT_EQ(titles.at(kMainSource), QStringLiteral("MAIN"));
    EXPECT_EQ(EditSendSourceLogic::sourceRow(kMainSource), 25);
    EXPECT_EQ(EditSendSourceLogic::sourceRow(28), -1);
}

// The two editors show one matrix two ways: a bus lists a source exactly when that source's bus
// send editor offers the bus, for every source and every bus.
TEST(SendSources, MirrorTheBusSendDestinations)
{
    for (int bus = 22; bus <= 33; ++bus) {
        const int busKind = DataMangerVelkor::chIdToTypeAndIndex(bus);
        // Channels 24 and 25 both edit column 25, as the MAIN test below asserts, so 25 is the
        // destination column to match for either.
        const int column = bus == 24 ? 25 : bus;
        for (int i = 0; i < EditSendSourceLogic::kSourceCount; ++i) {
            const int row = EditSendSourceLogic::sourceRow(i);
            const int rowKind = DataMangerVelkor::chIdToTypeAndIndex(row);
            bool offered = false;
            // A source counts as offered when any bus-send destination aims at this column and is
            // shown for the kind of the source's own row.
            for (int d = 0; d < EditBusSendLogic::kDestCount; ++d)
                offered = offered
                          || (EditBusSendLogic::destinationColumn(d) == column
                              && EditBusSendLogic::isDestinationShown(rowKind, d));
            EXPECT_EQ(EditSendSourceLogic::isSourceShown(busKind, i), offered) << "bus " << bus << " source " << i;
        }
    }
}

TEST_F(SendSourceLogic, MainBusEditsColumn25AndTheMirrorFollows)
{
    for (int bound : {24, 25}) {
        SCOPED_TRACE(bound);
        resetRoutingState();
        auto *logic = boundLogic<EditSendSourceLogic>(bound);
        EXPECT_EQ(logic->busColumn(), 25);
        // Proportion 1.0 stores level 90, read back as 10dB. Column 24 follows column 25 in the
        // model, yet only one frame goes out, and its offset is 4, the source row.
        logic->setBusGanPro(kCh5, 1.0);
        logic->clickBusSwitch(kCh5);
        EXPECT_EQ(cell(4, 25).mLevel, 90);
        EXPECT_EQ(cell(4, 25).mOn, 1);
        EXPECT_EQ(cell(4, 24).mLevel, 90);
        EXPECT_EQ(cell(4, 24).mOn, 1);
        EXPECT_TRUE(logic->getBusSwitch(kCh5));
        EXPECT_EQ(logic->getBusGainStr(kCh5), QStringLiteral("10dB"));
        const QList<Sent> frames = sent();
        ASSERT_EQ(frames.size(), 1);
        EXPECT_EQ(frames[0].module, 16);
        EXPECT_EQ(frames[0].offset, 4);
        // Each column takes three bytes of the row payload, so column 24 starts at 24 * 3 = 72,
        // and six bytes cover columns 24 and 25.
        EXPECT_EQ(frames[0].payload.mid(24 * 3, 6), bytesOf({1, 0, 90, 1, 0, 90}));
    }
}

TEST_F(SendSourceLogic, ChangesBelongToTheSourceRow)
{
    set_test::EventCounter<LeftBarChangeEven> events;
    // STIN2 into AUX3: row 18, copied to STIN2 R in the model only.
    auto *logic = boundLogic<EditSendSourceLogic>(28);
    logic->doubleClickGain(kStin2);
    logic->clickBusSource(kStin2);
    EXPECT_EQ(cell(18, 28).mLevel, 80);
    EXPECT_EQ(cell(18, 28).mTap, 1);
    EXPECT_TRUE(sameRow(18, 19));
    QList<Sent> frames = sent();
    ASSERT_EQ(frames.size(), 1);
    EXPECT_EQ(frames[0].offset, 18);

    // MAIN into MTRX2, listed last: row 25, MAIN L gets MAIN R's settings.
    logic->initCh(33);
    // The only frame carries row 25, and proportion 0.0 reads back as -80dB, the opposite end from
    // the 10dB at 1.0.
    logic->clickBusSwitch(kMainSource);
    logic->setBusGanPro(kMainSource, 0.0);
    EXPECT_EQ(cell(25, 33).mOn, 1);
    EXPECT_TRUE(sameRow(24, 25));
    frames = sent();
    ASSERT_EQ(frames.size(), 1);
    EXPECT_EQ(frames[0].offset, 25);
    EXPECT_EQ(logic->getBusGainStr(kMainSource), QStringLiteral("-80dB"));

    // The change shows in the source's own bus send editor, which reads the same cell.
    auto *busSend = boundLogic<EditBusSendLogic>(25);
    EXPECT_TRUE(busSend->getBusSwitch(10));
    spinEventLoop();
    EXPECT_EQ(events.count(), 0); // the summary tile of this module shows no values
}

TEST_F(SendSourceLogic, SourcesABusDoesNotListChangeNothing)
{
    auto *logic = boundLogic<EditSendSourceLogic>(22); // FX1: CH1..CH16 only
    EXPECT_TRUE(logic->mFunctionEnable);
    // Source 16 and MAIN lie outside FX1's list, so these clicks must send nothing.
    logic->clickBusSwitch(16);  // STIN1
    logic->clickBusSwitch(kMainSource);
    for (int ch : {0, 17, 34, 39}) {
        // These channels have no source list: the logic disables itself, reports column -1, and a
        // click on source 0 sends nothing.
        logic->initCh(ch);
        EXPECT_FALSE(logic->mFunctionEnable) << ch;
        EXPECT_EQ(logic->busColumn(), -1);
        logic->clickBusSwitch(0);
    }
    EXPECT_TRUE(sent().isEmpty());
}
