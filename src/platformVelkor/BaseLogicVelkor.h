#pragma once

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <functional>
#include <vector>

class QWidget;

// Base of every screen controller (`...Logic`). The registry (LogicRegistryVelkor) owns it and
// runs its hooks: onInit when it is registered, onReady on the next turn of the event loop (after
// the page that registered it has been built and shown), onClose when it is removed.
//
// Views bind regions of themselves to update ids; update(ids) marks those regions and refreshes
// them later, once per turn of the event loop however often it was asked (like QWidget::update):
// each bound region runs its rebuild callback, if it has one, and is repainted.
class BaseLogicVelkor : public QObject
{
    Q_OBJECT
public:
    explicit BaseLogicVelkor(QObject *parent = nullptr);
    ~BaseLogicVelkor() override;

    virtual void onInit() {}
    virtual void onReady() {}
    virtual void onClose() {}

    // Mixer-state data changed: a module was pushed or echoed, or a whole state was loaded
    // (connected, scene recalled, state pushed). Every ready controller hears it, so no screen
    // keeps showing values the next tap would not act on; one that was not ready yet hears it
    // once, right after onReady(). The default redraws everything bound;
    // a controller that keeps view state of its own (a drag in progress) refines it.
    virtual void onSceneData() { update(); }

    bool isReady() const { return mReady; }
    bool isClosed() const { return mClosed; }

    // A region answering to `id`. An empty id binds the region to whole redraws only.
    // The binding ends by itself when the view is destroyed.
    void bindRegion(const QString &id, QWidget *view, std::function<void()> rebuild = {});
    // A region whose refresh repaints only what changed (meters): the view is not repainted
    // whole after `refresh` runs, so refresh must call update(rect) where something moved.
    void bindRegionInPlace(const QString &id, QWidget *view, std::function<void()> refresh);
    void unbindView(QWidget *view);

    // Refreshes the regions of the given ids later; with no ids every bound region.
    void update(const QStringList &ids = {});
    bool hasPendingUpdate() const { return mFlushQueued; }

signals:
    // After a deferred refresh ran: the ids refreshed, empty for a whole redraw.
    void updated(const QStringList &ids);

private:
    friend class LogicRegistryVelkor;
    void _markReady();
    void _markClosed();
    void _flush();

    struct Region
    {
        QString id;
        QPointer<QWidget> view;
        std::function<void()> rebuild;
        bool inPlace = false;
    };
    std::vector<Region> mRegions;
    QSet<QString> mPendingIds;
    bool mPendingWhole = false;
    bool mFlushQueued = false;
    bool mReady = false;
    bool mClosed = false;
    bool mSceneDataOwed = false;
    quint64 mSceneDataSubscription = 0;
};
