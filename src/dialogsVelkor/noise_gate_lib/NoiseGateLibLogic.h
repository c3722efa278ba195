#pragma once

#include "dialogsVelkor/LibLogicOfVelkor.h"

// Controller of the noise gate preset library dialog (data type 19).
class NoiseGateLibLogic
    : public LibLogicOfVelkor<NoiseGateLibModel, &DataMangerVelkor::mNoiseGateLibList,
                              &MessagePack::sendNoiseGateLibData, &MessagePack::sendNoiseGateLibData>
{
};
