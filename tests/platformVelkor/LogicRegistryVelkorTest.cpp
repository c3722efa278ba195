/*
 * Checks LogicRegistryVelkor, which keeps one controller per type, and the controller side of
 * BaseLogicVelkor. A registered controller gets onInit at once and onReady on a later event-loop
 * turn. Once ready, it gets onSceneData for each SceneDataEvent from the bus, including one heard
 * earlier; onClose runs when it is removed, and deletion is deferred. LogicBindingVelkor lets
 * pages share a controller and removes it when a page is disposed. Controllers map region ids to
 * widgets and rebuild functions: update queues ids, and posted calls later refresh each asking
 * controller once, in the order asked.
 */
#include "modelsVelkor/even/SceneDataEvent.h"
#include "platformVelkor/LogicBindingVelkor.h"
#include "utilsVelkor/EventBusUtilsVelkor.h"
#include "platformVelkor/LogicRegistryVelkor.h"
#include "SpinEventLoop.h"

#include <QCoreApplication>
#include <QLabel>
#include <gtest/gtest.h>
#include <memory>

namespace {
struct Calls
{
    // Counters shared by the test and every CountingLogic pointed at them, so hook runs can be
    // checked after the controller is gone.
    int init = 0, ready = 0, close = 0, destroyed = 0;
    QStringList order; // hooks and redraws on a whole state, in the order they ran
};

class CountingLogic : public BaseLogicVelkor
{
public:
    // The tag shows which of several offered constructions a registry kept.
    explicit CountingLogic(Calls *calls, int tag = 0) : mCalls(calls), mTag(tag) {}
    // Counting destructor runs shows when a deferred deletion has happened.
    ~CountingLogic() override { ++mCalls->destroyed; }
    void onInit() override { ++mCalls->init; }
    void onReady() override
    {
        ++mCalls->ready;
        mCalls->order << "ready";
    }
    void onSceneData() override { mCalls->order << "scene"; }
    void onClose() override { ++mCalls->close; }
    int tag() const { return mTag; }

private:
    Calls *mCalls;
    int mTag;
};

// A type that is never registered, used for lookups and removals that must fail.
class OtherLogic : public BaseLogicVelkor
{
};
} // namespace

TEST(LogicRegistry, CreateOrFetchKeepsTheRegisteredController)
{
    LogicRegistryVelkor registry;
    Calls calls;
    auto *first = registry.findOrPut<CountingLogic>(&calls, 1);
    // The arguments of a second findOrPut are not used: the tag stays 1.
    EXPECT_EQ(registry.findOrPut<CountingLogic>(&calls, 2), first);
    // A put of a type already registered returns the registered one and discards the new object
    // without running any hook on it.
    EXPECT_EQ(registry.put(std::make_unique<CountingLogic>(&calls, 3)), first);
    EXPECT_EQ(first->tag(), 1);
    EXPECT_EQ(calls.init, 1);
    // The discarded object was destroyed, and init counts only the registered one.
    EXPECT_EQ(calls.destroyed, 1);
    EXPECT_EQ(registry.find<CountingLogic>(), first);
    EXPECT_EQ(registry.find<OtherLogic>(), nullptr);
    EXPECT_EQ(registry.count(), 1);
}

TEST(LogicRegistry, ReadyRunsLaterCloseRunsOnRemovalAndDoubleRemovalIsSafe)
{
    LogicRegistryVelkor registry;
    Calls calls;
    auto *logic = registry.findOrPut<CountingLogic>(&calls);
    EXPECT_EQ(calls.init, 1);
    EXPECT_EQ(calls.ready, 0) << "ready waits for the event loop";
    EXPECT_FALSE(logic->isReady());
    spinEventLoop();
    EXPECT_EQ(calls.ready, 1);
    EXPECT_TRUE(logic->isReady());

    // remove runs onClose at once but only schedules the deletion.
    EXPECT_TRUE(registry.remove<CountingLogic>());
    EXPECT_EQ(calls.close, 1);
    EXPECT_FALSE(registry.isRegistered<CountingLogic>());
    EXPECT_FALSE(registry.remove<CountingLogic>());
    // Neither a second remove by type nor removal by the stale pointer does anything.
    EXPECT_FALSE(registry.removeInstance(logic));
    // The spin lets the deferred deletion run, and close stays at one.
    spinEventLoop();
    EXPECT_EQ(calls.close, 1);
    EXPECT_EQ(calls.destroyed, 1);
    EXPECT_FALSE(registry.remove<OtherLogic>()) << "never registered";
}

