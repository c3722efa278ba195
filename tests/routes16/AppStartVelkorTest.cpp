/*
 * Tests AppStartVelkor::run end to end. The window shows the splash route at once and finishes its
 * own set-up later on the event loop. The splash timer, run on a manual clock, pushes the home
 * frame after 500 ms. The tests also check that start-up opens no socket, that the image cache
 * settles, that link messages are forwarded to the overlay, which font families the application
 * font carries, and that the window title follows localeChanged.
 */
#include "constansVelkore/TextLookupVelkor.h"
#include "platformVelkor/AppLifecycleVelkor.h"
#include "platformVelkor/LogicRegistryVelkor.h"
#include "velkorManger/ImageMangerVelkor.h"
#include "platformVelkor/ManualTimeSourceVelkor.h"
#include "platformVelkor/NavigatorVelkor.h"
#include "platformVelkor/OverlayLogicVelkor.h"
#include "routes16/AppRoutesVelkor.h"
#include "routes16/AppStartVelkor.h"
#include "routes16/AppWindowVelkor.h"
#include "routes16/home/HomeVlkPage.h"
#include "routes16/splashVelkor/Splash16Logic.h"
#include "routes16/splashVelkor/SplashVlkPage.h"
#include "velkorManger/SocketVelkorManger.h"
#include "SpinEventLoop.h"

#include <QAbstractSocket>
#include <QApplication>
#include <QFontInfo>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

namespace {
// Counts every QAbstractSocket under qApp and under each top-level widget, so a socket created in
// either tree raises the count.
int socketCount()
{
    int n = qApp->findChildren<QAbstractSocket *>().size();
    for (QWidget *w : QApplication::topLevelWidgets())
        n += w->findChildren<QAbstractSocket *>().size();
    return n;
}
} // namespace

