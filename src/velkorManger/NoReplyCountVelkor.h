#pragma once

#include <QtGlobal>

#include <functional>
#include <optional>

// The link watchdog's count: ticks since a frame was last received. While the watchdog runs, a
// tick falls every tick interval from its start, and the count is worked out from the clock when
// read, so the watchdog need not wake for each tick. Reads and writes as an int: the receive
// path sets it to 0 on every frame.
class NoReplyCountVelkor
{
public:
    // The watchdog's clock in milliseconds; none once that clock is gone, which stops the ticks.
    using Clock = std::function<std::optional<qint64>()>;

    NoReplyCountVelkor() = default;
    NoReplyCountVelkor(const NoReplyCountVelkor &) = delete;
    NoReplyCountVelkor &operator=(const NoReplyCountVelkor &) = delete;

    // The count as of now; the ticks that follow add to it.
    NoReplyCountVelkor &operator=(int count);
    operator int() const;

    // From now on a tick falls every tickMs; the count starts at 0.
    void startTicks(Clock clock, int tickMs);
    // The count stays where it is.
    void stopTicks();
    bool isTicking() const { return _now().has_value(); }
    // The time of the first tick after now at which the count, left alone, is at least `count`;
    // none while no ticks fall.
    std::optional<qint64> dueAt(int count) const;

private:
    std::optional<qint64> _now() const;
    // Ticks that fall after `from` and no later than `to`.
    qint64 _ticksBetween(qint64 from, qint64 to) const;

    Clock mClock;
    int mTickMs = 0;
    qint64 mStart = 0;
    int mCount = 0; // the count at mSetAt
    qint64 mSetAt = 0;
};
