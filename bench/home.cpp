// The cost of one meter frame on the UI thread with the home frame shown: the link parses the
// frame into the meter model and fires the meter event, the controllers mark what shows meters,
// and only the bars whose drawn height moved repaint (the top bar's 34 meters and the page's).
// The mixer sends about 50 meter frames a second, so one frame must stay well under 0.1 ms for
// the application to sit beside a recording program on a low-power laptop.
#include "platformVelkor/DesignSizeVelkor.h"
#include "platformVelkor/LogicRegistryVelkor.h"
#include "routes16/console/ConsoleScreensVelkor.h"
#include "routes16/home/Home16Logic.h"
#include "routes16/home/HomeTopBarVelkor.h"
#include "routes16/home/HomeTopLevelVelkor.h"
#include "routes16/home/HomeVlkPage.h"
#include "routes16/home/PanelMasterCodeVelkor.h"
#include "velkorManger/DataMangerVelkor.h"

#include "BenchFramesVelkor.h"
#include "BenchPaintCounterVelkor.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

using bench_frames::deliverMeterFrame;
using bench_frames::meterFrame;
using bench_paint::PaintCounter;
using bench_paint::perIteration;

// The home frame on the main page, whose layer page shows INPUT1-8 (CH1..8 and STIN1).
struct HomeScene
{
    HomeScene()
    {
        bench_frames::openQuietLink();
        auto &d = velkorDataManger();
        d.mEditPageIndex = 0;
        d.mLayerList[0] = {0, 1, 2, 3, 4, 5, 6, 7, 16};
        home = std::make_unique<HomeVlkPage>();
        home->resize(1280, 800);
        home->show();
        QCoreApplication::processEvents();
        showPage(Home16Logic::kMainPage);
        level = home->topBar()->levelOverview();
        canvas = QImage(level->size(), QImage::Format_ARGB32_Premultiplied);
        frames[0] = meterFrame(0);
        frames[1] = meterFrame(1);
    }
    ~HomeScene()
    {
        home.reset();
        bench_frames::closeQuietLink();
    }
    void showPage(int page)
    {
        LogicRegistryVelkor::instance().find<Home16Logic>()->clickPageIndexBt(page);
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }
    // Meter frames in turn, with the paints they caused per frame as counters.
    void run(benchmark::State &state)
    {
        PaintCounter counter;
        qApp->installEventFilter(&counter);
        int n = 0;
        for (auto _ : state)
            deliverMeterFrame(frames[n++ & 1]);
        qApp->removeEventFilter(&counter);
        state.counters["paints_per_frame"] = perIteration(counter.paints, state);
        state.counters["top_level_paints_per_frame"] = perIteration(counter.of(level->objectName()), state);
    }
    std::unique_ptr<HomeVlkPage> home;
    QWidget *level = nullptr;
    QImage canvas;
    QByteArray frames[2];
};

std::unique_ptr<HomeScene> gScene;

HomeScene &scene()
{
    if (!gScene)
        gScene = std::make_unique<HomeScene>();
    return *gScene;
}

// One meter frame with the main page on INPUT1-8: the top bar's 34 meters and the strips' meters.
void BM_MeterFrameMainPage(benchmark::State &state)
{
    HomeScene &s = scene();
    s.showPage(Home16Logic::kMainPage);
    s.run(state);
}
BENCHMARK(BM_MeterFrameMainPage)->Unit(benchmark::kMicrosecond);

// One meter frame on the level meter screen: the top bar's 34 meters and the screen's 34.
void BM_MeterFrameLevelScreen(benchmark::State &state)
{
    HomeScene &s = scene();
    s.showPage(Home16Logic::kLevelPage);
    s.run(state);
    s.showPage(Home16Logic::kMainPage);
}
BENCHMARK(BM_MeterFrameLevelScreen)->Unit(benchmark::kMicrosecond);

// The parse alone (the events it fires are delivered outside the timing).
void BM_MeterFrameParse(benchmark::State &state)
{
    HomeScene &s = scene();
    int n = 0;
    for (auto _ : state) {
        SocketVelkorManger::instance().onData16(s.frames[n++ & 1]);
        state.PauseTiming();
        for (int pass = 0; pass < 3; ++pass)
            QCoreApplication::sendPostedEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MeterFrameParse)->Unit(benchmark::kMicrosecond);

// A whole repaint of the top bar's level area into an offscreen image (a resize or the first
// paint; meter frames repaint only the bars that moved).
void BM_LevelAreaRender(benchmark::State &state)
{
    HomeScene &s = scene();
    for (auto _ : state) {
        QPainter p(&s.canvas);
        s.level->render(&p);
    }
}
BENCHMARK(BM_LevelAreaRender)->Unit(benchmark::kMicrosecond);

// An unlock attempt with the master code runs on the UI thread: the key derivation must stay
// short enough not to be felt.
void BM_MasterCodeCheck(benchmark::State &state)
{
    QTemporaryDir dir;
    PanelMasterCodeVelkor::setSettingsFile(dir.filePath(QStringLiteral("settings.ini")));
    PanelMasterCodeVelkor::setCode(QStringLiteral("1234"));
    for (auto _ : state)
        benchmark::DoNotOptimize(PanelMasterCodeVelkor::matches(QStringLiteral("4321")));
    PanelMasterCodeVelkor::useDefaultSettingsFile();
}
BENCHMARK(BM_MasterCodeCheck)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    DesignSizeVelkor::setWindowSize(QSizeF(1280, 800));
    ConsoleScreensVelkor::registerPages();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    gScene.reset();
    return 0;
}
