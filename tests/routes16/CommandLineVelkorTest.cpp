#include "routes16/CommandLineVelkor.h"

#include "routes16/home/wifi_connect/WifiConnect16Logic.h"

#include "SpinEventLoop.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Action = CommandLineVelkor::Action;

CommandLineVelkor::Result parse(QStringList args)
{
    args.prepend(QStringLiteral("velkor_mixer"));
    return CommandLineVelkor::parse(args, QStringLiteral("1.0.13"));
}

TEST(CommandLine, HelpAndVersionPrintInsteadOfStartingTheWindow)
{
    for (const char *flag : {"--help", "-h"}) {
        const auto r = parse({QString::fromLatin1(flag)});
        EXPECT_EQ(r.action, Action::Help) << flag;
        for (const char *option : {"--help", "--version", "--discovery-target", "--set-panel-master-code"})
            EXPECT_TRUE(r.text.contains(QLatin1String(option))) << option;
    }
    const auto v = parse({QStringLiteral("--version")});
    EXPECT_EQ(v.action, Action::Version);
    EXPECT_EQ(v.text, QStringLiteral("1.0.13\n"));
}

// Every option the help prints is in the README, short and long form.
TEST(CommandLine, TheReadmeListsEveryOption)
{
    QFile file(QStringLiteral(VELKOR_README));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString readme = QString::fromUtf8(file.readAll());
    const QString help = parse({QStringLiteral("--help")}).text;
    const QRegularExpression option(QStringLiteral("(?<![\\w-])(--?[a-z][a-z-]*)"));
    int found = 0;
    for (const QRegularExpressionMatch &m : option.globalMatch(help)) {
        ++found;
        EXPECT_TRUE(readme.contains(QLatin1Char('`') + m.captured(1))) << m.captured(1).toStdString();
    }
    EXPECT_GE(found, 6);
}

TEST(CommandLine, OptionsOfTheProgram)
{
    const auto saved = WifiConnect16Logic::discoveryTarget();
    struct Case
    {
        QStringList args;
        Action action;
        int port;  // discovery port afterwards, 0: not looked at
    };
    const Case cases[] = {
        {{}, Action::Run, 0},
        {{"--discovery-target", "127.0.0.1:7002"}, Action::Run, 7002},
        {{"--discovery-target=127.0.0.1:7003"}, Action::Run, 7003},
        {{"--discovery-target=mixer.local"}, Action::Error, 7003},
        {{"--discovery-target"}, Action::Error, 7003},
        {{"--set-panel-master-code"}, Action::SetPanelMasterCode, 0},
        // Qt's own options, with one dash or two, and with their values, are no mistake.
        {{"-platform", "offscreen", "-reverse", "--style=fusion"}, Action::Run, 0},
        {{"--discovery-targte", "127.0.0.1"}, Action::Error, 0},
        {{"-bogus"}, Action::Error, 0},
        // The program takes no arguments but options.
        {{"foo"}, Action::Error, 0},
        {{"--discovery-target", "127.0.0.1:7004", "foo"}, Action::Error, 0},
        {{"-platform", "offscreen", "foo"}, Action::Error, 0},
    };
    for (const Case &c : cases) {
        const auto r = parse(c.args);
        EXPECT_EQ(r.action, c.action) << c.args.join(' ').toStdString();
        if (c.action == Action::Error) {
            EXPECT_TRUE(r.text.contains(QStringLiteral("Usage: "))) << c.args.join(' ').toStdString();
        }
        if (c.port) {
            EXPECT_EQ(WifiConnect16Logic::discoveryTarget().port, c.port) << c.args.join(' ').toStdString();
        }
    }
    EXPECT_TRUE(parse({"--discovery-targte"}).text.startsWith(QStringLiteral("Unknown option 'discovery-targte'.")));
    EXPECT_TRUE(parse({"foo"}).text.startsWith(QStringLiteral("Unexpected argument 'foo'.")));
    WifiConnect16Logic::setDiscoveryTarget(saved);
}

// Which application object a run needs, decided on the arguments as the program gets them: the
// GUI one only to start the window; none with a display for a run that prints and exits.
TEST(CommandLine, OnlyARunWithAWindowNeedsTheGuiApplication)
{
    const std::pair<QStringList, bool> cases[] = {
        {{}, true},
        {{"--discovery-target", "127.0.0.1:7002"}, true},
        {{"-platform", "offscreen"}, true},
        {{"-platform", "offscreen", "--help"}, false},
        {{"--discovery-targte"}, false},
        {{"--discovery-target=mixer.local"}, false},
        {{"foo"}, false},
        {{"--help"}, false},
        {{"--version"}, false},
        {{"--set-panel-master-code"}, false},
    };
    for (const auto &[args, gui] : cases) {
        QStringList full = args;
        full.prepend(QStringLiteral("velkor_mixer"));
        EXPECT_EQ(CommandLineVelkor::needsGuiApplication(full), gui) << args.join(' ').toStdString();
    }
}

