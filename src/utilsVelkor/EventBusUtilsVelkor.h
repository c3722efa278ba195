#pragma once

#include "utilsVelkor/BusEvent.h"

#include <QObject>
#include <QPointer>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <vector>

// The process-wide event bus. Firing never calls a listener directly: events are queued on the
// event loop and handed to the listeners subscribed at the time of firing, in firing order.
class EventBusUtilsVelkor : public QObject
{
    Q_OBJECT
public:
    using EventPtr = std::shared_ptr<const BusEvent>;
    using Subscription = quint64;

    static EventBusUtilsVelkor &instance();

    void sendEmit(EventPtr event);
    template <class E, class... Args>
    void emitNew(Args &&...args)
    {
        sendEmit(std::make_shared<const E>(std::forward<Args>(args)...));
    }

    // Every event whose class is-a T. The subscription ends by itself when `context` is destroyed.
    template <class T>
    Subscription onEventBus(QObject *context, std::function<void(const T &)> callback)
    {
        return _subscribe(context, [cb = std::move(callback)](const BusEvent &e) {
            if (const auto *t = dynamic_cast<const T *>(&e))
                cb(*t);
        });
    }
    // Every event, whatever its class.
    Subscription onEventBus(QObject *context, std::function<void(const BusEvent &)> callback)
    {
        return _subscribe(context, std::move(callback));
    }

    void remove(Subscription subscription);
    int listenerCount() const { return int(mListeners.size()); }

    // While a listener runs: `fn` runs once, right after the last event waiting to be delivered
    // has been handed out, in the same turn of the event loop. Work a listener defers to after the
    // events of this turn needs no turn of its own then.
    bool isDelivering() const { return mDelivering > 0; }
    void afterDeliveries(std::function<void()> fn);

private:
    explicit EventBusUtilsVelkor(QObject *parent = nullptr);
    Subscription _subscribe(QObject *context, std::function<void(const BusEvent &)> callback);
    void _deliverNext();

    struct Listener
    {
        QPointer<QObject> context;
        bool hasContext = false;
        std::function<void(const BusEvent &)> callback;
    };
    struct Pending
    {
        EventPtr event;
        std::vector<Subscription> receivers;
    };

    std::map<Subscription, Listener> mListeners;
    std::deque<Pending> mPending;
    std::vector<std::function<void()>> mAfterDeliveries;
    int mDelivering = 0;
    Subscription mNextId = 1;
};

inline EventBusUtilsVelkor &eventBusVelkor() { return EventBusUtilsVelkor::instance(); }
