#include "modelsVelkor/GeqModelVelkor.h"

#include "utilsVelkor/SliderStepVelkor.h"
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
            // The graphs draw a gain the mixer sent outside 0..300 at the nearer end, as the
            // editor's slider shows it; the block keeps what the mixer sent.
            bands[j].mRawGain = SliderStepVelkor::shownValue(gains[j], GeqModelSingle::MAX_GAIN);
    }
}
