/*
 * Builds the input patch page. On the conference model it shows the conference variant in its
 * place and draws nothing itself; otherwise it draws the board from two row builders. The builders
 * are static, so the conference page reuses them with its own logic. They are passed as callbacks,
 * so rows are built whenever the board asks for them, not once here.
 */
#include "routes16/home/system_set16/input_config/InputConfig16Page.h"

#include "constansVelkore/DataConstantVelkor.h"
#include "constansVelkore/TextLookupVelkor.h"
#include "routes16/home/system_set16/input_config_meeting/InputConfigMeetingPage.h"
#include "velkorManger/DataMangerVelkor.h"

using Cell = PatchBoardVelkor::Cell;
using Row = PatchBoardVelkor::Row;

InputConfig16Page::InputConfig16Page(PageSwitch onPageSwitchCall, QWidget *parent)
    : PatchPageVelkor(QStringLiteral("inputPatchStr"), std::move(onPageSwitchCall), parent)
{
    // The device kind is read once, at construction.
    if (velkorDataManger().getDeviceIsMeet()) {
        showVariant(new InputConfigMeetingPage(this->onPageSwitchCall(), this));
    } else {
        InputConfig16Logic *logic = mLogic.get();
        drawBoard(logic, QStringLiteral("physicalInputStr"),
                  {.top = [logic] { return topRows(logic); }, .sources = [logic] { return sourceRows(logic); }},
                  InputConfig16Logic::updateTopBar(), InputConfig16Logic::updateBottomBar());
    }
    relayout();
}

QList<Row> InputConfig16Page::topRows(InputConfig16Logic *logic)
{
    const QStringList &titles = DataConstantVelkor::INPUT_TOP_TITLE();
    // The 22 channel cells in rows of 11 make two rows. The first and last cell of each row get
    // the end shapes, so each row reads as one segmented strip.
    return gridRows(DataMangerVelkor::INPUT_CH_COUNT, kCellsPerRow, [&](int input, int place) {
        return destinationCell(logic, input, titles.value(input),
                               segmentCell(QStringLiteral("input"), place == 0, place == kCellsPerRow - 1));
    });
}

QList<Row> InputConfig16Page::sourceRows(InputConfig16Logic *logic, const std::function<bool(int position)> &locked)
{
    const QStringList titles = DataMangerVelkor::INPUT_PATCH_TITLES();
    // The 32 positions in rows of 8 make four rows, and gap positions 26..28 become empty cells.
    return gridRows(InputConfig16Logic::kPositionCount, kSourcesPerRow, [&](int position, int place) {
        const int source = InputConfig16Logic::sourceAtPosition(position);
        if (source < 0)
            return Cell{};
        // PB L/R form a group of two, BT L/R and None one of three.
        const bool first = place == 0 || position == 29;
        const bool last = place == kSourcesPerRow - 1 || position == 25;
        const QString text = source == InputConfig16Logic::kNone ? trVelkor(QStringLiteral("nothingStr")) : titles.value(source);
        // An empty `locked` function leaves every position unlocked.
        return sourceCell(logic, source, text, segmentCell(QStringLiteral("ib"), first, last), locked && locked(position));
    });
}
