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
