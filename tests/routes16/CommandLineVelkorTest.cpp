#include "routes16/CommandLineVelkor.h"

#include "routes16/home/wifi_connect/WifiConnect16Logic.h"

#include <QFile>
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

TEST(CommandLine, OptionsOfTheProgramAndOfQt)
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
        // Qt's own options are left to the application object.
        {{"-platform", "offscreen"}, Action::Run, 0},
    };
    for (const Case &c : cases) {
        const auto r = parse(c.args);
        EXPECT_EQ(r.action, c.action) << c.args.join(' ').toStdString();
        if (c.action == Action::Error)
            EXPECT_FALSE(r.text.isEmpty());
        if (c.port)
            EXPECT_EQ(WifiConnect16Logic::discoveryTarget().port, c.port) << c.args.join(' ').toStdString();
    }
    WifiConnect16Logic::setDiscoveryTarget(saved);
}

} // namespace
