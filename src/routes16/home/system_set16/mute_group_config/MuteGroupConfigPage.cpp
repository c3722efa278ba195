/*
 * Builds the mute group page from a shared group grid, plus Mute All and Clear buttons. The grid
 * gets its tab and cell titles, and callbacks that read state from MuteGroupConfigLogic and pass
 * clicks to it. The logic's region bindings rebuild only the tabs, only the cells, or both when
 * the id is empty. layoutBody centres the grid and the button row below it vertically in the body.
 */
#include "routes16/home/system_set16/mute_group_config/MuteGroupConfigPage.h"

#include "constansVelkore/TextLookupVelkor.h"
#include "constansVelkore/VelkorKTextStyle.h"
#include "platformVelkor/DesignSizeVelkor.h"
#include "routes16/home/system_set16/SetGroupGridVelkor.h"
#include "widgets/ImageButtonVelkor.h"

using DS = DesignSizeVelkor;

MuteGroupConfigPage::MuteGroupConfigPage(PageSwitch onPageSwitchCall, QWidget *parent)
    : SetPageBaseVelkor(QStringLiteral("muteGroupStr"), std::move(onPageSwitchCall), parent)
{
    SetGroupGridVelkor::Params params;
    // Tab labels run from 1 to kGroupCount, while the tab callbacks get 0-based indexes; for
    // example, the label ending in "1" is g = 0.
    for (int g = 1; g <= MuteGroupConfigLogic::kGroupCount; ++g)
        params.tabTitles.append(trVelkor(QStringLiteral("groupStr")) + QString::number(g));
    params.cellTitles = MuteGroupConfigLogic::mTitles();
    params.litCellImage = QStringLiteral("dca_red_%1_bg_sel.png");
    params.tabState = [this](int g) { return mLogic->selectIndex() == g; };
    params.cellState = [this](int cell) { return mLogic->getBottomBtState(cell); };
    params.onTab = [this](int g) { mLogic->clickTopBt(g); };
    params.onCell = [this](int cell) { mLogic->clickBottomBt(cell); };
    mGrid = new SetGroupGridVelkor(std::move(params), this);

    // The helper sets only the shared background and the click; layoutBody sets width and height
    // later.
    auto button = [this](const QString &key, std::function<void(bool)> click) {
        ImageButtonVelkor::Params p;
        p.normalImage = QStringLiteral("imagesVelkor/clear_bt_bg.png");
        p.onClick = std::move(click);
        return new ImageButtonVelkor(trVelkor(key), VelkorKTextStyle::blackVelkorTS19(), std::move(p), this);
    };
    mMuteAll = button(QStringLiteral("muteAllStr"), [this](bool) { mLogic->clickAllMute(); });
    mClear = button(QStringLiteral("clearStr"), [this](bool) { mLogic->clickClear(this); });

    mLogic->bindRegion(MuteGroupConfigLogic::updateTopBar, mGrid, [this] { mGrid->rebuildTabs(); });
    mLogic->bindRegion(MuteGroupConfigLogic::updateBottomBar, mGrid, [this] { mGrid->rebuildCells(); });
    // The empty id is the binding for an update without a specific region, and it rebuilds both
    // parts.
    mLogic->bindRegion(QString(), mGrid, [this] {
        mGrid->rebuildTabs();
        mGrid->rebuildCells();
    });
    relayout();
}

void MuteGroupConfigPage::layoutBody(const QRectF &body)
{
    // mClear is the last widget created, so a non-null mClear also means mGrid and mMuteAll exist.
    if (!mClear)
        return; // still being built
    const double bw = DS::w(kButtonWidth), bh = DS::h(kButtonHeight);
    const double gap = DS::h(SetGroupGridVelkor::kTabGap);
    const double h = SetGroupGridVelkor::contentHeight();
    // The free height is split above and below. For example, a body 600 tall with h 400, gap 20
    // and bh 64 gives a top offset of 58. Clamping at 0 keeps the content from starting above the
    // body when it does not fit.
    const double top = body.top() + std::max(0.0, (body.height() - h - gap - bh) / 2);
    mGrid->setGeometry(QRectF(body.left(), top, body.width(), h).toRect());
    const double by = top + h + gap;
    const double side = DS::w(SetGroupGridVelkor::kSide);
    // Mute All is inset from the left edge and Clear from the right edge; the new size also goes
    // into the params so the button draws at that size.
    for (auto [b, x] : {std::pair{mMuteAll, body.left() + side}, std::pair{mClear, body.right() - side - bw}}) {
        auto p = b->params();
        p.width = bw;
        p.height = bh;
        b->setParams(std::move(p));
        b->setGeometry(QRectF(x, by, bw, bh).toRect());
    }
}
