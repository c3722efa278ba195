#pragma once

#include "platformVelkor/BackGuardVelkor.h"
#include "platformVelkor/LogicBindingVelkor.h"
#include "routes16/home/Home16Logic.h"

#include <QPointer>
#include <QWidget>

class HomeTopBarVelkor;
class PanelLockVelkor;

// The page of "/homePage": the top bar above a stack that holds the one page shown (0..8, the
// main page first), and the panel-lock cover above both. Leaving a page destroys it, so each
// visit starts it afresh. Pages of later screens come from HomePagesVelkor; a page nobody has
// built yet is an empty page.
class HomeVlkPage : public QWidget, public BackGuardVelkor
{
    Q_OBJECT
public:
    static constexpr double kTopBarHeight = 91.5; // design pixels

    explicit HomeVlkPage(QWidget *parent = nullptr);
    ~HomeVlkPage() override;

    Home16Logic *logic() const { return mLogic.get(); }
    QWidget *currentPage() const { return mPage; }
    HomeTopBarVelkor *topBar() const { return mTopBar; }
    PanelLockVelkor *lockCover() const { return mLock; }

    bool onBackRequest() override;

    // The page for an index: a registered one, the connection or main page, else an empty page.
    static QWidget *createPage(int index, QWidget *parent);

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void _layout();
    // Makes the page shown the controller's page; the swap runs on the next turn of the event
    // loop, so that no page is destroyed inside one of its own handlers.
    void _queuePageSync();
    void _syncPage();

    LogicBindingVelkor<Home16Logic> mLogic;
    HomeTopBarVelkor *mTopBar = nullptr;
    PanelLockVelkor *mLock = nullptr;
    QPointer<QWidget> mPage;
    // Every switch asks for a new page, also one that comes back to the page shown.
    quint64 mSwitches = 0;
    quint64 mShownSwitch = 0;
    bool mSyncQueued = false;
};
