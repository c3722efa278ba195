#pragma once

// What the module editor tests share: the captured link with the frames the editors queue, a
// snapshot of the mixer state they touch (restored afterwards), controllers bound the way the
// frame binds them, taps through the window, renders, and a count of summary-column events.
#include "LinkCaptureVelkor.h"
#include "RenderPathVelkor.h"
#include "SpinEventLoop.h"
#include "routes16/home/ch_edit/edit_dyn_common/EditModuleTap.h"

#include "constansVelkore/TextLookupVelkor.h"
#include "modelsVelkor/even/LeftBarChangeEven.h"
#include "platformVelkor/DesignSizeVelkor.h"
#include "platformVelkor/LogicRegistryVelkor.h"
#include "utilsVelkor/EventBusUtilsVelkor.h"
#include "velkorManger/DataMangerVelkor.h"

#include <QImage>
#include <QTest>
#include <QWidget>
#include <memory>

namespace editmod_test {

// One write frame as the mixer would read it.
struct Write
{
    int module = -1;
    int srcIndex = -1;
    int offset = -1;
    QByteArray payload;
};

inline Write parseWrite(const QByteArray &f)
{
    if (f.size() < 16)
        return {};
    const int len = quint8(f.at(12)) | (quint8(f.at(13)) << 8);
    return {quint8(f.at(6)), quint8(f.at(8)), quint8(f.at(11)), f.mid(14, len)};
}

// The number a payload holds at byte `at`, `width` bytes little endian, read as the mixer reads
// it: the tests compare it with the block layout's place of a field, not with the serialiser.
inline int wireValue(const QByteArray &payload, int at, int width = 1)
{
    if (at < 0 || at + width > payload.size())
        return -1;
    int v = 0;
    for (int i = width - 1; i >= 0; --i)
        v = (v << 8) | quint8(payload.at(at + i));
    return v;
}

// The parts of the mixer state the editors change, put back after each test.
struct StateSnapshot
{
    explicit StateSnapshot(const DataMangerVelkor &d)
        : labels(d.mLabelList), colors(d.mColorList), icons(d.mIconList), faders(d.mFaderList), links(d.mLinkList),
          mute(d.mMuteModel), balance(d.mBalanceModel), muteGroups(d.mMuteGroupList), dcaGroups(d.mDcaGroupList),
          compressors(d.mCompressorList), gates(d.mNoiseGateList), delays(d.mDelayList), autoGains(d.mAutoGainList),
          libIndex(d.mLibIndexList), compLibs(d.mCompressorLibList), gateLibs(d.mNoiseGateLibList), levels(d.mLevelModel),
          system(d.mSystemModel)
    {
    }
    void restore(DataMangerVelkor &d) const
    {
        d.mLabelList = labels;
        d.mColorList = colors;
        d.mIconList = icons;
        d.mFaderList = faders;
        d.mLinkList = links;
        d.mMuteModel = mute;
        d.mBalanceModel = balance;
        d.mMuteGroupList = muteGroups;
        d.mDcaGroupList = dcaGroups;
        d.mCompressorList = compressors;
        d.mNoiseGateList = gates;
        d.mDelayList = delays;
        d.mAutoGainList = autoGains;
        d.mLibIndexList = libIndex;
        d.mCompressorLibList = compLibs;
        d.mNoiseGateLibList = gateLibs;
        d.mLevelModel = levels;
        d.mSystemModel = system;
    }
    decltype(DataMangerVelkor::mLabelList) labels;
    decltype(DataMangerVelkor::mColorList) colors;
    decltype(DataMangerVelkor::mIconList) icons;
    decltype(DataMangerVelkor::mFaderList) faders;
    decltype(DataMangerVelkor::mLinkList) links;
    decltype(DataMangerVelkor::mMuteModel) mute;
    decltype(DataMangerVelkor::mBalanceModel) balance;
    decltype(DataMangerVelkor::mMuteGroupList) muteGroups;
    decltype(DataMangerVelkor::mDcaGroupList) dcaGroups;
    decltype(DataMangerVelkor::mCompressorList) compressors;
    decltype(DataMangerVelkor::mNoiseGateList) gates;
    decltype(DataMangerVelkor::mDelayList) delays;
    decltype(DataMangerVelkor::mAutoGainList) autoGains;
    decltype(DataMangerVelkor::mLibIndexList) libIndex;
    decltype(DataMangerVelkor::mCompressorLibList) compLibs;
    decltype(DataMangerVelkor::mNoiseGateLibList) gateLibs;
    decltype(DataMangerVelkor::mLevelModel) levels;
    decltype(DataMangerVelkor::mSystemModel) system;
};

class EditModuleFixture : public LinkCaptureVelkor
{
protected:
    void SetUp() override
    {
        LinkCaptureVelkor::SetUp();
        mSnapshot = std::make_unique<StateSnapshot>(velkorDataManger());
        mSavedLocale = TextLookupVelkor::instance().currentLocale();
        TextLookupVelkor::instance().setCurrentLocale(QStringLiteral("en_US"));
        DesignSizeVelkor::setWindowSize(QSizeF(1280, 720));
        DataMangerVelkor &d = velkorDataManger();
        d.mLinkList.fill(0);
        d.mLevelModel.resetAllLevel();
        host.resize(1280, 720);
        host.show();
        mLeftBar = eventBusVelkor().onEventBus<LeftBarChangeEven>(&mEventContext, [this](const LeftBarChangeEven &) {
            ++leftBarEvents;
        });
        markQueue();
    }
    void TearDown() override
    {
        LogicRegistryVelkor::instance().clear();
        spinEventLoop();
        eventBusVelkor().remove(mLeftBar);
        mSnapshot->restore(velkorDataManger());
        TextLookupVelkor::instance().setCurrentLocale(mSavedLocale);
        LinkCaptureVelkor::TearDown();
    }

