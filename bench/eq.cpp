// Equaliser curve costs: what one paint of the parametric graph and of the graphic-EQ graph
// recomputes. A drag redraws at display rate, so both must stay far below a frame.
#include "modelsVelkor/EqModelVelkor.h"
#include "modelsVelkor/XoverModelVelkor.h"
#include "widgets/oscilloscopeVelkor/DefDataVelkor.h"
#include "widgets/oscilloscopeVelkor/eqModels/FilterVelkor.h"

#include <benchmark/benchmark.h>

#include <array>
#include <vector>

namespace {

// One channel as the graph sums it: four bands of different kinds and both filters.
void BM_ChannelCurve121(benchmark::State &state)
{
    EqModelVelkor eq;
    const int types[] = {1, 0, 0, 2};
    const int fre[] = {19, 40, 92, 108};
    const double gains[] = {320, 140, 260, 80};
    for (int i = 0; i < 4; ++i) {
        EqModelSingle &band = eq.mBandList[std::size_t(i)];
        band.mType = types[i];
        band.mFre = fre[i];
        band.mQ = 12;
        band.mShelfSlope = i == 0 ? 1 : 0;
        band.setGain(gains[i]);
    }
    std::array<XoverModelVelkor, 2> xover;
    xover[0].mFre = 10;
    xover[0].mSlope = 3;
    xover[1].mType = 1;
    xover[1].mFre = 110;

    std::vector<double> sum(EqGridVelkor::kDisplayPoints);
    for (auto _ : state) {
        std::fill(sum.begin(), sum.end(), 0.0);
        const auto add = [&sum](EqBaseModel &band) {
            band.upDateRefreshByType();
            for (std::size_t j = 0; j < sum.size(); ++j)
                sum[j] += band.mDbList[j];
        };
        for (EqModelSingle &band : eq.mBandList)
            add(band);
        for (XoverModelVelkor &x : xover)
            add(x);
        benchmark::DoNotOptimize(sum.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ChannelCurve121)->Unit(benchmark::kMicrosecond);

// A 31-band graphic equaliser with no band flat, as the mixer's block sets it.
FilterVelkor busyGeq()
{
    FilterVelkor set = DefDataVelkor::instance().mGeqFilterList[0];
    for (std::size_t j = 0; j < set.mParamList.size(); ++j)
        set.mParamList[j].mRawGain = j % 2 == 0 ? 300 : 20;
    return set;
}

// The whole set recomputed and summed (a new block from the mixer, a first paint).
void BM_GeqCurve241(benchmark::State &state)
{
    FilterVelkor set = busyGeq();
    for (auto _ : state) {
        set.refreshPointVlk(-1);
        benchmark::DoNotOptimize(set.mSumDbList.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_GeqCurve241)->Unit(benchmark::kMicrosecond);

// One band's gain step, as a fader drag gives it: that band recomputed, the curves summed again.
void BM_GeqOneBandStep(benchmark::State &state)
{
    FilterVelkor set = busyGeq();
    set.refreshChanged();
    int n = 0;
    for (auto _ : state) {
        set.mParamList[std::size_t(n % 31)].mRawGain = (n * 37) % 301;
        ++n;
        benchmark::DoNotOptimize(set.refreshChanged());
        benchmark::DoNotOptimize(set.mSumDbList.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_GeqOneBandStep)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
