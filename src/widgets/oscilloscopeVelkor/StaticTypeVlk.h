#pragma once

#include <QString>

// Drag mode of a gesture on the parametric equaliser graph.
enum class StaticTypeVlk {
    NONE,           // no band is being dragged
    EQ_ALL_CHANGE,  // a move changes frequency and gain
    EQ_GAIN_CHANGE, // a move changes gain only
    EQ_FRE_CHANGE,  // a move changes frequency only
    EQ_LPF_HPF,     // a move changes the frequency of a high-pass or low-pass filter
};

// "StaticTypeVlk." followed by the value's name.
QString toString(StaticTypeVlk type);
