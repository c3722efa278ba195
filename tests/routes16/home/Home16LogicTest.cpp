/*
 * Tests the home controller: page switching and back requests, link events and the heartbeat
 * watchdog on a manual clock, scene-operation messages, update ids, the meeting/performance
 * toggle, channel stepping, top-bar texts and the panel lock. HomeLogicTest builds the controller
 * through the registry and fires bus events with the loop spun after each. HomeLockTest replaces
 * the code prompt with a hook that keeps the answer callback, so each test supplies the code
 * itself and waits for the result, which for the master code arrives from a worker thread.
 */
#include "routes16/home/Home16Logic.h"

#include "routes16/home/HomeTestSupport.h"
#include "LinkCaptureVelkor.h"
#include "LinkHarness.h"
#include "SpinEventLoop.h"

#include "constansVelkore/TextLookupVelkor.h"
#include "modelsVelkor/InfoSceneModel.h"
#include "modelsVelkor/even/BackMainEven.h"
#include "modelsVelkor/even/ChChangeEven.h"
#include "modelsVelkor/even/SceneDataEvent.h"
#include "modelsVelkor/even/TcpStateEvent.h"
#include "platformVelkor/ManualTimeSourceVelkor.h"
#include "routes16/home/PanelMasterCodeVelkor.h"
#include "routes16/home/main/Main16Logic.h"

#include <QTemporaryDir>
#include <QThreadPool>
#include <gtest/gtest.h>

using namespace home_test;

namespace {

// A ready home controller on a manual clock.
class HomeLogicTest : public ::testing::Test
{
protected:
    // Shared state is reset before the controller is made, and isReady is checked only after the
    // event loop has run once.
    void SetUp() override
    {
        resetAll();
        logic = LogicRegistryVelkor::instance().findOrPut<Home16Logic>();
        spinEventLoop();
        ASSERT_TRUE(logic->isReady());
    }
    void TearDown() override
    {
        // The prompt hook is set through a static function, so it is cleared here and the next
        // test starts without a leftover callback.
        Home16Logic::setCodePrompt({});
        LogicRegistryVelkor::instance().clear();
        spinEventLoop();
        resetAll();
    }
    // Emits on the shared bus, then spins the loop so the controller's handlers have run before
    // the test checks.
    template <class E, class... Args>
    void fire(Args &&...args)
    {
        eventBusVelkor().emitNew<E>(std::forward<Args>(args)...);
        spinEventLoop();
    }

