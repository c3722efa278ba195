#pragma once

#include "platformVelkor/LogicBindingVelkor.h"
#include "routes16/home/ch_edit/edit_compressor/EditCompressorLogic.h"
#include "routes16/home/ch_edit/edit_dyn_common/EditModulePageVelkor.h"

class CompressorVelkorWidget;
class EditFunctionBarVelkor;
class EditMeterPanelVelkor;
class EditSliderRowVelkor;
class EditSwitchVelkor;
class ExtendItemPage16;
class QLabel;

// Page 5 of the channel editor: the compressor of the edited channel.
class EditCompressorPage : public EditModulePageVelkor
{
    Q_OBJECT
public:
    explicit EditCompressorPage(QWidget *parent = nullptr);
    ~EditCompressorPage() override;

    EditCompressorLogic *logic() const { return mLogic.get(); }

    enum Row { Thresh, Ratio, Gain, Knee, Attack, Hold, Release, RowCount };
    EditSliderRowVelkor *row(Row r) const { return mRows[r]; }
    QLabel *stateLabel() const;
    EditSwitchVelkor *compressorSwitch() const { return mSwitch; }
    ExtendItemPage16 *keyInBox() const { return mKeyInBox; }
    QLabel *keyInText() const { return mKeyInText; }
    CompressorVelkorWidget *graph() const { return mGraph; }
    EditMeterPanelVelkor *inputPanel() const { return mInputPanel; }
    EditMeterPanelVelkor *outputPanel() const { return mOutputPanel; }

private:
    void _build();
    void _rebuild();
    void _buildMeters(bool stereo);

    LogicBindingVelkor<EditCompressorLogic> mLogic;
    EditSliderRowVelkor *mRows[RowCount] = {};
    EditFunctionBarVelkor *mBar = nullptr;
    EditSwitchVelkor *mSwitch = nullptr;
    ExtendItemPage16 *mKeyInBox = nullptr;
    QLabel *mKeyInText = nullptr;
    CompressorVelkorWidget *mGraph = nullptr;
    EditMeterPanelVelkor *mInputPanel = nullptr;
    EditMeterPanelVelkor *mOutputPanel = nullptr;
    bool mStereoMeters = false;
};
