#pragma once

#include "utilsVelkor/BusEvent.h"

// A pop-up screen asks the home frame to return to the main page.
class BackMainEven : public BusEvent
{
};
