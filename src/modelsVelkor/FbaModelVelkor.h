#pragma once

#include "utilsVelkor/LayoutBlockVelkor.h"

#include <type_traits>

// Automatic feedback suppressor of AUX1 or AUX2 (module 33, conference model), 3 bytes.
class FbaModelVelkor : public LayoutBlockVelkor<FbaModelVelkor>
{
public:
    static constexpr int DATA_LENGHT = 3;
    static constexpr const char *BLOCK_NAME = "FbaModelVelkor";

    int mOn = 0;    // 1 on
    int mSpeed = 0; // 0 slow, 1 middle, 2 fast
    int mClear = 0; // clear request: only the Clear button sends 1, the state keeps 0

    template <class Self, class V>
    static void _layout(Self &s, V &v)
    {
        v.u8(s.mOn);
        v.u8(s.mSpeed);
        v.u8(s.mClear);
        // The byte is a request, never state: whatever a whole state, a push or an echo of a
        // clear carries there is held as 0, so the next switch or speed change clears nothing.
        if constexpr (!std::is_const_v<Self>)
            s.mClear = 0;
    }
};
