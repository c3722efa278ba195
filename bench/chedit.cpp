// The channel editor on the UI thread. A meter frame with the editor open: the link parses it
// and fires the meter event, the frame's controller marks its summary column and right strip,
// and both repaint; the mixer sends about 50 a second, so one must stay well under 1 ms. Opening
// the editor from the console's request to its first paint, stepping to the next channel, and
// redrawing it all when the mixer replaces its whole state must each feel immediate (under
// 30 ms). The editor opens on CH1's compressor page, the busiest with meters: its own six bars,
// the summary column's dynamics tiles and the right strip.
#include "modelsVelkor/even/ChChangeEven.h"
#include "platformVelkor/DesignSizeVelkor.h"
#include "platformVelkor/LogicRegistryVelkor.h"
#include "routes16/home/Home16Logic.h"
#include "routes16/home/HomeVlkPage.h"
#include "routes16/home/ch_edit/ChEdit16Page.h"
#include "routes16/home/ch_edit/ChEditLeftTabBarVelkor.h"
#include "routes16/home/ch_edit/ChEditScreensVelkor.h"
#include "routes16/home/main/Main16Page.h"
#include "utilsVelkor/EventBusUtilsVelkor.h"
#include "velkorManger/DataMangerVelkor.h"
#include "velkorManger/SocketVelkorManger.h"

#include "BenchFramesVelkor.h"
#include "BenchPaintCounterVelkor.h"

#include <QApplication>
#include <QPointer>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

using bench_frames::meterFrame;
using bench_paint::PaintCounter;
using bench_paint::perIteration;

const QString kColumn = QStringLiteral("chEditLeftTabBar");
const QString kStrip = QStringLiteral("chEditRightBar");
const QString kFrame = QStringLiteral("chEdit16Page");

struct EditorScene
{
    EditorScene()
    {
        ChEditScreensVelkor::registerPages();
        bench_frames::openQuietLink();
        auto &d = velkorDataManger();
        d.mEditPageIndex = 0;
        d.mLayerList[0] = {0, 1, 2, 3, 4, 5, 6, 7, 16};
        d.mEditTabIndex = 5;
        home = std::make_unique<HomeVlkPage>();
        home->resize(1280, 800);
        home->show();
        QCoreApplication::processEvents();
        frames[0] = meterFrame(0);
        frames[1] = meterFrame(1);
        qApp->installEventFilter(&counter);
    }
    ~EditorScene()
    {
        qApp->removeEventFilter(&counter);
        home.reset();
        bench_frames::closeQuietLink();
    }
    ChEdit16Page *editor() const
    {
        auto *main = qobject_cast<Main16Page *>(home->currentPage());
        return main ? qobject_cast<ChEdit16Page *>(main->innerPage()) : nullptr;
    }
    // Spins until the paints counted reach `until` (bounded, so a broken road cannot hang).
    static void spinUntil(const std::function<bool()> &until)
    {
        for (int i = 0; i < 50 && !until(); ++i)
            QCoreApplication::processEvents();
    }
    void open(int slot)
    {
        auto &d = velkorDataManger();
        d.mEditPosition = slot;
        d.mEditChId = d.getBaseChIdByPageIndex(0, slot);
        const int before = counter.of(kFrame);
        eventBusVelkor().emitNew<ChChangeEven>(true);
        spinUntil([&] { return counter.of(kFrame) > before; });
    }
    void close()
    {
        LogicRegistryVelkor::instance().find<Home16Logic>()->clickPageIndexBt(Home16Logic::kMainPage);
        spinUntil([&] { return editor() == nullptr; });
        QCoreApplication::processEvents();
    }

    std::unique_ptr<HomeVlkPage> home;
    PaintCounter counter;
    QByteArray frames[2];
};

std::unique_ptr<EditorScene> gScene;

EditorScene &scene()
{
    if (!gScene)
        gScene = std::make_unique<EditorScene>();
    return *gScene;
}

