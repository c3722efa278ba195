/*
 * Builds the cells and rows that the patch pages hand to their PatchBoardVelkor, and ties the
 * board to a controller. The static helpers turn a picture stem, a grid shape and controller state
 * into Cell values. Their taps call back into the controller through a QPointer guard, so a tap
 * after the controller is destroyed does nothing. drawBoard draws once and registers region
 * callbacks, so later redraws refill the destination rows, the source rows and the action row.
 * showVariant deletes the board, after which every drawing path finds mBoard null and returns.
 */
#include "routes16/home/system_set16/PatchPageVelkor.h"

#include "constansVelkore/TextLookupVelkor.h"
#include "routes16/home/system_set16/PatchConfigLogicVelkor.h"
#include "routes16/home/system_set16/SetTitleBarVelkor.h"

PatchPageVelkor::PatchPageVelkor(const QString &titleKey, PageSwitch onPageSwitchCall, QWidget *parent)
    : SetPageBaseVelkor(titleKey, std::move(onPageSwitchCall), parent)
{
    mBoard = new PatchBoardVelkor(this);
}

PatchBoardVelkor::Cell PatchPageVelkor::segmentCell(const QString &stem, bool first, bool last)
{
    // A one-place group, which is both first and last, gets the first picture because first is
    // tested first.
    const QString piece = first ? QStringLiteral("first") : last ? QStringLiteral("last") : QStringLiteral("middle");
    PatchBoardVelkor::Cell c;
    c.present = true;
    c.image = QStringLiteral("imagesVelkor/%1_%2.png").arg(stem, piece);
    c.selImage = QStringLiteral("imagesVelkor/%1_%2_sel.png").arg(stem, piece);
    return c;
}

QList<PatchBoardVelkor::Row> PatchPageVelkor::gridRows(int count, int perRow,
                                                       const std::function<PatchBoardVelkor::Cell(int, int)> &place)
{
    QList<PatchBoardVelkor::Row> rows;
    // A perRow of zero or less yields no rows; the last row may be shorter, so count 10 with
    // perRow 8 gives rows of 8 and 2.
    for (int start = 0; perRow > 0 && start < count; start += perRow) {
        PatchBoardVelkor::Row row;
        for (int column = 0; column < perRow && start + column < count; ++column)
            row.append(place(start + column, column));
        rows.append(row);
    }
    return rows;
}

namespace {
// A tap that reaches the controller only while it lives.
std::function<void()> tapOf(PatchConfigLogicVelkor *logic, void (PatchConfigLogicVelkor::*action)(int), int index)
{
    return [guard = QPointer<PatchConfigLogicVelkor>(logic), action, index] {
        if (guard)
            (guard.data()->*action)(index);
    };
}
} // namespace

PatchBoardVelkor::Cell PatchPageVelkor::destinationCell(PatchConfigLogicVelkor *logic, int index, const QString &title,
                                                        PatchBoardVelkor::Cell segment, bool locked)
{
    // The title and the source name go on two lines; with no source the second line is empty.
    segment.text = title + QLatin1Char('\n') + logic->getTopValue(index);
    segment.lit = logic->selectIndex() == index;
    segment.locked = locked;
    segment.onTap = tapOf(logic, &PatchConfigLogicVelkor::clickTopBt, index);
    return segment;
}

PatchBoardVelkor::Cell PatchPageVelkor::sourceCell(PatchConfigLogicVelkor *logic, int source, const QString &text,
                                                   PatchBoardVelkor::Cell segment, bool locked)
{
    segment.text = text;
    // A locked cell lights by the source it stands for, like an open one.
    segment.lit = logic->getBottomState(source);
    segment.locked = locked;
    segment.onTap = tapOf(logic, &PatchConfigLogicVelkor::clickBottom, source);
    return segment;
}

void PatchPageVelkor::showVariant(SetPageBaseVelkor *page)
{
    // Nothing of this page may stay under the variant: a hidden control cannot take a press.
    delete mBoard.data();
    titleBar()->hide();
    mVariant = page;
    // The variant is sized to the whole page now, and layoutBody keeps it so on later resizes.
    mVariant->setGeometry(rect());
    mVariant->show();
}

void PatchPageVelkor::setActionRow(PatchConfigLogicVelkor *logic, const PatchBoardVelkor::Row &middle)
{
    // After showVariant the board is gone, so a late call does nothing.
    if (!mBoard)
        return;
    // Each action tap checks the guard, so a confirm is never asked of a destroyed controller;
    // this page is the dialog's context.
    QPointer<PatchConfigLogicVelkor> guard(logic);
    mBoard->setActions(PatchBoardVelkor::actionCell(QStringLiteral("defaultPatchStr"),
                                                    [this, guard] {
                                                        if (guard)
                                                            guard->clickDefaultConfig(this);
                                                    }),
                       middle,
                       PatchBoardVelkor::actionCell(QStringLiteral("clearStr"), [this, guard] {
                           if (guard)
                               guard->clickClearConfig(this);
                       }));
}

void PatchPageVelkor::drawBoard(PatchConfigLogicVelkor *logic, const QString &captionKey, BoardSource source,
                                const QString &topId, const QString &bottomId)
{
    if (!mBoard || !logic)
        return;
    mBoard->setDivider(trVelkor(captionKey));
    // The lambdas check mBoard themselves because the controller keeps them past this call, and
    // they may run after showVariant has deleted the board.
    const auto top = [this, source] {
        if (mBoard)
            mBoard->setTopRows(source.top());
    };
    const auto bottom = [this, logic, source] {
        if (!mBoard)
            return;
        mBoard->setSourceRows(source.sources());
        // The action row is rebuilt together with the source rows, so the middle pair's lit state
        // follows the same redraw; without source.middle the middle stays empty.
        setActionRow(logic, source.middle ? source.middle() : PatchBoardVelkor::Row{});
    };
    if (!topId.isEmpty())
        logic->bindRegion(topId, mBoard, top);
    if (!bottomId.isEmpty())
        logic->bindRegion(bottomId, mBoard, bottom);
    // The empty id runs both halves, so a whole-page redraw refills everything.
    logic->bindRegion(QString(), mBoard, [top, bottom] {
        top();
        bottom();
    });
    // Draws at once, so the board is filled before any redraw arrives.
    top();
    bottom();
}

void PatchPageVelkor::layoutBody(const QRectF &body)
{
    // The variant covers the page rect, not the body, because it draws its own title bar.
    if (mVariant)
        mVariant->setGeometry(rect());
    if (mBoard)
        mBoard->setGeometry(body.toRect());
}
