#include "routes16/home/system_set16/input_config/InputConfig16Page.h"

#include "constansVelkore/DataConstantVelkor.h"
#include "constansVelkore/TextLookupVelkor.h"
#include "routes16/home/system_set16/input_config_meeting/InputConfigMeetingPage.h"
#include "velkorManger/DataMangerVelkor.h"

#include <QPointer>

using Cell = PatchBoardVelkor::Cell;
using Row = PatchBoardVelkor::Row;

InputConfig16Page::InputConfig16Page(PageSwitch onPageSwitchCall, QWidget *parent)
    : PatchPageVelkor(QStringLiteral("inputPatchStr"), std::move(onPageSwitchCall), parent)
{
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
    QPointer<InputConfig16Logic> guard(logic);
    const QStringList &titles = DataConstantVelkor::INPUT_TOP_TITLE();
    QList<Row> rows;
    for (int r = 0; r < 2; ++r) {
        Row row;
        for (int place = 0; place < kCellsPerRow; ++place) {
            const int input = r * kCellsPerRow + place;
            Cell c = segmentCell(QStringLiteral("input"), place == 0, place == kCellsPerRow - 1);
            c.text = titles.value(input) + QLatin1Char('\n') + logic->getTopValue(input);
            c.lit = logic->selectIndex() == input;
            c.onTap = [guard, input] {
                if (guard)
                    guard->clickTopBt(input);
            };
            row.append(c);
        }
        rows.append(row);
    }
    return rows;
}

QList<Row> InputConfig16Page::sourceRows(InputConfig16Logic *logic, const std::function<bool(int position)> &locked)
{
    QPointer<InputConfig16Logic> guard(logic);
    const QStringList titles = DataMangerVelkor::INPUT_PATCH_TITLES();
    QList<Row> rows;
    for (int r = 0; r < InputConfig16Logic::kPositionCount / kSourcesPerRow; ++r) {
        Row row;
        for (int place = 0; place < kSourcesPerRow; ++place) {
            const int position = r * kSourcesPerRow + place;
            const int source = InputConfig16Logic::sourceAtPosition(position);
            if (source < 0) {
                row.append(Cell{});
                continue;
            }
            // PB L/R form a group of two, BT L/R and None one of three.
            const bool first = place == 0 || position == 29;
            const bool last = place == kSourcesPerRow - 1 || position == 25;
            Cell c = segmentCell(QStringLiteral("ib"), first, last);
            c.text = source == InputConfig16Logic::kNone ? trVelkor(QStringLiteral("nothingStr")) : titles.value(source);
            // A locked cell lights by the source it stands for, like an open one.
            c.lit = logic->getBottomState(source);
            c.locked = locked && locked(position);
            c.onTap = [guard, source] {
                if (guard)
                    guard->clickBottom(source);
            };
            row.append(c);
        }
        rows.append(row);
    }
    return rows;
}
