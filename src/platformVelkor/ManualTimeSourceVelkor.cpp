/*
 * Simulates timers on a counter clock. start stores each timer under a growing id with its due
 * time. advance keeps picking the earliest live timer due by the end time, moves the clock to it,
 * reschedules or drops it, and then calls it. Timers whose context object has been destroyed count
 * as stopped and are pruned during the scan.
 */
#include "platformVelkor/ManualTimeSourceVelkor.h"

#include <algorithm>

TimeSourceVelkor::TimerId ManualTimeSourceVelkor::start(int ms, QObject *context, std::function<void()> fn,
                                                        bool repeat)
{
    Timer t;
    // Negative ms becomes 0, so such a one-shot fires on the next advance(0).
    t.interval = std::max(0, ms);
    // A periodic timer of 0 ms would fire forever within one advance.
    if (repeat)
        t.interval = std::max(1, t.interval);
    t.due = mNow + t.interval;
    t.repeat = repeat;
    t.hasContext = context != nullptr;
    t.context = context;
    t.fn = std::move(fn);
    const TimerId id = mNextId++;
    mTimers.emplace(id, std::move(t));
    return id;
}

void ManualTimeSourceVelkor::stop(TimerId id) { mTimers.erase(id); }

bool ManualTimeSourceVelkor::isActive(TimerId id) const
{
    const auto it = mTimers.find(id);
    return it != mTimers.end() && _alive(it->second);
}

int ManualTimeSourceVelkor::pendingCount() const
{
    return int(std::count_if(mTimers.begin(), mTimers.end(), [this](const auto &e) { return _alive(e.second); }));
}

void ManualTimeSourceVelkor::advance(qint64 ms)
{
    const qint64 end = mNow + std::max<qint64>(0, ms);
    for (;;) {
        // Earliest due timer; ids grow with starting order, so ties go to the older timer.
        auto next = mTimers.end();
        for (auto it = mTimers.begin(); it != mTimers.end();) {
            if (!_alive(it->second)) {
                it = mTimers.erase(it);
                continue;
            }
            if (it->second.due <= end && (next == mTimers.end() || it->second.due < next->second.due))
                next = it;
            ++it;
        }
        if (next == mTimers.end())
            break;
        mNow = std::max(mNow, next->second.due);
        // The function is copied before the erase, which destroys the stored one. The callback may
        // start or stop timers, and the next scan sees those changes.
        std::function<void()> fn = next->second.fn;
        if (next->second.repeat)
            next->second.due = mNow + next->second.interval;
        else
            mTimers.erase(next);
        ++mFired;
        fn();
    }
    // The clock lands on the end time even when nothing fired.
    mNow = end;
}
