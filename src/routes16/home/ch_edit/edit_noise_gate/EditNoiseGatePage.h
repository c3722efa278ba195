#pragma once

#include "platformVelkor/LogicBindingVelkor.h"
#include "routes16/home/ch_edit/edit_dyn_common/EditModulePageVelkor.h"
#include "routes16/home/ch_edit/edit_noise_gate/EditNoiseGateLogic.h"

class EditFunctionBarVelkor;
class EditMeterPanelVelkor;
class EditSliderRowVelkor;
class EditSwitchVelkor;
class ExtendItemPage16;
class NoiseGateWidgetVlk;
class QLabel;

// Page 4 of the channel editor: the noise gate / ducker of the edited input channel.
class EditNoiseGatePage : public EditModulePageVelkor
{
    Q_OBJECT
public:
    explicit EditNoiseGatePage(QWidget *parent = nullptr);
    ~EditNoiseGatePage() override;

    EditNoiseGateLogic *logic() const { return mLogic.get(); }

    enum Row { Thresh, Attack, Hold, Release, Range, RowCount };
    EditSliderRowVelkor *row(Row r) const { return mRows[r]; }
    QLabel *stateLabel() const;
    EditSwitchVelkor *gateSwitch() const { return mSwitch; }
    ExtendItemPage16 *modeBox() const { return mModeBox; }
    QLabel *modeText() const { return mModeText; }
    ExtendItemPage16 *keyInBox() const { return mKeyInBox; }
    QLabel *keyInText() const { return mKeyInText; }
    NoiseGateWidgetVlk *graph() const { return mGraph; }
    EditMeterPanelVelkor *inputPanel() const { return mInputPanel; }
    EditMeterPanelVelkor *outputPanel() const { return mOutputPanel; }

private:
    void _build();
    void _rebuild();
    void _buildMeters(bool stereo);

    LogicBindingVelkor<EditNoiseGateLogic> mLogic;
    EditSliderRowVelkor *mRows[RowCount] = {};
    EditFunctionBarVelkor *mBar = nullptr;
    EditSwitchVelkor *mSwitch = nullptr;
    ExtendItemPage16 *mModeBox = nullptr;
    QLabel *mModeText = nullptr;
    QLabel *mKeyInCaption = nullptr;
    ExtendItemPage16 *mKeyInBox = nullptr;
    QLabel *mKeyInText = nullptr;
    NoiseGateWidgetVlk *mGraph = nullptr;
    EditMeterPanelVelkor *mInputPanel = nullptr;
    EditMeterPanelVelkor *mOutputPanel = nullptr;
    int mMeterCount = 0;
};
