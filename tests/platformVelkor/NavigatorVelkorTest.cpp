/*
 * Tests NavigatorVelkor's stack of named routes. Each test builds a Fixture: a 1280 × 720 window
 * holding a navigator with routes "/a", "/b" and "/guarded", and transitions set to zero so that
 * pushes and pops finish inside the call. The tests push routes with pushNamed and pop with
 * maybePop or the mouse's back button. They then check which pages are visible, which are
 * disposed, the order of routeChanged signals, the veto of a BackGuardVelkor page, and how a fade
 * behaves when a second push arrives while the first is still running.
 */
#include "platformVelkor/BackGuardVelkor.h"
#include "platformVelkor/NavigatorVelkor.h"
#include "SpinEventLoop.h"
#include "WindowWaitVelkor.h"

#include <QGraphicsOpacityEffect>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

namespace {
// Counts each back request in asked and answers with allow, so a test can refuse a pop first and
// grant it later.
class GuardedPage : public QWidget, public BackGuardVelkor
{
public:
    bool allow = false;
    int asked = 0;
    bool onBackRequest() override
    {
        ++asked;
        return allow;
    }
};

struct Fixture
{
    QWidget window;
    // The navigator has window as its parent, so it is freed with the window and is never deleted
    // by hand.
    NavigatorVelkor *nav = new NavigatorVelkor(&window);
    // A QPointer, so a test can still inspect the page the factory last built and would see null
    // if that page were deleted.
    QPointer<GuardedPage> guarded;
    Fixture()
    {
        window.resize(1280, 720);
        nav->resize(1280, 720);
        // With a zero duration each push and pop completes before it returns, which the first two
        // tests rely on.
        nav->setTransitionDuration(0);
        nav->addRoute(QStringLiteral("/a"), [](const QVariant &) { return new QWidget; });
        nav->addRoute(QStringLiteral("/b"), [](const QVariant &) { return new QWidget; });
        // The factory stores each page it builds in guarded, which gives the tests access to that
        // GuardedPage.
        nav->addRoute(QStringLiteral("/guarded"), [this](const QVariant &) { return guarded = new GuardedPage; });
        window.show();
    }
};
} // namespace

TEST(Navigator, PushAndBackKeepThePagesBelow)
{
    Fixture f;
    QStringList changes;
    QObject::connect(f.nav, &NavigatorVelkor::routeChanged, [&](const QString &r) { changes << r; });
    EXPECT_EQ(f.nav->transitionDuration(), 0);
    EXPECT_EQ(NavigatorVelkor::kFadeMs, 300);

    QWidget *a = f.nav->pushNamed(QStringLiteral("/a"));
    // The argument 42 is kept for this page and read back through argumentOf.
    QWidget *b = f.nav->pushNamed(QStringLiteral("/b"), 42);
    EXPECT_EQ(f.nav->routeStack(), (QStringList{"/a", "/b"}));
    EXPECT_EQ(f.nav->currentPage(), b);
    EXPECT_EQ(f.nav->argumentOf(b).toInt(), 42);
    EXPECT_EQ(NavigatorVelkor::of(b), f.nav);
    EXPECT_EQ(b->geometry(), f.nav->rect()) << "a page fills the navigator";
    EXPECT_FALSE(a->isVisible()) << "covered pages are not drawn";

    // An unknown route yields null and leaves the stack and the current route unchanged.
    EXPECT_EQ(f.nav->pushNamed(QStringLiteral("/nowhere")), nullptr);
    EXPECT_EQ(f.nav->currentRoute(), QStringLiteral("/b"));

    // The popped page is still alive right after maybePop; the test expects it to be deleted only
    // once the event loop has run.
    QPointer<QWidget> leaving(b);
    EXPECT_TRUE(f.nav->maybePop());
    EXPECT_EQ(f.nav->currentRoute(), QStringLiteral("/a"));
    EXPECT_TRUE(a->isVisible());
    spinEventLoop();
    EXPECT_TRUE(leaving.isNull()) << "a popped page is disposed";
    EXPECT_FALSE(f.nav->maybePop()) << "the bottom route stays";
    // One signal for each successful push and pop; the failed push and the refused pop at the
    // bottom add none.
    EXPECT_EQ(changes, (QStringList{"/a", "/b", "/a"}));
}

TEST(Navigator, TheTopPageCanRefuseABackRequest)
{
    Fixture f;
    f.nav->pushNamed(QStringLiteral("/a"));
    f.nav->pushNamed(QStringLiteral("/guarded"));
    // The guard refuses, so the pop fails after asking it exactly once.
    EXPECT_FALSE(f.nav->maybePop());
    EXPECT_EQ(f.guarded->asked, 1);
    EXPECT_EQ(f.nav->currentRoute(), QStringLiteral("/guarded"));
    f.guarded->allow = true;

    // The mouse's back button asks the same.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(10, 10), f.nav->mapToGlobal(QPointF(10, 10)), Qt::BackButton,
                      Qt::BackButton, Qt::NoModifier);
    // The event goes straight to the navigator. Because allow is now true, the same guard lets the
    // back button pop to "/a".
    QCoreApplication::sendEvent(f.nav, &press);
    EXPECT_EQ(f.nav->currentRoute(), QStringLiteral("/a"));
}

TEST(Navigator, FadeRunsItsDurationAndASecondPushFinishesTheFirst)
{
    Fixture f;
    // A real fade length keeps the next transition running long enough for the checks below.
    f.nav->setTransitionDuration(NavigatorVelkor::kFadeMs);
    QWidget *a = f.nav->pushNamed(QStringLiteral("/a"));
    // The window must be exposed before the second push, whose running fade the following lines
    // inspect.
    ASSERT_TRUE(windowExposed(&f.window));
    QWidget *b = f.nav->pushNamed(QStringLiteral("/b"));
    EXPECT_TRUE(f.nav->isTransitionRunning());
    auto *effect = qobject_cast<QGraphicsOpacityEffect *>(b->graphicsEffect());
    ASSERT_NE(effect, nullptr);
    EXPECT_LT(effect->opacity(), 1.0);
    EXPECT_TRUE(a->isVisible()) << "the page below shows through while the new one fades in";

    // A push during a fade first finishes the earlier fade: b loses its effect, a is hidden, and b
    // stays visible under the new fade of c.
    QWidget *c = f.nav->pushNamed(QStringLiteral("/a"));
    EXPECT_EQ(b->graphicsEffect(), nullptr) << "the earlier fade was brought to its end";
    EXPECT_FALSE(a->isVisible());
    EXPECT_TRUE(b->isVisible());
    // qWaitFor runs the event loop until the fade of c ends, but gives up after kWaitMs.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !f.nav->isTransitionRunning(); }, kWaitMs));
    EXPECT_FALSE(b->isVisible());
    EXPECT_EQ(c->graphicsEffect(), nullptr);
}