TEST(LogicRegistry, RemovedBeforeReadyNeverBecomesReady)
{
    LogicRegistryVelkor registry;
    Calls calls;
    registry.findOrPut<CountingLogic>(&calls);
    // Removal before the ready turn cancels it: onReady never runs, but onClose and the deletion
    // still do.
    registry.remove<CountingLogic>();
    spinEventLoop();
    EXPECT_EQ(calls.ready, 0);
    EXPECT_EQ(calls.close, 1);
    EXPECT_EQ(calls.destroyed, 1);
}

TEST(LogicRegistry, PermanentControllerSurvivesRemovalUnlessForced)
{
    LogicRegistryVelkor registry;
    Calls calls;
    auto *logic = registry.findOrPutPermanent<CountingLogic>(&calls);
    EXPECT_TRUE(registry.isPermanent<CountingLogic>());
    // Both removal paths refuse a permanent controller and keep it registered.
    EXPECT_FALSE(registry.remove<CountingLogic>());
    EXPECT_FALSE(registry.removeInstance(logic));
    EXPECT_EQ(registry.find<CountingLogic>(), logic);
    EXPECT_EQ(calls.close, 0);
    // clear removes even the permanent controller and runs its close.
    registry.clear();
    EXPECT_EQ(calls.close, 1);
    EXPECT_EQ(registry.count(), 0);
    // Lets the controller's deferred deletion run within the test.
    spinEventLoop();
}

TEST(LogicRegistry, ControllerMayRemoveItselfInsideItsOwnCall)
{
    LogicRegistryVelkor registry;
    Calls calls;
    auto *logic = registry.findOrPut<CountingLogic>(&calls);
    // The slot runs inside the controller's own updated signal and removes the controller from
    // there.
    QObject::connect(logic, &BaseLogicVelkor::updated, logic, [&](const QStringList &) {
        registry.remove<CountingLogic>();
        EXPECT_EQ(calls.destroyed, 0) << "deleted later, not under its own feet";
    });
    // updated is emitted on the deferred flush, so the removal happens during the controller's own
    // refresh.
    logic->update();
    spinEventLoop();
    EXPECT_EQ(calls.close, 1);
    EXPECT_EQ(calls.destroyed, 1);
}

// A whole state loaded after a page built its controller and before that controller is ready (in
// the same turn) is not missed: the controller redraws once it is ready. A ready one redraws at
// once; a removed one never.
TEST(LogicRegistry, AWholeStateLoadedBeforeReadyIsRedrawnWhenReady)
{
    LogicRegistryVelkor registry;
    Calls calls;
    registry.findOrPut<CountingLogic>(&calls);
    // The load arrives after registration but before the ready turn, and is redrawn right after
    // onReady.
    eventBusVelkor().emitNew<SceneDataEvent>();
    spinEventLoop();
    EXPECT_EQ(calls.order, (QStringList{"ready", "scene"}));

    // Heard before it was even registered: the redraw waits for the ready hook.
    Calls early;
    auto logic = std::make_unique<CountingLogic>(&early);
    eventBusVelkor().emitNew<SceneDataEvent>();
    // Delivers the bus's queued call now, so the unregistered controller hears the load before it
    // is put.
    QCoreApplication::sendPostedEvents(&eventBusVelkor(), QEvent::MetaCall);
    EXPECT_TRUE(early.order.isEmpty());
    LogicRegistryVelkor other;
    // Registering in a second registry still runs ready and then the owed redraw.
    other.put(std::move(logic));
    spinEventLoop();
    EXPECT_EQ(early.order, (QStringList{"ready", "scene"}));
    eventBusVelkor().emitNew<SceneDataEvent>();
    spinEventLoop();
    EXPECT_EQ(early.order, (QStringList{"ready", "scene", "scene"})) << "once ready, each load once";

    const QStringList before = calls.order;
    // After removal, a bus load causes no redraw.
    registry.remove<CountingLogic>();
    eventBusVelkor().emitNew<SceneDataEvent>();
    spinEventLoop();
    EXPECT_EQ(calls.order, before) << "a removed controller redraws nothing";
}

