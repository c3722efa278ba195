#pragma once

#include "platformVelkor/BackGuardVelkor.h"
#include "platformVelkor/LogicBindingVelkor.h"
#include "routes16/home/system_set16/SetPageBaseVelkor.h"
#include "routes16/home/system_set16/SystemSet16Logic.h"

#include <QPointer>
#include <QWidget>
#include <optional>

// Page 4 of the home frame: the settings frame. It shows exactly one of its pages, the grid page
// first; a page is built when the frame jumps to it and destroyed when the frame leaves it, so
// returning to a page reads the mixer state afresh. When the model byte changes while the frame
// is shown, it is built again for the other variant and shows the grid.
class SystemSet16Page : public QWidget, public BackGuardVelkor
{
    Q_OBJECT
public:
    explicit SystemSet16Page(QWidget *parent = nullptr);
    ~SystemSet16Page() override;

    SystemSet16Logic *logic() const { return mLogic.get(); }
    SetPageBaseVelkor *currentPage() const { return mPage; }
    int shownIndex() const { return mShownIndex; }

    // Back goes to the shown page: a settings page returns to the grid, the grid leaves the frame.
    bool onBackRequest() override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void _syncPage();
    SetPageBaseVelkor *_createPage(std::optional<SystemSet16Logic::Kind> kind);

    LogicBindingVelkor<SystemSet16Logic> mLogic;
    QPointer<SetPageBaseVelkor> mPage;
    int mShownIndex = -1;
    bool mShownMeet = false;
};
