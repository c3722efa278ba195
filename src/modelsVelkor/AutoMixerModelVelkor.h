#pragma once

#include "utilsVelkor/LayoutBlockVelkor.h"

#include <array>

// The automatic mixer (module 25, conference model), 37 bytes. Two-byte fields are little
// endian.
class AutoMixerModelVelkor : public LayoutBlockVelkor<AutoMixerModelVelkor>
{
public:
    static constexpr int DATA_LENGHT = 37;
    static constexpr int CH_COUNT = 16;
    static constexpr const char *BLOCK_NAME = "AutoMixerModelVelkor";

    int mOn = 0;                              // 1 on
    int mAttack = 0;                          // 10..1000 ms, 2 bytes
    int mRelease = 0;                         // 10..1000 ms, 2 bytes
    std::array<int, CH_COUNT> mEnableList{};  // CH1..CH16 taking part (1) or not
    std::array<int, CH_COUNT> mWeightList{};  // weight of CH1..CH16, 0..10

    // The values of a reset: off, attack and release 10 ms, no channel, weights 0. Sends
    // nothing; the page sends module 25 after the user confirmed.
    void resetData();

    template <class Self, class V>
    static void _layout(Self &s, V &v)
    {
        v.u8(s.mOn);
        v.u16(s.mAttack);
        v.u16(s.mRelease);
        v.list(s.mEnableList);
        v.list(s.mWeightList);
    }
};
