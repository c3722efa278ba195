#pragma once

#include <QCoreApplication>
#include <QEvent>

// Lets queued calls, posted events and deferred deletions run, without waiting on the clock.
inline void spinEventLoop(int rounds = 5)
{
    for (int i = 0; i < rounds; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The longest a test waits for something that must happen (an answer, a load, a worker's result,
// a window set up): far longer than any of them takes, also on a machine busy with other work,
// so only what never happens runs into it. A wait that ends sooner costs only its own time.
constexpr int kWaitMs = 20000;
