// The input patch page on both models, driven through the window: what the controller holds is
// what the cells show (segments, lit, locked, taken away), Default and Clear after OK, and the
// conference model's sound card / Bluetooth switch.
#include "routes16/home/system_set16/input_config/InputConfig16Page.h"

#include "routes16/home/system_set16/PatchTestSupport.h"
#include "routes16/home/system_set16/SetTestSupport.h"

#include "routes16/home/system_set16/input_config_meeting/InputConfigMeetingPage.h"
#include "constansVelkore/TextLookupVelkor.h"
#include "routes16/home/system_set16/SetTitleBarVelkor.h"
#include "widgets/ImageButtonVelkor.h"

#include <QLabel>

#include <map>

using namespace patch_test;
using Section = PatchBoardVelkor::Section;

namespace {

class InputPatchPageTest : public PatchPageFixture<InputConfig16Page>
{
protected:
    // When a cell is missing, the check records a failure and returns a static empty Cell so the
    // test can go on.
    const PatchBoardVelkor::Cell &cell(Section s, int row, int place) const
    {
        const PatchBoardVelkor::Cell *c = board()->cell(s, row, place);
        EXPECT_NE(c, nullptr);
        static const PatchBoardVelkor::Cell none;
        return c ? *c : none;
    }
    // The source cell at a grid position (eight to a row).
    const PatchBoardVelkor::Cell &source(int position) const { return cell(Section::Source, position / 8, position % 8); }
    // Source buttons sit eight to a row and input buttons eleven to a row. For example, input 19
    // is row 1, place 8. The clicks go through the window, so real hit-testing decides which
    // button is hit.
    void clickSource(int position) { set_test::clickThroughWindow(board()->button(Section::Source, position / 8, position % 8)); }
    void clickInput(int input) { set_test::clickThroughWindow(board()->button(Section::Top, input / 11, input % 11)); }
    void clickAction(int place) { set_test::clickThroughWindow(board()->button(Section::Action, 0, place)); }
    std::array<int, DataMangerVelkor::INPUT_CH_COUNT> &list() { return velkorDataManger().mInputPatchList; }
};

TEST_F(InputPatchPageTest, CellsAreSegmentedGroupsAndEmptyPlacesHaveNoControl)
{
    // On the performance model the page shows its own board and no variant page.
    open(DataMangerVelkor::kPerformanceModel);
    ASSERT_EQ(page->variantPage(), nullptr);
    for (int input = 0; input < DataMangerVelkor::INPUT_CH_COUNT; ++input) {
        // Each row of eleven inputs is drawn as one segmented group with first, middle and last
        // pieces.
        const int place = input % 11;
        const QString piece = place == 0 ? "first" : place == 10 ? "last" : "middle";
        EXPECT_EQ(cell(Section::Top, input / 11, place).image, "imagesVelkor/input_" + piece + ".png") << input;
        EXPECT_EQ(cell(Section::Top, input / 11, place).selImage, "imagesVelkor/input_" + piece + "_sel.png") << input;
    }
    // The source groups end at 7, 15, 23 and 25, and a last group runs from 29 to 31.
    const std::map<int, QString> ends{{0, "first"},  {7, "last"},  {8, "first"},  {15, "last"}, {16, "first"},
                                      {23, "last"},  {24, "first"}, {25, "last"}, {29, "first"}, {31, "last"}};
    for (int position = 0; position < InputConfig16Logic::kPositionCount; ++position) {
        // Positions 26..28 are empty: the cell is absent and there is no button to tap.
        if (position >= 26 && position <= 28) {
            EXPECT_FALSE(source(position).present) << position;
            EXPECT_EQ(board()->button(Section::Source, position / 8, position % 8), nullptr) << position;
            continue;
        }
        const auto end = ends.find(position);
        const QString piece = end == ends.end() ? QStringLiteral("middle") : end->second;
        EXPECT_EQ(source(position).image, "imagesVelkor/ib_" + piece + ".png") << position;
    }
    EXPECT_EQ(source(31).text, trVelkor(QStringLiteral("nothingStr")));
    EXPECT_EQ(source(29).text, "BT L");
    EXPECT_EQ(cell(Section::Action, 0, 0).text, trVelkor(QStringLiteral("defaultPatchStr")));
    EXPECT_EQ(cell(Section::Action, 0, 1).text, trVelkor(QStringLiteral("clearStr")));
}

TEST_F(InputPatchPageTest, TapsPatchLightAndTakeAwayThroughTheWindow)
{
    list()[0] = 4; // CH1 on IN5
    list()[1] = 4;
    list()[2] = 200; // no valid source: shown as none
    list()[19] = 255;
    open(DataMangerVelkor::kPerformanceModel);
    // A top cell shows the channel on its first line and the source on its second. Entry 200
    // leaves the second line empty.
    EXPECT_EQ(cell(Section::Top, 0, 0).text, "CH1\nIN5");
    EXPECT_TRUE(cell(Section::Top, 0, 0).lit);
    EXPECT_EQ(cell(Section::Top, 0, 2).text, "CH3\n");
    for (int p = 0; p < InputConfig16Logic::kPositionCount; ++p)
        if (source(p).present) {
            // The first input is selected on opening, so only its source, position 4 (IN5), is
            // lit.
            EXPECT_EQ(source(p).lit, p == 4) << p;
        }
    // The QPointer shows whether a redraw deleted and rebuilt the button instead of relighting it.
    QPointer<ImageButtonVelkor> in5 = board()->button(Section::Source, 0, 4);

    clickSource(4); // the lit source again: taken away
    EXPECT_EQ(list()[0], 255);
    EXPECT_EQ(list()[1], 4) << "a source may feed many inputs";
    EXPECT_EQ(takeFrames(), QList<QByteArray>{patchFrame(8, 0, 0, QByteArray(1, char(0xFF)))});
    EXPECT_EQ(cell(Section::Top, 0, 0).text, "CH1\n");
    EXPECT_FALSE(source(4).lit);
    EXPECT_TRUE(source(31).lit) << "None lights for an input without source";
    EXPECT_EQ(board()->button(Section::Source, 0, 4), in5.data()) << "a redraw relights the cells in place";

    clickInput(19); // STIN 2R
    EXPECT_TRUE(takeFrames().isEmpty()) << "selecting sends nothing";
    // Selecting an input lights its top cell and unlights the previously selected one.
    EXPECT_TRUE(cell(Section::Top, 1, 8).lit);
    EXPECT_FALSE(cell(Section::Top, 0, 0).lit);
    clickSource(19); // USB 4
    EXPECT_EQ(list()[19], 19);
    EXPECT_EQ(takeFrames(), QList<QByteArray>{patchFrame(8, 19, 19, QByteArray(1, char(19)))});
    EXPECT_EQ(cell(Section::Top, 1, 8).text, "STIN 2R\nUSB 4");
    EXPECT_TRUE(source(19).lit);

    EXPECT_TRUE(switched.isEmpty());
    set_test::clickThroughWindow(page->titleBar()->closeButton());
    EXPECT_EQ(switched, QList<int>{0});
}

TEST_F(InputPatchPageTest, DefaultAndClearActOnlyAfterOk)
{
    // Filling every entry with 20 makes both Default and Clear change the list.
    list().fill(20);
    open(DataMangerVelkor::kPerformanceModel);
    const auto before = list();
    for (int place : {0, 1}) {
        clickAction(place);
        answer(*page, false);
        EXPECT_EQ(list(), before);
        EXPECT_TRUE(takeFrames().isEmpty());
    }

    clickAction(0);
    answer(*page, true);
    std::array<int, DataMangerVelkor::INPUT_CH_COUNT> defaults{};
    for (int i = 0; i < DataMangerVelkor::INPUT_CH_COUNT; ++i)
        defaults[size_t(i)] = i < 16 ? i : 255;
    EXPECT_EQ(list(), defaults);
    EXPECT_EQ(takeFrames(), QList<QByteArray>{patchFrame(8, 0, 255, bytes(defaults))});
    // Input 15 is row 1, place 4, and gets IN16 by default. Input 16 (STIN 1L) is left without a
    // source.
    EXPECT_EQ(cell(Section::Top, 1, 4).text, "CH16\nIN16");
    EXPECT_EQ(cell(Section::Top, 1, 5).text, "STIN 1L\n");

    clickAction(1);
    answer(*page, true);
    std::array<int, DataMangerVelkor::INPUT_CH_COUNT> cleared{};
    cleared.fill(255);
    EXPECT_EQ(list(), cleared);
    EXPECT_EQ(takeFrames(), QList<QByteArray>{patchFrame(8, 0, 255, bytes(cleared))});
    EXPECT_EQ(cell(Section::Top, 0, 0).text, "CH1\n");
    EXPECT_TRUE(source(31).lit);
}

TEST_F(InputPatchPageTest, ConferenceModelShowsItsVariantWithTheModeSwitchAndLocks)
{
    // The mode is set before opening, so the page shows the sound card locks from the start.
    setMode(0); // sound card
    list()[0] = 26; // CH1 on BT L, which the sound card mode locks
    open(DataMangerVelkor::kConferenceModel);
    ASSERT_NE(qobject_cast<InputConfigMeetingPage *>(page->variantPage()), nullptr);
    EXPECT_EQ(page->board(), nullptr);
    EXPECT_FALSE(page->titleBar()->isVisible()) << "only the variant's title bar is shown";
    // The input controller stays registered while the variant page is shown.
    EXPECT_TRUE(LogicRegistryVelkor::instance().isRegistered<InputConfig16Logic>());

    // Sound card mode: USB 3..8 and BT L/R locked.
    for (int p = 16; p < InputConfig16Logic::kPositionCount; ++p)
        if (source(p).present) {
            // Sound card mode locks positions 18..23 (USB 3..8) together with 29 and 30 (BT L/R).
            EXPECT_EQ(source(p).locked, (p >= 18 && p <= 23) || p == 29 || p == 30) << p;
        }
    // CH1 holds source 26 (BT L), so the locked cell at position 29 is lit.
    EXPECT_TRUE(source(29).lit) << "a locked cell lights by the source it stands for";
    EXPECT_FALSE(qobject_cast<QLabel *>(board()->button(Section::Source, 3, 5)->child())) << "a lock, not a title";
    EXPECT_TRUE(cell(Section::Action, 0, 1).lit);  // Sound Card
    EXPECT_FALSE(cell(Section::Action, 0, 2).lit); // Bluetooth

    // Taps on locked cells change nothing and send nothing.
    clickSource(30); // BT R: locked
    clickSource(20); // USB 5: locked
    EXPECT_TRUE(takeFrames().isEmpty());
    EXPECT_EQ(list()[0], 26);
    clickSource(17); // USB 2: open
    EXPECT_EQ(list()[0], 17);
    EXPECT_EQ(takeFrames(), QList<QByteArray>{patchFrame(8, 0, 0, QByteArray(1, char(17)))});

    clickAction(2); // Bluetooth
    EXPECT_EQ(takeFrames(), QList<QByteArray>{modeFrame(1)});
    for (int p = 16; p < InputConfig16Logic::kPositionCount; ++p)
        if (source(p).present) {
            // Bluetooth mode locks all of USB 1..8 (positions 16..23) and frees BT L/R.
            EXPECT_EQ(source(p).locked, p <= 23) << p;
        }
    EXPECT_TRUE(source(17).lit) << "CH1 keeps USB 2 under its lock";
    EXPECT_EQ(cell(Section::Top, 0, 0).text, "CH1\nUSB 2");
    EXPECT_TRUE(cell(Section::Action, 0, 2).lit);
    clickAction(2);
    // Tapping the mode that is already lit sends it again.
    EXPECT_EQ(takeFrames(), QList<QByteArray>{modeFrame(1)}) << "the lit mode is sent again";

    // A mode pushed by the mixer moves the locks on the open page; a value of 7 lights neither.
    setMode(7);
    eventBusVelkor().emitNew<SystemModelVelkor>();
    spinEventLoop();
    EXPECT_FALSE(cell(Section::Action, 0, 1).lit);
    EXPECT_FALSE(cell(Section::Action, 0, 2).lit);
    setMode(0);
    eventBusVelkor().emitNew<SystemModelVelkor>();
    spinEventLoop();
    EXPECT_TRUE(source(29).locked);
    EXPECT_FALSE(source(16).locked);

    // On this model, closing goes through the variant page's title bar.
    set_test::clickThroughWindow(page->variantPage()->titleBar()->closeButton());
    EXPECT_EQ(switched, QList<int>{0});
}

} // namespace
