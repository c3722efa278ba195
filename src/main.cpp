#include "routes16/AppStartVelkor.h"
#include "routes16/console/ConsoleScreensVelkor.h"
#include "routes16/home/ch_edit/ChEditScreensVelkor.h"
#include "routes16/home/ch_edit/edit_fx_set/EffectsScreensVelkor.h"
#include "routes16/home/system_set16/SystemSetScreensVelkor.h"
#include "routes16/home/PanelMasterCodeVelkor.h"
#include "routes16/home/wifi_connect/WifiConnect16Logic.h"

#include <QApplication>
#include <QTextStream>

int main(int argc, char **argv)
{
    // Setting the panel master code needs no window.
    if (PanelMasterCodeVelkor::hasCommandLineOption(argc, argv)) {
        QCoreApplication app(argc, argv);
        return PanelMasterCodeVelkor::runCommandLine();
    }
    QApplication app(argc, argv);
    if (!WifiConnect16Logic::applyCommandLine(QApplication::arguments())) {
        QTextStream(stderr) << "--discovery-target needs a numeric address, optionally with :port\n";
        return 2;
    }
    ConsoleScreensVelkor::registerPages();
    ChEditScreensVelkor::registerPages();
    EffectsScreensVelkor::registerPages();
    SystemSetScreensVelkor::registerPages();
    AppStartVelkor start;
    start.run();
    return app.exec();
}
