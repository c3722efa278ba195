/*
 * Declares the compressor page. It owns its logic through a binding member and exposes its slider
 * rows, switch and graph by Row index.
 */
#pragma once

#include "platformVelkor/LogicBindingVelkor.h"
#include "routes16/home/ch_edit/edit_compressor/EditCompressorLogic.h"
#include "routes16/home/ch_edit/edit_dyn_common/EditDynamicsPageVelkor.h"

class CompressorVelkorWidget;

// Page 5 of the channel editor: the compressor of the edited channel.
class EditCompressorPage : public EditDynamicsPageVelkor
{
    Q_OBJECT
public:
    explicit EditCompressorPage(QWidget *parent = nullptr);
    ~EditCompressorPage() override;

    // The pointer is owned by mLogic and stays valid for the page's lifetime.
    EditCompressorLogic *logic() const { return mLogic.get(); }

    // Row values index mRows; RowCount is the array size, not a row.
    enum Row { Thresh, Ratio, Gain, Knee, Attack, Hold, Release, RowCount };
    EditSliderRowVelkor *row(Row r) const { return mRows[r]; }
    OnOffSwitchVelkor *compressorSwitch() const { return switchView(); }
    CompressorVelkorWidget *graph() const { return mGraph; }

protected:
    void buildMeters(bool stereo) override;

private:
    void _build();
    void _rebuild();

    LogicBindingVelkor<EditCompressorLogic> mLogic;
    // Every entry is null until _build creates the rows.
    EditSliderRowVelkor *mRows[RowCount] = {};
    CompressorVelkorWidget *mGraph = nullptr;
};
