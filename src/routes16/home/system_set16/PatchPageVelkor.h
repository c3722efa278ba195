#pragma once

#include "routes16/home/system_set16/PatchBoardVelkor.h"
#include "routes16/home/system_set16/SetPageBaseVelkor.h"

#include <QPointer>
#include <functional>

class PatchConfigLogicVelkor;

// What the input and output patch pages share: the title bar, a patch board filling the body,
// the action row of Default Patch and Clear (with the conference model's mode pair between
// them), and the conference variant shown in the page's place.
class PatchPageVelkor : public SetPageBaseVelkor
{
    Q_OBJECT
public:
    // Null while a variant page is shown in this page's place.
    PatchBoardVelkor *board() const { return mBoard; }
    // The conference variant shown in place of this page, or null.
    SetPageBaseVelkor *variantPage() const { return mVariant; }

    // A place of a segmented row: `stem` is the picture family ("input" or "ib"); the first and
    // last places of a group have rounded ends.
    static PatchBoardVelkor::Cell segmentCell(const QString &stem, bool first, bool last);
    // Rows of `perRow` places for the places 0 .. count - 1; `place` describes place `index`
    // standing in column `column` (a default Cell for empty space).
    static QList<PatchBoardVelkor::Row> gridRows(int count, int perRow,
                                                 const std::function<PatchBoardVelkor::Cell(int index, int column)> &place);
    // Destination `index` on `segment`: its title over the name of its source, lit while
    // selected; a tap selects it.
    static PatchBoardVelkor::Cell destinationCell(PatchConfigLogicVelkor *logic, int index, const QString &title,
                                                  PatchBoardVelkor::Cell segment, bool locked = false);
    // Source `source` on `segment` with its text, lit as the controller says; a tap patches it.
    static PatchBoardVelkor::Cell sourceCell(PatchConfigLogicVelkor *logic, int source, const QString &text,
                                             PatchBoardVelkor::Cell segment, bool locked = false);

protected:
    PatchPageVelkor(const QString &titleKey, PageSwitch onPageSwitchCall, QWidget *parent);

    struct BoardSource
    {
        std::function<QList<PatchBoardVelkor::Row>()> top = {};
        std::function<QList<PatchBoardVelkor::Row>()> sources = {};
        std::function<PatchBoardVelkor::Row()> middle = {}; // the action row's centred pair, if any
    };
    // Draws the board from `source` now and whenever `logic` redraws: `topId` the destination
    // rows, `bottomId` the source rows and the action row, a whole redraw everything. Without
    // ids the board follows whole redraws only.
    void drawBoard(PatchConfigLogicVelkor *logic, const QString &captionKey, BoardSource source,
                   const QString &topId = {}, const QString &bottomId = {});
    // Shows `page` over the whole of this page, with its own title bar, in place of this one's.
    void showVariant(SetPageBaseVelkor *page);
    // Default Patch left, Clear right (both ask first), `middle` centred between them.
    void setActionRow(PatchConfigLogicVelkor *logic, const PatchBoardVelkor::Row &middle = {});
    void layoutBody(const QRectF &body) override;

private:
    QPointer<PatchBoardVelkor> mBoard;
    QPointer<SetPageBaseVelkor> mVariant;
};
