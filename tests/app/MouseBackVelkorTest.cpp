// The mouse's back button is the desktop's back request wherever the pointer is: pressed over any
// control of any screen (fader, button, tap area, tile, rack, channel strip), in the real window,
// it reaches the home frame's back handling.
#include "LinkHarness.h"
#include "MixerEmulator.h"
#include "ScreenTourVelkor.h"
#include "SpinEventLoop.h"

#include "platformVelkor/LogicRegistryVelkor.h"
#include "platformVelkor/ManualTimeSourceVelkor.h"
#include "platformVelkor/NavigatorVelkor.h"
#include "platformVelkor/OverlayLogicVelkor.h"
#include "routes16/AppStartVelkor.h"
#include "routes16/AppWindowVelkor.h"
#include "routes16/home/HomeVlkPage.h"
#include "routes16/home/PanelLockVelkor.h"
#include "routes16/home/ch_edit/ChEditTestSupport.h"
#include "routes16/home/ch_edit/ChEdit16Logic.h"
#include "routes16/home/ch_edit/ChEdit16Page.h"
#include "routes16/home/ch_edit/ChEditLeftTabBarVelkor.h"
#include "routes16/home/ch_edit/ChEditTileVelkor.h"
#include "velkorManger/DataMangerVelkor.h"
#include "widgets/PointerWidgetVelkor.h"

#include <QMouseEvent>
#include <QSet>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Counts the back presses that reach the navigator and keeps them from navigating, so that a
// whole screen can be swept without leaving it.
class BackPressCatcher : public QObject
{
public:
    int presses = 0;
    bool swallow = true;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::MouseButtonPress || static_cast<QMouseEvent *>(event)->button() != Qt::BackButton)
            return false;
        ++presses;
        return swallow;
    }
};

class MouseBack : public ::testing::TestWithParam<int>
{
protected:
    void SetUp() override
    {
        ScreenTourVelkor::registerScreens();
        LogicRegistryVelkor::instance().clear();
        OverlayLogicVelkor::instance().dismiss();
        ASSERT_TRUE(mixer.listen());
        start = std::make_unique<AppStartVelkor>();
        start->run();
        ASSERT_TRUE(QTest::qWaitFor([&] { return start->window()->setupDone(); }, kWaitMs));
        nav()->setTransitionDuration(0);
        time.advance(500);
        spinEventLoop();
        ASSERT_NE(home(), nullptr);
        ASSERT_TRUE(harness.connectAndWait(mixer));
        spinEventLoop();
        OverlayLogicVelkor::instance().dismiss();
        nav()->installEventFilter(&catcher);
    }
    void TearDown() override
    {
        if (start)
            nav()->removeEventFilter(&catcher);
        start.reset();
        LogicRegistryVelkor::instance().clear();
        LinkHarness::link().closeVlkSocket(QString(), false);
        LinkHarness::drain();
    }

    AppWindowVelkor *window() const { return start->window(); }
    NavigatorVelkor *nav() const { return window()->navigator(); }
    HomeVlkPage *home() const { return qobject_cast<HomeVlkPage *>(nav()->currentPage()); }
    ChEdit16Page *editor() const { return chedit_test::editorFrame(home()); }

    void showHomePage(int index)
    {
        home()->logic()->clickPageIndexBt(index);
        spinEventLoop();
    }

    // A back press and release through the window at a point of it.
    void pressBack(QPoint at)
    {
        QTest::mousePress(window()->windowHandle(), Qt::BackButton, {}, at);
        QTest::mouseRelease(window()->windowHandle(), Qt::BackButton, {}, at);
        spinEventLoop();
    }

