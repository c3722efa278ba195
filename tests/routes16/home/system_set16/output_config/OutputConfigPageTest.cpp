// The output patch page on both models, driven through the window: tiles and cells as the
// controller holds them, the None cell apart, one source per output on the conference model, its
// locks and the mode switch that moves the selection off a locked output.
#include "routes16/home/system_set16/output_config/OutputConfigPage.h"

#include "routes16/home/system_set16/PatchTestSupport.h"
#include "routes16/home/system_set16/SetTestSupport.h"

#include "routes16/home/system_set16/output_config_meeting/OutputConfigMeetingPage.h"
#include "constansVelkore/TextLookupVelkor.h"
#include "routes16/home/system_set16/SetTitleBarVelkor.h"
#include "widgets/ImageButtonVelkor.h"

using namespace patch_test;
using Section = PatchBoardVelkor::Section;

namespace {

class OutputPatchPageTest : public PatchPageFixture<OutputConfigPage>
{
protected:
    // Output tiles: OUT1..OUT8 in the first row, USB1..REC R in the second.
    static std::pair<int, int> tilePlace(int output) { return output < 8 ? std::pair{0, output} : std::pair{1, output - 8}; }
    const PatchBoardVelkor::Cell &tile(int output) const
    {
        const auto [row, place] = tilePlace(output);
        return *board()->cell(Section::Top, row, place);
    }
    // Sources sit ten to a row, so position 37 is row 3, place 7 and None (39) is row 3, place 9.
    const PatchBoardVelkor::Cell &source(int position) const { return *board()->cell(Section::Source, position / 10, position % 10); }
    void clickTile(int output)
    {
        const auto [row, place] = tilePlace(output);
        set_test::clickThroughWindow(board()->button(Section::Top, row, place));
    }
    // Clicks go through the window so the real event path reaches the board's buttons.
    void clickSource(int position) { set_test::clickThroughWindow(board()->button(Section::Source, position / 10, position % 10)); }
    std::array<int, 18> &list() { return velkorDataManger().mOutputPatchList; }
};

TEST_F(OutputPatchPageTest, TilesCellsAndTheNoneCellStandWhereTheyBelong)
{
    open(DataMangerVelkor::kPerformanceModel);
    ASSERT_EQ(page->variantPage(), nullptr);
    // The first row holds only OUT1 to OUT8, so places 8 and 9 are absent.
    EXPECT_FALSE(board()->cell(Section::Top, 0, 8)->present);
    EXPECT_FALSE(board()->cell(Section::Top, 0, 9)->present);
    EXPECT_EQ(board()->button(Section::Top, 0, 9), nullptr);
    EXPECT_EQ(tile(0).image, "imagesVelkor/ib_first.png");
    EXPECT_EQ(tile(7).image, "imagesVelkor/ib_last.png");
    EXPECT_EQ(tile(8).image, "imagesVelkor/ib_first.png");
    EXPECT_EQ(tile(17).image, "imagesVelkor/ib_last.png");
    EXPECT_EQ(tile(12).image, "imagesVelkor/ib_middle.png");
    EXPECT_EQ(source(30).image, "imagesVelkor/input_first.png");
    EXPECT_EQ(source(37).image, "imagesVelkor/input_last.png");
    // Position 38 is left empty; None stands apart at 39 with its own background.
    EXPECT_FALSE(source(38).present);
    EXPECT_EQ(source(39).image, "imagesVelkor/clear_bt_bg.png");
    EXPECT_EQ(source(39).selImage, "imagesVelkor/bt_sel_bg.png");
    EXPECT_EQ(source(39).text, trVelkor(QStringLiteral("nothingStr")));
    EXPECT_TRUE(source(39).lit) << "OUT1 has no source before the mixer is read";
    EXPECT_EQ(source(12).text, "IN3");
}

TEST_F(OutputPatchPageTest, PerformanceModelPatchesAnyNumberOfOutputsWithSingleEntryFrames)
{
    list().fill(255);
    list()[0] = 8; // OUT1 on MAIN L
    list()[17] = 140; // no valid source: neutral
    open(DataMangerVelkor::kPerformanceModel);
    EXPECT_EQ(tile(17).text, "REC R\n");
    // On the performance model a source may feed many outputs, so OUT1 keeps MAIN L after OUT2
    // takes it too.
    clickTile(1);
    clickSource(8);
    EXPECT_EQ(list()[0], 8);
    EXPECT_EQ(list()[1], 8);
    EXPECT_EQ(takeFrames(), QList<QByteArray>{patchFrame(9, 0, 1, QByteArray(1, char(8)))});
    EXPECT_EQ(tile(0).text, "OUT1\nMAIN L");
    EXPECT_EQ(tile(1).text, "OUT2\nMAIN L");

    clickTile(17);
    clickSource(34); // PB L
    EXPECT_EQ(list()[17], 34);
    EXPECT_EQ(takeFrames(), QList<QByteArray>{patchFrame(9, 0, 17, QByteArray(1, char(0x22)))});
    EXPECT_EQ(tile(17).text, "REC R\nPB L");
    EXPECT_TRUE(source(34).lit);
    // Tapping the lit source again unpatches REC R, and None lights.
    clickSource(34);
    EXPECT_EQ(list()[17], 255);
    EXPECT_TRUE(source(39).lit);
}

TEST_F(OutputPatchPageTest, ConferenceModelMovesASourceAndLocksByMode)
{
    setMode(0);
    list().fill(255);
    list()[0] = 26; // USB 1 on OUT1
    list()[12] = 20; // a locked output keeps its source
    open(DataMangerVelkor::kConferenceModel);
    ASSERT_NE(qobject_cast<OutputConfigMeetingPage *>(page->variantPage()), nullptr);
    // Sound card mode (mode 0) locks outputs 10 to 15 and source positions 28 to 33, 36 and 37.
    for (int output = 0; output < 18; ++output)
        EXPECT_EQ(tile(output).locked, output >= 10 && output <= 15) << output;
    for (int p = 0; p < OutputConfigLogic::kPositionCount; ++p)
        if (source(p).present) {
            EXPECT_EQ(source(p).locked, (p >= 28 && p <= 33) || p == 36 || p == 37) << p;
        }

    clickTile(1);
    // On the conference model a source feeds one output, so OUT1 is emptied and the whole list is
    // sent.
    clickSource(26); // USB 1 moves from OUT1 to OUT2
    EXPECT_EQ(list()[0], 255);
    EXPECT_EQ(list()[1], 26);
    std::array<int, 18> expected{};
    expected.fill(255);
    expected[1] = 26;
    expected[12] = 20;
    EXPECT_EQ(takeFrames(), QList<QByteArray>{patchFrame(9, 0, 255, bytes(expected))});
    EXPECT_EQ(tile(0).text, "OUT1\n");
    EXPECT_EQ(tile(1).text, "OUT2\nUSB 1");

    // Taps on a locked source or a locked output send nothing and leave OUT2 selected.
    clickSource(29); // USB 4: locked
    clickTile(12); // USB5: locked output
    EXPECT_TRUE(takeFrames().isEmpty());
    EXPECT_TRUE(tile(1).lit);

    clickTile(8); // USB1: open in sound card mode
    EXPECT_TRUE(tile(8).lit);
    // Action place 2 is the Bluetooth mode button. The selected USB1 tile becomes locked in mode
    // 1, so the selection falls back to OUT1.
    set_test::clickThroughWindow(board()->button(Section::Action, 0, 2)); // Bluetooth
    EXPECT_EQ(takeFrames(), QList<QByteArray>{modeFrame(1)});
    EXPECT_TRUE(tile(0).lit) << "the selection leaves the output the mode locks";
    EXPECT_TRUE(tile(8).locked);
    EXPECT_TRUE(source(26).locked);
    EXPECT_FALSE(source(36).locked);
    EXPECT_TRUE(board()->cell(Section::Action, 0, 2)->lit);
}

} // namespace
