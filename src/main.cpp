#include "routes16/AppStartVelkor.h"
#include "routes16/CommandLineVelkor.h"
#include "routes16/console/ConsoleScreensVelkor.h"
#include "routes16/home/ch_edit/ChEditScreensVelkor.h"
#include "routes16/home/ch_edit/edit_fx_set/EffectsScreensVelkor.h"
#include "routes16/home/system_set16/SystemSetScreensVelkor.h"
#include "routes16/home/system_set16/preference/PreferenceLogic.h"
#include "routes16/home/PanelMasterCodeVelkor.h"
#include "utilsVelkor/LogUtils16.h"

#include <QApplication>
#include <QTextStream>

#include <cstdlib>
#include <memory>
#include <vector>

int main(int argc, char **argv)
{
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args.append(QString::fromLocal8Bit(argv[i]));
    // The GUI application object reads Qt's options in the form Qt knows. It keeps references to
    // its argc and argv, so both are made before it and outlive it.
    QList<QByteArray> qtArgs = CommandLineVelkor::argumentsForQt(QList<QByteArray>(argv, argv + argc));
    std::vector<char *> qtArgv;
    for (QByteArray &arg : qtArgs)
        qtArgv.push_back(arg.data());
    qtArgv.push_back(nullptr);
    int qtArgc = int(qtArgs.size());
    // The command line is checked before the window system is opened: only a run that starts the
    // window makes the GUI application object. Some application object comes first all the same,
    // so the help names the program.
    std::unique_ptr<QCoreApplication> app;
    if (CommandLineVelkor::needsGuiApplication(args))
        app = std::make_unique<QApplication>(qtArgc, qtArgv.data());
    else
        app = std::make_unique<QCoreApplication>(argc, argv);
    const CommandLineVelkor::Result options =
        CommandLineVelkor::parse(QCoreApplication::arguments(), PreferenceLogic::kAppVersion);
    switch (options.action) {
    case CommandLineVelkor::Action::Help:
    case CommandLineVelkor::Action::Version: QTextStream(stdout) << options.text; return EXIT_SUCCESS;
    case CommandLineVelkor::Action::Error: QTextStream(stderr) << options.text; return EXIT_FAILURE;
    case CommandLineVelkor::Action::SetPanelMasterCode: return PanelMasterCodeVelkor::runCommandLine();
    case CommandLineVelkor::Action::Run: break;
    }
    // Which window system the run got: the environment's, or the one a -platform option asked for.
    LogUtils16::d(QStringLiteral("Qt platform: %1").arg(QGuiApplication::platformName()));
    ConsoleScreensVelkor::registerPages();
    ChEditScreensVelkor::registerPages();
    EffectsScreensVelkor::registerPages();
    SystemSetScreensVelkor::registerPages();
    AppStartVelkor start;
    start.run();
    return QCoreApplication::exec();
}
