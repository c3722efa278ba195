#include "routes16/CommandLineVelkor.h"

#include "routes16/home/PanelMasterCodeVelkor.h"
#include "routes16/home/wifi_connect/WifiConnect16Logic.h"

#include <QCommandLineParser>

namespace {

struct Options
{
    QCommandLineOption help{QStringList{QStringLiteral("h"), QStringLiteral("help")},
                            QStringLiteral("Print these options and exit.")};
    QCommandLineOption version{QStringList{QStringLiteral("v"), QStringLiteral("version")},
                               QStringLiteral("Print the program's version and exit.")};
    QCommandLineOption target{
        QStringLiteral("discovery-target"),
        QStringLiteral("Send the mixer search to this numeric address (and port, default 6001) instead of the "
                       "broadcast address, e.g. 127.0.0.1:6001 for the mixer emulator."),
        QStringLiteral("address[:port]")};
    QCommandLineOption masterCode{
        PanelMasterCodeVelkor::kCommandLineOption.mid(2),
        QStringLiteral("Read a panel master code (four letters, digits or CJK characters) from standard input, "
                       "store only its salted hash and exit.")};

    void addTo(QCommandLineParser &parser) const
    {
        parser.setApplicationDescription(QStringLiteral("Remote control surface for the 16-channel digital mixer."));
        // Qt's options are single-dash words ("-platform"), read as whole names like ours.
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        parser.addOptions({help, version, target, masterCode});
        // Qt's own, which the GUI application object takes out of the arguments: known here so
        // that they are not taken for mistakes, and left out of the help.
        const auto addQt = [&](const char *name, bool value) {
            QCommandLineOption option(QString::fromLatin1(name));
            if (value)
                option.setValueName(QStringLiteral("value"));
            option.setFlags(QCommandLineOption::HiddenFromHelp);
            parser.addOption(option);
        };
        for (const char *name : {"platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
                                 "qwindowicon", "qwindowtitle", "session", "display", "geometry", "title", "name",
                                 "style", "stylesheet", "qmljsdebugger", "dialogs", "fontengine"})
            addQt(name, true);
        for (const char *name : {"reverse", "widgetcount", "nograb", "dograb", "sync"})
            addQt(name, false);
    }
};

} // namespace

bool CommandLineVelkor::needsGuiApplication(const QStringList &args)
{
    return read(args, {}, false).action == Action::Run;
}

CommandLineVelkor::Result CommandLineVelkor::parse(const QStringList &args, const QString &version)
{
    return read(args, version, true);
}

CommandLineVelkor::Result CommandLineVelkor::read(const QStringList &args, const QString &version, bool apply)
{
    const Options options;
    QCommandLineParser parser;
    options.addTo(parser);
    const auto error = [&](const QString &what) { return Result{Action::Error, what + QLatin1Char('\n') + parser.helpText()}; };
    if (!parser.parse(args))
        return error(parser.errorText());
    if (parser.isSet(options.help))
        return {Action::Help, parser.helpText()};
    if (parser.isSet(options.version))
        return {Action::Version, version + QLatin1Char('\n')};
    if (const QStringList extra = parser.positionalArguments(); !extra.isEmpty())
        return error(QStringLiteral("Unexpected argument '%1'.").arg(extra.first()));
    if (parser.isSet(options.masterCode))
        return {Action::SetPanelMasterCode, {}};
    if (parser.isSet(options.target)) {
        const auto target = WifiConnect16Logic::discoveryTargetFromText(parser.value(options.target));
        if (!target)
            return error(QStringLiteral("--discovery-target needs a numeric address, optionally with :port"));
        if (apply)
            WifiConnect16Logic::setDiscoveryTarget(*target);
    }
    return {};
}
