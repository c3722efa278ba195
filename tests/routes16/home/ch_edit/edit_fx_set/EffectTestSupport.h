#pragma once

// What the effects tests share: the captured link, fresh effect blocks of the model in force,
// the English texts, and clicks through the top-level window.
#include "LinkCaptureVelkor.h"
#include "SpinEventLoop.h"

#include "constansVelkore/TextLookupVelkor.h"
#include "platformVelkor/LogicRegistryVelkor.h"
#include "velkorManger/DataMangerVelkor.h"

#include <QTest>
#include <QWindow>
#include <QWidget>

#include <optional>

namespace effects_test {

// A press and release at the centre of w, delivered to its top-level window as the window
// system would, so the widget under the pointer gets it: a covered or misplaced control fails.
inline void clickThroughWindow(QWidget *w)
{
    QWidget *top = w->window();
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, w->mapTo(top, w->rect().center()));
}
// A drag from `from` (in w's coordinates, its centre by default) by `delta`, through the
// top-level window.
inline void dragThroughWindow(QWidget *w, QPoint delta, std::optional<QPoint> from = {})
{
    QWidget *top = w->window();
    QWindow *window = top->windowHandle();
    const QPoint start = w->mapTo(top, from.value_or(w->rect().center()));
    QTest::mousePress(window, Qt::LeftButton, {}, start);
    QTest::mouseMove(window, start + delta / 2);
    QTest::mouseMove(window, start + delta);
    QTest::mouseRelease(window, Qt::LeftButton, {}, start + delta);
}
inline void dragThroughWindow(QWidget *w, int dy) { dragThroughWindow(w, QPoint(0, dy)); }

class EffectFixture : public LinkCaptureVelkor
{
protected:
    void SetUp() override
    {
        LinkCaptureVelkor::SetUp();
        mSavedLocale = TextLookupVelkor::instance().currentLocale();
        TextLookupVelkor::instance().setCurrentLocale(QStringLiteral("en_US"));
        setModel(false);
        newFrames();
    }
    void TearDown() override
    {
        LogicRegistryVelkor::instance().clear();
        spinEventLoop();
        TextLookupVelkor::instance().setCurrentLocale(mSavedLocale);
        LinkCaptureVelkor::TearDown();
    }

    // The performance (22) or conference (23) model with both buses' blocks at their defaults.
    static void setModel(bool conference)
    {
        DataMangerVelkor &d = velkorDataManger();
        d.mDeviceId = conference ? DataMangerVelkor::kConferenceModel : DataMangerVelkor::kPerformanceModel;
        d.mEffectList.fill(EffectModelVelkor());
        d.mEffectMeetingList.fill(EffectMeetingModel());
    }
    static QByteArray blockBytes(bool conference, int bus)
    {
        DataMangerVelkor &d = velkorDataManger();
        return conference ? d.mEffectMeetingList[std::size_t(bus)].getAllData()
                          : d.mEffectList[std::size_t(bus)].getAllData();
    }
    // The payload of a frame built by the frame builder (empty for no frame).
    static QByteArray payloadOf(const QByteArray &frame)
    {
        if (frame.size() < 16)
            return {};
        const int length = quint8(frame.at(12)) | (quint8(frame.at(13)) << 8);
        return frame.mid(14, length);
    }

private:
    QString mSavedLocale;
};

} // namespace effects_test
