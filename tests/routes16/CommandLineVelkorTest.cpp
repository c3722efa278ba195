#include "routes16/CommandLineVelkor.h"

#include "routes16/home/wifi_connect/WifiConnect16Logic.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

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

// The program itself, run as a user runs it: its help names it, Qt's own options still work, and
// a mistyped option stops it with a message instead of starting the window.
TEST(CommandLine, TheProgramNamesItselfAndRefusesAnUnknownOption)
{
    struct Run
    {
        int code = -1;  // -1: still running after the wait, or crashed
        QString out;
        QString err;
    };
    // Without a display a run that opened the window system would abort in its platform plugin.
    const auto run = [](const QStringList &args, bool display = true) {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        if (display) {
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        } else {
            for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
                env.remove(QString::fromLatin1(name));
        }
        env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(VELKOR_MIXER_PROGRAM), args);
        Run r;
        if (!process.waitForFinished(20000)) {
            process.kill();
            process.waitForFinished();
            return r;
        }
        if (process.exitStatus() == QProcess::NormalExit)
            r.code = process.exitCode();
        r.out = QString::fromLocal8Bit(process.readAllStandardOutput());
        r.err = QString::fromLocal8Bit(process.readAllStandardError());
        return r;
    };
    const QString name = QFileInfo(QStringLiteral(VELKOR_MIXER_PROGRAM)).fileName();

    const Run help = run({QStringLiteral("--help")});
    EXPECT_EQ(help.code, 0);
    const QString usage = help.out.section(QLatin1Char('\n'), 0, 0);
    EXPECT_TRUE(usage.startsWith(QStringLiteral("Usage: "))) << usage.toStdString();
    EXPECT_TRUE(usage.contains(name)) << usage.toStdString();
    EXPECT_FALSE(help.out.contains(QStringLiteral("<executable_name>")));

    const Run typo = run({QStringLiteral("--discovery-targte"), QStringLiteral("127.0.0.1")});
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
            const Run r = run({arg}, display);
            EXPECT_EQ(r.code, 1) << arg.toStdString() << (display ? "" : " without a display") << "\n"
                                 << r.err.toStdString();
            EXPECT_TRUE(r.err.startsWith(message)) << r.err.toStdString();
            const QString usage = r.err.section(QLatin1Char('\n'), 1, 1);
            EXPECT_TRUE(usage.startsWith(QStringLiteral("Usage: ")) && usage.contains(name)) << r.err.toStdString();
        }
    }

    const Run version = run({QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("--version")});
    EXPECT_EQ(version.code, 0) << version.err.toStdString();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d+\\.\\d+\\.\\d+\\n$")).match(version.out).hasMatch())
        << version.out.toStdString();
}

} // namespace
