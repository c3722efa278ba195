#pragma once

#include "dialogsVelkor/LibLogicOfVelkor.h"

// Controller of the parametric equaliser preset library dialog (data type 17).
class EqLibLogic
    : public LibLogicOfVelkor<EqLibModel, &DataMangerVelkor::mEqLibList,
                              &MessagePack::sendEqLibData, &MessagePack::sendEqLibData>
{
};
