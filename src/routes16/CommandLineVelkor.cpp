#include "routes16/CommandLineVelkor.h"

#include "routes16/home/PanelMasterCodeVelkor.h"
#include "routes16/home/wifi_connect/WifiConnect16Logic.h"

#include <QCommandLineParser>

CommandLineVelkor::Result CommandLineVelkor::parse(const QStringList &args, const QString &version)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Remote control surface for the 16-channel digital mixer."));
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Print these options and exit."));
    const QCommandLineOption versionOption(QStringList{QStringLiteral("v"), QStringLiteral("version")},
                                           QStringLiteral("Print the program's version and exit."));
    const QCommandLineOption target(
        QStringLiteral("discovery-target"),
        QStringLiteral("Send the mixer search to this numeric address (and port, default 6001) instead of the "
                       "broadcast address, e.g. 127.0.0.1:6001 for the mixer emulator."),
        QStringLiteral("address[:port]"));
    const QCommandLineOption masterCode(
        PanelMasterCodeVelkor::kCommandLineOption.mid(2),
        QStringLiteral("Read a panel master code (four letters, digits or CJK characters) from standard input, "
                       "store only its salted hash and exit."));
    parser.addOptions({help, versionOption, target, masterCode});

    // Options this parser does not know are Qt's own (-platform, -style ...): the application
    // object takes them. Anything else wrong, such as an option of ours without its value, stops.
    if (!parser.parse(args) && parser.unknownOptionNames().isEmpty())
        return {Action::Error, parser.errorText() + QLatin1Char('\n') + parser.helpText()};
    if (parser.isSet(help))
        return {Action::Help, parser.helpText()};
    if (parser.isSet(versionOption))
        return {Action::Version, version + QLatin1Char('\n')};
    if (parser.isSet(masterCode))
        return {Action::SetPanelMasterCode, {}};
    if (parser.isSet(target) && !WifiConnect16Logic::setDiscoveryTargetText(parser.value(target)))
        return {Action::Error, QStringLiteral("--discovery-target needs a numeric address, optionally with :port\n")};
    return {};
}
