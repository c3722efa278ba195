#pragma once

#include "platformVelkor/LogicBindingVelkor.h"
#include "routes16/home/system_set16/PatchPageVelkor.h"
#include "routes16/home/system_set16/input_config_meeting/InputConfigMeetingLogic.h"

// The input patch page of the conference model: the input patch page with the sound card /
// Bluetooth pair in its action row and the sources the mode does not offer locked.
class InputConfigMeetingPage : public PatchPageVelkor
{
    Q_OBJECT
public:
    explicit InputConfigMeetingPage(PageSwitch onPageSwitchCall, QWidget *parent = nullptr);

    InputConfigMeetingLogic *logic() const { return mLogic.get(); }

private:
    LogicBindingVelkor<InputConfigMeetingLogic> mLogic;
};