// Qt reads its value options only as two words; written with '=' they are handed to it split,
// and nothing else changes, not even the bytes of a value.
TEST(CommandLine, QtValueOptionsWithEqualsAreHandedToQtAsTwoWords)
{
    using Args = QList<QByteArray>;
    const std::pair<Args, Args> cases[] = {
        {{"-platform=offscreen"}, {"-platform", "offscreen"}},
        {{"--platform=offscreen"}, {"--platform", "offscreen"}},
        {{"-qwindowgeometry=800x600", "-platformtheme=gtk3", "-style=fusion"},
         {"-qwindowgeometry", "800x600", "-platformtheme", "gtk3", "-style", "fusion"}},
        {{"-platformpluginpath=/opt/p", "-plugin=evdevtouch", "--session=s_1", "-qwindowicon=i.png"},
         {"-platformpluginpath", "/opt/p", "-plugin", "evdevtouch", "--session", "s_1", "-qwindowicon", "i.png"}},
        // Split at the first '=': the value may hold more.
        {{"-qwindowtitle=a=b"}, {"-qwindowtitle", "a=b"}},
        {{"-platform="}, {"-platform", ""}},
        {{"-qwindowtitle=Mixer \xff\xfe"}, {"-qwindowtitle", "Mixer \xff\xfe"}},
        // A flag takes no value, so what follows it is read on its own.
        {{"-reverse", "-platform=offscreen"}, {"-reverse", "-platform", "offscreen"}},
        // Already two words, ours, unknown, not options: as given.
        {{"-platform", "offscreen", "--discovery-target=127.0.0.1:6001", "-bogus=1", "foo"},
         {"-platform", "offscreen", "--discovery-target=127.0.0.1:6001", "-bogus=1", "foo"}},
        // The value of an option that takes one, whatever it looks like, stays that value.
        {{"-qwindowtitle", "-platform=xcb"}, {"-qwindowtitle", "-platform=xcb"}},
        {{"--discovery-target", "-style=fusion"}, {"--discovery-target", "-style=fusion"}},
        // After "--" nothing is an option.
        {{"--", "-platform=offscreen"}, {"--", "-platform=offscreen"}},
    };
    // As strings, so that a failure prints the arguments readably.
    const auto forQt = [](Args args) {
        args.prepend("velkor_mixer");
        std::vector<std::string> out;
        for (const QByteArray &arg : CommandLineVelkor::argumentsForQt(args))
            out.push_back(arg.toStdString());
        return out;
    };
    for (const auto &[given, expected] : cases) {
        std::vector<std::string> want{"velkor_mixer"};
        for (const QByteArray &arg : expected)
            want.push_back(arg.toStdString());
        EXPECT_EQ(forQt(given), want) << given.join(' ').toStdString();
    }
    // The program's own name is never read as an option.
    EXPECT_EQ(CommandLineVelkor::argumentsForQt({"-platform=x"}), Args{"-platform=x"});
}

// The program's environment with a display (the offscreen platform) or with none: without one a
// run that opened the window system would abort in its platform plugin.
QProcessEnvironment programEnvironment(bool display)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (display) {
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    } else {
        for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
            env.remove(QString::fromLatin1(name));
    }
    env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    return env;
}

struct ProgramRun
{
    bool finished = false;  // false: still running after the wait (the window started)
    int code = -1;  // -1: still running after the wait, or crashed
    QString out;
    QString err;
};

// Runs the program to its end, `input` written to its standard input. A run that does not end
// within the shared bound fails the test, naming the arguments.
ProgramRun runProgram(const QStringList &args, bool display = true,
                      const QProcessEnvironment &extra = QProcessEnvironment(), const QByteArray &input = {})
{
    QProcess process;
    QProcessEnvironment env = programEnvironment(display);
    for (const QString &name : extra.keys())
        env.insert(name, extra.value(name));
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(VELKOR_MIXER_PROGRAM), args);
    process.write(input);
    process.closeWriteChannel();
    ProgramRun r;
    if (!process.waitForFinished(kWaitMs)) {
        ADD_FAILURE() << "'" << args.join(QLatin1Char(' ')).toStdString() << "' did not end within " << kWaitMs
                      << " ms";
        process.kill();
        process.waitForFinished(kWaitMs);
        return r;
    }
    r.finished = true;
    if (process.exitStatus() == QProcess::NormalExit)
        r.code = process.exitCode();
    r.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    r.err = QString::fromLocal8Bit(process.readAllStandardError());
    return r;
}