    // Presses back over the centre of every control the window shows under `root`, one press for
    // each widget found under a centre; returns the classes of those that kept the press.
    std::string sweep(QWidget *root)
    {
        QStringList swallowed;
        QSet<QWidget *> seen;
        int swept = 0;
        for (QWidget *w : root->findChildren<QWidget *>()) {
            if (!w->isVisible() || w->window() != window() || w->rect().isEmpty())
                continue;
            const QPoint at = w->mapTo(window(), w->rect().center());
            QWidget *hit = window()->childAt(at);
            if (!hit || seen.contains(hit))
                continue;
            seen.insert(hit);
            const int before = catcher.presses;
            pressBack(at);
            ++swept;
            if (catcher.presses == before)
                swallowed << QString::fromLatin1(hit->metaObject()->className());
        }
        EXPECT_GT(swept, 5) << "too few controls found under " << root->metaObject()->className();
        swallowed.removeDuplicates();
        return swallowed.join(QStringLiteral(", ")).toStdString();
    }

    ScopedManualTimeVelkor time;
    MixerEmulator mixer{GetParam()};
    LinkHarness harness;
    std::unique_ptr<AppStartVelkor> start;
    BackPressCatcher catcher;
};

TEST_P(MouseBack, ReachesTheHomeFrameOverEveryControlOfEveryScreen)
{
    // The home frame's pages: the main page with its channel strips, the level meters, the
    // scenes, the settings frame, the connection page and the pop-up console screens.
    for (int page = 0; page < Home16Logic::kPageCount; ++page) {
        showHomePage(page);
        EXPECT_EQ(sweep(home()), "") << "home page " << page;
    }
    showHomePage(Home16Logic::kMainPage);

    // The channel editor on an input and on FX1 (the effects rack), every module it offers.
    for (int ch : {0, 22}) {
        chedit_test::openModule<QWidget>(home(), ch, 0);
        ASSERT_NE(editor(), nullptr) << ch;
        for (int module : editor()->leftTabBar()->shownModules()) {
            editor()->logic()->clickLeftTabBar(module, false);
            spinEventLoop();
            EXPECT_EQ(sweep(home()), "") << "channel " << ch << ", module " << module;
        }
    }

    // Let through, the press goes back: over a tile the editor closes, over a fader of the
    // oscillator and headphone screen that screen gives way to the main page.
    catcher.swallow = false;
    ChEditTileVelkor *tile = editor()->leftTabBar()->tile(editor()->leftTabBar()->shownModules().front());
    ASSERT_NE(tile, nullptr);
    pressBack(tile->mapTo(window(), tile->rect().center()));
    EXPECT_EQ(editor(), nullptr);
    showHomePage(1);
    PointerWidgetVelkor *control = nullptr;
    for (auto *w : home()->currentPage()->findChildren<PointerWidgetVelkor *>())
        if (w->isVisible() && window()->childAt(w->mapTo(window(), w->rect().center())) == w) {
            control = w;
            break;
        }
    ASSERT_NE(control, nullptr);
    const QPoint over = control->mapTo(window(), control->rect().center());
    // While the panel is locked its cover takes every request, back included.
    velkorDataManger().mSystemModel.setSystemDataByModule(Home16Logic::kLockModule, QByteArray(1, '\1'));
    LogicRegistryVelkor::instance().updateAll();
    spinEventLoop();
    ASSERT_TRUE(home()->lockCover()->isVisible());
    pressBack(over);
    EXPECT_EQ(home()->logic()->pageIndex(), 1);
    velkorDataManger().mSystemModel.setSystemDataByModule(Home16Logic::kLockModule, QByteArray(1, '\0'));
    LogicRegistryVelkor::instance().updateAll();
    spinEventLoop();
    ASSERT_FALSE(home()->lockCover()->isVisible());
    pressBack(over);
    EXPECT_EQ(home()->logic()->pageIndex(), Home16Logic::kMainPage);
}

INSTANTIATE_TEST_SUITE_P(Models, MouseBack, ::testing::Values(22, 23),
                         [](const ::testing::TestParamInfo<int> &info) {
                             return info.param == 22 ? std::string("Performance22") : std::string("Conference23");
                         });

} // namespace
