#include "routes16/home/system_set16/SystemSet16Page.h"

#include "routes16/home/system_set16/SetPageBaseVelkor.h"
#include "routes16/home/system_set16/set/Set16Page.h"
#include "velkorManger/DataMangerVelkor.h"

SystemSet16Page::SystemSet16Page(QWidget *parent) : QWidget(parent)
{
    // The page switch runs on the next turn of the event loop, never inside the handler of the
    // page that asked for it (which is about to be destroyed).
    mLogic->bindRegion(SystemSet16Logic::updatePage, this, [this] { _syncPage(); });
    mLogic->bindRegion(QString(), this, [this] { _syncPage(); });
    _syncPage();
}

SystemSet16Page::~SystemSet16Page()
{
    // The page goes before the frame's controller, which its switch callback reaches.
    delete mPage;
}

bool SystemSet16Page::onBackRequest()
{
    if (auto *guard = dynamic_cast<BackGuardVelkor *>(mPage.data()))
        guard->onBackRequest();
    else
        mLogic->clickPagePosition(SystemSet16Logic::kGridPage);
    return false;
}

void SystemSet16Page::_syncPage()
{
    const bool isMeet = velkorDataManger().getDeviceIsMeet();
    int index = mLogic.get() ? mLogic->pageIndex() : SystemSet16Logic::kGridPage;
    if (index >= SystemSet16Logic::pageCount(isMeet))
        index = SystemSet16Logic::kGridPage;
    const auto kind = SystemSet16Logic::kindAt(index, isMeet);
    // A whole redraw keeps the page shown, unless the variant changed what stands at its index.
    if (mPage && index == mShownIndex && kind == mShownKind)
        return;
    // The page left goes first, so its controller is removed before the next one registers.
    delete mPage;
    mShownIndex = index;
    mShownKind = kind;
    mPage = _createPage();
    mPage->setGeometry(rect());
    mPage->show();
}

QWidget *SystemSet16Page::_createPage()
{
    QPointer<SystemSet16Logic> logic(mLogic.get());
    SetPageBaseVelkor::PageSwitch onPageSwitchCall = [logic](int position) {
        if (logic)
            logic->clickPagePosition(position);
    };
    const auto kind = mShownKind;
    if (!kind)
        return new Set16Page(onPageSwitchCall, this);
    if (QWidget *page = SystemSetPagesVelkor::createPage(*kind, this, onPageSwitchCall))
        return page;
    // A page not built in: its title and a way back, nothing else.
    return new SetPageBaseVelkor(SystemSet16Logic::titleOf(*kind), onPageSwitchCall, this);
}

void SystemSet16Page::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (mPage)
        mPage->setGeometry(rect());
}
