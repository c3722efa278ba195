/*
 * Maps slider positions to stored integers and back. With span 90 and min 0, position 0.5 gives
 * 45; NaN pins to min; positionOf gives 0 for a span of zero or less.
 */
#include "utilsVelkor/SliderStepVelkor.h"

#include <algorithm>
#include <cmath>

int SliderStepVelkor::valueOf(double p, int span, int min)
{
    if (std::isnan(p))
        p = 0;
    p = std::clamp(p, 0.0, 1.0);
    return int(std::trunc(p * span + 1e-9)) + min;
}

std::optional<int> SliderStepVelkor::finiteValueOf(double p, int span, int min)
{
    if (!std::isfinite(p))
        return std::nullopt;
    return valueOf(p, span, min);
}

double SliderStepVelkor::positionOf(int value, int span, int min)
{
    if (span <= 0)
        return 0;
    return double(shownValue(value, span, min) - min) / span;
}

int SliderStepVelkor::shownValue(int value, int span, int min)
{
    return std::clamp(value, min, min + std::max(span, 0));
}
