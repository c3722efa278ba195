// CPU time of the application sitting on a connected link with no input: the window with the
// home frame and every screen registered as the application has them (offscreen), the link
// connected to a mixer that sends meter frames (50 a second, as a console does, or sparse ones
// as a heartbeat). Not a Google Benchmark: it measures one stretch of time of a whole process.
//
//   ./build/asan/tests/mixer-emulator --port 5100 --meters-ms 20 &
//   QT_QPA_PLATFORM=offscreen ./build/bench/bench/bench_idle_link --port 5100 --seconds 30
#include "modelsVelkor/even/TcpStateEvent.h"
#include "routes16/AppStartVelkor.h"
#include "routes16/console/ConsoleScreensVelkor.h"
#include "routes16/home/ch_edit/ChEditScreensVelkor.h"
#include "routes16/home/ch_edit/edit_fx_set/EffectsScreensVelkor.h"
#include "routes16/home/system_set16/SystemSetScreensVelkor.h"
#include "routes16/home/wifi_connect/WifiConnect16Logic.h"
#include "utilsVelkor/EventBusUtilsVelkor.h"
#include "velkorManger/SocketVelkorManger.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QTextStream>
#include <QTimer>

#include <sys/resource.h>

#include <utility>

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
    parser.addOptions({portOpt, secondsOpt});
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
    SocketVelkorManger::instance().connectSocketByDevice(
        {QStringLiteral("127.0.0.1"), QString(), int(parser.value(portOpt).toUInt())});
    QElapsedTimer wait;
    wait.start();
    while (!connected && wait.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    if (!connected) {
        out << "not connected: is mixer-emulator listening on that port?\n";
        return 1;
    }
    // Let the start-up redraws settle, then measure the idle stretch.
    QTimer settle;
    settle.setSingleShot(true);
    QObject::connect(&settle, &QTimer::timeout, &app, &QCoreApplication::quit);
    settle.start(1000);
    app.exec();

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
    QElapsedTimer wall;
    wall.start();
    QTimer::singleShot(seconds * 1000, &app, &QCoreApplication::quit);
    app.exec();
    const auto after = times();
    const double userMs = after.first - before.first;
    const double systemMs = after.second - before.second;
    const double cpuMs = userMs + systemMs;
    const bool stillLinked = SocketVelkorManger::instance().linkState() == SocketVelkorManger::LinkState::Linked;
    out << "idle " << wall.elapsed() << " ms wall, " << cpuMs << " ms CPU (" << 100.0 * cpuMs / double(wall.elapsed())
        << " % of one core: user " << userMs << " ms, system " << systemMs << " ms), link " << (stillLinked ? QStringLiteral("up") : QStringLiteral("DOWN: ") + lastMessage)
        << "\n";
    return stillLinked ? 0 : 1;
}
