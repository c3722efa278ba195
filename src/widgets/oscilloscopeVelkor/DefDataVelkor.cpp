#include "widgets/oscilloscopeVelkor/DefDataVelkor.h"

namespace {

EqParamVelkor band(int type, int freHz, int rawGain)
{
    EqParamVelkor b;
    b.mFilterType = type;
    b.mFreHz = freHz;
    b.mRawGain = rawGain;
    return b;
}

} // namespace

DefDataVelkor &DefDataVelkor::instance()
{
    static DefDataVelkor data;
    return data;
}

DefDataVelkor::DefDataVelkor()
{
    _init();
}

void DefDataVelkor::_init()
{
    mOutFilterList.reserve(kOutFilterCount);
    for (int i = 0; i < kOutFilterCount; ++i) {
        FilterVelkor set;
        for (int fre : F_MIXER_OUT_FREVelkor)
            set.mParamList.push_back(band(EqParamVelkor::Peak, fre, 200));
        // A 20 Hz high-pass and a 20 kHz low-pass count as off.
        set.mParamList.push_back(band(EqParamVelkor::HighPass, 20, 0));
        set.mParamList.push_back(band(EqParamVelkor::LowPass, 20000, 0));
        set.refreshPointVlk(-1);
        mOutFilterList.push_back(std::move(set));
    }

    // Types 3 and 4 compute nothing, so this set stays at zeros.
    mXoverFilter.mParamList.push_back(band(3, 20, 200));
    mXoverFilter.mParamList.push_back(band(4, 15000, 200));
    mXoverFilter.refreshPointVlk(-1);

    // The alternating gains are placeholders: the graphic-EQ block writes the mixer's gains
    // in before anything is drawn.
    mGeqFilterList.reserve(kGeqCount);
    for (int i = 0; i < kGeqCount; ++i) {
        FilterVelkor &set = mGeqFilterList.emplace_back();
        for (int j = 0; j < kGeqBands; ++j) {
            EqParamVelkor b = band(EqParamVelkor::Peak, VELKOR_GEQ_FRE_VALUE[std::size_t(j)], j % 2 == 0 ? 300 : 0);
            b.mIsGeq = true;
            b.mQIndex = 8;
            set.mParamList.push_back(std::move(b));
        }
    }
}

int DefDataVelkor::geqIndexOfCh(int chId)
{
    if (chId >= 26 && chId <= 31)
        return chId - 26;
    if (chId == 24 || chId == 25)
        return chId - 18;
    return -1;
}

FilterVelkor *DefDataVelkor::geqFilter(int geqIndex)
{
    if (geqIndex < 0 || geqIndex >= int(mGeqFilterList.size()))
        return nullptr;
    return &mGeqFilterList[std::size_t(geqIndex)];
}
