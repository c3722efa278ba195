/*
 * Gives the reverb's eleven settings in the byte order of the 14-byte block; three of them are two
 * bytes wide.
 */
#pragma once

#include "utilsVelkor/LayoutBlockVelkor.h"

// Reverb of the performance effect block, 14 bytes. Two-byte fields are little endian.
class ReverberationModelVelkor : public LayoutBlockVelkor<ReverberationModelVelkor>
{
public:
    static constexpr int DATA_LENGHT = 14;
    static constexpr const char *BLOCK_NAME = "ReverberationModelVelkor";

    int mVolume = 0;     // 0..99
    int mPreHp = 0;      // 0..1200, 2 bytes
    int mHdamp = 0;      // 0..99
    int mTime = 0;       // 0..60
    // One byte here, unlike the echo's two-byte pre-delay, so the range stays within 0..250.
    int mPreDelay = 0;   // 0..250
    int mDirect = 0;     // 0..99
    int mHiShfGain = 0;  // 0..390, 2 bytes
    int mHiShfFreq = 20; // 20..200
    int mLoShfGain = 0;  // 0..390, 2 bytes
    int mLoShfFreq = 15; // 15..150
    int mSwitch = 0;     // 1 on

    // Eight one-byte fields plus three two-byte fields make 8 + 6 = 14 bytes, matching
    // DATA_LENGHT; a change in width or order shifts every later field.
    template <class Self, class V>
    static void _layout(Self &s, V &v)
    {
        v.u8(s.mVolume);
        v.u16(s.mPreHp);
        v.u8(s.mHdamp);
        v.u8(s.mTime);
        v.u8(s.mPreDelay);
        v.u8(s.mDirect);
        v.u16(s.mHiShfGain);
        v.u8(s.mHiShfFreq);
        v.u16(s.mLoShfGain);
        v.u8(s.mLoShfFreq);
        v.u8(s.mSwitch);
    }
};