TEST(AppStart, SplashFirstThenTheHomeFrameAfter500ms)
{
    // With the manual clock current, the splash timer fires only through time.advance.
    ScopedManualTimeVelkor time;
    AppStartVelkor start;
    start.run();
    NavigatorVelkor *nav = start.window()->navigator();
    // The first route is built at once, before the window set-up has run.
    EXPECT_EQ(nav->currentRoute(), AppRoutesVelkor::kSplash);
    EXPECT_NE(qobject_cast<SplashVlkPage *>(nav->currentPage()), nullptr);
    EXPECT_TRUE(LogicRegistryVelkor::instance().isRegistered<Splash16Logic>());
    // Right after run, set-up has not finished, because it completes later on the event loop.
    EXPECT_FALSE(start.window()->setupDone());

    // qWaitFor runs the event loop; set-up finishes without the manual clock moving.
    ASSERT_TRUE(QTest::qWaitFor([&] { return start.window()->setupDone(); }, kWaitMs));
    spinEventLoop();
    // The splash timer must be running before the clock moves, so the 500 ms count below starts
    // from here.
    ASSERT_TRUE(static_cast<SplashVlkPage *>(nav->currentPage())->timerStarted());
    start.window()->grab().save(QStringLiteral(VELKOR_RENDER_DIR "/splash_page.png"));

    // At 499 ms the splash remains, and the 500th millisecond pushes the home frame.
    time.advance(499);
    EXPECT_EQ(nav->currentRoute(), AppRoutesVelkor::kSplash);
    time.advance(1);
    EXPECT_EQ(nav->currentRoute(), AppRoutesVelkor::kHome);
    EXPECT_NE(qobject_cast<HomeVlkPage *>(nav->currentPage()), nullptr);
    EXPECT_EQ(nav->routeStack(), (QStringList{AppRoutesVelkor::kSplash, AppRoutesVelkor::kHome}))
        << "the splash stays beneath the home frame";
    // The application uses a 300 ms fade, the same as NavigatorVelkor::kFadeMs.
    EXPECT_EQ(nav->transitionDuration(), 300);

    time.advance(10'000);
    // Ten seconds later the stack still holds two routes, so the splash timer fires only once.
    EXPECT_EQ(nav->routeStack().size(), 2) << "the splash timer runs once";
    EXPECT_EQ(socketCount(), 0) << "nothing touches the network at start-up";
    EXPECT_TRUE(QTest::qWaitFor([] { return ImageMangerVelkor::imageMangerVelkor().isSettled(); }, kWaitMs))
        << "the image cache was created at start-up";
    EXPECT_EQ(SocketVelkorManger::instance().linkState(), SocketVelkorManger::LinkState::NoLink);
    EXPECT_FALSE(SocketVelkorManger::instance().device().has_value());

    // A back request at the root (the mouse's back button on the main page) leaves the home
    // frame where it is.
    nav->setTransitionDuration(0);
    QWidget *home = nav->currentPage();
    const QPoint centre = home->rect().center();
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(centre), home->mapToGlobal(QPointF(centre)), Qt::BackButton,
                      Qt::BackButton, Qt::NoModifier);
    QCoreApplication::sendEvent(nav, &press);
    // maybePop refuses too, even with the splash beneath, so neither path pops the home frame.
    EXPECT_FALSE(nav->maybePop());
    time.advance(10'000);
    spinEventLoop();
    EXPECT_EQ(nav->currentRoute(), AppRoutesVelkor::kHome);
    EXPECT_EQ(nav->currentPage(), home);
    EXPECT_TRUE(home->isVisible());
}

TEST(AppStart, LinkMessagesReachTheOverlay)
{
    AppStartVelkor start;
    start.run();
    auto &overlay = OverlayLogicVelkor::instance();
    auto &link = SocketVelkorManger::instance();
    // Emitting the signal directly exercises the forwarding, and kind, text and duration arrive
    // unchanged.
    emit link.messageRequested(SocketVelkorManger::MessageKind::Error, QStringLiteral("bad frame"), 2000);
    EXPECT_EQ(overlay.current().kind, OverlayLogicVelkor::Kind::Error);
    EXPECT_EQ(overlay.current().text, QStringLiteral("bad frame"));
    EXPECT_EQ(overlay.current().durationMs, 2000);
    emit link.messageRequested(SocketVelkorManger::MessageKind::Info, QStringLiteral("in use"), 2000);
    EXPECT_EQ(overlay.current().kind, OverlayLogicVelkor::Kind::Info);
    // The overlay is a shared instance, so the message is dismissed before later tests run.
    overlay.dismiss();
}

TEST(AppStart, ThemeFontIsTheNamedFamilyWithAChineseSansFallback)
{
    AppStartVelkor start;
    start.run();
    const QFont font = QApplication::font();
    ASSERT_FALSE(font.families().isEmpty());
    EXPECT_EQ(font.families().first(), QStringLiteral("微软雅黑"));
    EXPECT_TRUE(font.families().contains(QStringLiteral("Noto Sans CJK SC")));
    // Here the named family is absent, so the text is set in the installed fallback.
    const QString used = QFontInfo(font).family();
    EXPECT_TRUE(used.contains(QStringLiteral("Noto Sans CJK")) || used == QStringLiteral("微软雅黑") ||
                used == QStringLiteral("Microsoft YaHei"))
        << used.toStdString();
}

// The window carries the application's name, in the language the texts follow.
TEST(AppStart, TheWindowIsTitledWithTheApplicationsName)
{
    AppStartVelkor start;
    start.run();
    // The locale is shared state, so it is saved here and restored at the end.
    const QString saved = TextLookupVelkor::instance().currentLocale();
    emit AppLifecycleVelkor::instance().localeChanged(QStringLiteral("en_US"));
    // The title is set again on each localeChanged signal.
    EXPECT_EQ(start.window()->windowTitle(), QStringLiteral("Velkor Mixer Remote"));
    emit AppLifecycleVelkor::instance().localeChanged(QStringLiteral("zh_CN"));
    EXPECT_EQ(start.window()->windowTitle(), QStringLiteral("Velkor 调音台遥控"));
    emit AppLifecycleVelkor::instance().localeChanged(saved);
}
