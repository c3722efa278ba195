#pragma once

#include "utilsVelkor/BusEvent.h"

// Common root of the module-indexed blocks (system settings, players, signal generator, scene
// list). Fresh instances of several of them are fired on the event bus to say which block
// changed, hence the BusEvent base.
class BaseDataModelVelkor : public BusEvent
{
};
