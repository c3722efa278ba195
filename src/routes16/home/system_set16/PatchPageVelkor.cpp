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
    const QString piece = first ? QStringLiteral("first") : last ? QStringLiteral("last") : QStringLiteral("middle");
    PatchBoardVelkor::Cell c;
    c.present = true;
    c.image = QStringLiteral("imagesVelkor/%1_%2.png").arg(stem, piece);
    c.selImage = QStringLiteral("imagesVelkor/%1_%2_sel.png").arg(stem, piece);
    return c;
}

void PatchPageVelkor::showVariant(SetPageBaseVelkor *page)
{
    // Nothing of this page may stay under the variant: a hidden control cannot take a press.
    delete mBoard.data();
    titleBar()->hide();
    mVariant = page;
    mVariant->setGeometry(rect());
    mVariant->show();
}

void PatchPageVelkor::setActionRow(PatchConfigLogicVelkor *logic, const PatchBoardVelkor::Row &middle)
{
    if (!mBoard)
        return;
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
    const auto top = [this, source] {
        if (mBoard)
            mBoard->setTopRows(source.top());
    };
    const auto bottom = [this, logic, source] {
        if (!mBoard)
            return;
        mBoard->setSourceRows(source.sources());
        setActionRow(logic, source.middle ? source.middle() : PatchBoardVelkor::Row{});
    };
    if (!topId.isEmpty())
        logic->bindRegion(topId, mBoard, top);
    if (!bottomId.isEmpty())
        logic->bindRegion(bottomId, mBoard, bottom);
    logic->bindRegion(QString(), mBoard, [top, bottom] {
        top();
        bottom();
    });
    top();
    bottom();
}

void PatchPageVelkor::layoutBody(const QRectF &body)
{
    if (mVariant)
        mVariant->setGeometry(rect());
    if (mBoard)
        mBoard->setGeometry(body.toRect());
}
