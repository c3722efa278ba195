/*
 * Reads steady_clock, which never goes back, as microseconds since its epoch.
 */
#include "widgets/ClockVelkor.h"

#include <chrono>

qint64 ClockVelkor::steadyMicros()
{
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}
