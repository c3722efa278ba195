#include "platformVelkor/BaseLogicVelkor.h"

#include "modelsVelkor/even/SceneDataEvent.h"
#include "utilsVelkor/EventBusUtilsVelkor.h"

#include <QMetaObject>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <utility>

namespace {
// Logics waiting for their deferred refresh, in the order they asked. They are refreshed
// together from one call, posted or run after the bus's deliveries: every post wakes the event
// loop (a write to its wake-up descriptor), and a meter frame touches several logics.
std::vector<QPointer<BaseLogicVelkor>> &flushQueue()
{
    static std::vector<QPointer<BaseLogicVelkor>> queue;
    return queue;
}

// Receives the posted call; it lives as long as the program.
QObject *flushTarget()
{
    static QObject *target = new QObject;
    return target;
}
} // namespace

BaseLogicVelkor::BaseLogicVelkor(QObject *parent) : QObject(parent)
{
    // Heard from the start: a whole state loaded after the page was built and before the
    // controller is ready (in the same turn) would otherwise go unseen, and the page would show,
    // and act on, the state before it. Until ready the redraw is owed.
    mSceneDataSubscription = eventBusVelkor().onEventBus<SceneDataEvent>(this, [this](const SceneDataEvent &) {
        if (mReady)
            onSceneData();
        else
            mSceneDataOwed = true;
    });
}

BaseLogicVelkor::~BaseLogicVelkor() = default;

void BaseLogicVelkor::bindRegion(const QString &id, QWidget *view, std::function<void()> rebuild)
{
    if (!view)
        return;
    mRegions.push_back({id, view, std::move(rebuild)});
}

void BaseLogicVelkor::bindRegionInPlace(const QString &id, QWidget *view, std::function<void()> refresh)
{
    if (!view || !refresh)
        return;
    mRegions.push_back({id, view, std::move(refresh), true});
}

void BaseLogicVelkor::unbindView(QWidget *view)
{
    mRegions.erase(std::remove_if(mRegions.begin(), mRegions.end(),
                                  [view](const Region &r) { return !r.view || r.view == view; }),
                   mRegions.end());
}

void BaseLogicVelkor::update(const QStringList &ids)
{
    if (mClosed)
        return;
    if (ids.isEmpty())
        mPendingWhole = true;
    for (const QString &id : ids)
        mPendingIds.insert(id);
    if (mFlushQueued)
        return;
    mFlushQueued = true;
    auto &queue = flushQueue();
    queue.emplace_back(this);
    if (queue.size() > 1)
        return;
    auto flushAll = [] {
        // Logics that ask during these refreshes wait for the next call, as they would have
        // waited for their own.
        const std::vector<QPointer<BaseLogicVelkor>> due = std::exchange(flushQueue(), {});
        for (const QPointer<BaseLogicVelkor> &logic : due)
            if (logic)
                logic->_flush();
    };
    // Asked while the bus hands out events: right after the last of them, in the same turn (a
    // meter frame's refreshes need no turn of the event loop of their own).
    EventBusUtilsVelkor &bus = eventBusVelkor();
    if (bus.isDelivering())
        bus.afterDeliveries(flushAll);
    else
        QMetaObject::invokeMethod(flushTarget(), flushAll, Qt::QueuedConnection);
}

void BaseLogicVelkor::_flush()
{
    mFlushQueued = false;
    if (mClosed)
        return;
    const bool whole = mPendingWhole;
    const QSet<QString> ids = std::exchange(mPendingIds, {});
    mPendingWhole = false;

    // A rebuild may bind or unbind regions; work on a copy and skip views gone meanwhile.
    const std::vector<Region> regions = mRegions;
    for (const Region &r : regions) {
        if (!r.view || !(whole || ids.contains(r.id)))
            continue;
        if (r.rebuild)
            r.rebuild();
        if (r.view && !r.inPlace)
            r.view->update();
    }
    unbindView(nullptr);

    QStringList done;
    if (!whole) {
        done = QStringList(ids.begin(), ids.end());
        done.sort();
    }
    emit updated(done);
}

void BaseLogicVelkor::_markReady()
{
    if (mClosed || mReady)
        return;
    mReady = true;
    onReady();
    // The ready hook may have closed the controller (its page gone meanwhile): a closed one
    // never redraws, not even for a load it heard before.
    if (std::exchange(mSceneDataOwed, false) && !mClosed)
        onSceneData();
}

void BaseLogicVelkor::_markClosed()
{
    if (mClosed)
        return;
    mClosed = true;
    if (mSceneDataSubscription)
        eventBusVelkor().remove(std::exchange(mSceneDataSubscription, 0));
    mPendingIds.clear();
    mPendingWhole = false;
    onClose();
}
