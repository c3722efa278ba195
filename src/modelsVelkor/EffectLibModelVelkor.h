#pragma once

#include "modelsVelkor/BaseLibModel.h"

// An entry of the effect preset library; the class tells the libraries apart on the event bus.
class EffectLibModelVelkor : public BaseLibModel
{
public:
    using BaseLibModel::BaseLibModel;
};