    // Registers T as its page does, lets its ready hook run, and binds it as the frame does.
    template <class T>
    T *bind(int chId)
    {
        T *logic = LogicRegistryVelkor::instance().findOrPut<T>();
        spinEventLoop();
        logic->initCh(chId);
        return logic;
    }

    // Starts the captured link afresh with an empty queue, then marks it.
    void resetQueue()
    {
        link().closeVlkSocket(QString(), false);
        link().beginLinkOn(nullptr);
        link().checkMessageAndSend();
        markQueue();
    }
    // Remembers the queue; changedWrites() then lists what was queued or replaced since.
    void markQueue()
    {
        spinEventLoop(); // events of earlier actions are delivered first
        mQueueMark = link().sendQueue();
        leftBarEvents = 0;
    }
    QList<Write> changedWrites()
    {
        spinEventLoop();
        QList<Write> out;
        const QList<QByteArray> &q = link().sendQueue();
        for (int i = 0; i < q.size(); ++i)
            if (i >= mQueueMark.size() || q.at(i) != mQueueMark.at(i))
                out.append(parseWrite(q.at(i)));
        return out;
    }

    static void tap(QWidget *w) { EditModuleTap::tap(w); }
    static void dragAcross(QWidget *w, double from, double to) { EditModuleTap::dragAcross(w, from, to); }

    static void setChinese(bool on)
    {
        TextLookupVelkor::instance().setCurrentLocale(on ? QStringLiteral("zh_CN") : QStringLiteral("en_US"));
    }
    static QImage renderTo(QWidget *w, const QString &name)
    {
        QImage img(w->size(), QImage::Format_ARGB32);
        img.fill(Qt::white);
        w->render(&img);
        img.save(render_files::renderPath(QStringLiteral("ch_edit"), name));
        return img;
    }

    QWidget host;
    int leftBarEvents = 0;

private:
    std::unique_ptr<StateSnapshot> mSnapshot;
    QString mSavedLocale;
    QList<QByteArray> mQueueMark;
    QObject mEventContext;
    EventBusUtilsVelkor::Subscription mLeftBar = 0;
};

} // namespace editmod_test
