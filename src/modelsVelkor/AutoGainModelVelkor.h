#pragma once

#include "utilsVelkor/LayoutBlockVelkor.h"

// Automatic gain control of one mono input (module 32, conference model), 9 bytes. Two-byte
// fields are little endian.
class AutoGainModelVelkor : public LayoutBlockVelkor<AutoGainModelVelkor>
{
public:
    static constexpr int DATA_LENGHT = 9;
    static constexpr const char *BLOCK_NAME = "AutoGainModelVelkor";

    int mOn = 0;        // 1 on
    int mTarget = 0;    // 0..25, shown as value - 25 dBu
    int mThreshold = 0; // 0..22, shown as value - 48 dBu
    int mSpare3 = 0;    // not interpreted; kept as received
    int mRatio = 10;    // ratio x 10, 10..60
    int mStart = 5;     // attack 5..500 ms, 2 bytes
    int mRelease = 5;   // 5..500 ms, 2 bytes

    template <class Self, class V>
    static void _layout(Self &s, V &v)
    {
        v.u8(s.mOn);
        v.u8(s.mTarget);
        v.u8(s.mThreshold);
        v.u8(s.mSpare3);
        v.u8(s.mRatio);
        v.u16(s.mStart);
        v.u16(s.mRelease);
    }
};
