#pragma once

#include "modelsVelkor/BaseLibModel.h"

// An entry of the graphic equaliser preset library; the class tells the libraries apart on the event bus.
class GeqLibModel : public BaseLibModel
{
public:
    using BaseLibModel::BaseLibModel;
};
