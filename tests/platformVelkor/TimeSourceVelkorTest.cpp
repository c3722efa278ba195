/*
 * Tests the time sources. ManualTimeSourceVelkor moves a virtual clock forward on advance and
 * fires due timers in deadline order, with equal deadlines in the order they were started. It
 * re-arms repeating timers and drops any timer whose context QObject is destroyed.
 * QtTimeSourceVelkor fires only from the event loop. ScopedManualTimeVelkor makes a manual clock
 * the current TimeSourceVelkor for its scope.
 */
#include "platformVelkor/ManualTimeSourceVelkor.h"
#include "platformVelkor/TimeSourceVelkor.h"
#include "SpinEventLoop.h"

#include <QTest>
#include <QObject>
#include <gtest/gtest.h>
#include <memory>

TEST(ManualTimeSource, FiresDueTimersInTimeOrderAndRepeats)
{
    ManualTimeSourceVelkor clock;
    QObject owner;
    QStringList fired;
    clock.singleShot(300, &owner, [&] { fired << QStringLiteral("b300"); });
    clock.singleShot(100, &owner, [&] { fired << QStringLiteral("a100"); });
    clock.singleShot(300, &owner, [&] { fired << QStringLiteral("c300"); });
    // A repeating 200 ms timer; its id serves for isActive and stop, and it logs now() each time
    // it fires.
    const auto tick = clock.start(200, &owner, [&] { fired << QStringLiteral("tick@%1").arg(clock.now()); }, true);

    clock.advance(99);
    EXPECT_TRUE(fired.isEmpty());
    clock.advance(1);
    EXPECT_EQ(fired, QStringList{"a100"});
    // Advancing to 600 fires tick@200, then b300 and c300 in start order, then ticks at 400 and
    // 600. The one-shots fire once only.
    clock.advance(500);
    EXPECT_EQ(fired, (QStringList{"a100", "tick@200", "b300", "c300", "tick@400", "tick@600"}));
    EXPECT_TRUE(clock.isActive(tick));
    clock.stop(tick);
    clock.stop(tick); // twice is harmless
    EXPECT_FALSE(clock.isActive(tick));
    // With the tick stopped and every one-shot fired, nothing is left queued.
    EXPECT_EQ(clock.pendingCount(), 0);
}

TEST(ManualTimeSource, NeverFiresIntoADestroyedContext)
{
    ManualTimeSourceVelkor clock;
    int count = 0;
    auto owner = std::make_unique<QObject>();
    clock.singleShot(10, owner.get(), [&] { ++count; });
    clock.start(10, owner.get(), [&] { ++count; }, true);
    // Destroying the owner removes both its timers, so none fires and none stays pending.
    owner.reset();
    clock.advance(100);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(clock.pendingCount(), 0);
}

TEST(ManualTimeSource, TimersStartedWhileFiringRunAtTheirOwnTime)
{
    ManualTimeSourceVelkor clock;
    QObject owner;
    QList<qint64> at;
    clock.singleShot(100, &owner, [&] {
        at << clock.now();
        // The inner timer starts at t = 100 and is due at 150. advance(120) stops short of it, and
        // the next 30 ms reach it.
        clock.singleShot(50, &owner, [&] { at << clock.now(); });
    });
    clock.advance(120);
    EXPECT_EQ(at, QList<qint64>{100});
    clock.advance(30);
    EXPECT_EQ(at, (QList<qint64>{100, 150}));
}

TEST(QtTimeSource, FiresOnTheEventLoopAndStopsWithItsContext)
{
    QtTimeSourceVelkor qt;
    int fired = 0;
    QObject owner;
    // Even a 0 ms timer does not fire within singleShot itself.
    const auto id = qt.singleShot(0, &owner, [&] { ++fired; });
    EXPECT_TRUE(qt.isActive(id));
    EXPECT_EQ(fired, 0) << "never inside the call";
    EXPECT_TRUE(QTest::qWaitFor([&] { return fired > 0; }, kWaitMs)) << "the timer never fired";
    EXPECT_EQ(fired, 1);
    // A one-shot is no longer active once it has fired.
    EXPECT_FALSE(qt.isActive(id));

    auto gone = std::make_unique<QObject>();
    const auto dead = qt.singleShot(0, gone.get(), [&] { ++fired; });
    gone.reset();
    // The loop gets its chance to fire the orphaned timer, but the dead context keeps it from
    // running.
    spinEventLoop();
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(qt.isActive(dead));
    qt.stop(dead); // unknown by now: nothing happens
}

TEST(TimeSource, ScopedManualClockBecomesCurrentAndIsRestored)
{
    TimeSourceVelkor *qt = &TimeSourceVelkor::current();
    {
        ScopedManualTimeVelkor manual;
        // The manual clock is current only while manual lives; the earlier source returns after
        // the scope ends.
        EXPECT_EQ(&TimeSourceVelkor::current(), &manual.clock());
    }
    EXPECT_EQ(&TimeSourceVelkor::current(), qt);
}