    // The manual clock decides when the watchdog's timer fires, through time.advance. The harness
    // records the link states that are sent.
    ScopedManualTimeVelkor time;
    LinkHarness harness;
    Home16Logic *logic = nullptr;
};

// The main page, 6, is shown at start. Clicking the icon of the shown page (5) returns to 6,
// clicking 6 on 6 changes nothing, and 9 and -1 are ignored, so only the changes to 5 and back to
// 6 emit. A BackMainEven also returns to 6.
TEST_F(HomeLogicTest, PageSwitching)
{
    QList<int> shown;
    QObject::connect(logic, &Home16Logic::pageIndexChanged, [&](int i) { shown << i; });
    EXPECT_EQ(logic->pageIndex(), 6);
    logic->clickPageIndexBt(5);
    EXPECT_EQ(logic->pageIndex(), 5);
    // The icon of the page shown leads back to the main page.
    logic->clickPageIndexBt(5);
    EXPECT_EQ(logic->pageIndex(), 6);
    logic->clickPageIndexBt(6);
    EXPECT_EQ(logic->pageIndex(), 6);
    logic->clickPageIndexBt(9);
    logic->clickPageIndexBt(-1);
    EXPECT_EQ(shown, (QList<int>{5, 6}));

    logic->clickPageIndexBt(2);
    fire<BackMainEven>();
    EXPECT_EQ(logic->pageIndex(), 6);
}

// With the editor open, the home icon closes it and sets Main16Logic's inner position to the edit
// page index, 5. No page signal is emitted because the page is already 6. Any other icon closes
// the editor and switches the page.
TEST_F(HomeLogicTest, HomeIconClosesTheEditorAndOtherIconsLeaveIt)
{
    auto &data = velkorDataManger();
    auto *main = LogicRegistryVelkor::instance().findOrPut<Main16Logic>();
    spinEventLoop();
    data.mEditPageIndex = 5;
    data.mIsChEditShow = true;
    QList<int> shown;
    QObject::connect(logic, &Home16Logic::pageIndexChanged, [&](int i) { shown << i; });
    logic->clickPageIndexBt(6);
    EXPECT_FALSE(data.mIsChEditShow);
    EXPECT_EQ(main->innerPosition(), 5);
    EXPECT_EQ(logic->pageIndex(), 6);
    EXPECT_TRUE(shown.isEmpty());

    data.mIsChEditShow = true;
    logic->clickPageIndexBt(3);
    EXPECT_FALSE(data.mIsChEditShow);
    EXPECT_EQ(logic->pageIndex(), 3);
}

// Page 6 is reached through 0, because clicking the shown page leads back to main. Only pages 4
// and 6 let the back request through; on every other page it returns false, and the controller
// goes to 6 once the loop runs.
TEST_F(HomeLogicTest, BackRequests)
{
    for (int page = 0; page < 9; ++page) {
        logic->clickPageIndexBt(page == 6 ? 0 : page);
        if (page == 6)
            logic->clickPageIndexBt(6);
        ASSERT_EQ(logic->pageIndex(), page);
        const bool through = logic->onBackRequest();
        EXPECT_EQ(through, page == 4 || page == 6) << page;
        spinEventLoop();
        EXPECT_EQ(logic->pageIndex(), through ? page : 6) << page;
    }
}

// A connect shows a 2000 ms success message, marks the link up and starts the heartbeat. A failure
// shows its own text as a 4000 ms error, marks the link down and stops the heartbeat.
TEST_F(HomeLogicTest, LinkEventsShowMessagesAndRunTheWatchdog)
{
    fire<TcpStateEvent>(true, trVelkor(QStringLiteral("successStr")));
    EXPECT_EQ(overlayItem().kind, OverlayLogicVelkor::Kind::Success);
    EXPECT_EQ(overlayItem().text, QStringLiteral("Success"));
    EXPECT_EQ(overlayItem().durationMs, 2000);
    EXPECT_TRUE(velkorDataManger().mIsConnect);
    EXPECT_TRUE(logic->isHeartbeatRunning());

    // A whole-state push (empty text) shows the success message again and restarts the count.
    velkorDataManger().mNoReplyCount = 12;
    // The count is set to 12 first so the reset to 0 is visible.
    fire<TcpStateEvent>(true, QString());
    EXPECT_EQ(overlayItem().text, QStringLiteral("Success"));
    EXPECT_EQ(velkorDataManger().mNoReplyCount, 0);

    fire<TcpStateEvent>(false, QStringLiteral("Connect Failed"));
    EXPECT_EQ(overlayItem().kind, OverlayLogicVelkor::Kind::Error);
    EXPECT_EQ(overlayItem().text, QStringLiteral("Connect Failed"));
    EXPECT_EQ(overlayItem().durationMs, 4000);
    EXPECT_FALSE(velkorDataManger().mIsConnect);
    EXPECT_FALSE(logic->isHeartbeatRunning());
}

// The count rises by one each 200 ms tick. At 30 ticks the link is kept; the 31st tick sends a
// down state reading Disconnect, stops the heartbeat and shows that text.
TEST_F(HomeLogicTest, WatchdogDropsTheLinkOnTheTickAfterThirty)
{
    velkorDataManger().mIsConnect = true;
    logic->startHeartbeatTimer();
    time.advance(30 * 200);
    spinEventLoop();
    EXPECT_EQ(velkorDataManger().mNoReplyCount, 30);
    EXPECT_TRUE(harness.tcpStates.isEmpty());
    EXPECT_TRUE(logic->isHeartbeatRunning());

    time.advance(200);
    spinEventLoop();
    ASSERT_EQ(harness.tcpStates.size(), 1);
    EXPECT_FALSE(harness.tcpStates.first().isConnect);
    EXPECT_EQ(harness.tcpStates.first().msg, QStringLiteral("Disconnect"));
    EXPECT_FALSE(logic->isHeartbeatRunning());
    EXPECT_EQ(overlayItem().text, QStringLiteral("Disconnect"));

    // A received frame resets the count: ticks never reach the limit while frames come in.
    fire<TcpStateEvent>(true, QString());
    // 100 ticks with the count zeroed every 20 never let it reach the limit of 30, so the
    // heartbeat keeps running.
    for (int i = 0; i < 100; ++i) {
        time.advance(200);
        if (i % 20 == 0)
            velkorDataManger().mNoReplyCount = 0;
    }
    EXPECT_TRUE(logic->isHeartbeatRunning());
}

// The watchdog does not wake for each of its ticks: with a frame every 2 s it wakes once in the
// six seconds it allows, and its count still reads as the ticks since the last frame.
TEST_F(HomeLogicTest, WatchdogWakesOnlyWhenTheLimitCouldBeDue)
{
    velkorDataManger().mIsConnect = true;
    logic->startHeartbeatTimer();
    const int firedBefore = time.clock().firedCount();
    for (int frame = 0; frame < 30; ++frame) {
        time.advance(2000);
        // Each 2000 ms spans ten 200 ms ticks, so the count reads 10 even though the timer did not
        // fire for each tick. firedCount's difference measures the real wake-ups.
        EXPECT_EQ(velkorDataManger().mNoReplyCount, 10) << frame;
        velkorDataManger().mNoReplyCount = 0;
    }
    EXPECT_TRUE(logic->isHeartbeatRunning());
    EXPECT_TRUE(harness.tcpStates.isEmpty());
    // 60 s: ten wake-ups, where a tick every 200 ms took 300.
    EXPECT_LE(time.clock().firedCount() - firedBefore, 11);
}

TEST_F(HomeLogicTest, SceneOperationMessages)
{
    struct Row
    {
        int operation;
        const char *text;
    };
    // Operations 0, 1, 2, 4 and 6 have success texts; 3, 5 and -1 show nothing. The overlay is
    // dismissed before each row so a leftover message is not counted.
    const Row rows[] = {{0, "Scene saved complete"}, {1, "Scene loading complete"}, {2, "Delete complete"},
                        {4, "New successful"},       {6, "Scene copy complete"},    {3, nullptr},
                        {5, nullptr},                {-1, nullptr}};
    for (const Row &r : rows) {
        OverlayLogicVelkor::instance().dismiss();
        fire<InfoSceneModel>(r.operation);
        if (r.text) {
            EXPECT_EQ(overlayItem().kind, OverlayLogicVelkor::Kind::Success) << r.operation;
            EXPECT_EQ(overlayItem().text, QString::fromLatin1(r.text)) << r.operation;
        } else {
            EXPECT_FALSE(OverlayLogicVelkor::instance().isShowing()) << r.operation;
        }
    }
}

TEST_F(HomeLogicTest, UpdateIdsFollowTheirEvents)
{
    QList<QStringList> seen;
    QObject::connect(logic, &BaseLogicVelkor::updated, [&](const QStringList &ids) { seen << ids; });
    fire<LevelModelVelkor>();
    fire<SystemModelVelkor>();
    fire<ChChangeEven>(false);
    fire<SceneDataEvent>();
    // Four events give three id lists in the order shown, so one event emits no update.
    EXPECT_EQ(seen, (QList<QStringList>{{Home16Logic::updateTopLevel},
                                        {Home16Logic::updateLock},
                                        {Home16Logic::updateTopIcon, Home16Logic::updateTopLevel}}));
}

TEST_F(HomeLogicTest, VariantToggleOnlyWhileDisconnected)
{
    int sceneEvents = 0;
    eventBusVelkor().onEventBus<SceneDataEvent>(logic, [&](const SceneDataEvent &) { ++sceneEvents; });
    logic->clickPageIndexBt(2);
    // While disconnected, each toggle flips mDeviceId between 22 (Performance) and 23 (Meeting),
    // shows a toast and returns to page 6. Once connected, the id stays at 23.
    logic->clickChangeMeetingSinging();
    spinEventLoop();
    EXPECT_EQ(velkorDataManger().mDeviceId, 22);
    EXPECT_EQ(overlayItem().kind, OverlayLogicVelkor::Kind::Toast);
    EXPECT_EQ(overlayItem().text, QStringLiteral("Performance"));
    EXPECT_EQ(logic->pageIndex(), 6);
    EXPECT_EQ(sceneEvents, 1);
    logic->clickChangeMeetingSinging();
    spinEventLoop();
    EXPECT_EQ(velkorDataManger().mDeviceId, 23);
    EXPECT_EQ(overlayItem().text, QStringLiteral("Meeting"));

    velkorDataManger().mIsConnect = true;
    logic->clickChangeMeetingSinging();
    spinEventLoop();
    EXPECT_EQ(velkorDataManger().mDeviceId, 23);
    EXPECT_EQ(sceneEvents, 2);
}

TEST_F(HomeLogicTest, ChannelStepping)
{
    auto &data = velkorDataManger();
    int opens = 0;
    eventBusVelkor().onEventBus<ChChangeEven>(logic, [&](const ChChangeEven &e) { opens += e.isOpenEdit; });
    data.mEditPageIndex = 4; // DCA1..DCA4 then five empty slots
    data.mEditPosition = 3;
    // Stepping forward from position 3, the last filled slot, wraps to position 0 and channel 35.
    // Stepping back wraps to 3, channel 38, titled DCA4. Each step fires ChChangeEven with
    // isOpenEdit set.
    logic->editChChange();
    EXPECT_EQ(data.mEditPosition, 0);
    EXPECT_EQ(data.mEditChId, 35);
    EXPECT_EQ(data.mSelectChId, 35);
    logic->editChChange(false);
    EXPECT_EQ(data.mEditPosition, 3);
    EXPECT_EQ(data.mEditChId, 38);
    EXPECT_EQ(logic->getEditChTitle(), QStringLiteral("DCA4"));
    spinEventLoop();
    EXPECT_EQ(opens, 2);

    // One filled slot: the same channel, and the event still fires.
    data.mEditPageIndex = 5;
    // 255 marks an empty slot. With only slot 6 filled, stepping lands on the same slot and still
    // fires.
    data.mLayerList[5][6] = 10;
    data.mEditPosition = 6;
    logic->editChChange();
    EXPECT_EQ(data.mEditPosition, 6);
    EXPECT_EQ(data.mEditChId, 10);
    // Every slot empty: nothing changes and nothing fires.
    data.mLayerList[5][6] = 255;
    // Once slot 6 is empty again, every slot on the page is empty, so position and channel stay
    // the same and nothing fires; opens ends at 3.
    logic->editChChange();
    EXPECT_EQ(data.mEditPosition, 6);
    EXPECT_EQ(data.mEditChId, 10);
    spinEventLoop();
    EXPECT_EQ(opens, 3);
}

TEST_F(HomeLogicTest, TopBarTexts)
{
    auto &scenes = velkorDataManger().mSceneModel;
    EXPECT_EQ(logic->getCurrentSceneName(), QString());
    // The name is stripped of its spaces and trailing NUL padding, giving Show 1. State 1 reads
    // true and state 2 false. Channel 24 is titled MAIN L, and 39 has no title.
    scenes.mCurrentName = QByteArray("  Show 1 ") + QByteArray(27, '\0');
    scenes.mCurrentState = 1;
    EXPECT_EQ(logic->getCurrentSceneName(), QStringLiteral("Show 1"));
    EXPECT_TRUE(logic->getCurrentSceneState());
    scenes.mCurrentState = 2;
    EXPECT_FALSE(logic->getCurrentSceneState());
    velkorDataManger().mEditChId = 24;
    EXPECT_EQ(logic->getEditChTitle(), QStringLiteral("MAIN L"));
    velkorDataManger().mEditChId = 39;
    EXPECT_EQ(logic->getEditChTitle(), QString());
}

TEST_F(HomeLogicTest, LockTitlesAndCaptions)
{
    struct Row
    {
        int type;
        bool locked;
        const char *title;
        const char *caption;
    };
    // The lock type is module 30's single byte. Type 0 is unlocked with no caption, 1 and 2 carry
    // First and Second, 255 is the engineering lock, and the unnamed 3 is locked with an empty
    // caption.
    const Row rows[] = {{0, false, "Tap icon to unlock", ""},
                        {1, true, "Tap icon to unlock", "First"},
                        {2, true, "Tap icon to unlock", "Second"},
                        {255, true, "Engineering Lock", "Engineering Lock"},
                        {3, true, "Tap icon to unlock", ""}};
    for (const Row &r : rows) {
        velkorDataManger().mSystemModel.setSystemDataByModule(30, QByteArray(1, char(r.type)));
        EXPECT_EQ(logic->getLockState(), r.locked) << r.type;
        if (r.locked) {
            EXPECT_EQ(logic->getLockTitleStr(), QString::fromLatin1(r.title)) << r.type;
        }
        EXPECT_EQ(logic->getLockTypeStr(), QString::fromLatin1(r.caption)) << r.type;
    }
}

// Lock tests on device 22 keep the master code in a temporary settings file. The prompt hook
// counts prompts and stores the answer callback in pending.
class HomeLockTest : public LinkCaptureVelkor
{
protected:
    void SetUp() override
    {
        LinkCaptureVelkor::SetUp();
        resetMixerState();
        velkorDataManger().mDeviceId = 22;
        ASSERT_TRUE(dir.isValid());
        PanelMasterCodeVelkor::setSettingsFile(dir.filePath(QStringLiteral("s.ini")));
        logic = LogicRegistryVelkor::instance().findOrPut<Home16Logic>();
        spinEventLoop();
        Home16Logic::setCodePrompt([this](QWidget *, std::function<void(const QString &)> done) {
            ++prompts;
            pending = std::move(done);
        });
    }
    void TearDown() override
    {
        Home16Logic::setCodePrompt({});
        PanelMasterCodeVelkor::useDefaultSettingsFile();
        LogicRegistryVelkor::instance().clear();
        spinEventLoop();
        resetAll();
        LinkCaptureVelkor::TearDown();
    }
    // Module 30 takes the lock type and module 40 the panel code. newFrames is called to drain the
    // frames, so later checks see only what unlocking sends.
    void lock(int type, const QByteArray &code)
    {
        auto &system = velkorDataManger().mSystemModel;
        system.setSystemDataByModule(30, QByteArray(1, char(type)));
        system.setSystemDataByModule(40, code);
        newFrames();
    }
    // The overlay is dismissed so a new one marks a refusal. If the click offered no prompt, the
    // code is never given and the result is false.
    bool tryCode(const QString &code)
    {
        OverlayLogicVelkor::instance().dismiss();
        logic->clickLock(nullptr);
        if (!pending)
            return false;
        auto done = std::exchange(pending, {});
        done(code);
        // The master code's answer comes from a worker thread: wait for either answer.
        LinkHarness::waitFor([&] { return !logic->getLockState() || OverlayLogicVelkor::instance().isShowing(); });
        return !logic->getLockState();
    }

