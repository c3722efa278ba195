#pragma once

// Shared by the multimedia tests: the player blocks, patches and meters back to a known state.
#include "LinkCaptureVelkor.h"
#include "RenderPathVelkor.h"
#include "SpinEventLoop.h"

#include "modelsVelkor/BlePlayerModelVelkor.h"
#include "modelsVelkor/MusicPlayerModelVelkor.h"
#include "platformVelkor/DesignSizeVelkor.h"
#include "platformVelkor/LogicRegistryVelkor.h"
#include "velkorManger/DataMangerVelkor.h"

#include <QByteArray>
#include <QImage>
#include <QWidget>

namespace multimedia_test {

// A 65-byte listing entry.
inline QByteArray entry(int kind, const QByteArray &name)
{
    QByteArray e(1, char(kind));
    e.append(name.left(64));
    e.append(QByteArray(65 - e.size(), '\0'));
    return e;
}

// A zero-padded text field of the given width.
inline QByteArray field(const QByteArray &text, int width)
{
    QByteArray f = text.left(width);
    f.append(QByteArray(width - f.size(), '\0'));
    return f;
}

// A 4-byte little-endian number.
inline QByteArray le32(quint32 v)
{
    QByteArray b;
    for (int i = 0; i < 4; ++i)
        b.append(char((v >> (8 * i)) & 0xFF));
    return b;
}

inline void resetMixerState()
{
    auto &d = velkorDataManger();
    d.mMusicPlayerModel.refreshAllData(QByteArray(MusicPlayerModelVelkor::kFixedLength, '\0'));
    d.mBlePlayerModel.refreshAllData(QByteArray(BlePlayerModelVelkor::kLength, '\0'));
    d.mInputPatchList.fill(255);
    d.mOutputPatchList.fill(255);
    d.mLevelModel.resetAllLevel();
    d.mDeviceId = DataMangerVelkor::kConferenceModel;
    d.mSystemModel.setSystemDataByModule(SystemModelVelkor::SoundCardMode, QByteArray(1, '\0'));
    d.mIsConnect = false;
}

inline void resetAll()
{
    LogicRegistryVelkor::instance().clear();
    spinEventLoop();
    resetMixerState();
    DesignSizeVelkor::setWindowSize(QSizeF(1280, 720));
}

// Captures what a controller sends, from a mixer state reset before and after each test.
class MultimediaCaptureTest : public LinkCaptureVelkor
{
protected:
    void SetUp() override
    {
        LinkCaptureVelkor::SetUp();
        resetAll();
        velkorDataManger().mDeviceId = DataMangerVelkor::kPerformanceModel;
    }
    void TearDown() override
    {
        resetAll();
        LinkCaptureVelkor::TearDown();
    }
    // Frames queued since the last call. The capture starts afresh after each call, so that a
    // write of the same module later is seen as a frame of its own rather than replacing one.
    QList<QByteArray> take()
    {
        const QList<QByteArray> frames = newFrames();
        const int model = velkorDataManger().mDeviceId;
        LinkCaptureVelkor::TearDown();
        LinkCaptureVelkor::SetUp();
        velkorDataManger().mDeviceId = model;
        return frames;
    }
};

inline QImage render(QWidget *w, const QString &name = {})
{
    QImage img(w->size(), QImage::Format_ARGB32);
    img.fill(Qt::magenta);
    w->render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
    if (!name.isEmpty())
        img.save(render_files::renderPath(QStringLiteral("multimedia"), name));
    return img;
}

} // namespace multimedia_test
