#pragma once

#include "dialogsVelkor/LibLogicOfVelkor.h"

// Controller of the graphic equaliser preset library dialog (data type 20).
class GeqLibLogic
    : public LibLogicOfVelkor<GeqLibModel, &DataMangerVelkor::mGeqLibList,
                              &MessagePack::sendGeqLibData, &MessagePack::sendGeqLibData>
{
};
