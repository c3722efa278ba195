#pragma once

#include "platformVelkor/TimeSourceVelkor.h"

#include <QPointer>
#include <map>

// A clock that moves only when told: advance(ms) fires every timer that falls due, in time order
// (timers due at the same moment in the order they were started). For tests of durations.
class ManualTimeSourceVelkor : public TimeSourceVelkor
{
public:
    TimerId start(int ms, QObject *context, std::function<void()> fn, bool repeat = false) override;
    void stop(TimerId id) override;
    bool isActive(TimerId id) const override;

    void advance(qint64 ms);
    qint64 now() const override { return mNow; }
    int pendingCount() const;
    // How many times a timer has fired: the wake-ups the timers cost.
    int firedCount() const { return mFired; }

private:
    struct Timer
    {
        qint64 due = 0;
        int interval = 0;
        bool repeat = false;
        bool hasContext = false;
        QPointer<QObject> context;
        std::function<void()> fn;
    };
    bool _alive(const Timer &t) const { return !t.hasContext || t.context; }

    std::map<TimerId, Timer> mTimers;
    qint64 mNow = 0;
    TimerId mNextId = 1;
    int mFired = 0;
};

// Makes a manual clock the current time source for one scope.
class ScopedManualTimeVelkor
{
public:
    ScopedManualTimeVelkor() { TimeSourceVelkor::setCurrent(&mClock); }
    ~ScopedManualTimeVelkor() { TimeSourceVelkor::setCurrent(nullptr); }
    ScopedManualTimeVelkor(const ScopedManualTimeVelkor &) = delete;
    ScopedManualTimeVelkor &operator=(const ScopedManualTimeVelkor &) = delete;

    ManualTimeSourceVelkor &clock() { return mClock; }
    void advance(qint64 ms) { mClock.advance(ms); }

private:
    ManualTimeSourceVelkor mClock;
};
