#pragma once

#include "platformVelkor/LogicBindingVelkor.h"
#include "routes16/home/ch_edit/edit_fba/EditFbaLogic.h"

#include <QWidget>

#include <array>

class EditOnOffRowVelkor;
class EditTitleBarVelkor;
class EditColumnButtonVelkor;
class NotSupportedBarVelkor;
class OscilloscopeFbaWidget16;

// Page of the feedback suppressor editor (module 12, conference model): the "AUTO NOTCH" title,
// the on/off switch, the notch curve and the Clear / Slow / Middle / Fast column.
class EditFbaPage : public QWidget
{
    Q_OBJECT
public:
    explicit EditFbaPage(QWidget *parent = nullptr);
    ~EditFbaPage() override;

    EditFbaLogic *logic() const { return mLogic.get(); }
    EditTitleBarVelkor *titleBar() const { return mTitleBar; }
    NotSupportedBarVelkor *notSupported() const { return mNotSupported; }
    QWidget *controls() const { return mControls; }
    EditOnOffRowVelkor *switchRow() const { return mSwitchRow; }
    OscilloscopeFbaWidget16 *graph() const { return mGraph; }
    EditColumnButtonVelkor *clearButton() const { return mClear; }
    // Speed 0 slow, 1 middle, 2 fast.
    EditColumnButtonVelkor *speedButton(int speed) const;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void _rebuild();
    void _layout();

    LogicBindingVelkor<EditFbaLogic> mLogic;
    EditTitleBarVelkor *mTitleBar = nullptr;
    QWidget *mBody = nullptr;
    NotSupportedBarVelkor *mNotSupported = nullptr;
    QWidget *mControls = nullptr;
    EditOnOffRowVelkor *mSwitchRow = nullptr;
    OscilloscopeFbaWidget16 *mGraph = nullptr;
    EditColumnButtonVelkor *mClear = nullptr;
    std::array<EditColumnButtonVelkor *, EditFbaLogic::kSpeedCount> mSpeed{};
};
