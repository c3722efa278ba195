#pragma once

#include "modelsVelkor/ChSwitchBlockVelkor.h"

#include <array>

// Balance (pan) of the channels that have one (module 3), 29 bytes: 0..100, 50 centre. The
// leading byte and the spare bytes are kept as received.
class BalanceModelVelkor : public ChSwitchBlockVelkor<BalanceModelVelkor>
{
public:
    static constexpr int DATA_LENGHT = 29;
    static constexpr const char *BLOCK_NAME = "BalanceModelVelkor";
    static constexpr int MODULE = 3;

    int mHead = 0;
    std::array<int, 16> mChList = filled<16>(50);
    std::array<int, 3> mStinList = filled<3>(50);
    std::array<int, 6> mAuxList = filled<6>(50);
    int mSpare26 = 50;
    int mMain = 50;
    int mSpare28 = 50;

    // The balance of CH, STIN, AUX and MAIN; 0 for any other id.
    int getBalanceState(int chId) const;
    // Stores for CH, STIN, AUX and MAIN; with `isSend`, then writes module 3 for chId with that
    // byte. Any other id logs an error and neither stores nor sends.
    void setValueByChId(int chId, int value, bool isSend = false);

    template <class Self, class V>
    static void _layout(Self &s, V &v)
    {
        v.u8(s.mHead);
        v.list(s.mChList);
        v.list(s.mStinList);
        v.list(s.mAuxList);
        v.u8(s.mSpare26);
        v.u8(s.mMain);
        v.u8(s.mSpare28);
    }
};
