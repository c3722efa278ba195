/*
 * Gives the tremolo's four one-byte settings in the byte order of the block.
 */
#pragma once

#include "utilsVelkor/LayoutBlockVelkor.h"

// Tremolo of the performance effect block, 4 bytes.
class TrillModelVelkor : public LayoutBlockVelkor<TrillModelVelkor>
{
public:
    static constexpr int DATA_LENGHT = 4;
    static constexpr const char *BLOCK_NAME = "TrillModelVelkor";

    // Starts at 1, the bottom of its range, so a new block never holds a rate of 0.
    int mRate = 1;   // 1..21
    int mDepth = 0;  // 0..99
    int mShape = 0;  // 0..99
    int mSwitch = 0; // 1 on

    template <class Self, class V>
    static void _layout(Self &s, V &v)
    {
        v.u8(s.mRate);
        v.u8(s.mDepth);
        v.u8(s.mShape);
        v.u8(s.mSwitch);
    }
};
