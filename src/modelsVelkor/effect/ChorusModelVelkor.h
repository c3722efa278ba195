#pragma once

#include "utilsVelkor/LayoutBlockVelkor.h"

// Chorus of the performance effect block, 7 bytes; the flanger has the same layout.
class ChorusModelVelkor : public LayoutBlockVelkor<ChorusModelVelkor>
{
public:
    static constexpr int DATA_LENGHT = 7;
    static constexpr const char *BLOCK_NAME = "ChorusModelVelkor";

    int mVolume = 0;   // 0..99
    int mDelay = 0;    // 0..21
    int mFeedback = 0; // 0..99
    int mRate = 0;     // 0..10
    int mDepth = 0;    // 0..99
    int mType = 0;     // 0 triangle, 1 sine
    int mSwitch = 0;   // 1 on

    template <class Self, class V>
    static void _layout(Self &s, V &v)
    {
        v.u8(s.mVolume);
        v.u8(s.mDelay);
        v.u8(s.mFeedback);
        v.u8(s.mRate);
        v.u8(s.mDepth);
        v.u8(s.mType);
        v.u8(s.mSwitch);
    }
};