    QTemporaryDir dir;
    Home16Logic *logic = nullptr;
    int prompts = 0;
    std::function<void(const QString &)> pending;
};

// The panel code is compared case by case: 12aB gets a top toast and sends nothing, and 12ab sends
// one write setting module 30 to 0 and clears the lock.
TEST_F(HomeLockTest, PanelCodeUnlocksAndSendsTheLockModule)
{
    lock(1, QByteArray("12ab"));
    EXPECT_FALSE(tryCode(QStringLiteral("12aB")));
    EXPECT_EQ(overlayItem().kind, OverlayLogicVelkor::Kind::Toast);
    EXPECT_EQ(overlayItem().text, QStringLiteral("Password error"));
    EXPECT_EQ(overlayItem().position, OverlayLogicVelkor::Position::Top);
    EXPECT_TRUE(newFrames().isEmpty());

    EXPECT_TRUE(tryCode(QStringLiteral("12ab")));
    EXPECT_EQ(newFrames(), (QList<QByteArray>{writeFrame(22, 5, 30, 0, 0, QByteArray(1, '\0'))}));
    EXPECT_EQ(velkorDataManger().mSystemModel.getValue(30), 0);
}

TEST_F(HomeLockTest, MasterCodeUnlocksBothLevelsAndOnlyWhenSet)
{
    // Before a master code is stored, 9999 fails against the type-2 lock; after setCode it
    // unlocks.
    lock(2, QByteArray("ab\0\0", 4));
    EXPECT_FALSE(tryCode(QStringLiteral("9999")));
    ASSERT_TRUE(PanelMasterCodeVelkor::setCode(QStringLiteral("9999"), 20));
    EXPECT_TRUE(tryCode(QStringLiteral("9999")));
    EXPECT_EQ(newFrames().size(), 1);

    // A panel code of zero bytes decodes to nothing: only the master code unlocks then.
    lock(1, QByteArray(4, '\0'));
    EXPECT_FALSE(tryCode(QString()));
    EXPECT_TRUE(tryCode(QStringLiteral("9999")));
}

TEST_F(HomeLockTest, MasterCodeIsCheckedOffTheUiThread)
{
    lock(1, QByteArray("12ab"));
    ASSERT_TRUE(PanelMasterCodeVelkor::setCode(QStringLiteral("9999"), 20000));
    logic->checkUnlockCode(QStringLiteral("9999"));
    // The call returns before the hash is derived; the event loop (meters, link) runs meanwhile.
    EXPECT_TRUE(logic->getLockState());
    EXPECT_TRUE(newFrames().isEmpty());
    ASSERT_TRUE(LinkHarness::waitFor([&] { return !logic->getLockState(); }));
    EXPECT_EQ(newFrames().size(), 1);

    // An answer for a controller that is gone by then does nothing.
    lock(1, QByteArray("12ab"));
    logic->checkUnlockCode(QStringLiteral("9999"));
    // Clearing the registry destroys the controller while its check is still pending. Waiting for
    // the pool and spinning the loop delivers the answer, which must send no frame.
    LogicRegistryVelkor::instance().clear();
    QThreadPool::globalInstance()->waitForDone();
    spinEventLoop();
    EXPECT_TRUE(newFrames().isEmpty());
}

TEST_F(HomeLockTest, EngineeringLockAsksForNothing)
{
    // Type 255 offers no prompt and stays locked. Type 3 still prompts, and 1234 unlocks it, so
    // prompts ends at 1.
    lock(255, QByteArray("1234"));
    logic->clickLock(nullptr);
    EXPECT_EQ(prompts, 0);
    EXPECT_TRUE(logic->getLockState());
    // A lock type the table does not name still offers the prompt.
    lock(3, QByteArray("1234"));
    EXPECT_TRUE(tryCode(QStringLiteral("1234")));
    EXPECT_EQ(prompts, 1);
}

} // namespace
