#include "routes16/AppStartVelkor.h"
#include "routes16/home/PanelMasterCodeVelkor.h"
#include "routes16/home/wifi_connect/WifiConnect16Logic.h"

#include <QApplication>
#include <QTextStream>

namespace {
// "--discovery-target host[:port]" (or "=host[:port]") sends the discovery probe there instead
// of the broadcast, for trials with the emulator on this machine. False on a bad value.
bool applyDiscoveryTarget(const QStringList &args)
{
    const QString option = QStringLiteral("--discovery-target");
    for (int i = 1; i < args.size(); ++i) {
        QString value;
        if (args.at(i) == option && i + 1 < args.size())
            value = args.at(i + 1);
        else if (args.at(i).startsWith(option + QLatin1Char('=')))
            value = args.at(i).mid(option.size() + 1);
        else
            continue;
        return WifiConnect16Logic::setDiscoveryTargetText(value);
    }
    return true;
}
} // namespace

int main(int argc, char **argv)
{
    // Setting the panel master code needs no window.
    if (PanelMasterCodeVelkor::hasCommandLineOption(argc, argv)) {
        QCoreApplication app(argc, argv);
        return PanelMasterCodeVelkor::runCommandLine();
    }
    QApplication app(argc, argv);
    if (!applyDiscoveryTarget(QApplication::arguments())) {
        QTextStream(stderr) << "--discovery-target needs a numeric address, optionally with :port\n";
        return 2;
    }
    AppStartVelkor start;
    start.run();
    return app.exec();
}
