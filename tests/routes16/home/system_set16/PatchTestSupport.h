#pragma once

// Shared by the patch page tests: frames captured without a socket, the patch lists and the
// sound card mode put back after each test, and the confirmation dialog answered by a tap.
#include "LinkCaptureVelkor.h"
#include "SpinEventLoop.h"

#include "dialogsVelkor/CanCelOkVelkorDialogPage.h"
#include "modelsVelkor/SystemModelVelkor.h"
#include "platformVelkor/DesignSizeVelkor.h"
#include "platformVelkor/LogicRegistryVelkor.h"
#include "routes16/home/system_set16/PatchPageVelkor.h"
#include "velkorManger/DataMangerVelkor.h"

#include <QPointer>
#include <QTest>
#include <QWidget>

#include <memory>

namespace patch_test {

inline void setMode(int mode)
{
    velkorDataManger().mSystemModel.setSystemDataByModule(SystemModelVelkor::SoundCardMode, QByteArray(1, char(mode)));
}

// A patch list as the bytes of its whole-block frame.
template <size_t N>
QByteArray bytes(const std::array<int, N> &values)
{
    QByteArray out;
    for (int v : values)
        out.append(char(v));
    return out;
}

// The confirmation open over `context`, if any.
inline CanCelOkVelkorDialogPage *openDialog(QWidget &context)
{
    for (auto *d : context.findChildren<CanCelOkVelkorDialogPage *>())
        if (d->isVisible())
            return d;
    return nullptr;
}

// Taps OK or Cancel of the confirmation open over `context` and lets the dialog finish.
inline void answer(QWidget &context, bool ok)
{
    CanCelOkVelkorDialogPage *dialog = openDialog(context);
    ASSERT_NE(dialog, nullptr);
    QPointer<CanCelOkVelkorDialogPage> guard(dialog);
    QTest::mouseClick(ok ? dialog->okButton() : dialog->cancelButton(), Qt::LeftButton);
    spinEventLoop();
    EXPECT_TRUE(guard.isNull() || !guard->isVisible());
}

class PatchFixture : public LinkCaptureVelkor
{
protected:
    void SetUp() override
    {
        LinkCaptureVelkor::SetUp();
        auto &d = velkorDataManger();
        mInputs = d.mInputPatchList;
        mOutputs = d.mOutputPatchList;
        mMode = d.mSystemModel.getValue(SystemModelVelkor::SoundCardMode);
        DesignSizeVelkor::setWindowSize(QSizeF(1280, 720));
    }
    void TearDown() override
    {
        LogicRegistryVelkor::instance().clear();
        spinEventLoop();
        auto &d = velkorDataManger();
        d.mInputPatchList = mInputs;
        d.mOutputPatchList = mOutputs;
        setMode(mMode);
        LinkCaptureVelkor::TearDown();
    }
    // Frames queued since the last call. The queue is emptied each time (by restarting the
    // socketless link), so a later frame for the same block cannot replace one already taken.
    QList<QByteArray> takeFrames()
    {
        const QList<QByteArray> out = newFrames();
        const int model = velkorDataManger().mDeviceId;
        link().closeVlkSocket(QString(), false);
        link().beginLinkOn(nullptr);
        link().checkMessageAndSend();
        velkorDataManger().mDeviceId = model;
        newFrames();
        return out;
    }
    static void useConference() { velkorDataManger().mDeviceId = DataMangerVelkor::kConferenceModel; }
    // One write frame of the mixer state block `module` as the current model byte builds it.
    static QByteArray patchFrame(int module, int srcIndex, int offset, const QByteArray &payload)
    {
        return writeFrame(velkorDataManger().mDeviceId, 4, module, srcIndex, offset, payload);
    }
    static QByteArray modeFrame(int mode)
    {
        return writeFrame(velkorDataManger().mDeviceId, 5, SystemModelVelkor::SoundCardMode, 0, 0, QByteArray(1, char(mode)));
    }

private:
    std::array<int, DataMangerVelkor::INPUT_CH_COUNT> mInputs{};
    std::array<int, 18> mOutputs{};
    int mMode = 0;
};

// A patch page shown in a window of its own on the model the test picks; board() is the board the
// user sees (the conference variant's where the page shows one).
template <class Page>
class PatchPageFixture : public PatchFixture
{
protected:
    void SetUp() override
    {
        PatchFixture::SetUp();
        mModel = velkorDataManger().mDeviceId;
        window.resize(1280, 720);
        window.show();
    }
    void TearDown() override
    {
        page.reset();
        PatchFixture::TearDown();
        velkorDataManger().mDeviceId = mModel;
    }
    void open(int model)
    {
        velkorDataManger().mDeviceId = model;
        page = std::make_unique<Page>([this](int index) { switched.append(index); }, &window);
        page->setGeometry(window.rect());
        page->show();
        spinEventLoop();
        takeFrames();
    }
    PatchBoardVelkor *board() const
    {
        if (auto *variant = qobject_cast<PatchPageVelkor *>(page->variantPage()))
            return variant->board();
        return page->board();
    }

    QWidget window;
    std::unique_ptr<Page> page;
    QList<int> switched;

private:
    int mModel = 0;
};

} // namespace patch_test
