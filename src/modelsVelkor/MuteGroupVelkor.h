#pragma once

#include "modelsVelkor/ChSwitchBlockVelkor.h"

#include <array>

// Membership of the channels in one mute group (module 10, offset = group 0..5), 31 bytes:
// 1 member, 0 not. The leading byte is kept as received.
class MuteGroupVelkor : public ChSwitchBlockVelkor<MuteGroupVelkor>
{
public:
    static constexpr int DATA_LENGHT = 31;
    static constexpr const char *BLOCK_NAME = "MuteGroupVelkor";

    int mHead = 0;
    std::array<int, 16> mChList{};
    std::array<int, 3> mStinList{};
    std::array<int, 6> mAuxList{};
    std::array<int, 2> mMtrxList{};
    int mMain = 0;
    std::array<int, 2> mFxList{};

    // Membership of CH, STIN, AUX, MTRX, MAIN and FX; 0 for any other id.
    int getMuteGroupState(int chId) const;
    // Stores for those kinds; any other id logs an error. Sends nothing: the caller sends
    // module 10 with the group's index as offset.
    void setValueByChId(int chId, int value);

    template <class Self, class V>
    static void _layout(Self &s, V &v)
    {
        v.u8(s.mHead);
        v.list(s.mChList);
        v.list(s.mStinList);
        v.list(s.mAuxList);
        v.list(s.mMtrxList);
        v.u8(s.mMain);
        v.list(s.mFxList);
    }
};
