#pragma once

#include "modelsVelkor/BaseLibModel.h"

// An entry of the noise gate preset library; the class tells the libraries apart on the event bus.
class NoiseGateLibModel : public BaseLibModel
{
public:
    using BaseLibModel::BaseLibModel;
};
