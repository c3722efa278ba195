/*
 * Builds the DCA group page from a generic tab-and-cell grid plus a Clear button laid over one
 * grid cell. The grid keeps no state: tab and cell states come from the logic through callbacks,
 * and taps go straight to it. Redraws come back by region name. The tab region rebuilds the tabs,
 * the cell region rebuilds the cells, and the region bound to an empty name rebuilds both.
 */
#include "routes16/home/system_set16/dca_group/DcaGroup16Page.h"

#include "constansVelkore/TextLookupVelkor.h"
#include "constansVelkore/VelkorKTextStyle.h"
#include "routes16/home/system_set16/SetGroupGridVelkor.h"
#include "widgets/ImageButtonVelkor.h"

DcaGroup16Page::DcaGroup16Page(PageSwitch onPageSwitchCall, QWidget *parent)
    : SetPageBaseVelkor(QStringLiteral("dcaGroupTitleStr"), std::move(onPageSwitchCall), parent)
{
    SetGroupGridVelkor::Params params;
    for (int g = 1; g <= DcaGroup16Logic::kGroupCount; ++g)
        params.tabTitles.append(trVelkor(QStringLiteral("groupStr")) + QString::number(g));
    params.cellTitles = DcaGroup16Logic::mTitles();
    params.litCellImage = QStringLiteral("input_%1_sel.png");
    params.tabState = [this](int g) { return mLogic->selectIndex() == g; };
    params.cellState = [this](int cell) { return mLogic->getBottomBtState(cell); };
    params.onTab = [this](int g) { mLogic->clickTopBt(g); };
    params.onCell = [this](int cell) { mLogic->clickBottomBt(cell); };
    mGrid = new SetGroupGridVelkor(std::move(params), this);

    ImageButtonVelkor::Params clear;
    clear.normalImage = QStringLiteral("imagesVelkor/clear_bt_bg.png");
    clear.onClick = [this](bool) { mLogic->clickClear(this); };
    mClear = new ImageButtonVelkor(trVelkor(QStringLiteral("clearStr")), VelkorKTextStyle::blackVelkorTS19(),
                                   std::move(clear), this);

    mLogic->bindRegion(DcaGroup16Logic::updateTopBar, mGrid, [this] { mGrid->rebuildTabs(); });
    mLogic->bindRegion(DcaGroup16Logic::updateBottomBar, mGrid, [this] { mGrid->rebuildCells(); });
    mLogic->bindRegion(QString(), mGrid, [this] {
        mGrid->rebuildTabs();
        mGrid->rebuildCells();
    });
    relayout();
}

void DcaGroup16Page::layoutBody(const QRectF &body)
{
    // The button is created last, so if it exists the grid exists too. A relayout that runs during
    // construction does nothing.
    if (!mClear)
        return; // still being built
    const double h = SetGroupGridVelkor::contentHeight();
    // The grid keeps its own content height and is centred vertically. A body shorter than that
    // height pins the grid to the top instead of pushing it above.
    mGrid->setGeometry(QRectF(body.left(), body.top() + std::max(0.0, (body.height() - h) / 2), body.width(), h).toRect());
    // The cell's box, a little inset so the button reads apart from the channels.
    const QRectF r = mGrid->cellRect(kClearPosition).translated(mGrid->pos()).adjusted(8, 4, -8, -4);
    // The button draws at the size held in its params, so the params are matched to the box before
    // the geometry is set.
    auto p = mClear->params();
    p.width = r.width();
    p.height = r.height();
    mClear->setParams(std::move(p));
    mClear->setGeometry(r.toRect());
    // The grid was created earlier and covers the same area, so the button is raised to stay above
    // it.
    mClear->raise();
}