// A controller that closes inside its own ready hook owes nothing: the load it heard before it was
// ready is not redrawn after the close.
TEST(LogicRegistry, AControllerClosedInItsReadyHookDoesNotRedrawTheLoadItHeardBefore)
{
    class ClosingLogic : public CountingLogic
    {
    public:
        ClosingLogic(Calls *calls, LogicRegistryVelkor *registry) : CountingLogic(calls), mRegistry(registry) {}
        void onReady() override
        {
            CountingLogic::onReady();
            // The controller removes itself during its own ready hook, before any owed redraw.
            mRegistry->removeInstance(this);
        }

    private:
        LogicRegistryVelkor *mRegistry;
    };

    LogicRegistryVelkor registry;
    Calls calls;
    auto logic = std::make_unique<ClosingLogic>(&calls, &registry);
    eventBusVelkor().emitNew<SceneDataEvent>();
    // Delivers the load now, before put, so the controller has heard it while not yet ready.
    QCoreApplication::sendPostedEvents(&eventBusVelkor(), QEvent::MetaCall);
    ASSERT_TRUE(calls.order.isEmpty()) << "the load is heard before the controller is ready";
    registry.put(std::move(logic));
    spinEventLoop();
    EXPECT_EQ(calls.order, QStringList{"ready"}) << "closed in onReady, then redrew the owed load";
    EXPECT_EQ(calls.close, 1);
    EXPECT_EQ(calls.destroyed, 1);
}

TEST(LogicBinding, PageRemovesOnlyTheControllerItTook)
{
    Calls calls;
    // Bindings use the shared global registry, so the test removes what it leaves there.
    auto &registry = LogicRegistryVelkor::instance();
    // Constructing a binding finds or puts the controller with these arguments.
    auto binding = std::make_unique<LogicBindingVelkor<CountingLogic>>(&calls, 7);
    EXPECT_EQ(registry.find<CountingLogic>(), binding->get());
    {
        // A second page of the same type shares the controller.
        LogicBindingVelkor<CountingLogic> second(&calls, 8);
        EXPECT_EQ(second.get(), binding->get());
    }
    // The controller is gone even though the first page still holds its binding.
    EXPECT_FALSE(registry.isRegistered<CountingLogic>()) << "removal by the page that is disposed";
    Calls newer;
    auto *replacement = registry.findOrPut<CountingLogic>(&newer, 9);
    // The first binding's controller is no longer registered, so disposing the binding leaves the
    // replacement alone.
    binding.reset();
    EXPECT_EQ(registry.find<CountingLogic>(), replacement) << "the newer controller stays";
    registry.remove<CountingLogic>();
    spinEventLoop();
    // The first controller closed once, when the second page went away.
    EXPECT_EQ(calls.close, 1);
    EXPECT_EQ(newer.close, 1);
}

TEST(UpdateRegions, DeferredCoalescedAndByIdOnly)
{
    Calls calls;
    CountingLogic logic(&calls);
    QLabel top, level, whole;
    int topRebuilds = 0, levelRebuilds = 0, wholeRebuilds = 0;
    // An empty id binds a region that is refreshed only by an update with no ids.
    logic.bindRegion(QStringLiteral("updateTopIcon"), &top, [&] { ++topRebuilds; });
    logic.bindRegion(QStringLiteral("level"), &level, [&] { ++levelRebuilds; });
    logic.bindRegion(QString(), &whole, [&] { ++wholeRebuilds; });
    QList<QStringList> flushed;
    QObject::connect(&logic, &BaseLogicVelkor::updated, [&](const QStringList &ids) { flushed << ids; });

    logic.update({QStringLiteral("updateTopIcon")});
    // An id with no bound region causes no rebuild but still appears in the flushed list.
    logic.update({QStringLiteral("updateTopIcon"), QStringLiteral("unknownId")});
    EXPECT_EQ(topRebuilds, 0) << "never inside the call";
    EXPECT_TRUE(logic.hasPendingUpdate());
    spinEventLoop();
    EXPECT_EQ(topRebuilds, 1) << "asked twice, refreshed once";
    EXPECT_EQ(levelRebuilds, 0);
    EXPECT_EQ(wholeRebuilds, 0);
    ASSERT_EQ(flushed.size(), 1);
    // Ids are deduplicated and not kept in the order asked; here they come out sorted.
    EXPECT_EQ(flushed.first(), (QStringList{"unknownId", "updateTopIcon"}));

    // update with no ids refreshes every bound region, the empty-id one included.
    logic.update();
    spinEventLoop();
    EXPECT_EQ(topRebuilds, 2);
    EXPECT_EQ(levelRebuilds, 1);
    EXPECT_EQ(wholeRebuilds, 1);
}

