/*
 * Reads the command line with one QCommandLineParser that knows both the program's options and
 * Qt's own, and rewrites argv for the GUI application object. read does all the parsing:
 * needsGuiApplication calls it with apply off and only checks for Run, while parse calls it with
 * apply on so that a valid discovery target is stored. The checks come in a fixed order: parse
 * failure, help, version, stray arguments, master code, then discovery target. The first match
 * returns. argumentsForQt builds its own Options only to learn which option names take the next
 * argument as their value.
 */
#include "routes16/CommandLineVelkor.h"

#include "routes16/home/PanelMasterCodeVelkor.h"
#include "routes16/home/wifi_connect/WifiConnect16Logic.h"

#include <QCommandLineParser>

#include <algorithm>
#include <iterator>

namespace {

// Qt's own options, with a value and without.
constexpr const char *kQtValueOptions[] = {"platform", "platformpluginpath", "platformtheme", "plugin",
                                           "qwindowgeometry", "qwindowicon", "qwindowtitle", "session",
                                           "display", "geometry", "title", "name", "style", "stylesheet",
                                           "qmljsdebugger", "dialogs", "fontengine"};
// Qt's options without a value: registered so they are not errors, and not in takesValue, so the
// argument after them stays a separate argument.
constexpr const char *kQtFlags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

// Matches a name given without its dashes, exactly and case-sensitively, against Qt's value
// options.
bool isQtValueOption(QByteArrayView name)
{
    return std::any_of(std::begin(kQtValueOptions), std::end(kQtValueOptions),
                       [&](const char *qt) { return name == qt; });
}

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
    // The option's name is PanelMasterCodeVelkor::kCommandLineOption without its first two
    // characters, because QCommandLineOption names are given bare.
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
            // Hidden so that helpText, which every Help and Error result carries, lists only the
            // program's four options.
            option.setFlags(QCommandLineOption::HiddenFromHelp);
            parser.addOption(option);
        };
        for (const char *name : kQtValueOptions)
            addQt(name, true);
        for (const char *name : kQtFlags)
            addQt(name, false);
    }

    // True for an option the parser reads the next argument as the value of.
    bool takesValue(QByteArrayView name) const
    {
        // Example: "qwindowtitle" and "discovery-target" give true; "help", "sync" and the
        // master-code name give false.
        return isQtValueOption(name) || target.names().contains(QString::fromLatin1(name));
    }
};

} // namespace

bool CommandLineVelkor::needsGuiApplication(const QStringList &args)
{
    // With apply off, an arguments pass made before the GUI object exists does not set the
    // discovery target. Any Help, Version, SetPanelMasterCode or Error result means no window and
    // so no GUI object.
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
    // Every error result ends with the full usage text after the message.
    const auto error = [&](const QString &what) { return Result{Action::Error, what + QLatin1Char('\n') + parser.helpText()}; };
    if (!parser.parse(args))
        return error(parser.errorText());
    if (parser.isSet(options.help))
        return {Action::Help, parser.helpText()};
    if (parser.isSet(options.version))
        return {Action::Version, version + QLatin1Char('\n')};
    // A bare word such as "foo" is rejected, and only the first stray word is named.
    if (const QStringList extra = parser.positionalArguments(); !extra.isEmpty())
        return error(QStringLiteral("Unexpected argument '%1'.").arg(extra.first()));
    // This returns before the target check, so a --discovery-target given with the master-code
    // option is neither validated nor applied.
    if (parser.isSet(options.masterCode))
        return {Action::SetPanelMasterCode, {}};
    if (parser.isSet(options.target)) {
        const auto target = WifiConnect16Logic::discoveryTargetFromText(parser.value(options.target));
        if (!target)
            return error(QStringLiteral("--discovery-target needs a numeric address, optionally with :port"));
        if (apply)
            WifiConnect16Logic::setDiscoveryTarget(*target);
    }
    // A default Result: Action::Run with empty text.
    return {};
}

QList<QByteArray> CommandLineVelkor::argumentsForQt(const QList<QByteArray> &args)
{
    const Options options;
    QList<QByteArray> out;
    out.reserve(args.size() + 4);
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QByteArray &arg = args.at(i);
        // Index 0 is the program's name. A word without a leading dash is kept unchanged.
        if (i == 0 || !arg.startsWith('-')) {
            out.append(arg);
            continue;
        }
        // "--" and everything after it are copied unchanged and not scanned.
        if (arg == "--") {
            out.append(args.mid(i));
            break;
        }
        // The name lies between the dashes and the first '=', or the end of the argument. Example:
        // "--platform=offscreen" gives dashes 2, equals 10 and name "platform".
        const qsizetype dashes = arg.startsWith("--") ? 2 : 1;
        const qsizetype equals = arg.indexOf('=');
        const qsizetype end = equals < 0 ? arg.size() : equals;
        const QByteArrayView name = QByteArrayView(arg).sliced(dashes, end - dashes);
        if (equals < 0) {
            out.append(arg);
            // The next argument is this option's value whatever it looks like, as the parser takes
            // it: "-qwindowtitle -style=x" is a title, not a style.
            if (options.takesValue(name) && i + 1 < args.size())
                out.append(args.at(++i));
        } else if (isQtValueOption(name)) {
            // The option keeps its dashes as written: "--platform=offscreen" becomes "--platform"
            // and "offscreen".
            out.append(arg.left(equals));
            out.append(arg.mid(equals + 1));
        } else {
            out.append(arg);
        }
    }
    return out;
}
