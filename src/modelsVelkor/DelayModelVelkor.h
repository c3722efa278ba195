#pragma once

#include "utilsVelkor/LayoutBlockVelkor.h"

// Delay of one channel (module 17), 6 bytes. Times are samples at 48 kHz (48 = 1 ms), little
// endian.
class DelayModelVelkor : public LayoutBlockVelkor<DelayModelVelkor>
{
public:
    static constexpr int DATA_LENGHT = 6;
    static constexpr const char *BLOCK_NAME = "DelayModelVelkor";

    int mLeft = 0;  // 0..48000, 2 bytes; the channel, or the left side of a stereo channel
    int mRight = 0; // 0..48000, 2 bytes; right side of a stereo channel
    int mLink = 0;  // 1 = left and right linked
    int mOn = 0;    // 1 on

    template <class Self, class V>
    static void _layout(Self &s, V &v)
    {
        v.u16(s.mLeft);
        v.u16(s.mRight);
        v.u8(s.mLink);
        v.u8(s.mOn);
    }
};
