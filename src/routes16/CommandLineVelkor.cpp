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
        parser.addOptions({help, version, target, masterCode});
    }
};

} // namespace

bool CommandLineVelkor::needsGuiApplication(const QStringList &args)
{
    const Options options;
    QCommandLineParser parser;
    options.addTo(parser);
    if (!parser.parse(args))
        return !parser.unknownOptionNames().isEmpty();
    return !parser.isSet(options.help) && !parser.isSet(options.version) && !parser.isSet(options.masterCode);
}

CommandLineVelkor::Result CommandLineVelkor::parse(const QStringList &args, const QString &version)
{
    const Options options;
    QCommandLineParser parser;
    options.addTo(parser);
    if (!parser.parse(args))
        return {Action::Error, parser.errorText() + QLatin1Char('\n') + parser.helpText()};
    if (parser.isSet(options.help))
        return {Action::Help, parser.helpText()};
    if (parser.isSet(options.version))
        return {Action::Version, version + QLatin1Char('\n')};
    if (parser.isSet(options.masterCode))
        return {Action::SetPanelMasterCode, {}};
    if (parser.isSet(options.target) && !WifiConnect16Logic::setDiscoveryTargetText(parser.value(options.target)))
        return {Action::Error, QStringLiteral("--discovery-target needs a numeric address, optionally with :port\n")};
    return {};
}
