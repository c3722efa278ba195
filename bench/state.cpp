// Parsing and building the whole mixer state, as the connect read chain, a whole-state push and
// a scene export do it.
#include "velkorManger/DataMangerVelkor.h"
#include "velkorManger/SceneLayoutVelkor.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <random>

namespace {

QByteArray randomState(int size)
{
    std::mt19937 gen(42);
    QByteArray out(size, '\0');
    for (auto &c : out)
        c = char(gen() & 0xFF);
    return out;
}

void parseWholeState(benchmark::State &state, int model)
{
    auto &dm = DataMangerVelkor::velkorDataManger();
    dm.mDeviceId = model;
    const QByteArray data = randomState(SceneLayoutVelkor::wholeSize(dm.getDeviceIsMeet())
                                        + SceneLayoutVelkor::LIB_INDEX_SIZE);
    for (auto _ : state) {
        dm.refreshSceneEachData(data);
        benchmark::ClobberMemory();
    }
}

void buildWholeState(benchmark::State &state, int model)
{
    auto &dm = DataMangerVelkor::velkorDataManger();
    dm.mDeviceId = model;
    dm.refreshSceneEachData(randomState(SceneLayoutVelkor::wholeSize(dm.getDeviceIsMeet())));
    for (auto _ : state) {
        QByteArray built = dm.getCurrentSceneData();
        benchmark::DoNotOptimize(built);
    }
}

} // namespace

BENCHMARK_CAPTURE(parseWholeState, performance, 22)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(parseWholeState, conference, 23)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(buildWholeState, performance, 22)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(buildWholeState, conference, 23)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    // The holder's console prints and the event bus want an application object.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
