#include "widgets/oscilloscopeVelkor/eqModels/FilterVelkor.h"

#include <algorithm>

void FilterVelkor::calculationByType(EqParamVelkor &band)
{
    switch (band.mFilterType) {
    case EqParamVelkor::Peak:
        band.upDataPEQData();
        break;
    case EqParamVelkor::LowShelf:
    case EqParamVelkor::HighShelf:
        band.upDataHLEQData();
        break;
    case EqParamVelkor::HighPass:
        if (band.mFreHz == 20)
            band.mDbList.assign(EqGridVelkor::kFinePoints, 0.0);
        else
            band.upDataHPFData();
        break;
    case EqParamVelkor::LowPass:
        if (band.mFreHz == 20000)
            band.mDbList.assign(EqGridVelkor::kFinePoints, 0.0);
        else
            band.UpDataLPF();
        break;
    default:
        break;
    }
}

void FilterVelkor::refreshPointVlk(int index)
{
    if (index < 0 || std::size_t(index) >= mParamList.size()) {
        for (EqParamVelkor &band : mParamList)
            calculationByType(band);
    } else {
        calculationByType(mParamList[std::size_t(index)]);
    }
    mSumDbList.assign(EqGridVelkor::kFinePoints, 0.0);
    for (const EqParamVelkor &band : mParamList) {
        const auto n = std::min(band.mDbList.size(), mSumDbList.size());
        for (std::size_t j = 0; j < n; ++j)
            mSumDbList[j] += band.mDbList[j];
    }
}
