#include "routes16/home/ch_edit/ChEdit16Page.h"

#include "constansVelkore/VelkorKColor.h"
#include "platformVelkor/DesignSizeVelkor.h"
#include "routes16/home/ch_edit/ChEditLeftTabBarVelkor.h"
#include "routes16/home/ch_edit/ChEditPlaceholderVelkor.h"
#include "routes16/home/ch_edit/ChEditRightBarVelkor.h"
#include "routes16/home/ch_edit/EditPagesVelkor.h"
#include "velkorManger/DataMangerVelkor.h"

#include <QPainter>

using DS = DesignSizeVelkor;

ChEdit16Page::ChEdit16Page(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("chEdit16Page"));
    ChEdit16Logic *logic = mLogic.get();
    // Made without the main page's opening (a test, a restore): bind to the edited channel now.
    if (logic->mChType < 0)
        logic->initChData(velkorDataManger().mEditChId);
    mLeftTabBar = new ChEditLeftTabBarVelkor(logic, this);
    mRightBar = new ChEditRightBarVelkor(logic, this);
    // Edits and pushed modules come here: each tile and meter repaints itself when what it shows
    // changed, and the column is laid out again only when its tiles come, go or resize. A meter
    // frame reads the tiles' meters alone.
    logic->bindRegionInPlace(ChEdit16Logic::updateLeftTabBar, mLeftTabBar, [this] { mLeftTabBar->refreshInPlace(); });
    logic->bindRegionInPlace(ChEdit16Logic::updateLeftTabBarMeters, mLeftTabBar,
                             [this] { mLeftTabBar->refreshMeters(); });
    logic->bindRegionInPlace(ChEdit16Logic::updateRightTabBar, mRightBar, [this] { mRightBar->refreshMeters(); });
    // A whole redraw: the column shows or hides, and the page view follows the controller.
    logic->bindRegion(QString(), this, [this] {
        mLeftTabBar->rebuild();
        mRightBar->retranslate();
        _syncPage();
        _layout();
    });
    connect(logic, &ChEdit16Logic::pageChanged, this, [this] { _syncPage(); });
    _syncPage();
}

ChEdit16Page::~ChEdit16Page()
{
    // The module page goes first, while the frame's controller is still registered.
    delete mModulePage;
}

QWidget *ChEdit16Page::createModulePage(int module, QWidget *parent)
{
    if (QWidget *page = EditPagesVelkor::createPage(module, parent))
        return page;
    if (module == 10) {
        auto *empty = new QWidget(parent);
        empty->setObjectName(QStringLiteral("chEditEmptyPage"));
        return empty;
    }
    return new ChEditPlaceholderVelkor(module, parent);
}

void ChEdit16Page::_syncPage()
{
    const ChEdit16Logic *logic = mLogic.get();
    if (!logic)
        return;
    const int page = logic->mPageIndex;
    const bool meet = velkorDataManger().getDeviceIsMeet();
    if (mModulePage && page == mShownPage && meet == mShownMeet)
        return;
    // The page left behind goes first and takes its controller with it.
    delete mModulePage;
    mShownPage = page;
    mShownMeet = meet;
    mModulePage = createModulePage(page, this);
    mModulePage->show();
    _layout();
}

void ChEdit16Page::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    _layout();
}

void ChEdit16Page::_layout()
{
    const bool column = mLogic.get() && mLogic->mIsShowTabBar;
    const int leftW = column ? qRound(DS::w(ChEditLeftTabBarVelkor::kDesignWidth)) : 0;
    const int rightW = qRound(DS::w(ChEditRightBarVelkor::kDesignWidth));
    mLeftTabBar->setVisible(column);
    mLeftTabBar->setGeometry(0, 0, leftW, height());
    mRightBar->setGeometry(width() - rightW, 0, rightW, height());
    if (mModulePage)
        mModulePage->setGeometry(leftW, 0, std::max(0, width() - leftW - rightW), height());
}

void ChEdit16Page::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), VelkorKColor::funBgColor());
}
