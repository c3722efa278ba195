#pragma once

#include "platformVelkor/BaseLogicVelkor.h"

// Controller of the key-in source picker: nothing of its own; the cells redraw through it.
class SignalChooseVelkorLogic : public BaseLogicVelkor
{
    Q_OBJECT
};
