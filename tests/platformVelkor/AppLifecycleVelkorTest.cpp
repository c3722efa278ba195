/*
 * Checks AppLifecycleVelkor, which watches one window and turns its events into stateChanged
 * (Paused or Resumed), metricsChanged and localeChanged signals. The tests drive a real QWidget
 * through show, minimise, hide and resize, spinning the event loop after each step. They inject
 * the locale name through setLocaleSource, so a change can be staged without touching the system
 * setting.
 */
#include "platformVelkor/AppLifecycleVelkor.h"
#include "SpinEventLoop.h"
#include "WindowWaitVelkor.h"

#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

using State = AppLifecycleVelkor::State;

TEST(AppLifecycle, PausedWhenMinimisedOrHiddenResumedWhenShownAgain)
{
    QList<State> seen;
    AppLifecycleVelkor lifecycle;
    QWidget window;
    window.resize(400, 300);
    lifecycle.watch(&window);
    QObject::connect(&lifecycle, &AppLifecycleVelkor::stateChanged, &window, [&](State s) { seen << s; });

    window.show();
    ASSERT_TRUE(windowExposed(&window));
    // A window's first show sends no Resumed, since it was never paused.
    EXPECT_TRUE(seen.isEmpty()) << "the first show is no resume";

    window.showMinimized();
    spinEventLoop();
    window.showNormal();
    spinEventLoop();
    window.hide();
    spinEventLoop();
    // A second hide while already hidden adds no second Paused.
    window.hide();
    spinEventLoop();
    window.show();
    spinEventLoop();
    // Minimise then restore gives Paused, Resumed; hide then show gives the same pair again.
    EXPECT_EQ(seen, (QList<State>{State::Paused, State::Resumed, State::Paused, State::Resumed}));
    EXPECT_EQ(lifecycle.state(), State::Resumed);
}

TEST(AppLifecycle, LosingTheFocusIsNoPause)
{
    AppLifecycleVelkor lifecycle;
    QWidget window, other;
    lifecycle.watch(&window);
    window.show();
    other.show();
    ASSERT_TRUE(windowExposed(&other));
    QSignalSpy spy(&lifecycle, &AppLifecycleVelkor::stateChanged);
    // Moving focus between windows, even away from the watched one, never counts as a pause.
    other.activateWindow();
    window.activateWindow();
    other.activateWindow();
    spinEventLoop();
    EXPECT_EQ(spy.count(), 0);
    lifecycle.watch(nullptr);
}

TEST(AppLifecycle, MetricsChangeOnResize)
{
    AppLifecycleVelkor lifecycle;
    QWidget window;
    window.resize(1280, 720);
    lifecycle.watch(&window);
    window.show();
    ASSERT_TRUE(windowExposed(&window));
    QSignalSpy spy(&lifecycle, &AppLifecycleVelkor::metricsChanged);
    window.resize(2560, 800);
    spinEventLoop();
    // A resize may bring more than one signal, so the test only requires at least one.
    EXPECT_GE(spy.count(), 1);
    lifecycle.watch(nullptr);
}

TEST(AppLifecycle, LocaleChangeIsReportedOnceWithTheNewName)
{
    AppLifecycleVelkor lifecycle;
    QString system = QStringLiteral("en_US");
    lifecycle.setLocaleSource([&] { return system; });
    QStringList seen;
    QWidget window;
    lifecycle.watch(&window);
    QObject::connect(&lifecycle, &AppLifecycleVelkor::localeChanged, &window, [&](const QString &l) { seen << l; });

    // The name is unchanged, so nothing is reported.
    lifecycle.checkLocale();
    EXPECT_TRUE(seen.isEmpty());
    system = QStringLiteral("zh_CN");
    // The toolkit's locale event makes it look again.
    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(&window, &change);
    // The event and this call may both look for a change; the second finds nothing new, so there
    // is one signal with the new name.
    lifecycle.checkLocale();
    EXPECT_EQ(seen, QStringList{"zh_CN"});
    EXPECT_EQ(lifecycle.localeName(), QStringLiteral("zh_CN"));
}
