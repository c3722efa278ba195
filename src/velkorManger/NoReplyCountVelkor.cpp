/*
 * Holds a tick count worked out from a clock rather than incremented. It keeps the count and the
 * time it was set, and a read adds the ticks on the grid mStart + n*mTickMs that fell since then.
 * startTicks anchors the grid and zeroes the count, and stopTicks freezes the value read at that
 * moment.
 */
#include "velkorManger/NoReplyCountVelkor.h"

#include <algorithm>
#include <limits>

namespace {
// Rounds towards minus infinity; b > 0.
qint64 floorDiv(qint64 a, qint64 b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }
} // namespace

std::optional<qint64> NoReplyCountVelkor::_now() const
{
    return mClock && mTickMs > 0 ? mClock() : std::nullopt;
}

qint64 NoReplyCountVelkor::_ticksBetween(qint64 from, qint64 to) const
{
    if (to <= from)
        return 0;
    // Counts grid points in (from, to]: with start 0, tick 100, from 150 and to 320 this gives
    // floor 3 minus floor 1, so 2 ticks (200 and 300).
    return floorDiv(to - mStart, mTickMs) - floorDiv(from - mStart, mTickMs);
}

NoReplyCountVelkor &NoReplyCountVelkor::operator=(int count)
{
    const std::optional<qint64> now = _now();
    // A clock that yields nothing is dropped here, so later reads return the stored count
    // unchanged.
    if (!now)
        mClock = nullptr;
    mCount = count;
    mSetAt = now.value_or(0);
    return *this;
}

NoReplyCountVelkor::operator int() const
{
    const std::optional<qint64> now = _now();
    if (!now)
        return mCount;
    return int(std::min<qint64>(qint64(mCount) + _ticksBetween(mSetAt, *now), std::numeric_limits<int>::max()));
}

void NoReplyCountVelkor::startTicks(Clock clock, int tickMs)
{
    mClock = std::move(clock);
    mTickMs = tickMs;
    mStart = _now().value_or(0);
    mCount = 0;
    mSetAt = mStart;
}

void NoReplyCountVelkor::stopTicks()
{
    mCount = int(*this);
    mClock = nullptr;
}

std::optional<qint64> NoReplyCountVelkor::dueAt(int count) const
{
    const std::optional<qint64> now = _now();
    if (!now)
        return std::nullopt;
    // The k-th tick after now, k at least 1: the count is looked at on a tick.
    const qint64 k = std::max<qint64>(1, qint64(count) - int(*this));
    // For example, with start 0, tick 100, now 250, a current count of 2 and a target of 5: k is
    // 3, so the tick is due at (2 + 3) * 100 = 500.
    return mStart + (floorDiv(*now - mStart, mTickMs) + k) * mTickMs;
}
