#include "utilsVelkor/FaderStepVelkor.h"

#include "utilsVelkor/SliderStepVelkor.h"

double FaderStepVelkor::positionOf(int step) { return SliderStepVelkor::positionOf(step, kSteps); }

std::optional<int> FaderStepVelkor::stepOf(double position) { return SliderStepVelkor::finiteValueOf(position, kSteps); }
