#include "routes16/home/system_set16/output_config/OutputConfigPage.h"

#include "constansVelkore/DataConstantVelkor.h"
#include "constansVelkore/TextLookupVelkor.h"
#include "routes16/home/system_set16/output_config_meeting/OutputConfigMeetingPage.h"

#include <QPointer>

using Cell = PatchBoardVelkor::Cell;
using Row = PatchBoardVelkor::Row;

OutputConfigPage::OutputConfigPage(PageSwitch onPageSwitchCall, QWidget *parent)
    : PatchPageVelkor(QStringLiteral("outputPatchStr"), std::move(onPageSwitchCall), parent)
{
    if (OutputConfigLogic::getMeetingDevice()) {
        showVariant(new OutputConfigMeetingPage(this->onPageSwitchCall(), this));
    } else {
        OutputConfigLogic *logic = mLogic.get();
        drawBoard(logic, QStringLiteral("outputPatchSignalStr"),
                  {.top = [logic] { return topRows(logic); }, .sources = [logic] { return sourceRows(logic); }});
    }
    relayout();
}

QList<Row> OutputConfigPage::topRows(OutputConfigLogic *logic, const std::function<bool(int output)> &lockedOutput)
{
    QPointer<OutputConfigLogic> guard(logic);
    const QStringList &titles = OutputConfigLogic::outputTitles();
    // OUT1..OUT8 and two empty places, then USB1..USB8, REC L and REC R.
    const int rowStart[2] = {0, 8};
    const int rowCount[2] = {8, 10};
    QList<Row> rows;
    for (int r = 0; r < 2; ++r) {
        Row row;
        for (int place = 0; place < kPlacesPerRow; ++place) {
            if (place >= rowCount[r]) {
                row.append(Cell{});
                continue;
            }
            const int output = rowStart[r] + place;
            Cell c = segmentCell(QStringLiteral("ib"), place == 0, place == rowCount[r] - 1);
            c.text = titles.value(output) + QLatin1Char('\n') + logic->getTopValue(output);
            c.lit = logic->selectIndex() == output;
            c.locked = lockedOutput && lockedOutput(output);
            c.onTap = [guard, output] {
                if (guard)
                    guard->clickTopBt(output);
            };
            row.append(c);
        }
        rows.append(row);
    }
    return rows;
}

QList<Row> OutputConfigPage::sourceRows(OutputConfigLogic *logic, const std::function<bool(int source)> &lockedSource)
{
    QPointer<OutputConfigLogic> guard(logic);
    const QStringList &titles = DataConstantVelkor::OUTPUT_BOTTOM_TITLE();
    QList<Row> rows;
    for (int r = 0; r < OutputConfigLogic::kPositionCount / kPlacesPerRow; ++r) {
        Row row;
        for (int place = 0; place < kPlacesPerRow; ++place) {
            const int position = r * kPlacesPerRow + place;
            const int source = OutputConfigLogic::sourceAtPosition(position);
            if (source < 0) {
                row.append(Cell{});
                continue;
            }
            Cell c;
            if (source == OutputConfigLogic::kNone) {
                // None stands apart from the group before it.
                c.present = true;
                c.image = QStringLiteral("imagesVelkor/clear_bt_bg.png");
                c.selImage = QStringLiteral("imagesVelkor/bt_sel_bg.png");
                c.text = trVelkor(QStringLiteral("nothingStr"));
            } else {
                c = segmentCell(QStringLiteral("input"), place == 0, place == kPlacesPerRow - 1 || position == 37);
                c.text = titles.value(source);
            }
            c.lit = logic->getBottomState(source);
            c.locked = lockedSource && lockedSource(source);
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