// Several controllers asking in turn are refreshed in that order by one pass over the posted
// events; one asking during those refreshes waits for the next pass, and one destroyed while it
// waits is skipped.
TEST(UpdateRegions, ControllersRefreshedTogetherInTheOrderTheyAsked)
{
    Calls calls;
    CountingLogic a(&calls), b(&calls), late(&calls);
    auto gone = std::make_unique<CountingLogic>(&calls);
    QLabel viewA, viewB, viewLate, viewGone;
    QStringList order;
    // a's refresh asks late to update, and that request must wait for the next pass.
    a.bindRegion(QString(), &viewA, [&] {
        order << "a";
        late.update();
    });
    b.bindRegion(QString(), &viewB, [&] { order << "b"; });
    late.bindRegion(QString(), &viewLate, [&] { order << "late"; });
    gone->bindRegion(QString(), &viewGone, [&] { order << "gone"; });
    b.update();
    gone->update();
    a.update();
    // gone is destroyed while its update waits, so its refresh is skipped.
    gone.reset();
    // One pass over the posted calls refreshes b and then a, the order in which they asked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    EXPECT_EQ(order, (QStringList{"b", "a"}));
    EXPECT_TRUE(late.hasPendingUpdate());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    EXPECT_EQ(order, (QStringList{"b", "a", "late"}));
    b.update();
    spinEventLoop();
    EXPECT_EQ(order, (QStringList{"b", "a", "late", "b"})) << "a new pass after the queue emptied";
}

// A controller asking while the bus hands out an event is refreshed in the same pass, after the
// last waiting event; one asking during that refresh waits for the next pass.
TEST(UpdateRegions, ControllersAskingDuringADeliveryAreRefreshedInThatPass)
{
    Calls calls;
    CountingLogic logic(&calls), late(&calls);
    QLabel view, viewLate;
    QStringList order;
    logic.bindRegion(QString(), &view, [&] {
        order << "logic";
        late.update();
    });
    late.bindRegion(QString(), &viewLate, [&] { order << "late"; });
    QObject owner;
    // The handler asks logic to update while the bus is delivering.
    eventBusVelkor().onEventBus<SceneDataEvent>(&owner, [&](const SceneDataEvent &) {
        order << "event";
        logic.update();
    });
    eventBusVelkor().emitNew<SceneDataEvent>();
    eventBusVelkor().emitNew<SceneDataEvent>();
    // Both queued events are delivered before logic refreshes, all in one pass; late, asked during
    // that refresh, waits for the next pass.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    EXPECT_EQ(order, (QStringList{"event", "event", "logic"}));
    EXPECT_TRUE(late.hasPendingUpdate());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    EXPECT_EQ(order, (QStringList{"event", "event", "logic", "late"}));
}

TEST(UpdateRegions, DestroyedViewsAndClosedControllersAreSkipped)
{
    LogicRegistryVelkor registry;
    Calls calls;
    auto *logic = registry.findOrPut<CountingLogic>(&calls);
    int rebuilds = 0;
    auto view = std::make_unique<QLabel>();
    logic->bindRegion(QStringLiteral("item0"), view.get(), [&] { ++rebuilds; });
    logic->update({QStringLiteral("item0")});
    // The view is destroyed before the flush, so its rebuild is skipped.
    view.reset();
    spinEventLoop();
    EXPECT_EQ(rebuilds, 0);

    QLabel other;
    logic->bindRegion(QStringLiteral("item1"), &other, [&] { ++rebuilds; });
    logic->update({QStringLiteral("item1")});
    // Removal drops the controller's pending refresh.
    registry.remove<CountingLogic>();
    spinEventLoop();
    EXPECT_EQ(rebuilds, 0) << "a removed controller redraws nothing";
}
