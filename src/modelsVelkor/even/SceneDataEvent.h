#pragma once

#include "utilsVelkor/BusEvent.h"

// Mixer-state data of a channel module changed, or a view-wide refresh is wanted.
class SceneDataEvent : public BusEvent
{
};
