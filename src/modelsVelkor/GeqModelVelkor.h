#pragma once

#include "modelsVelkor/GeqModelSingle.h"

#include <QByteArray>
#include <array>

// The console's eight graphic equalisers (module 19), 506 bytes: AUX1..AUX6 (index = channel
// id - 26), MAIN L and MAIN R (index = channel id - 18), then the MAIN link and a spare byte.
class GeqModelVelkor : public LayoutBlockVelkor<GeqModelVelkor>
{
public:
    static constexpr int DATA_LENGHT = 506;
    static constexpr int GEQ_COUNT = 8;
    static constexpr const char *BLOCK_NAME = "GeqModelVelkor";

    std::array<GeqModelSingle, GEQ_COUNT> mGeqList;
    int mMainLink = 0;  // 1 while MAIN L and MAIN R are linked
    int mSpare505 = 0;  // never interpreted; sent back as received

    // Parses the whole block, then hands the gains to the response engine's filter sets.
    void refreshAllData(const QByteArray &bytes);
    // Copies every band gain into the graphic-EQ filter sets of DefDataVelkor; computes no
    // curve (the graph does that when it paints).
    void synchronizationFilter() const;

    template<class Self, class V>
    static void _layout(Self &s, V &v)
    {
        for (auto &geq : s.mGeqList)
            v.block(geq);
        v.u8(s.mMainLink);
        v.u8(s.mSpare505);
    }
};
