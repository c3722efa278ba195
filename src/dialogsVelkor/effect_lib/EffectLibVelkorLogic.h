#pragma once

#include "dialogsVelkor/LibLogicOfVelkor.h"

// Controller of the effect preset library dialog (data type 16).
class EffectLibVelkorLogic
    : public LibLogicOfVelkor<EffectLibModelVelkor, &DataMangerVelkor::mEffectLibList,
                              &MessagePack::sendEffectData, &MessagePack::sendEffectData>
{
};
