#pragma once

#include "dialogsVelkor/LibLogicOfVelkor.h"

// Controller of the compressor preset library dialog (data type 18).
class CompressorLibLogic
    : public LibLogicOfVelkor<CompressorLibModel, &DataMangerVelkor::mCompressorLibList,
                              &MessagePack::sendCompressorLibData, &MessagePack::sendCompressorLibData>
{
};