// One meter frame with the editor open on CH1's compressor page: parse, meter event, the
// controllers' redraw requests, and the bars that moved repainted into the offscreen window
// (the page's meters, the summary column's dynamics tiles, the right strip's four meters).
void BM_MeterFrameWithEditorOpen(benchmark::State &state)
{
    EditorScene &s = scene();
    if (!s.editor())
        s.open(0);
    const int paintsBefore = s.counter.paints;
    const int columnBefore = s.counter.of(kColumn);
    const int stripBefore = s.counter.of(kStrip);
    int n = 0;
    for (auto _ : state)
        bench_frames::deliverMeterFrame(s.frames[n++ & 1]);
    state.counters["paints_per_frame"] = perIteration(s.counter.paints - paintsBefore, state);
    state.counters["column_paints_per_frame"] = perIteration(s.counter.of(kColumn) - columnBefore, state);
    state.counters["strip_paints_per_frame"] = perIteration(s.counter.of(kStrip) - stripBefore, state);
}
BENCHMARK(BM_MeterFrameWithEditorOpen)->Unit(benchmark::kMicrosecond);

// Paints of a widget and everything inside it.
class SubtreePaints : public QObject
{
public:
    explicit SubtreePaints(QWidget *root) : mRoot(root) {}
    int paints = 0;
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Paint && mRoot && (o == mRoot || mRoot->isAncestorOf(qobject_cast<QWidget *>(o))))
            ++paints;
        return false;
    }

private:
    QPointer<QWidget> mRoot;
};

// The whole mixer state as a push of the whole-state module, with the current-preset table:
// the console as it stands, with every value but the layer pages and the labels moved by `step`
// (a scene recalled on the mixer).
QByteArray wholeStatePush(int step)
{
    constexpr int kLabelsAt = 138;
    constexpr int kLayersEnd = 1674;
    QByteArray state = velkorDataManger().getCurrentSceneData();
    for (int i = 0; i < state.size(); ++i)
        if (i < kLabelsAt || i >= kLayersEnd)
            state[i] = char((quint8(state[i]) + step) % 3);
    state.append(QByteArray(4 * 39, char(step % 2)));
    return bench_frames::frame(22, 0xA1, 4, 255, state);
}

// A whole state pushed with the editor open on CH1's compressor page (a scene recalled on the
// mixer): parsed, its event delivered, every controller's redraw run, and the module page and
// the summary column repainted.
void BM_WholeStateWithEditorOpen(benchmark::State &state)
{
    EditorScene &s = scene();
    if (!s.editor())
        s.open(0);
    SubtreePaints page(s.editor()->modulePage());
    qApp->installEventFilter(&page);
    const QByteArray pushes[2] = {wholeStatePush(1), wholeStatePush(2)};
    int n = 0;
    for (auto _ : state) {
        const int pageBefore = page.paints;
        const int columnBefore = s.counter.of(kColumn);
        SocketVelkorManger::instance().onData16(pushes[n++ & 1]);
        EditorScene::spinUntil([&] { return page.paints > pageBefore && s.counter.of(kColumn) > columnBefore; });
        if (page.paints == pageBefore || s.counter.of(kColumn) == columnBefore) {
            state.SkipWithError("the page or the summary column did not repaint");
            break;
        }
    }
    qApp->removeEventFilter(&page);
}
BENCHMARK(BM_WholeStateWithEditorOpen)->Unit(benchmark::kMillisecond);

// From the console's request (ChChangeEven with its flag) to the frame's first paint.
void BM_OpenEditorToFirstPaint(benchmark::State &state)
{
    EditorScene &s = scene();
    for (auto _ : state) {
        state.PauseTiming();
        if (s.editor())
            s.close();
        state.ResumeTiming();
        s.open(0);
    }
    benchmark::DoNotOptimize(s.editor());
}
BENCHMARK(BM_OpenEditorToFirstPaint)->Unit(benchmark::kMillisecond);

// The home frame's "next channel" button with the editor open, to the column's repaint.
void BM_StepToNextChannel(benchmark::State &state)
{
    EditorScene &s = scene();
    if (!s.editor())
        s.open(0);
    auto *home = LogicRegistryVelkor::instance().find<Home16Logic>();
    for (auto _ : state) {
        const int before = s.counter.of(kColumn);
        home->editChChange(true);
        EditorScene::spinUntil([&] { return s.counter.of(kColumn) > before; });
    }
}
BENCHMARK(BM_StepToNextChannel)->Unit(benchmark::kMillisecond);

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
