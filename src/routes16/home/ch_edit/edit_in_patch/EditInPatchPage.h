#pragma once

#include "platformVelkor/LogicBindingVelkor.h"
#include "routes16/home/ch_edit/edit_in_patch/EditInPatchLogic.h"
#include "routes16/home/ch_edit/edit_in_patch/RoutingModulePageVelkor.h"

class BordWhitBoxBarVelkor;
class CustomPaintWidgetVelkor;
class InPatchColumnVelkor;
class QLabel;
class SeekBarVlk;

// Page 1 of the channel editor: "INPUT". For an input channel the L column (its source with the
// source's gain, +48 V and polarity), the digital gain with its meters, and on a stereo input
// the R column for the pair's second channel; for any other channel the not-supported panel.
class EditInPatchPage : public RoutingModulePageVelkor
{
    Q_OBJECT
public:
    explicit EditInPatchPage(QWidget *parent = nullptr);
    ~EditInPatchPage() override;

    EditInPatchLogic *logic() const { return mLogic.get(); }
    InPatchColumnVelkor *column(bool isL) const { return isL ? mLeft : mRight; }
    QWidget *rightPlaceholder() const { return mRightEmpty; }
    CustomPaintWidgetVelkor *meters() const { return mMeters; }
    BordWhitBoxBarVelkor *digitalGainBox() const { return mDigitalBox; }
    SeekBarVlk *digitalGainSlider() const { return mDigitalSlider; }

private:
    QWidget *_getDGainColumn();
    void _rebuild();

    LogicBindingVelkor<EditInPatchLogic> mLogic;
    InPatchColumnVelkor *mLeft = nullptr;
    InPatchColumnVelkor *mRight = nullptr;
    QWidget *mRightEmpty = nullptr;
    CustomPaintWidgetVelkor *mMeters = nullptr;
    QLabel *mDigitalLabel = nullptr;
    BordWhitBoxBarVelkor *mDigitalBox = nullptr;
    SeekBarVlk *mDigitalSlider = nullptr;
};