// The window system a run of the program came up on, as its own start-up line (a debug line of
// its logging category) names it; none when it ended without one. The wait ends as soon as the
// line is printed or the program has ended, and a run that does neither within the shared bound
// fails the test.
std::optional<QString> platformItStartsOn(const QStringList &args, bool display, QString &output)
{
    static const QRegularExpression line(QStringLiteral("\\bQt platform: (\\S+)\\n"));
    QProcess process;
    QProcessEnvironment env = programEnvironment(display);
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("velkor.debug=true"));
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral(VELKOR_MIXER_PROGRAM), args);
    const QDeadlineTimer deadline(kWaitMs);
    std::optional<QString> platform;
    for (;;) {
        // Once it has ended, everything it wrote has been read into the process's buffer.
        const bool running = process.state() != QProcess::NotRunning;
        output += QString::fromLocal8Bit(process.readAll());
        if (const QRegularExpressionMatch m = line.match(output); m.hasMatch()) {
            platform = m.captured(1);
            break;
        }
        if (!running)
            break;
        if (deadline.hasExpired()) {
            ADD_FAILURE() << "'" << args.join(QLatin1Char(' ')).toStdString() << "' neither named its platform nor "
                          << "ended within " << kWaitMs << " ms";
            break;
        }
        process.waitForReadyRead(int(deadline.remainingTime()));
    }
    process.kill();
    process.waitForFinished(kWaitMs);
    return platform;
}

// The program itself, run as a user runs it: its help names it, Qt's own options still work, and
// a mistyped option stops it with a message instead of starting the window.
TEST(CommandLine, TheProgramNamesItselfAndRefusesAnUnknownOption)
{
    const QString name = QFileInfo(QStringLiteral(VELKOR_MIXER_PROGRAM)).fileName();

    const ProgramRun help = runProgram({QStringLiteral("--help")});
    EXPECT_EQ(help.code, 0);
    const QString usage = help.out.section(QLatin1Char('\n'), 0, 0);
    EXPECT_TRUE(usage.startsWith(QStringLiteral("Usage: "))) << usage.toStdString();
    EXPECT_TRUE(usage.contains(name)) << usage.toStdString();
    EXPECT_FALSE(help.out.contains(QStringLiteral("<executable_name>")));

    const ProgramRun typo = runProgram({QStringLiteral("--discovery-targte"), QStringLiteral("127.0.0.1")});
    EXPECT_NE(typo.code, 0) << "the window started";
    EXPECT_NE(typo.code, -1) << "the window started";
    EXPECT_TRUE(typo.err.contains(QStringLiteral("Unknown option 'discovery-targte'."))) << typo.err.toStdString();

    // A mistake is named, with the usage, and the run ends with status 1, with or without a display.
    for (const bool display : {true, false}) {
        const std::pair<QString, QString> mistakes[] = {
            {QStringLiteral("--bogus"), QStringLiteral("Unknown option 'bogus'.")},
            {QStringLiteral("foo"), QStringLiteral("Unexpected argument 'foo'.")},
        };
        for (const auto &[arg, message] : mistakes) {
            const ProgramRun r = runProgram({arg}, display);
            EXPECT_EQ(r.code, 1) << arg.toStdString() << (display ? "" : " without a display") << "\n"
                                 << r.err.toStdString();
            EXPECT_TRUE(r.err.startsWith(message)) << r.err.toStdString();
            const QString usage = r.err.section(QLatin1Char('\n'), 1, 1);
            EXPECT_TRUE(usage.startsWith(QStringLiteral("Usage: ")) && usage.contains(name)) << r.err.toStdString();
        }
    }

    const ProgramRun version =
        runProgram({QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("--version")});
    EXPECT_EQ(version.code, 0) << version.err.toStdString();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d+\\.\\d+\\.\\d+\\n$")).match(version.out).hasMatch())
        << version.out.toStdString();
}

