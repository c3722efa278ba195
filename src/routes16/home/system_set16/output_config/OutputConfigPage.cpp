/*
 * Output patch page. On a conference device it shows the meeting variant in its place; otherwise
 * it draws a patch board whose rows come from topRows and sourceRows. Both row builders are static
 * and shared with the meeting page, which passes lock predicates to them.
 */
#include "routes16/home/system_set16/output_config/OutputConfigPage.h"

#include "constansVelkore/DataConstantVelkor.h"
#include "constansVelkore/TextLookupVelkor.h"
#include "routes16/home/system_set16/output_config_meeting/OutputConfigMeetingPage.h"

using Cell = PatchBoardVelkor::Cell;
using Row = PatchBoardVelkor::Row;

OutputConfigPage::OutputConfigPage(PageSwitch onPageSwitchCall, QWidget *parent)
    : PatchPageVelkor(QStringLiteral("outputPatchStr"), std::move(onPageSwitchCall), parent)
{
    // The variant is chosen once, at construction.
    if (OutputConfigLogic::getMeetingDevice()) {
        // The variant gets this page's page-switch callback, so it switches pages in the same way.
        showVariant(new OutputConfigMeetingPage(this->onPageSwitchCall(), this));
    } else {
        OutputConfigLogic *logic = mLogic.get();
        // The rows are given as functions of the logic, so each call rebuilds them from the
        // current patch.
        drawBoard(logic, QStringLiteral("outputPatchSignalStr"),
                  {.top = [logic] { return topRows(logic); }, .sources = [logic] { return sourceRows(logic); }});
    }
    relayout();
}

QList<Row> OutputConfigPage::topRows(OutputConfigLogic *logic, const std::function<bool(int output)> &lockedOutput)
{
    const QStringList &titles = OutputConfigLogic::outputTitles();
    // OUT1..OUT8 and two empty places, then USB1..USB8, REC L and REC R.
    constexpr int kFirstRow = 8;
    // Twenty places in rows of ten. Traced: index 3 is OUT4, index 10 (second row, place 0) is
    // output 8 (USB1), index 19 is output 17 (REC R).
    return gridRows(2 * kPlacesPerRow, kPlacesPerRow, [&](int index, int place) {
        const bool firstRow = index < kPlacesPerRow;
        if (firstRow && place >= kFirstRow)
            return Cell{};
        const int output = firstRow ? index : index - kPlacesPerRow + kFirstRow;
        // The first row ends at place 7 (OUT8), and the second at place 9.
        const bool last = place == (firstRow ? kFirstRow : kPlacesPerRow) - 1;
        // An output is locked only when a predicate is given and it returns true.
        return destinationCell(logic, output, titles.value(output), segmentCell(QStringLiteral("ib"), place == 0, last),
                               lockedOutput && lockedOutput(output));
    });
}

QList<Row> OutputConfigPage::sourceRows(OutputConfigLogic *logic, const std::function<bool(int source)> &lockedSource)
{
    const QStringList &titles = DataConstantVelkor::OUTPUT_BOTTOM_TITLE();
    // Positions 0..39 in rows of ten make four rows.
    return gridRows(OutputConfigLogic::kPositionCount, kPlacesPerRow, [&](int position, int place) {
        const int source = OutputConfigLogic::sourceAtPosition(position);
        if (source < 0)
            return Cell{};
        const bool locked = lockedSource && lockedSource(source);
        if (source == OutputConfigLogic::kNone) {
            // None stands apart from the group before it.
            Cell none;
            none.present = true;
            none.image = QStringLiteral("imagesVelkor/clear_bt_bg.png");
            none.selImage = QStringLiteral("imagesVelkor/bt_sel_bg.png");
            return sourceCell(logic, source, trVelkor(QStringLiteral("nothingStr")), none, locked);
        }
        // Position 37 also gets a rounded end, because the gap at 38 closes its group before None.
        const bool last = place == kPlacesPerRow - 1 || position == 37;
        return sourceCell(logic, source, titles.value(source), segmentCell(QStringLiteral("input"), place == 0, last), locked);
    });
}
