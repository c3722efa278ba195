#pragma once

#include "modelsVelkor/BaseLibModel.h"

// An entry of the parametric equaliser preset library; the class tells the libraries apart on the event bus.
class EqLibModel : public BaseLibModel
{
public:
    using BaseLibModel::BaseLibModel;
};
