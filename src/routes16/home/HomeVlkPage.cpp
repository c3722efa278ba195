#include "routes16/home/HomeVlkPage.h"

#include "constansVelkore/VelkorKColor.h"
#include "platformVelkor/DesignSizeVelkor.h"
#include "routes16/home/HomePagesVelkor.h"
#include "routes16/home/HomeTopBarVelkor.h"
#include "routes16/home/PanelLockVelkor.h"
#include "routes16/home/main/Main16Page.h"
#include "routes16/home/wifi_connect/WifiConnect16Page.h"

#include <QPainter>
#include <cmath>

namespace {
const QColor kSeparatorColor(0x5A, 0x62, 0x6A);
} // namespace

HomeVlkPage::HomeVlkPage(QWidget *parent) : QWidget(parent)
{
    mTopBar = new HomeTopBarVelkor(mLogic.get(), this);
    mLock = new PanelLockVelkor(mLogic.get(), this);
    connect(mLogic.get(), &Home16Logic::pageIndexChanged, this, &HomeVlkPage::_queuePageSync);
    mLogic->bindRegion(Home16Logic::updateAllUi, this, [this] {
        DesignSizeVelkor::captureWindowOf(this);
        _layout();
    });
    _syncPage();
}

HomeVlkPage::~HomeVlkPage()
{
    // The pages go before the controller they may reach.
    delete mPage;
}

QWidget *HomeVlkPage::createPage(int index, QWidget *parent)
{
    if (QWidget *page = HomePagesVelkor::createPage(index, parent))
        return page;
    if (index == Home16Logic::kConnectPage)
        return new WifiConnect16Page(parent);
    if (index == Home16Logic::kMainPage)
        return new Main16Page(parent);
    auto *empty = new QWidget(parent);
    empty->setObjectName(QStringLiteral("emptyHomePage%1").arg(index));
    return empty;
}

void HomeVlkPage::_queuePageSync()
{
    ++mSwitches;
    if (mSyncQueued)
        return;
    mSyncQueued = true;
    QMetaObject::invokeMethod(this, &HomeVlkPage::_syncPage, Qt::QueuedConnection);
}

void HomeVlkPage::_syncPage()
{
    mSyncQueued = false;
    const int index = mLogic.get() ? mLogic->pageIndex() : Home16Logic::kMainPage;
    if (mShownSwitch == mSwitches && mPage)
        return;
    // The page left goes first, so that its controllers are removed before the next page takes
    // controllers of its own.
    delete mPage;
    mShownSwitch = mSwitches;
    mPage = createPage(index, this);
    _layout();
}

bool HomeVlkPage::onBackRequest()
{
    // The panel-lock cover takes every request while the panel is locked.
    if (!mLock->isHidden())
        return false;
    // The page shown has its say first (the main page closes an open channel editor).
    if (auto *guard = dynamic_cast<BackGuardVelkor *>(mPage.data()); guard && !guard->onBackRequest())
        return false;
    mLogic->onBackRequest();
    // The home frame is the root of the running application: popping it would leave a window
    // with no control while the link runs on unwatched.
    return false;
}

void HomeVlkPage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    DesignSizeVelkor::captureWindowOf(this);
    _layout();
}

void HomeVlkPage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    DesignSizeVelkor::captureWindowOf(this);
    _layout();
}

void HomeVlkPage::_layout()
{
    const int bar = int(std::lround(DesignSizeVelkor::h(kTopBarHeight)));
    mTopBar->setGeometry(0, 0, width(), bar);
    if (mPage) {
        mPage->setGeometry(0, bar + 1, width(), std::max(0, height() - bar - 1));
        mPage->show();
    }
    mLock->setGeometry(rect());
    mLock->raise();
}

void HomeVlkPage::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), VelkorKColor::funBgColor());
    const int bar = int(std::lround(DesignSizeVelkor::h(kTopBarHeight)));
    p.fillRect(QRect(0, bar, width(), 1), kSeparatorColor);
}
