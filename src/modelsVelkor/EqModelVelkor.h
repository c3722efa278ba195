#pragma once

#include "modelsVelkor/EqModelSingle.h"

#include <array>

// The four-band parametric equaliser of one channel (module 20), 41 bytes: the four bands,
// then the switch.
class EqModelVelkor : public LayoutBlockVelkor<EqModelVelkor>
{
public:
    static constexpr int DATA_LENGHT = 41;
    static constexpr int BAND_COUNT = 4;
    static constexpr const char *BLOCK_NAME = "EqModelVelkor";

    EqModelVelkor();

    std::array<EqModelSingle, BAND_COUNT> mBandList;
    int mOn = 0; // 1 on

    template<class Self, class V>
    static void _layout(Self &s, V &v)
    {
        for (auto &band : s.mBandList)
            v.block(band);
        v.u8(s.mOn);
    }
};
