/*
 * Holds the echo settings of the conference effect block, and _layout gives their order on the
 * wire. Seven one-byte fields and three two-byte fields add up to the 13 bytes of DATA_LENGHT.
 * Self is a template parameter, so the same field order serves whichever visitor V is passed,
 * const or not.
 */
#pragma once

#include "utilsVelkor/LayoutBlockVelkor.h"

// Echo of the conference effect block, 13 bytes. Two-byte fields are little endian.
class EchoesMeetingModel : public LayoutBlockVelkor<EchoesMeetingModel>
{
public:
    static constexpr int DATA_LENGHT = 13;
    static constexpr const char *BLOCK_NAME = "EchoesMeetingModel";

    int mVolume = 0;    // 0..99
    int mFeedback = 0;  // 0..99
    int mDelay = 0;     // 0..250
    int mPreDelay = 0;  // 0..250
    int mHighRatio = 0; // 1000 + 150 k, k = 0..100; 2 bytes
    int mLsFre = 20;    // 20..200
    int mLsGain = 0;    // 0..360, 2 bytes
    int mFsFre = 15;    // 15..150
    int mFsGain = 0;    // 0..360, 2 bytes
    int mSwitch = 0;    // 1 on

    template <class Self, class V>
    static void _layout(Self &s, V &v)
    {
        v.u8(s.mVolume);
        v.u8(s.mFeedback);
        v.u8(s.mDelay);
        v.u8(s.mPreDelay);
        // At k = 100 the ratio is 1000 + 15000 = 16000, which needs two bytes because one byte
        // holds at most 255.
        v.u16(s.mHighRatio);
        v.u8(s.mLsFre);
        // Gains reach 360, which is past 255, so they take two bytes while the frequencies fit in
        // one.
        v.u16(s.mLsGain);
        v.u8(s.mFsFre);
        v.u16(s.mFsGain);
        v.u8(s.mSwitch);
    }
};
