/*
 * Keeps the single overlay item and its auto-hide. Every show stops any running timer, stores the
 * new item and emits changed(). A non-busy item also arms a single-shot timer that calls
 * dismiss(). A generation counter, bumped on every stop and every arm, lets a late timer tell that
 * its item has since been replaced.
 */
#include "platformVelkor/OverlayLogicVelkor.h"

#include <algorithm>

OverlayLogicVelkor::OverlayLogicVelkor(TimeSourceVelkor *time, QObject *parent) : QObject(parent), mFixedTime(time)
{
}

OverlayLogicVelkor::~OverlayLogicVelkor() { _stopTimer(); }

OverlayLogicVelkor &OverlayLogicVelkor::instance()
{
    static auto *overlay = new OverlayLogicVelkor;
    return *overlay;
}

void OverlayLogicVelkor::showBusy(const QString &status) { _show({Kind::Busy, status, 0, Position::Center}); }

void OverlayLogicVelkor::showInfo(const QString &text, int durationMs)
{
    _show({Kind::Info, text, durationMs, Position::Center});
}

void OverlayLogicVelkor::showSuccess(const QString &text, int durationMs)
{
    _show({Kind::Success, text, durationMs, Position::Center});
}

void OverlayLogicVelkor::showError(const QString &text, int durationMs)
{
    _show({Kind::Error, text, durationMs, Position::Center});
}

void OverlayLogicVelkor::showToast(const QString &text, int durationMs, Position position)
{
    _show({Kind::Toast, text, durationMs, position});
}

void OverlayLogicVelkor::dismiss()
{
    _stopTimer();
    // The timer is stopped even when nothing shows, but changed() is emitted only when an item
    // actually went away.
    if (mItem.kind == Kind::None)
        return;
    mItem = {};
    emit changed();
}

void OverlayLogicVelkor::_show(Item item)
{
    _stopTimer();
    if (item.kind != Kind::Busy) {
        // A negative duration becomes 0, so showInfo(text, -5) hides the message as soon as the
        // source fires a zero-length timer.
        item.durationMs = std::max(0, item.durationMs);
        // The source is chosen at each show and remembered, so _stopTimer stops the timer on the
        // same source that started it.
        mTimerSource = mFixedTime ? mFixedTime : &TimeSourceVelkor::current();
        const quint64 shown = ++mGeneration;
        mTimer = mTimerSource->singleShot(item.durationMs, this, [this, shown] {
            // A timer left behind by a replaced message must not hide its successor.
            if (shown != mGeneration)
                return;
            mTimer = 0;
            dismiss();
        });
    }
    mItem = std::move(item);
    emit changed();
}

void OverlayLogicVelkor::_stopTimer()
{
    // This is bumped even with no timer running, so any callback still pending sees a stale
    // generation and returns.
    ++mGeneration;
    // Only a source still in use can be asked; one that a test swapped out may be gone.
    if (mTimer && mTimerSource && (mTimerSource == mFixedTime || mTimerSource == &TimeSourceVelkor::current()))
        mTimerSource->stop(mTimer);
    mTimer = 0;
    mTimerSource = nullptr;
}
