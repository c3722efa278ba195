#pragma once

#include "platformVelkor/LogicBindingVelkor.h"
#include "routes16/home/ch_edit/ChEdit16Logic.h"

#include <QPointer>
#include <QWidget>

class ChEditLeftTabBarVelkor;
class ChEditRightBarVelkor;

// The channel editor frame, the main page's seventh inner page: the summary column (hidden in
// the effects view), the page of the selected module and the right strip. Only the page shown
// exists: a module page is made when its slot is shown and destroyed when the slot is left, so
// it takes and releases its controller with it.
class ChEdit16Page : public QWidget
{
    Q_OBJECT
public:
    explicit ChEdit16Page(QWidget *parent = nullptr);
    ~ChEdit16Page() override;

    ChEdit16Logic *logic() const { return mLogic.get(); }
    ChEditLeftTabBarVelkor *leftTabBar() const { return mLeftTabBar; }
    ChEditRightBarVelkor *rightBar() const { return mRightBar; }
    QWidget *modulePage() const { return mModulePage; }
    int shownPageIndex() const { return mShownPage; }

    // The registered page of a module for the current model, else its placeholder (page 10 is
    // always empty).
    static QWidget *createModulePage(int module, QWidget *parent);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void _syncPage();
    void _layout();

    LogicBindingVelkor<ChEdit16Logic> mLogic;
    ChEditLeftTabBarVelkor *mLeftTabBar;
    ChEditRightBarVelkor *mRightBar;
    QPointer<QWidget> mModulePage;
    int mShownPage = -1;
    bool mShownMeet = false;
};
