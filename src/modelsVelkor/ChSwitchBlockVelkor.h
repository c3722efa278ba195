#pragma once

#include "modelsVelkor/ChKindVelkor.h"
#include "utilsVelkor/LayoutBlockVelkor.h"

// Common part of the blocks that keep one byte per console channel (mute, balance, mute groups,
// DCA groups). A block answers for the kinds whose field it has: CH, STIN and AUX always, then
// mMtrxList, mMain, mFxList, mMonitor and mDcaList where present. The two ids of a stereo pair
// share one byte.
template <class D>
class ChSwitchBlockVelkor : public LayoutBlockVelkor<D>
{
protected:
    // The channel's byte, 0 for an id whose kind the block does not hold.
    int _stateOf(int chId) const
    {
        const int *b = _byteOf(static_cast<const D &>(*this), chId);
        return b ? *b : 0;
    }

    // False, storing nothing, for an id whose kind the block does not hold.
    bool _store(int chId, int value)
    {
        int *b = _byteOf(static_cast<D &>(*this), chId);
        if (!b)
            return false;
        *b = value;
        return true;
    }

private:
    template <class Self>
    static auto _byteOf(Self &s, int chId) -> decltype(&s.mHead)
    {
        const ChKindVelkor k = ChKindVelkor::of(chId);
        switch (k.type) {
        case 1: return &s.mChList.at(k.index);
        case 2: return &s.mStinList.at(k.index);
        case 3: return &s.mAuxList.at(k.index);
        case 4:
            if constexpr (requires { s.mMtrxList; })
                return &s.mMtrxList.at(k.index);
            break;
        case 5:
            if constexpr (requires { s.mMain; })
                return &s.mMain;
            break;
        case 6:
            if constexpr (requires { s.mFxList; })
                return &s.mFxList.at(k.index);
            break;
        case 7:
            if constexpr (requires { s.mMonitor; })
                return &s.mMonitor;
            break;
        case 8:
            if constexpr (requires { s.mDcaList; })
                return &s.mDcaList.at(k.index);
            break;
        default: break;
        }
        return nullptr;
    }
};
