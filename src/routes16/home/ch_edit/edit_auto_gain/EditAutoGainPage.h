/*
 * Declares the automatic gain page. Apart from its constructor, it only exposes its controller and
 * the widgets the constructor builds.
 */
#pragma once

#include "platformVelkor/LogicBindingVelkor.h"
#include "routes16/home/ch_edit/edit_auto_gain/EditAutoGainLogic.h"
#include "routes16/home/ch_edit/edit_dyn_common/EditModulePageVelkor.h"

class AutoGainVelkorWidget;
class EditFunctionBarVelkor;
class EditMeterPanelVelkor;
class EditSliderRowVelkor;
class OnOffSwitchVelkor;
class QLabel;

// Page 11 of the channel editor: the automatic gain control of CH1..CH16 (conference model).
class EditAutoGainPage : public EditModulePageVelkor
{
    Q_OBJECT
public:
    explicit EditAutoGainPage(QWidget *parent = nullptr);
    ~EditAutoGainPage() override;

    EditAutoGainLogic *logic() const { return mLogic.get(); }

    // Row indexes mRows; RowCount is the array size, not a row.
    enum Row { Thresh, Ratio, Start, Release, Target, RowCount };
    EditSliderRowVelkor *row(Row r) const { return mRows[r]; }
    QLabel *stateLabel() const;
    OnOffSwitchVelkor *autoGainSwitch() const { return mSwitch; }
    AutoGainVelkorWidget *graph() const { return mGraph; }
    EditMeterPanelVelkor *inputPanel() const { return mInputPanel; }
    EditMeterPanelVelkor *outputPanel() const { return mOutputPanel; }

private:
    // Pushes the controller's current values into every widget; it is also the handler of the
    // unnamed region.
    void _rebuild();

    LogicBindingVelkor<EditAutoGainLogic> mLogic;
    // Zero-filled until the constructor fills all five slots.
    EditSliderRowVelkor *mRows[RowCount] = {};
    EditFunctionBarVelkor *mBar = nullptr;
    OnOffSwitchVelkor *mSwitch = nullptr;
    AutoGainVelkorWidget *mGraph = nullptr;
    EditMeterPanelVelkor *mInputPanel = nullptr;
    EditMeterPanelVelkor *mOutputPanel = nullptr;
};
