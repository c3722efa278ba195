// The cost of one meter frame on the UI thread with the home frame shown: the link parses the
// frame into the meter model and fires the meter event, the home controller marks the level
// area, and the level area repaints. The mixer sends about 50 meter frames a second, so one
// frame must stay well under 1 ms to cost less than 5 % of a core.
#include "platformVelkor/DesignSizeVelkor.h"
#include "routes16/home/HomeTopBarVelkor.h"
#include "routes16/home/HomeTopLevelVelkor.h"
#include "routes16/home/HomeVlkPage.h"
#include "routes16/home/PanelMasterCodeVelkor.h"
#include "utilsVelkor/LogUtils16.h"
#include "velkorManger/DataMangerVelkor.h"
#include "velkorManger/SocketVelkorManger.h"

#include "BenchFramesVelkor.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

using bench_frames::frame;
using bench_frames::meterFrame;

struct HomeScene
{
    HomeScene()
    {
        LogUtils16::setEnabled(false);
        auto &link = SocketVelkorManger::instance();
        link.setSendIntervalMs(3600 * 1000);
        link.beginLinkOn(nullptr);
        // The system block tells the model byte; meters are parsed from then on.
        link.onData16(frame(22, 0xA0, 5, 255, QByteArray(191, '\0')));
        home = std::make_unique<HomeVlkPage>();
        home->resize(1280, 800);
        home->show();
        QCoreApplication::processEvents();
        level = home->topBar()->levelOverview();
        canvas = QImage(level->size(), QImage::Format_ARGB32_Premultiplied);
        frames[0] = meterFrame(0);
        frames[1] = meterFrame(1);
    }
    ~HomeScene()
    {
        home.reset();
        SocketVelkorManger::instance().closeVlkSocket(QString(), false);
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

// Counts the paints of the level area: the road of a frame must end in exactly one.
class PaintCounter : public QObject
{
public:
    int paints = 0;
    bool eventFilter(QObject *, QEvent *e) override
    {
        paints += e->type() == QEvent::Paint;
        return false;
    }
};

// One meter frame on the UI thread: the link parses it into the meter model and fires the meter
// event; the home controller marks the level area; the level area repaints into the offscreen
// window's backing store.
void BM_MeterFrameOnUiThread(benchmark::State &state)
{
    HomeScene &s = scene();
    PaintCounter counter;
    s.level->installEventFilter(&counter);
    int n = 0;
    for (auto _ : state) {
        SocketVelkorManger::instance().onData16(s.frames[n++ & 1]);
        QCoreApplication::sendPostedEvents(); // event delivery, controller, deferred update
        QCoreApplication::sendPostedEvents(); // the repaint it asked for
    }
    s.level->removeEventFilter(&counter);
    state.counters["paints_per_frame"] = double(counter.paints) / double(std::max<int64_t>(1, state.iterations()));
    benchmark::DoNotOptimize(velkorDataManger().mLevelModel.mChLevelList[0]);
}
BENCHMARK(BM_MeterFrameOnUiThread)->Unit(benchmark::kMicrosecond);

// The parse alone (the events it fires are delivered outside the timing).
void BM_MeterFrameParse(benchmark::State &state)
{
    HomeScene &s = scene();
    int n = 0;
    for (auto _ : state) {
        SocketVelkorManger::instance().onData16(s.frames[n++ & 1]);
        state.PauseTiming();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MeterFrameParse)->Unit(benchmark::kMicrosecond);

// The repaint alone: the level area drawn into an offscreen image.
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
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    gScene.reset();
    return 0;
}
