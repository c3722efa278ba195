#pragma once

#include "modelsVelkor/BaseLibModel.h"

// An entry of the compressor preset library; the class tells the libraries apart on the event bus.
class CompressorLibModel : public BaseLibModel
{
public:
    using BaseLibModel::BaseLibModel;
};