// Qt's value options written with '=' work as the two-word form does: a missing platform plugin
// stops the program as it does given in two words, and a platform given so is the one used when
// there is no display, or instead of the environment's.
TEST(CommandLine, TheProgramUsesQtValueOptionsWrittenWithEquals)
{
    for (const char *platform : {"-platform nosuchplugin", "-platform=nosuchplugin", "--platform=nosuchplugin"}) {
        const ProgramRun r = runProgram(QString::fromLatin1(platform).split(QLatin1Char(' ')));
        EXPECT_TRUE(r.finished) << platform << ": the window started on the environment's platform";
        EXPECT_EQ(r.code, -1) << platform << ": ended normally with status " << r.code;
        EXPECT_TRUE(r.err.contains(QStringLiteral("\"nosuchplugin\""))) << platform << "\n" << r.err.toStdString();
    }

    struct Case
    {
        const char *args;
        bool display;  // the environment names the offscreen platform
        std::optional<QString> platform;  // the one it starts on, none: it ends without starting
    };
    const Case cases[] = {
        {"", false, std::nullopt},  // what the runs below would do if the platform were not taken
        {"-platform offscreen", false, QStringLiteral("offscreen")},
        {"-platform=offscreen", false, QStringLiteral("offscreen")},
        {"--platform=offscreen -qwindowgeometry=640x400", false, QStringLiteral("offscreen")},
        {"", true, QStringLiteral("offscreen")},
        {"-platform=minimal", true, QStringLiteral("minimal")},
    };
    for (const Case &c : cases) {
        QString output;
        const QStringList args = QString::fromLatin1(c.args).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const std::optional<QString> platform = platformItStartsOn(args, c.display, output);
        const std::string got = platform ? platform->toStdString() : "(none)";
        const std::string want = c.platform ? c.platform->toStdString() : "(none)";
        EXPECT_EQ(got, want) << "'" << c.args << "'" << (c.display ? "" : " without a display") << "\n"
            << output.right(2000).toStdString();
    }
}

// --set-panel-master-code with the code from a pipe, as a script gives it: the prompt goes to
// stderr on a line of its own and so does a refusal, the result line goes to stdout, the status
// tells which, and the code shows in neither stream. No display is needed. The settings go to a
// configuration folder of the test's own.
TEST(CommandLine, TheProgramSetsThePanelMasterCodeFromAPipe)
{
    QTemporaryDir config;
    ASSERT_TRUE(config.isValid());
    QProcessEnvironment env;
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    const QString settings = config.path() + QStringLiteral("/Velkor/VelkorMixer.ini");
    const std::string prompt = "Panel master code (4 letters, digits or CJK characters): \n";
    const QStringList args{QStringLiteral("--set-panel-master-code")};

    const ProgramRun stored = runProgram(args, false, env, "7q7Q\n");
    EXPECT_EQ(stored.code, 0) << stored.err.toStdString();
    EXPECT_EQ(stored.err.toStdString(), prompt);
    EXPECT_EQ(stored.out.toStdString(),
              "Panel master code stored (as a salted hash) in " + settings.toStdString() + "\n");
    QFile file(settings);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << settings.toStdString();
    const QByteArray record = file.readAll();
    file.close();
    EXPECT_TRUE(record.contains("masterCodeHash=pbkdf2-sha256$")) << record.toStdString();
    EXPECT_FALSE(record.contains("7q7Q"));

    const ProgramRun refused = runProgram(args, false, env, "12\n");
    EXPECT_EQ(refused.code, 2) << refused.err.toStdString();
    EXPECT_EQ(refused.out.toStdString(), "");
    EXPECT_EQ(refused.err.toStdString(),
              prompt + "Not stored: the code must be exactly 4 letters, digits or CJK characters.\n");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().toStdString(), record.toStdString()) << "a refused code changed the settings";
    file.close();

    // A configuration folder that cannot be made: a file holds its place.
    const QString blocked = config.filePath(QStringLiteral("blocked"));
    QFile blocker(blocked);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), blocked);
    const ProgramRun unwritable = runProgram(args, false, env, "7q7Q\n");
    EXPECT_EQ(unwritable.code, 1) << unwritable.err.toStdString();
    EXPECT_EQ(unwritable.out.toStdString(), "");
    EXPECT_EQ(unwritable.err.toStdString(),
              prompt + "Not stored: cannot write " + blocked.toStdString() + "/Velkor/VelkorMixer.ini\n");
}

// The version is written in one place, the project's declaration in the top-level CMakeLists.txt
// (read here as text), and that is what the program prints.
TEST(CommandLine, TheProgramPrintsTheVersionTheProjectDeclares)
{
    QFile file(QFileInfo(QStringLiteral(VELKOR_README)).dir().filePath(QStringLiteral("CMakeLists.txt")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    const QRegularExpression project(QStringLiteral("^project\\(VelkorMixer VERSION (\\d+\\.\\d+\\.\\d+)[ )]"),
                                     QRegularExpression::MultilineOption);
    const QRegularExpressionMatch declared = project.match(QString::fromUtf8(file.readAll()));
    ASSERT_TRUE(declared.hasMatch()) << "no project(VelkorMixer VERSION x.y.z ...) in "
                                     << file.fileName().toStdString();

    const ProgramRun r = runProgram({QStringLiteral("--version")}, false);
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(r.out.toStdString(), declared.captured(1).toStdString() + "\n");
}

} // namespace
