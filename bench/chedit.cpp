// The channel editor on the UI thread. A meter frame with the editor open: the link parses it
// and fires the meter event, the frame's controller marks its summary column and right strip,
// and both repaint; the mixer sends about 50 a second, so one must stay well under 1 ms. Opening
// the editor from the console's request to its first paint, and stepping to the next channel,
// must each feel immediate (under 30 ms). The module pages are the placeholders here: each
// module editor measures its own page.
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
#include "utilsVelkor/LogUtils16.h"
#include "velkorManger/DataMangerVelkor.h"
#include "velkorManger/SocketVelkorManger.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

// A frame as the mixer sends it: head, model, frame type, data type, module, addressing,
// offset, 16-bit little-endian length, payload, XOR check, end byte.
QByteArray frame(int model, int type, int dataType, int module, const QByteArray &payload)
{
    QByteArray f("\x5A\x5A\x5A", 3);
    for (int v : {model, type, dataType, module, 0, 0, 0, 0, 0})
        f.append(char(v));
    f.append(char(payload.size() & 0xFF)).append(char((payload.size() >> 8) & 0xFF));
    f.append(payload);
    char check = 0;
    for (char c : f)
        check ^= c;
    return f.append(check).append(char(0xAA));
}

// Two meter frames with different levels, so that every repaint draws something new.
QByteArray meterFrame(int phase)
{
    QByteArray p(340, '\0');
    for (int i = 0; i < p.size(); ++i)
        p[i] = char(-40 + ((i * 7 + phase * 11) % 50));
    return frame(22, 0xA9, 0xA9, 0, p);
}

// Counts paints of the channel editor's parts, wherever in the window they are.
class PaintCounter : public QObject
{
public:
    int column = 0;
    int frame = 0;
    int strip = 0;
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() != QEvent::Paint)
            return false;
        const QString name = o->objectName();
        column += name == QLatin1String("chEditLeftTabBar");
        strip += name == QLatin1String("chEditRightBar");
        frame += name == QLatin1String("chEdit16Page");
        return false;
    }
};

struct EditorScene
{
    EditorScene()
    {
        LogUtils16::setEnabled(false);
        ChEditScreensVelkor::registerPages();
        auto &link = SocketVelkorManger::instance();
        link.setSendIntervalMs(3600 * 1000);
        link.beginLinkOn(nullptr);
        // The system block tells the model byte; meters are parsed from then on.
        link.onData16(frame(22, 0xA0, 5, 255, QByteArray(191, '\0')));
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
        SocketVelkorManger::instance().closeVlkSocket(QString(), false);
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
        const int before = counter.frame;
        eventBusVelkor().emitNew<ChChangeEven>(true);
        spinUntil([&] { return counter.frame > before; });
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

// One meter frame with the editor open: parse, meter event, the frame's redraw request, the
// summary column and the right strip repainted into the offscreen window.
void BM_MeterFrameWithEditorOpen(benchmark::State &state)
{
    EditorScene &s = scene();
    if (!s.editor())
        s.open(0);
    const int columnBefore = s.counter.column;
    const int stripBefore = s.counter.strip;
    int n = 0;
    for (auto _ : state) {
        SocketVelkorManger::instance().onData16(s.frames[n++ & 1]);
        QCoreApplication::sendPostedEvents(); // event delivery, controller, deferred update
        QCoreApplication::sendPostedEvents(); // the repaints it asked for
    }
    const double iterations = double(std::max<int64_t>(1, state.iterations()));
    state.counters["column_paints_per_frame"] = (s.counter.column - columnBefore) / iterations;
    state.counters["strip_paints_per_frame"] = (s.counter.strip - stripBefore) / iterations;
}
BENCHMARK(BM_MeterFrameWithEditorOpen)->Unit(benchmark::kMicrosecond);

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
        const int before = s.counter.column;
        home->editChChange(true);
        EditorScene::spinUntil([&] { return s.counter.column > before; });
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
