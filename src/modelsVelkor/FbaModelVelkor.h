#pragma once

#include "utilsVelkor/LayoutBlockVelkor.h"

// Automatic feedback suppressor of AUX1 or AUX2 (module 33, conference model), 3 bytes.
class FbaModelVelkor : public LayoutBlockVelkor<FbaModelVelkor>
{
public:
    static constexpr int DATA_LENGHT = 3;
    static constexpr const char *BLOCK_NAME = "FbaModelVelkor";

    int mOn = 0;    // 1 on
    int mSpeed = 0; // 0 slow, 1 middle, 2 fast
    int mClear = 1; // clear command: the editor sends 1, then keeps 0 without sending

    template <class Self, class V>
    static void _layout(Self &s, V &v)
    {
        v.u8(s.mOn);
        v.u8(s.mSpeed);
        v.u8(s.mClear);
    }
};
