/*
 * Binds the shared slider rule to the 0..90 fader span; decibels are the clamped step minus 80, so
 * step 95 reads 10.
 */
#include "utilsVelkor/FaderStepVelkor.h"

#include "utilsVelkor/SliderStepVelkor.h"

double FaderStepVelkor::positionOf(int step) { return SliderStepVelkor::positionOf(step, kSteps); }

int FaderStepVelkor::dbOf(int step) { return SliderStepVelkor::shownValue(step, kSteps) - kZeroDbStep; }

std::optional<int> FaderStepVelkor::stepOf(double position) { return SliderStepVelkor::finiteValueOf(position, kSteps); }
