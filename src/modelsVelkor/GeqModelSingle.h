#pragma once

#include "utilsVelkor/LayoutBlockVelkor.h"

#include <array>

// One 31-band graphic equaliser, 63 bytes: the switch, then 31 band gains of 2 bytes (little
// endian), 20 Hz first. A gain is 0..300 with 150 = 0 dB: dB = (value - 150) / 10.
class GeqModelSingle : public LayoutBlockVelkor<GeqModelSingle>
{
public:
    static constexpr int DATA_LENGHT = 63;
    static constexpr int BAND_COUNT = 31;
    static constexpr int FLAT_GAIN = 150;
    static constexpr int MAX_GAIN = 300;
    static constexpr const char *BLOCK_NAME = "GeqModelSingle";

    GeqModelSingle() { mGainList.fill(FLAT_GAIN); }

    int mOn = 0; // 1 on
    std::array<int, BAND_COUNT> mGainList{};

    // Every band back to 0 dB; the switch stays and nothing is sent.
    void resetGeqData() { mGainList.fill(FLAT_GAIN); }

    template<class Self, class V>
    static void _layout(Self &s, V &v)
    {
        v.u8(s.mOn);
        for (auto &gain : s.mGainList)
            v.u16(gain);
    }
};
