#pragma once

// What the effects tests share: the captured link, fresh effect blocks of the model in force,
// the English texts, and clicks through the top-level window.
#include "LinkCaptureVelkor.h"
#include "SpinEventLoop.h"

#include "constansVelkore/TextLookupVelkor.h"
#include "platformVelkor/LogicRegistryVelkor.h"
#include "velkorManger/DataMangerVelkor.h"

#include <QMouseEvent>
#include <QTest>
#include <QWidget>

namespace effects_test {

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

    // A press and release at the centre of w, delivered through its top-level window, so a
    // covered or misplaced control fails.
    static void clickThroughWindow(QWidget *w)
    {
        QWidget *window = w->window();
        QTest::mouseClick(window, Qt::LeftButton, {}, w->mapTo(window, w->rect().center()));
    }
    // A vertical drag of a slider from its centre by dy pixels, through the top-level window.
    static void dragThroughWindow(QWidget *w, int dy)
    {
        QWidget *window = w->window();
        const QPoint from = w->mapTo(window, w->rect().center());
        const QPoint to = from + QPoint(0, dy);
        QTest::mousePress(window, Qt::LeftButton, {}, from);
        QMouseEvent move(QEvent::MouseMove, QPointF(to), window->mapToGlobal(QPointF(to)), Qt::LeftButton,
                         Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &move);
        QTest::mouseRelease(window, Qt::LeftButton, {}, to);
    }

private:
    QString mSavedLocale;
};

} // namespace effects_test
