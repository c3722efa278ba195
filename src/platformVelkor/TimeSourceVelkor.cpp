/*
 * Keeps the process-wide current time source and the Qt-backed one. Each start creates a QTimer
 * owned by the context and records it under a fresh id in a static table. The entry goes when a
 * one-shot fires, when stop is called or when the timer is destroyed.
 */
#include "platformVelkor/TimeSourceVelkor.h"

#include <QElapsedTimer>
#include <QHash>
#include <QPointer>
#include <QTimer>
#include <algorithm>

namespace {
TimeSourceVelkor *sCurrent = nullptr;

QHash<TimeSourceVelkor::TimerId, QPointer<QTimer>> &qtTimers()
{
    static QHash<TimeSourceVelkor::TimerId, QPointer<QTimer>> timers;
    return timers;
}
TimeSourceVelkor::TimerId sNextQtId = 1;
} // namespace

TimeSourceVelkor &TimeSourceVelkor::current()
{
    static QtTimeSourceVelkor qt;
    // A source set by a test wins; otherwise the static Qt source, built on the first call, is
    // used.
    return sCurrent ? *sCurrent : qt;
}

void TimeSourceVelkor::setCurrent(TimeSourceVelkor *source) { sCurrent = source; }

TimeSourceVelkor::TimerId QtTimeSourceVelkor::start(int ms, QObject *context, std::function<void()> fn, bool repeat)
{
    auto *timer = new QTimer(context);
    timer->setSingleShot(!repeat);
    timer->setInterval(std::max(0, ms));
    timer->setTimerType(Qt::PreciseTimer);
    const TimerId id = sNextQtId++;
    qtTimers().insert(id, timer);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, id, repeat, fn = std::move(fn)] {
        // A one-shot drops its entry and schedules its deletion before running fn, so fn may start
        // new timers freely.
        if (!repeat) {
            qtTimers().remove(id);
            timer->deleteLater();
        }
        fn();
    });
    // A timer without a context would outlive everything; it goes when it has fired or is stopped.
    QObject::connect(timer, &QObject::destroyed, [id] { qtTimers().remove(id); });
    timer->start();
    return id;
}

void QtTimeSourceVelkor::stop(TimerId id)
{
    // take() always removes the entry; the pointer is null if the context already destroyed the
    // timer.
    const QPointer<QTimer> timer = qtTimers().take(id);
    if (timer) {
        timer->stop();
        timer->deleteLater();
    }
}

bool QtTimeSourceVelkor::isActive(TimerId id) const
{
    const QPointer<QTimer> timer = qtTimers().value(id);
    return timer && timer->isActive();
}

qint64 QtTimeSourceVelkor::now() const
{
    // A single clock is started on the first call, so now() counts from then.
    static const QElapsedTimer clock = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return clock.elapsed();
}
