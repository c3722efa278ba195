/*
 * Declares the noise gate page with its logic binding and the five slider rows, the mode box, the
 * key-in caption and the graph. These are created by _build and refreshed by _rebuild, and
 * accessors expose them read-only.
 */
#pragma once

#include "platformVelkor/LogicBindingVelkor.h"
#include "routes16/home/ch_edit/edit_dyn_common/EditDynamicsPageVelkor.h"
#include "routes16/home/ch_edit/edit_noise_gate/EditNoiseGateLogic.h"

class NoiseGateWidgetVlk;

// Page 4 of the channel editor: the noise gate / ducker of the edited input channel.
class EditNoiseGatePage : public EditDynamicsPageVelkor
{
    Q_OBJECT
public:
    explicit EditNoiseGatePage(QWidget *parent = nullptr);
    ~EditNoiseGatePage() override;

    EditNoiseGateLogic *logic() const { return mLogic.get(); }

    // RowCount sizes mRows, so any new row must be added before it.
    enum Row { Thresh, Attack, Hold, Release, Range, RowCount };
    EditSliderRowVelkor *row(Row r) const { return mRows[r]; }
    OnOffSwitchVelkor *gateSwitch() const { return switchView(); }
    ExtendItemPage16 *modeBox() const { return mModeBox; }
    QLabel *modeText() const { return mModeText; }
    NoiseGateWidgetVlk *graph() const { return mGraph; }

protected:
    void buildMeters(bool stereo) override;

private:
    void _build();
    void _rebuild();

    LogicBindingVelkor<EditNoiseGateLogic> mLogic;
    // All entries stay null until _build creates the rows.
    EditSliderRowVelkor *mRows[RowCount] = {};
    ExtendItemPage16 *mModeBox = nullptr;
    QLabel *mModeText = nullptr;
    QLabel *mKeyInCaption = nullptr;
    NoiseGateWidgetVlk *mGraph = nullptr;
};
