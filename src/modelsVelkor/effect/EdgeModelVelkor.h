#pragma once

#include "modelsVelkor/effect/ChorusModelVelkor.h"

// Flanger of the performance effect block: the chorus layout (its mType is the waveform).
class EdgeModelVelkor : public ChorusModelVelkor
{
};
