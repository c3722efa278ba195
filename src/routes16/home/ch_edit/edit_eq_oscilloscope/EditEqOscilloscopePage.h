/*
 * Declares the equaliser editor page. It holds its logic through LogicBindingVelkor and keeps
 * pointers to the child widgets it builds. The private builders run once from the constructor. The
 * two rebuild methods refresh values from the logic, and _layout places everything from design
 * sizes. Public getters expose the logic and each child, for example for checks of the page's
 * state.
 */
#pragma once

#include "platformVelkor/LogicBindingVelkor.h"
#include "routes16/home/ch_edit/edit_eq_oscilloscope/EditEqOscilloscopeLogic.h"

#include <QWidget>

// Forward declarations keep the widget headers out of this header; the .cpp includes them.
class BordWhitBoxBarVelkor;
class EditLibAreaVelkor;
class EditOnOffRowVelkor;
class EditTitleBarVelkor;
class ExtendItemPage16;
class EditColumnButtonVelkor;
class NotSupportedBarVelkor;
class OscilloscopeWidget16;
class QLabel;
class SeekBarVlk;

// Page of the parametric equaliser editor (module 3): the title row with the preset library,
// the parameter row (switch, Q, F, G, type-3 switch, band type), the interactive curve and the
// HPF / LPF / reset column. Regions: "updateEmpty" the body, "updateEqParame" the parameter
// fields; a whole redraw refreshes everything in place.
class EditEqOscilloscopePage : public QWidget
{
    Q_OBJECT
public:
    explicit EditEqOscilloscopePage(QWidget *parent = nullptr);
    ~EditEqOscilloscopePage() override;

    // Every getter returns a non-null pointer once the constructor has returned.
    EditEqOscilloscopeLogic *logic() const { return mLogic.get(); }
    EditTitleBarVelkor *titleBar() const { return mTitleBar; }
    EditLibAreaVelkor *libArea() const { return mLibArea; }
    NotSupportedBarVelkor *notSupported() const { return mNotSupported; }
    QWidget *controls() const { return mControls; }
    EditOnOffRowVelkor *switchRow() const { return mSwitchRow; }
    QWidget *qField() const { return mQField; }
    SeekBarVlk *qSlider() const { return mQSlider; }
    BordWhitBoxBarVelkor *qBox() const { return mQBox; }
    QWidget *freField() const { return mFreField; }
    BordWhitBoxBarVelkor *freBox() const { return mFreBox; }
    QWidget *gainField() const { return mGainField; }
    BordWhitBoxBarVelkor *gainBox() const { return mGainBox; }
    EditColumnButtonVelkor *type3Button() const { return mType3; }
    ExtendItemPage16 *typeButton() const { return mTypeButton; }
    QLabel *typeIcon() const { return mTypeIcon; }
    OscilloscopeWidget16 *graph() const { return mGraph; }
    EditColumnButtonVelkor *highPassButton() const { return mHighPass; }
    EditColumnButtonVelkor *lowPassButton() const { return mLowPass; }
    EditColumnButtonVelkor *resetButton() const { return mReset; }

protected:
    // Lays the page out again on each resize.
    void resizeEvent(QResizeEvent *event) override;

private:
    // Builders, run once from the constructor: _getTopBar first, then _getBody, which calls
    // _getFunctionBar before creating the curve.
    void _getTopBar();
    void _getFunctionBar();
    void _getBody();
    // _rebuildAll refreshes the body and ends with _rebuildParame; _rebuildParame refreshes only
    // the parameter row.
    void _rebuildAll();
    void _rebuildParame();
    void _layout();

    // Binding to the page's logic. The bindRegion callbacks registered on it drive every refresh.
    LogicBindingVelkor<EditEqOscilloscopeLogic> mLogic;
    // All stay null until the constructor's builders fill them.
    EditTitleBarVelkor *mTitleBar = nullptr;
    EditLibAreaVelkor *mLibArea = nullptr;
    QWidget *mBody = nullptr;
    NotSupportedBarVelkor *mNotSupported = nullptr;
    QWidget *mControls = nullptr;
    QWidget *mParamRow = nullptr;
    EditOnOffRowVelkor *mSwitchRow = nullptr;
    QWidget *mQField = nullptr;
    SeekBarVlk *mQSlider = nullptr;
    BordWhitBoxBarVelkor *mQBox = nullptr;
    QWidget *mFreField = nullptr;
    BordWhitBoxBarVelkor *mFreBox = nullptr;
    QWidget *mGainField = nullptr;
    BordWhitBoxBarVelkor *mGainBox = nullptr;
    EditColumnButtonVelkor *mType3 = nullptr;
    ExtendItemPage16 *mTypeButton = nullptr;
    QLabel *mTypeIcon = nullptr;
    OscilloscopeWidget16 *mGraph = nullptr;
    EditColumnButtonVelkor *mHighPass = nullptr;
    EditColumnButtonVelkor *mLowPass = nullptr;
    EditColumnButtonVelkor *mReset = nullptr;
};
