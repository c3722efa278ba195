#pragma once

#include "utilsVelkor/LayoutBlockVelkor.h"

// Wah of the performance effect block, 7 bytes.
class WahModelVelkor : public LayoutBlockVelkor<WahModelVelkor>
{
public:
    static constexpr int DATA_LENGHT = 7;
    static constexpr const char *BLOCK_NAME = "WahModelVelkor";

    int mLfoAmount = 0; // 0..99
    int mRate = 0;      // 0..2005, 2 bytes
    int mFiltReso = 0;  // 0..99
    int mFiltType = 0;  // 0 LPF, 1 band pass
    int mWaveform = 0;  // 0 triangle, 1 sine
    int mSwitch = 0;    // 1 on

    template <class Self, class V>
    static void _layout(Self &s, V &v)
    {
        v.u8(s.mLfoAmount);
        v.u16(s.mRate);
        v.u8(s.mFiltReso);
        v.u8(s.mFiltType);
        v.u8(s.mWaveform);
        v.u8(s.mSwitch);
    }
};
