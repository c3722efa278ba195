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
    if (mPage)
        mPage->onBackRequest();
    else
        mLogic->clickPagePosition(SystemSet16Logic::kGridPage);
    return false;
}

void SystemSet16Page::_syncPage()
{
    const bool isMeet = velkorDataManger().getDeviceIsMeet();
    SystemSet16Logic *logic = mLogic.get();
    if (mPage && logic && mShownMeet != isMeet) {
        // The model byte changed under the frame: its page list is the other variant's now, so
        // an index may name another page or none; start again from the grid.
        logic->resetToGrid();
    }
    int index = logic ? logic->pageIndex() : SystemSet16Logic::kGridPage;
    auto kind = SystemSet16Logic::kindAt(index, isMeet);
    if (index >= SystemSet16Logic::pageCount(isMeet) || (kind && !SystemSetPagesVelkor::hasPage(*kind))) {
        index = SystemSet16Logic::kGridPage;
        kind.reset();
    }
    // A whole redraw keeps the page shown.
    if (mPage && index == mShownIndex && isMeet == mShownMeet)
        return;
    // The page left goes first, so its controller is removed before the next one registers.
    delete mPage;
    mShownIndex = index;
    mShownMeet = isMeet;
    mPage = _createPage(kind);
    mPage->setGeometry(rect());
    mPage->show();
}

SetPageBaseVelkor *SystemSet16Page::_createPage(std::optional<SystemSet16Logic::Kind> kind)
{
    QPointer<SystemSet16Logic> logic(mLogic.get());
    SetPageBaseVelkor::PageSwitch onPageSwitchCall = [logic](int position) {
        if (logic)
            logic->clickPagePosition(position);
    };
    if (kind)
        if (SetPageBaseVelkor *page = SystemSetPagesVelkor::createPage(*kind, this, onPageSwitchCall))
            return page;
    return new Set16Page(onPageSwitchCall, this);
}

void SystemSet16Page::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (mPage)
        mPage->setGeometry(rect());
}
