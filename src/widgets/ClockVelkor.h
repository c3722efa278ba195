#pragma once

#include <QtGlobal>

#include <functional>

// Time source of the gesture rules (long click, double tap): a monotonic clock in microseconds.
// Widgets hold a Source so that tests can drive time by hand.
class ClockVelkor
{
public:
    using Source = std::function<qint64()>;

    ClockVelkor() = delete;
    static qint64 steadyMicros();
    static Source steady() { return &ClockVelkor::steadyMicros; }
};
