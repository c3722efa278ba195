#pragma once

#include <optional>

// The editors' slider rule: a control reports a position p in 0..1; the stored integer is
// trunc(p x span) + min, and the position shown is (stored - min) / span. A tiny margin keeps a
// control that is pressed and let go without moving on its stored value (0.58 x 100 is held as
// 57.999...). Positions outside 0..1 (NaN included) are pinned to the nearer end, and a stored
// value outside its range shows at the nearer end of the slider.
class SliderStepVelkor
{
public:
    static int valueOf(double p, int span, int min = 0);
    // As valueOf, but nothing for a position that is not a finite number (the caller then
    // ignores the move instead of storing an end of the range).
    static std::optional<int> finiteValueOf(double p, int span, int min = 0);
    static double positionOf(int value, int span, int min = 0);
    // A stored value as its control shows it, on the text as on the thumb: a value the mixer
    // reported outside min..min + span reads at the nearer end. The model keeps what the mixer
    // said; nothing is sent until the user moves the control.
    static int shownValue(int value, int span, int min = 0);
};
