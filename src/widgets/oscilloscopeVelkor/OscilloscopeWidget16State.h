#pragma once

#include "widgets/oscilloscopeVelkor/StaticTypeVlk.h"

// Gesture state of the parametric equaliser graph; it outlives the host's rebuilds.
struct OscilloscopeWidget16State
{
    double mDrawHeight = 0; // plot height h reported by the painter
    double mDrawWidth = 0;  // plot width w reported by the painter
    StaticTypeVlk mStaticType = StaticTypeVlk::NONE;
    bool mIsMove = false;   // a one-finger move happened in this gesture
    double mLastScale = 1.0; // pinch scale at the last Q step
};
