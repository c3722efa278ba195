// The equaliser editors' steps on the UI thread, with their pages shown in an offscreen window
// of 1280 x 720: a drag step on the parametric curve and a gain step of the graphic equaliser
// must each stay under 2 ms, so a drag follows the pointer at the display's rate.
#include "platformVelkor/DesignSizeVelkor.h"
#include "platformVelkor/LogicRegistryVelkor.h"
#include "routes16/home/ch_edit/edit_eq_oscilloscope/EditEqOscilloscopePage.h"
#include "routes16/home/ch_edit/edit_geq/EditGeqPage.h"
#include "velkorManger/DataMangerVelkor.h"
#include "velkorManger/SocketVelkorManger.h"
#include "widgets/GeqGraphWidgetVlk.h"
#include "widgets/oscilloscopeVelkor/OscilloscopeWidget16.h"

#include "BenchFramesVelkor.h"
#include "BenchPaintCounterVelkor.h"

#include <QApplication>
#include <QMouseEvent>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

using bench_paint::PaintCounter;
using bench_paint::perIteration;

// The link without a socket: frames are built and queued, nothing is written.
struct QuietLink
{
    QuietLink()
    {
        bench_frames::openQuietLink(false);
        velkorDataManger().mDeviceId = DataMangerVelkor::kPerformanceModel;
        DesignSizeVelkor::setWindowSize(QSizeF(1280, 720));
    }
    ~QuietLink() { bench_frames::closeQuietLink(); }
};

template <class Page, class Logic>
std::unique_ptr<QWidget> showPage(int chId, Page **page)
{
    LogicRegistryVelkor::instance().findOrPut<Logic>()->initCh(chId);
    auto window = std::make_unique<QWidget>();
    window->resize(995, 638);
    *page = new Page(window.get());
    (*page)->setGeometry(window->rect());
    window->show();
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    return window;
}

void sendMouse(QWidget *w, QEvent::Type type, QPointF pos, Qt::MouseButtons buttons)
{
    QMouseEvent e(type, pos, w->mapToGlobal(pos), Qt::LeftButton, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

// One drag step on the HM band of CH1: the pointer event reaches the graph, the band moves in
// the model, the controller sends the EQ block (the queue replaces the waiting one) and asks
// for the parameter fields; the curve is recomputed and repainted into the window.
void BM_EqDragStep(benchmark::State &state)
{
    QuietLink link;
    EditEqOscilloscopePage *page = nullptr;
    auto window = showPage<EditEqOscilloscopePage, EditEqOscilloscopeLogic>(0, &page);
    velkorDataManger().mEqList[0].mOn = 1;
    OscilloscopeWidget16 *graph = page->graph();
    const QPointF start = graph->canvasRect().topLeft() + graph->pointList().at(2);
    sendMouse(graph, QEvent::MouseButtonPress, start, Qt::LeftButton);
    QCoreApplication::processEvents();
    PaintCounter counter;
    graph->installEventFilter(&counter);
    int n = 0;
    for (auto _ : state) {
        const QPointF pos = start + QPointF((n % 40) * 3 - 60, (n % 17) * 4 - 32);
        ++n;
        sendMouse(graph, QEvent::MouseMove, pos, Qt::LeftButton);
        QCoreApplication::processEvents(); // the band report, the controller, the repaint
        QCoreApplication::processEvents();
    }
    graph->removeEventFilter(&counter);
    sendMouse(graph, QEvent::MouseButtonRelease, start, Qt::NoButton);
    state.counters["paints_per_step"] = perIteration(counter.paints, state);
    state.counters["queue"] = double(SocketVelkorManger::instance().sendQueue().size());
    window.reset();
    LogicRegistryVelkor::instance().clear();
    QCoreApplication::processEvents();
}
BENCHMARK(BM_EqDragStep)->Unit(benchmark::kMicrosecond);

// One gain step of AUX1's graphic equaliser as its fader reports it: the gain is stored, the
// graph's filter follows, the block is queued, and the page is redrawn in place (31 faders and
// texts, the graph) into the window.
void BM_GeqGainStep(benchmark::State &state)
{
    QuietLink link;
    EditGeqPage *page = nullptr;
    auto window = showPage<EditGeqPage, EditGeqLogic>(26, &page);
    EditGeqLogic *logic = page->logic();
    PaintCounter counter;
    page->graph()->installEventFilter(&counter);
    int n = 0;
    for (auto _ : state) {
        logic->setGeqGanPro(n % 31, ((n * 37) % 300) / 300.0);
        ++n;
        QCoreApplication::processEvents(); // the deferred redraw
        QCoreApplication::processEvents(); // the repaint it asked for
    }
    page->graph()->removeEventFilter(&counter);
    state.counters["graph_paints_per_step"] = perIteration(counter.paints, state);
    window.reset();
    LogicRegistryVelkor::instance().clear();
    QCoreApplication::processEvents();
}
BENCHMARK(BM_GeqGainStep)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
