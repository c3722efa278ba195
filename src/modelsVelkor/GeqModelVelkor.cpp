#include "modelsVelkor/GeqModelVelkor.h"

#include "widgets/oscilloscopeVelkor/DefDataVelkor.h"

#include <algorithm>

void GeqModelVelkor::refreshAllData(const QByteArray &bytes)
{
    LayoutBlockVelkor<GeqModelVelkor>::refreshAllData(bytes);
    synchronizationFilter();
}

void GeqModelVelkor::synchronizationFilter() const
{
    auto &sets = DefDataVelkor::instance().mGeqFilterList;
    const auto geqs = std::min(sets.size(), mGeqList.size());
    for (std::size_t i = 0; i < geqs; ++i) {
        auto &bands = sets[i].mParamList;
        const auto &gains = mGeqList[i].mGainList;
        const auto n = std::min(bands.size(), gains.size());
        for (std::size_t j = 0; j < n; ++j)
            bands[j].mRawGain = gains[j];
    }
}
