/*
 * Holds the reverb settings of the conference effect block, and _layout gives their order on the
 * wire. Seven one-byte fields and two two-byte gains add up to the 11 bytes of DATA_LENGHT.
 */
#pragma once

#include "utilsVelkor/LayoutBlockVelkor.h"

// Reverb of the conference effect block, 11 bytes. Two-byte fields are little endian.
class ReverberationMeetingModel : public LayoutBlockVelkor<ReverberationMeetingModel>
{
public:
    static constexpr int DATA_LENGHT = 11;
    static constexpr const char *BLOCK_NAME = "ReverberationMeetingModel";

    int mVolume = 0;   // 0..99
    int mTime = 0;     // 0..60
    int mPreDelay = 0; // 0..100
    int mHdamp = 0;    // 0..100
    int mLsFre = 20;   // 20..200
    int mLsGain = 0;   // 0..360, 2 bytes
    int mFsFre = 15;   // 15..150
    int mFsGain = 0;   // 0..360, 2 bytes
    int mSwitch = 0;   // 1 on

    template <class Self, class V>
    static void _layout(Self &s, V &v)
    {
        v.u8(s.mVolume);
        v.u8(s.mTime);
        v.u8(s.mPreDelay);
        v.u8(s.mHdamp);
        v.u8(s.mLsFre);
        // Gains reach 360, more than one byte holds, so they take u16. The frequencies (up to 200
        // and 150) fit in u8.
        v.u16(s.mLsGain);
        v.u8(s.mFsFre);
        v.u16(s.mFsGain);
        v.u8(s.mSwitch);
    }
};
