/*
 * Tests the shared event bus returned by `eventBusVelkor()`. Subscribers are tied to a `QObject`
 * owner and register either for one event type or for every `BusEvent`. Events fired with
 * `emitNew` are never delivered inside the firing call, only when the event loop later runs, and
 * then in firing order. Further cases cover removing a subscription, destroying its owner,
 * subscribing after an event was fired, and work queued with `afterDeliveries`, which runs once
 * after the last waiting event while `isDelivering` is false.
 */
#include "modelsVelkor/even/SceneDataEvent.h"
#include "modelsVelkor/even/TcpStateEvent.h"
#include "utilsVelkor/EventBusUtilsVelkor.h"

#include <QCoreApplication>
#include <QObject>
#include <gtest/gtest.h>
#include <memory>

namespace {
// Pumps the event loop several times so queued deliveries, and anything they post in turn, are
// handled before the checks.
void spin()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}
} // namespace

TEST(EventBus, DeliversLaterInFiringOrderByType)
{
    auto &bus = eventBusVelkor();
    QObject owner;
    QStringList seen;
    bus.onEventBus<TcpStateEvent>(&owner, [&](const TcpStateEvent &e) { seen << e.msg; });
    int all = 0;
    // The untyped overload receives every event, so it counts all three, the `SceneDataEvent`
    // included.
    bus.onEventBus(&owner, [&](const BusEvent &) { ++all; });

    bus.emitNew<TcpStateEvent>(false, QStringLiteral("first"));
    bus.emitNew<SceneDataEvent>();
    bus.emitNew<TcpStateEvent>(true, QStringLiteral("second"));
    EXPECT_TRUE(seen.isEmpty()) << "never delivered inside the firing call";
    spin();
    EXPECT_EQ(seen, (QStringList{"first", "second"}));
    EXPECT_EQ(all, 3);
}

TEST(EventBus, RemovedAndDestroyedSubscribersGetNothing)
{
    auto &bus = eventBusVelkor();
    int count = 0;
    auto owner = std::make_unique<QObject>();
    const auto sub = bus.onEventBus<SceneDataEvent>(owner.get(), [&](const SceneDataEvent &) { ++count; });
    bus.emitNew<SceneDataEvent>();
    // The event was already fired but not yet delivered, and removing the subscription first drops
    // it.
    bus.remove(sub);
    spin();
    EXPECT_EQ(count, 0);

    bus.onEventBus<SceneDataEvent>(owner.get(), [&](const SceneDataEvent &) { ++count; });
    bus.emitNew<SceneDataEvent>();
    // Destroying the owner before the loop runs likewise prevents the pending delivery.
    owner.reset();
    spin();
    EXPECT_EQ(count, 0);
}

TEST(EventBus, LateSubscriberMissesEarlierEventAndNoSubscriberIsHarmless)
{
    auto &bus = eventBusVelkor();
    // Fired with no subscriber at all. The final count of 1 shows this event is not replayed to
    // the later subscriber.
    bus.emitNew<SceneDataEvent>();
    QObject owner;
    int count = 0;
    bus.onEventBus<SceneDataEvent>(&owner, [&](const SceneDataEvent &) { ++count; });
    bus.emitNew<SceneDataEvent>();
    spin();
    EXPECT_EQ(count, 1);
}

// Work a listener leaves for after the deliveries runs once, after the last event waiting, in the
// same pass over the posted events; outside a delivery nothing is delivering.
TEST(EventBus, WorkLeftForAfterTheDeliveriesRunsAfterTheLastWaitingEvent)
{
    auto &bus = eventBusVelkor();
    QObject owner;
    QStringList order;
    EXPECT_FALSE(bus.isDelivering());
    bus.onEventBus<TcpStateEvent>(&owner, [&](const TcpStateEvent &e) {
        order << e.msg;
        EXPECT_TRUE(bus.isDelivering());
        if (e.msg == QStringLiteral("first"))
            bus.afterDeliveries([&] {
                order << QStringLiteral("after");
                EXPECT_FALSE(bus.isDelivering());
            });
    });
    bus.emitNew<TcpStateEvent>(false, QStringLiteral("first"));
    bus.emitNew<TcpStateEvent>(false, QStringLiteral("second"));
    // Delivers only the posted `MetaCall` events, in one pass. "after" lands behind "second", not
    // right after "first", which queued it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    EXPECT_EQ(order, (QStringList{"first", "second", "after"}));
    // A further pump must not run the queued work again.
    spin();
    EXPECT_EQ(order, (QStringList{"first", "second", "after"})) << "once";
}
