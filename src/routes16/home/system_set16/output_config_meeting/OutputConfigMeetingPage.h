#pragma once

#include "platformVelkor/LogicBindingVelkor.h"
#include "routes16/home/system_set16/PatchPageVelkor.h"
#include "routes16/home/system_set16/output_config_meeting/OutputConfigMeetingLogic.h"

// The output patch page of the conference model: the output patch page with the sound card /
// Bluetooth pair in its action row, the outputs and sources the mode does not offer locked, and
// one output per source.
class OutputConfigMeetingPage : public PatchPageVelkor
{
    Q_OBJECT
public:
    explicit OutputConfigMeetingPage(PageSwitch onPageSwitchCall, QWidget *parent = nullptr);

    OutputConfigMeetingLogic *logic() const { return mLogic.get(); }

private:
    LogicBindingVelkor<OutputConfigMeetingLogic> mLogic;
};
