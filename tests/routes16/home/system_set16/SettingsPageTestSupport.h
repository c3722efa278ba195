#pragma once

// What the settings page tests share: the captured link with the frames the pages queue, a
// shown host window for dialogs, and a controller registered the way a page registers it.
#include "LinkCaptureVelkor.h"
#include "SpinEventLoop.h"

#include "constansVelkore/TextLookupVelkor.h"
#include "platformVelkor/LogicRegistryVelkor.h"

#include <QLabel>
#include <QTest>
#include <QWidget>

namespace settings_test {

// A settings-page test on the captured link. Writes to the same block replace one another in
// the queue while they wait, so a test reads the newest frame with lastFrame().
class SettingsPageFixture : public LinkCaptureVelkor
{
protected:
    void SetUp() override
    {
        LinkCaptureVelkor::SetUp();
        mSavedLocale = TextLookupVelkor::instance().currentLocale();
        TextLookupVelkor::instance().setCurrentLocale(QStringLiteral("en_US"));
        host.resize(1280, 720);
        host.show();
        mQueueAtStart = link().sendQueue();
    }
    void TearDown() override
    {
        LogicRegistryVelkor::instance().clear();
        spinEventLoop();
        TextLookupVelkor::instance().setCurrentLocale(mSavedLocale);
        LinkCaptureVelkor::TearDown();
    }

    // True when nothing was queued or replaced since the last call.
    bool nothingSent()
    {
        const bool same = link().sendQueue() == mQueueAtStart;
        mQueueAtStart = link().sendQueue();
        return same;
    }
    // The frame queued (or replaced) last.
    QByteArray lastFrame()
    {
        mQueueAtStart = link().sendQueue();
        return link().sendQueue().size() > 1 ? link().sendQueue().last() : QByteArray();
    }

    static void click(QWidget *w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }

    QWidget host;

private:
    QString mSavedLocale;
    QList<QByteArray> mQueueAtStart;
};

// Registers T as its page does and lets its ready hook run.
template <class T>
T *readyLogic()
{
    T *logic = LogicRegistryVelkor::instance().findOrPut<T>();
    spinEventLoop();
    return logic;
}

} // namespace settings_test
