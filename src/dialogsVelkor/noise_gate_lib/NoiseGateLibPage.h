#pragma once

#include "dialogsVelkor/BaseLibPageVelkor.h"
#include "dialogsVelkor/noise_gate_lib/NoiseGateLibLogic.h"

// The noise gate preset library dialog for one channel: Save and Load address that channel's block.
class NoiseGateLibPage : public BaseLibPageVelkor
{
    Q_OBJECT
public:
    NoiseGateLibPage(int chId, QWidget *parent);

    int chId() const { return mChId; }

private:
    int mChId;
};
