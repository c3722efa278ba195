/*
 * Computes each band's dB curve by its type and keeps the sum of all band curves in mSumDbList,
 * the curve the graph draws. refreshPointVlk recomputes one band or every band, and refreshChanged
 * recomputes only the bands whose current Inputs differ from those stored in mComputed at their
 * last compute. Both then call _sum, which rebuilds the total from every band's stored curve.
 * mComputed is resized to the band list on each pass, so a band added later starts with no record
 * and counts as changed.
 */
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
        // A 20 Hz high-pass is treated as off: its curve is set flat instead of computed.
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

FilterVelkor::Inputs FilterVelkor::Inputs::of(const EqParamVelkor &band)
{
    return {band.mFreHz, band.mRawGain, band.mQIndex, band.mFilterType, band.mIsGeq};
}

void FilterVelkor::_compute(std::size_t index)
{
    EqParamVelkor &band = mParamList[index];
    calculationByType(band);
    // Resized here as well, since refreshPointVlk can run before refreshChanged has ever sized the
    // list; new entries are empty and equal no Inputs.
    mComputed.resize(mParamList.size());
    mComputed[index] = Inputs::of(band);
}

void FilterVelkor::refreshPointVlk(int index)
{
    // A negative index or one past the end means every band: with 4 bands, both -1 and 4 recompute
    // bands 0 to 3.
    if (index < 0 || std::size_t(index) >= mParamList.size()) {
        for (std::size_t i = 0; i < mParamList.size(); ++i)
            _compute(i);
    } else {
        _compute(std::size_t(index));
    }
    _sum();
}

int FilterVelkor::refreshChanged()
{
    mComputed.resize(mParamList.size());
    int recomputed = 0;
    for (std::size_t i = 0; i < mParamList.size(); ++i) {
        // An empty record never equals the band's Inputs, so a band never computed here is always
        // recomputed.
        if (mComputed[i] != Inputs::of(mParamList[i])) {
            _compute(i);
            ++recomputed;
        }
    }
    _sum();
    return recomputed;
}

void FilterVelkor::_sum()
{
    // Summed in band order every time, so the curve is exactly that of a whole recompute.
    mSumDbList.assign(EqGridVelkor::kFinePoints, 0.0);
    for (const EqParamVelkor &band : mParamList) {
        // A band list shorter than the grid adds only its own points; the rest of the sum keeps
        // the other bands' values.
        const auto n = std::min(band.mDbList.size(), mSumDbList.size());
        for (std::size_t j = 0; j < n; ++j)
            mSumDbList[j] += band.mDbList[j];
    }
}
