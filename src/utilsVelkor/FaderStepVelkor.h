#pragma once

#include <optional>

// The mixer's fader scale: steps 0..90 read -80..+10 dB (step 80 is 0 dB). Channel faders, the
// effects return faders and the headphone level all use it; positions go through the slider rule.
class FaderStepVelkor
{
public:
    static constexpr int kSteps = 90;
    static constexpr int kZeroDbStep = 80;

    // The slider position of a stored step; a step outside the scale shows at the nearer end.
    static double positionOf(int step);
    // The step of a slider position 0..1 (pinned to the ends); nothing for a position that is
    // not a finite number, so the caller sends nothing.
    static std::optional<int> stepOf(double position);
    // The step as whole decibels; a step outside the scale reads at the nearer end, as its
    // thumb does.
    static int dbOf(int step);
};
