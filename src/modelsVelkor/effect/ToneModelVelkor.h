/*
 * Gives the pitch shift's four one-byte settings in the byte order of the block.
 */
#pragma once

#include "utilsVelkor/LayoutBlockVelkor.h"

// Pitch shift of the performance effect block, 4 bytes.
class ToneModelVelkor : public LayoutBlockVelkor<ToneModelVelkor>
{
public:
    static constexpr int DATA_LENGHT = 4;
    static constexpr const char *BLOCK_NAME = "ToneModelVelkor";

    int mVolume = 0; // 0..100
    int mAmount = 0; // 0..48
    int mRatio = 0;  // 0..4
    int mSwitch = 0; // 1 on

    // Four one-byte fields in this order make the 4 bytes of DATA_LENGHT.
    template <class Self, class V>
    static void _layout(Self &s, V &v)
    {
        v.u8(s.mVolume);
        v.u8(s.mAmount);
        v.u8(s.mRatio);
        v.u8(s.mSwitch);
    }
};
