// Painting cost of the parametric equaliser graph: every drag step repaints it, recomputing all
// band curves, so one paint must stay far below a display frame.
#include "modelsVelkor/EqModelVelkor.h"
#include "modelsVelkor/XoverModelVelkor.h"
#include "platformVelkor/DesignSizeVelkor.h"
#include "widgets/oscilloscopeVelkor/OscilloscopePainterVlk.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

// Four bands of every kind and both filters switched on, at 660 x 440.
void BM_ParametricGraphPaint(benchmark::State &state)
{
    DesignSizeVelkor::setWindowSize(QSizeF(1280, 800));
    EqModelVelkor eq;
    const int types[] = {1, 0, 0, 2};
    const int fre[] = {24, 48, 87, 108};
    const double gains[] = {240, 150, 260, 170};
    for (int i = 0; i < 4; ++i) {
        EqModelSingle &band = eq.mBandList[std::size_t(i)];
        band.mType = types[i];
        band.mFre = fre[i];
        band.mQ = 16;
        band.setGain(gains[i]);
    }
    XoverModelVelkor hpf;
    hpf.mFre = 20;
    hpf.mSlope = 3;
    XoverModelVelkor lpf;
    lpf.mType = 1;
    lpf.mFre = 118;
    const std::vector<EqBaseModel *> list{&eq.mBandList[0], &eq.mBandList[1], &eq.mBandList[2],
                                          &eq.mBandList[3], &hpf, &lpf};

    QImage image(660, 440, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        image.fill(0xFFCBD1D6);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        OscilloscopePainterVlk painter(list, 2, true, 16);
        painter.paint(p, QSizeF(image.size()));
        p.end();
        benchmark::DoNotOptimize(image.constBits());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ParametricGraphPaint)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
