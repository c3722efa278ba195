// CPU time and wake-ups of the application sitting on a connected link with no input: the
// window with the home frame and every screen registered as the application has them, the link
// connected to a mixer that sends meter frames (50 a second, as a console does, or sparse ones
// as a heartbeat), on the main page, the level screen or the channel editor's compressor page.
// Not a Google Benchmark: it measures one stretch of time of a whole process. Offscreen unless
// QT_QPA_PLATFORM says otherwise (scripts/meters_on_display.sh runs it on a virtual X display).
//
//   ./build/asan/tests/mixer-emulator --port 5100 --meters-ms 2000 &
//   ./build/bench/bench/bench_idle_link --port 5100 --seconds 10
#include "modelsVelkor/even/ChChangeEven.h"
#include "modelsVelkor/even/TcpStateEvent.h"
#include "platformVelkor/LogicRegistryVelkor.h"
#include "routes16/AppStartVelkor.h"
#include "routes16/console/ConsoleScreensVelkor.h"
#include "routes16/home/ch_edit/ChEditScreensVelkor.h"
#include "routes16/home/Home16Logic.h"
#include "routes16/home/ch_edit/edit_fx_set/EffectsScreensVelkor.h"
#include "routes16/home/system_set16/SystemSetScreensVelkor.h"
#include "routes16/home/wifi_connect/WifiConnect16Logic.h"
#include "utilsVelkor/EventBusUtilsVelkor.h"
#include "velkorManger/DataMangerVelkor.h"
#include "velkorManger/SocketVelkorManger.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTextStream>
#include <QTimer>

#include <sys/resource.h>

#include <utility>

namespace {

// Voluntary context switches: each is a thread going to sleep, and so one wake-up after it.
long uiThreadSwitches()
{
    rusage u{};
    getrusage(RUSAGE_THREAD, &u);
    return u.ru_nvcsw;
}

// The same summed over the process's threads, those that ended included.
long processSwitches()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_nvcsw;
}

// Shows the screen measured: the main page as the application opens on, the level screen, or
// the channel editor on CH1's compressor page (the busiest with meters).
bool showScreen(const QString &screen)
{
    auto *home = LogicRegistryVelkor::instance().find<Home16Logic>();
    if (!home)
        return false;
    if (screen == QLatin1String("level")) {
        home->clickPageIndexBt(Home16Logic::kLevelPage);
        return true;
    }
    if (screen == QLatin1String("editor")) {
        auto &d = velkorDataManger();
        d.mEditTabIndex = 5;
        d.mEditPosition = 0;
        d.mEditChId = d.getBaseChIdByPageIndex(d.mEditPageIndex, 0);
        eventBusVelkor().emitNew<ChChangeEven>(true);
        return true;
    }
    return screen == QLatin1String("main");
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption portOpt(QStringLiteral("port"), QStringLiteral("Emulator port on 127.0.0.1."),
                                     QStringLiteral("port"), QStringLiteral("5000"));
    const QCommandLineOption secondsOpt(QStringLiteral("seconds"), QStringLiteral("Idle time measured."),
                                        QStringLiteral("s"), QStringLiteral("10"));
    const QCommandLineOption screenOpt(QStringLiteral("screen"), QStringLiteral("main, level or editor."),
                                       QStringLiteral("name"), QStringLiteral("main"));
    parser.addOptions({portOpt, secondsOpt, screenOpt});
    parser.process(app);
    QTextStream out(stdout);

    // Any device search stays on this machine.
    WifiConnect16Logic::setDiscoveryTargetText(QStringLiteral("127.0.0.1:9"));
    ConsoleScreensVelkor::registerPages();
    ChEditScreensVelkor::registerPages();
    EffectsScreensVelkor::registerPages();
    SystemSetScreensVelkor::registerPages();
    AppStartVelkor start;
    start.run();
    bool connected = false;
    QString lastMessage;
    QObject context;
    eventBusVelkor().onEventBus<TcpStateEvent>(&context, [&](const TcpStateEvent &e) {
        connected = e.isConnect;
        lastMessage = e.msg;
    });
    // Connected from the home frame, as a user does from its connection page: the frame's link
    // watchdog runs from the connection on.
    QElapsedTimer wait;
    wait.start();
    while (!LogicRegistryVelkor::instance().find<Home16Logic>() && wait.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    SocketVelkorManger::instance().connectSocketByDevice(
        {QStringLiteral("127.0.0.1"), QString(), int(parser.value(portOpt).toUInt())});
    wait.restart();
    while (!connected && wait.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    if (!connected) {
        out << "not connected: is mixer-emulator listening on that port?\n";
        return 1;
    }
    if (!showScreen(parser.value(screenOpt))) {
        out << "no such screen: " << parser.value(screenOpt) << "\n";
        return 1;
    }
    // Let the start-up redraws settle, then measure the idle stretch. Not through quit(): that
    // closes the window.
    const auto runFor = [](int ms) {
        QEventLoop loop;
        QTimer::singleShot(ms, &loop, &QEventLoop::quit);
        loop.exec();
    };
    runFor(1000);

    const int seconds = parser.value(secondsOpt).toInt();
    // User and system time apart: on a virtual machine the kernel's loopback work for the
    // answers the link sends varies a great deal from run to run.
    const auto times = [] {
        rusage u{};
        getrusage(RUSAGE_SELF, &u);
        const auto ms = [](const timeval &t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
        return std::pair{ms(u.ru_utime), ms(u.ru_stime)};
    };
    const auto before = times();
    const long uiBefore = uiThreadSwitches();
    const long allBefore = processSwitches();
    QElapsedTimer wall;
    wall.start();
    runFor(seconds * 1000);
    const auto after = times();
    const long uiWakes = uiThreadSwitches() - uiBefore;
    const long allWakes = processSwitches() - allBefore;
    const double userMs = after.first - before.first;
    const double systemMs = after.second - before.second;
    const double cpuMs = userMs + systemMs;
    const bool stillLinked = SocketVelkorManger::instance().linkState() == SocketVelkorManger::LinkState::Linked;
    out << "idle " << wall.elapsed() << " ms wall, " << cpuMs << " ms CPU (" << 100.0 * cpuMs / double(wall.elapsed())
        << " % of one core: user " << userMs << " ms, system " << systemMs << " ms), link " << (stillLinked ? QStringLiteral("up") : QStringLiteral("DOWN: ") + lastMessage)
        << "\n";
    const double wallS = double(wall.elapsed()) / 1000.0;
    out << "wake-ups " << allWakes << " (" << double(allWakes) / wallS << " a second), of them on the UI thread "
        << uiWakes << " (" << double(uiWakes) / wallS << " a second)\n";
    return stillLinked ? 0 : 1;
}
