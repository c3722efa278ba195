/*
 * Declares the home frame's mute-group page. It holds a MuteGroup16Logic through a
 * LogicBindingVelkor, a title row, a row widget and the list of switch buttons, and exposes all of
 * them to callers. It overrides resize and paint, and keeps private helpers that rebuild the
 * switches and lay them out.
 */
#pragma once

#include "platformVelkor/LogicBindingVelkor.h"
#include "routes16/home/mute_group/MuteGroup16Logic.h"

#include <QList>
#include <QWidget>

class ImageButtonVelkor;
class PopupTitleRowVelkor;

// Page 2 of the home frame: the six mute-group switches in one row.
class MuteGroup16Page : public QWidget
{
    Q_OBJECT
public:
    explicit MuteGroup16Page(QWidget *parent = nullptr);
    ~MuteGroup16Page() override;

    MuteGroup16Logic *logic() const { return mLogic.get(); }
    PopupTitleRowVelkor *titleRow() const { return mTitleRow; }
    const QList<ImageButtonVelkor *> &switches() const { return mSwitches; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void _rebuildSwitches();
    void _layout();

    LogicBindingVelkor<MuteGroup16Logic> mLogic;
    PopupTitleRowVelkor *mTitleRow = nullptr;
    QWidget *mRow = nullptr;
    QList<ImageButtonVelkor *> mSwitches;
};
