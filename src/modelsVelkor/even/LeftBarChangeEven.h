#pragma once

#include "utilsVelkor/BusEvent.h"

// A value shown on the channel editor's summary tiles changed.
class LeftBarChangeEven : public BusEvent
{
};
