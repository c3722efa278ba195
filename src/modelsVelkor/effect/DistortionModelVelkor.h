/*
 * Gives the distortion's seven one-byte settings in the byte order of the block; _layout is the
 * only place that order is written down.
 */
#pragma once

#include "utilsVelkor/LayoutBlockVelkor.h"

// Distortion of the performance effect block, 7 bytes.
class DistortionModelVelkor : public LayoutBlockVelkor<DistortionModelVelkor>
{
public:
    static constexpr int DATA_LENGHT = 7;
    static constexpr const char *BLOCK_NAME = "DistortionModelVelkor";

    int mBias = 0;      // 0..20
    int mOutBright = 0; // 0..99
    int mVolume = 0;    // 0..99
    int mInBright = 0;  // 0..99
    int mDrive = 0;     // 0..99
    int mType = 0;      // 0..11, the distortion type list
    int mSwitch = 0;    // 1 on

    // Each field takes one byte in this order, seven in all, matching DATA_LENGHT; moving a line
    // shifts every later field.
    template <class Self, class V>
    static void _layout(Self &s, V &v)
    {
        v.u8(s.mBias);
        v.u8(s.mOutBright);
        v.u8(s.mVolume);
        v.u8(s.mInBright);
        v.u8(s.mDrive);
        v.u8(s.mType);
        v.u8(s.mSwitch);
    }
};
