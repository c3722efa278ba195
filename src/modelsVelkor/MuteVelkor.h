#pragma once

#include "modelsVelkor/ChSwitchBlockVelkor.h"

#include <array>

// Mute of every console channel (module 0), 36 bytes: a leading byte kept as received, then
// one byte per channel of each kind; the two halves of a stereo pair share one byte.
class MuteVelkor : public ChSwitchBlockVelkor<MuteVelkor>
{
public:
    static constexpr int DATA_LENGHT = 36;
    static constexpr const char *BLOCK_NAME = "MuteVelkor";
    static constexpr int MODULE = 0;

    // Until the mixer's state arrives every channel is muted.
    int mHead = 1;
    std::array<int, 16> mChList = filled<16>(1);
    std::array<int, 3> mStinList = filled<3>(1);
    std::array<int, 6> mAuxList = filled<6>(1);
    std::array<int, 2> mMtrxList = filled<2>(1);
    int mMain = 1;
    std::array<int, 2> mFxList = filled<2>(1);
    int mMonitor = 1;
    std::array<int, 4> mDcaList = filled<4>(1);

    // 1 muted, 0 sounding; 0 for an id of no kind.
    int getMuteState(int chId) const;
    // Stores the byte of the channel (both ids of a pair share it); with `send`, then writes
    // module 0 for chId with that byte. An id of no kind logs an error and neither stores nor
    // sends.
    void setValueByChId(int chId, int value, bool send = false);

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
        v.u8(s.mMonitor);
        v.list(s.mDcaList);
    }
};
