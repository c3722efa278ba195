#pragma once

#include "modelsVelkor/ChSwitchBlockVelkor.h"

#include <array>

// Membership of the channels in one DCA group (module 12, offset = DCA 0..3), 32 bytes: 1 member,
// 0 not. The leading and spare bytes are kept as received.
class DcaGroupVelkor : public ChSwitchBlockVelkor<DcaGroupVelkor>
{
public:
    static constexpr int DATA_LENGHT = 32;
    static constexpr const char *BLOCK_NAME = "DcaGroupVelkor";
    static constexpr int MODULE = 12;

    int mHead = 0;
    std::array<int, 16> mChList{};
    std::array<int, 3> mStinList{};
    std::array<int, 6> mAuxList{};
    int mSpare26 = 0;
    int mSpare27 = 0;
    std::array<int, 2> mFxList{};
    int mSpare30 = 0;
    int mSpare31 = 0;

    // Membership of CH, STIN, AUX and FX; 0 for any other id.
    int getDcaGroupState(int chId) const;
    // Stores for those kinds; MAIN logs an information line, other ids an error, and neither
    // stores anything. Sends nothing: the caller sends module 12 with the DCA index as offset.
    void setValueByChId(int chId, int value);
    // Every byte of the group becomes 0, leading and spare bytes too; then the group is written
    // as module 12, source index 0, offset dcaIndex (the group's own index 0..3).
    void clearData(int dcaIndex);

    template <class Self, class V>
    static void _layout(Self &s, V &v)
    {
        v.u8(s.mHead);
        v.list(s.mChList);
        v.list(s.mStinList);
        v.list(s.mAuxList);
        v.u8(s.mSpare26);
        v.u8(s.mSpare27);
        v.list(s.mFxList);
        v.u8(s.mSpare30);
        v.u8(s.mSpare31);
    }
};
