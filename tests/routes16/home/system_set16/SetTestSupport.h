#pragma once

// Shared by the settings tests: a fresh registry and scaling, the frame's page switch recorded,
// the confirmation dialog answered, taps and offscreen renders.
#include "RenderPathVelkor.h"
#include "SpinEventLoop.h"

#include "dialogsVelkor/CanCelOkVelkorDialogPage.h"
#include "platformVelkor/DesignSizeVelkor.h"
#include "platformVelkor/LogicRegistryVelkor.h"
#include "platformVelkor/OverlayLogicVelkor.h"
#include "utilsVelkor/EventBusUtilsVelkor.h"
#include "velkorManger/DataMangerVelkor.h"
#include "velkorManger/SocketVelkorManger.h"

#include <QImage>
#include <QPointer>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>
#include <memory>

namespace set_test {

inline void resetRegistry()
{
    LogicRegistryVelkor::instance().clear();
    spinEventLoop();
    OverlayLogicVelkor::instance().dismiss();
    DesignSizeVelkor::setWindowSize(QSizeF(1280, 720));
}

// Pins the model byte for the test and gives the previous one back afterwards.
class ModelScope
{
public:
    explicit ModelScope(int deviceId) : mSaved(velkorDataManger().mDeviceId) { velkorDataManger().mDeviceId = deviceId; }
    ~ModelScope() { velkorDataManger().mDeviceId = mSaved; }
    ModelScope(const ModelScope &) = delete;
    ModelScope &operator=(const ModelScope &) = delete;

private:
    int mSaved;
};

inline void tap(QWidget *w)
{
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
    spinEventLoop();
}

// Presses `w` at its centre through the platform window, as a real press: the toolkit finds what
// lies under the point, so a covered or misplaced control is missed (and reported).
inline void clickThroughWindow(QWidget *w)
{
    QWidget *window = w->window();
    const QPoint at = w->mapTo(window, w->rect().center());
    QWidget *hit = window->childAt(at);
    EXPECT_TRUE(hit == w || w->isAncestorOf(hit))
        << w->metaObject()->className() << " at (" << at.x() << "," << at.y() << ") is covered by "
        << (hit ? hit->metaObject()->className() : "nothing");
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    spinEventLoop();
}

// The confirmation dialog open over `context`, or null.
inline CanCelOkVelkorDialogPage *openConfirm(QWidget *context)
{
    for (auto *d : context->window()->findChildren<CanCelOkVelkorDialogPage *>())
        if (d->isVisible())
            return d;
    return nullptr;
}

// Answers the open confirmation dialog; false when none is open.
inline bool answerConfirm(QWidget *context, bool ok)
{
    CanCelOkVelkorDialogPage *d = openConfirm(context);
    if (!d)
        return false;
    tap(ok ? d->okButton() : d->cancelButton());
    spinEventLoop();
    return true;
}

// Counts the events of one class fired while it lives.
template <class E>
class EventCounter
{
public:
    EventCounter()
        : mContext(std::make_unique<QObject>())
    {
        eventBusVelkor().onEventBus<E>(mContext.get(), [this](const E &) { ++mCount; });
    }
    int count() const { return mCount; }

private:
    std::unique_ptr<QObject> mContext;
    int mCount = 0;
};

// The frames queued or rewritten since the last call. A write to a block that already waits in
// the queue replaces that frame in place, so this compares the whole queue, not just its length.
class QueueWatch
{
public:
    QueueWatch() : mSeen(SocketVelkorManger::instance().sendQueue()) {}
    QList<QByteArray> changed()
    {
        const QList<QByteArray> &queue = SocketVelkorManger::instance().sendQueue();
        QList<QByteArray> out;
        for (qsizetype i = 0; i < queue.size(); ++i)
            if (i >= mSeen.size() || queue.at(i) != mSeen.at(i))
                out.append(queue.at(i));
        mSeen = queue;
        return out;
    }

private:
    QList<QByteArray> mSeen;
};

inline QImage render(QWidget *w, const QString &name)
{
    QImage img(w->size(), QImage::Format_ARGB32);
    img.fill(Qt::magenta);
    w->render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
    img.save(render_files::renderPath(QStringLiteral("system_set16"), name));
    return img;
}

} // namespace set_test
