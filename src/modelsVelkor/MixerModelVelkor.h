#pragma once

#include "utilsVelkor/LayoutBlockVelkor.h"

// One cell of the send matrix: the send from a source channel to a destination bus, 3 bytes.
// A matrix row on the wire is its 34 cells in column order (module 16).
class MixerModelVelkor : public LayoutBlockVelkor<MixerModelVelkor>
{
public:
    static constexpr int DATA_LENGHT = 3;
    static constexpr const char *BLOCK_NAME = "MixerModelVelkor";

    int mOn = 0;    // 1 send on
    int mTap = 0;   // tap point: 1 AFL, 0 PFL
    int mLevel = 0; // 0..90, shown as value - 80 dB

    template <class Self, class V>
    static void _layout(Self &s, V &v)
    {
        v.u8(s.mOn);
        v.u8(s.mTap);
        v.u8(s.mLevel);
    }
};
