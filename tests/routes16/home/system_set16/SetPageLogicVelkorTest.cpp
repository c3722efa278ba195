// What every settings controller shares: listening only while ready, and confirmations that act
// only on OK.
#include "routes16/home/system_set16/SetPageLogicVelkor.h"

#include "SetTestSupport.h"

#include "modelsVelkor/even/SceneDataEvent.h"
#include "modelsVelkor/even/TcpStateEvent.h"

#include <QLabel>

#include <gtest/gtest.h>

using namespace set_test;

namespace {
// Counts every bus event the base class passes to its handler, whatever its class.
class CountingLogic : public SetPageLogicVelkor
{
public:
    int events = 0;

protected:
    void onBusEvent(const BusEvent &) override { ++events; }
};
} // namespace

TEST(SetPageLogic, ListensFromReadyUntilClosed)
{
    resetRegistry();
    // Baseline listener count, so the check after removal shows the controller left no listener
    // behind.
    const int idle = eventBusVelkor().listenerCount();
    auto *logic = LogicRegistryVelkor::instance().findOrPut<CountingLogic>();
    eventBusVelkor().emitNew<SceneDataEvent>(); // before ready: not heard
    spinEventLoop();
    // The ready hook has run by now and listening has begun; the event emitted before it is not
    // counted.
    ASSERT_TRUE(logic->isListening());
    EXPECT_EQ(logic->events, 0);
    eventBusVelkor().emitNew<SceneDataEvent>();
    spinEventLoop();
    EXPECT_EQ(logic->events, 1);
    // Removing the controller must drop its bus listener.
    LogicRegistryVelkor::instance().remove<CountingLogic>();
    EXPECT_EQ(eventBusVelkor().listenerCount(), idle);
    spinEventLoop();
}

TEST(SetPageLogic, ConfirmRunsTheActionOnlyAfterOk)
{
    resetRegistry();
    QWidget host;
    host.resize(1280, 720);
    host.show();
    auto *logic = LogicRegistryVelkor::instance().findOrPut<CountingLogic>();
    int runs = 0;
    // Cancel first, then OK: the action runs only on the OK pass, and the dialog is gone after
    // each answer.
    for (bool ok : {false, true}) {
        logic->confirm(&host, QStringLiteral("clearInfoStr"), [&] { ++runs; });
        spinEventLoop();
        CanCelOkVelkorDialogPage *dialog = openConfirm(&host);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->messageLabel()->text(), QStringLiteral("Confirm to clear the settings?"));
        ASSERT_TRUE(answerConfirm(&host, ok));
        EXPECT_EQ(runs, ok ? 1 : 0);
        EXPECT_EQ(openConfirm(&host), nullptr);
    }
    // A controller closed while its question is open runs nothing.
    logic->confirm(&host, QStringLiteral("resetInfoStr"), [&] { ++runs; });
    spinEventLoop();
    // The controller is removed with its dialog still open. answerConfirm still finds the dialog,
    // and OK must not run the action, so runs stays 1.
    LogicRegistryVelkor::instance().remove<CountingLogic>();
    ASSERT_TRUE(answerConfirm(&host, true));
    EXPECT_EQ(runs, 1);
    resetRegistry();
}

TEST(SetPageLogic, MixerStateDataRedrawsTheWholePage)
{
    resetRegistry();
    QWidget view;
    auto *logic = LogicRegistryVelkor::instance().findOrPut<CountingLogic>();
    int wholeRedraws = 0;
    // An empty region name binds the whole-page redraw.
    logic->bindRegion(QString(), &view, [&] { ++wholeRedraws; });
    spinEventLoop();
    eventBusVelkor().emitNew<TcpStateEvent>(false, QString()); // the link closed: nothing loaded
    spinEventLoop();
    EXPECT_EQ(wholeRedraws, 0);
    eventBusVelkor().emitNew<SceneDataEvent>(); // a whole state loaded, or a module pushed
    spinEventLoop();
    EXPECT_EQ(wholeRedraws, 1);
    EXPECT_EQ(logic->events, 2) << "the page's own handler still hears every event";
    resetRegistry();
}
