#pragma once

#include <QObject>
#include <functional>

// Where one-shot and periodic timers come from. Screens and services start their timers through
// the current source so that tests can swap in a manual clock and step time exactly instead of
// waiting on the wall clock. A timer is tied to a context object: it never fires after the
// context is destroyed.
class TimeSourceVelkor
{
public:
    using TimerId = quint64;

    virtual ~TimeSourceVelkor() = default;

    // Runs `fn` after `ms` milliseconds (again every `ms` when `repeat`), on the event loop.
    virtual TimerId start(int ms, QObject *context, std::function<void()> fn, bool repeat = false) = 0;
    // Stopping an unknown, finished or already stopped timer does nothing.
    virtual void stop(TimerId id) = 0;
    virtual bool isActive(TimerId id) const = 0;
    // Milliseconds on the clock the timers run by (monotonic; the start is arbitrary).
    virtual qint64 now() const = 0;

    TimerId singleShot(int ms, QObject *context, std::function<void()> fn)
    {
        return start(ms, context, std::move(fn), false);
    }

    // The source every timer of the application uses; the Qt timers unless a test set another.
    static TimeSourceVelkor &current();
    // nullptr restores the Qt timers. The caller keeps ownership.
    static void setCurrent(TimeSourceVelkor *source);
};

// The real timers: one QTimer per call, owned by the context.
class QtTimeSourceVelkor : public TimeSourceVelkor
{
public:
    TimerId start(int ms, QObject *context, std::function<void()> fn, bool repeat = false) override;
    void stop(TimerId id) override;
    bool isActive(TimerId id) const override;
    qint64 now() const override;
};
