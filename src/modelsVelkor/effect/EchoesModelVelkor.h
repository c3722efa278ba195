/*
 * Gives the echo's ten settings in the byte order of the 14-byte block; four of them are two bytes
 * wide.
 */
#pragma once

#include "utilsVelkor/LayoutBlockVelkor.h"

// Echo of the performance effect block, 14 bytes. Two-byte fields are little endian.
class EchoesModelVelkor : public LayoutBlockVelkor<EchoesModelVelkor>
{
public:
    static constexpr int DATA_LENGHT = 14;
    static constexpr const char *BLOCK_NAME = "EchoesModelVelkor";

    int mVolume = 0;     // 0..99
    int mDelay = 0;      // 0..500 ms, 2 bytes
    int mFeedback = 0;   // 0..99
    int mPreDelay = 0;   // 0..1000 ms, 2 bytes
    int mDirect = 0;     // 0..99
    int mHiShfGain = 0;  // 0..390, 2 bytes
    // The shelf frequencies start at the bottom of their ranges rather than at 0, so a new block
    // holds values inside the range.
    int mHiShfFreq = 20; // 20..200
    int mLoShfGain = 0;  // 0..390, 2 bytes
    int mLoShfFreq = 15; // 15..150
    int mSwitch = 0;     // 1 on

    // Six one-byte fields plus four two-byte fields make 6 + 8 = 14 bytes; changing a u8 to u16 or
    // back breaks that sum.
    template <class Self, class V>
    static void _layout(Self &s, V &v)
    {
        v.u8(s.mVolume);
        v.u16(s.mDelay);
        v.u8(s.mFeedback);
        v.u16(s.mPreDelay);
        v.u8(s.mDirect);
        v.u16(s.mHiShfGain);
        v.u8(s.mHiShfFreq);
        v.u16(s.mLoShfGain);
        v.u8(s.mLoShfFreq);
        v.u8(s.mSwitch);
    }
};
