#include "routes16/AppStartVelkor.h"
#include "routes16/CommandLineVelkor.h"
#include "routes16/console/ConsoleScreensVelkor.h"
#include "routes16/home/ch_edit/ChEditScreensVelkor.h"
#include "routes16/home/ch_edit/edit_fx_set/EffectsScreensVelkor.h"
#include "routes16/home/system_set16/SystemSetScreensVelkor.h"
#include "routes16/home/system_set16/preference/PreferenceLogic.h"
#include "routes16/home/PanelMasterCodeVelkor.h"

#include <QApplication>
#include <QTextStream>

int main(int argc, char **argv)
{
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args.append(QString::fromLocal8Bit(argv[i]));
    const CommandLineVelkor::Result options = CommandLineVelkor::parse(args, PreferenceLogic::kAppVersion);
    switch (options.action) {
    case CommandLineVelkor::Action::Help:
    case CommandLineVelkor::Action::Version: QTextStream(stdout) << options.text; return 0;
    case CommandLineVelkor::Action::Error: QTextStream(stderr) << options.text; return 2;
    case CommandLineVelkor::Action::SetPanelMasterCode: {
        // Setting the panel master code needs no window.
        QCoreApplication app(argc, argv);
        return PanelMasterCodeVelkor::runCommandLine();
    }
    case CommandLineVelkor::Action::Run: break;
    }
    QApplication app(argc, argv);
    ConsoleScreensVelkor::registerPages();
    ChEditScreensVelkor::registerPages();
    EffectsScreensVelkor::registerPages();
    SystemSetScreensVelkor::registerPages();
    AppStartVelkor start;
    start.run();
    return app.exec();
}
