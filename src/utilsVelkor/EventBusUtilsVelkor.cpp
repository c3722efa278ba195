/*
 * Queues fired events and delivers them one per posted call: sendEmit snapshots the subscription
 * ids present now, appends the event to mPending and posts one queued _deliverNext, which takes
 * the front entry. A listener removed before delivery is skipped, and one added later never sees
 * the event. When the queue has drained, the callbacks gathered by afterDeliveries run in that
 * same call.
 */
#include "utilsVelkor/EventBusUtilsVelkor.h"

#include <QMetaObject>
#include <QScopedValueRollback>
#include <utility>

EventBusUtilsVelkor::EventBusUtilsVelkor(QObject *parent) : QObject(parent) {}

EventBusUtilsVelkor &EventBusUtilsVelkor::instance()
{
    static EventBusUtilsVelkor *bus = new EventBusUtilsVelkor();
    return *bus;
}

void EventBusUtilsVelkor::sendEmit(EventPtr event)
{
    if (!event)
        return;
    Pending p{std::move(event), {}};
    p.receivers.reserve(mListeners.size());
    for (const auto &[id, l] : mListeners)
        p.receivers.push_back(id);
    // With no listener the event is dropped and no call is posted, which keeps one posted call per
    // pending entry.
    if (p.receivers.empty())
        return;
    mPending.push_back(std::move(p));
    QMetaObject::invokeMethod(this, &EventBusUtilsVelkor::_deliverNext, Qt::QueuedConnection);
}

void EventBusUtilsVelkor::remove(Subscription subscription)
{
    mListeners.erase(subscription);
}

EventBusUtilsVelkor::Subscription EventBusUtilsVelkor::_subscribe(QObject *context,
                                                                 std::function<void(const BusEvent &)> callback)
{
    const Subscription id = mNextId++;
    // hasContext tells a listener whose context has died, and so reads null, from one subscribed
    // without a context.
    mListeners.emplace(id, Listener{QPointer<QObject>(context), context != nullptr, std::move(callback)});
    if (context)
        connect(context, &QObject::destroyed, this, [this, id] { remove(id); });
    return id;
}

void EventBusUtilsVelkor::afterDeliveries(std::function<void()> fn)
{
    if (fn)
        mAfterDeliveries.push_back(std::move(fn));
}

void EventBusUtilsVelkor::_deliverNext()
{
    if (!mPending.empty()) {
        Pending p = std::move(mPending.front());
        mPending.pop_front();
        const QScopedValueRollback<int> delivering(mDelivering, mDelivering + 1);
        for (Subscription id : p.receivers) {
            auto it = mListeners.find(id);
            if (it == mListeners.end())
                continue;
            if (it->second.hasContext && !it->second.context)
                continue;
            // Copy: the callback may cancel its own subscription.
            auto cb = it->second.callback;
            cb(*p.event);
        }
    }
    if (mPending.empty() && !mAfterDeliveries.empty()) {
        // Swapped out first, so callbacks added while these run wait for a later drain.
        const std::vector<std::function<void()>> after = std::exchange(mAfterDeliveries, {});
        for (const auto &fn : after)
            fn();
    }
}
