#pragma once

// Shared by the oscillator and headphone screen's tests: the mixer values the screen reads,
// back to how a fresh start has them.
#include "LinkCaptureVelkor.h"

#include "modelsVelkor/LevelModelVelkor.h"
#include "velkorManger/DataMangerVelkor.h"

namespace signal_test {

inline void resetScreenState()
{
    auto &d = velkorDataManger();
    d.mSignalGeneratorModel.refreshAllData(QByteArray(7, '\0'));
    for (int module : {32, 33, 34})
        d.mSystemModel.setSystemDataByModule(module, QByteArray(1, '\0'));
    d.mSoloList.fill(0);
    d.mFaderList.fill(0);
    d.mLevelModel.resetAllLevel();
}

inline QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(char(v));
    return out;
}

// Captures the frames the screen queues, with the screen's mixer values reset around each test.
class SignalCaptureTest : public LinkCaptureVelkor
{
protected:
    void SetUp() override
    {
        LinkCaptureVelkor::SetUp();
        resetScreenState();
        sent();
    }
    void TearDown() override
    {
        resetScreenState();
        LinkCaptureVelkor::TearDown();
    }
    // Frames queued since the last call. Each is then let go, so that a later change of the
    // same block is queued anew instead of replacing the one still waiting.
    QList<QByteArray> sent()
    {
        const QList<QByteArray> out = newFrames();
        while (link().sendQueue().size() > 1) {
            link().msgVlkPackRemoveHead();
            link().checkMessageAndSend();
        }
        newFrames();
        return out;
    }
    static QByteArray signalFrame(int module, const QByteArray &payload) { return writeFrame(22, 3, module, 0, 0, payload); }
    static QByteArray systemFrame(int module, int value) { return writeFrame(22, 5, module, 0, 0, bytes({value})); }
    static int signalByte(int module) { return quint8(velkorDataManger().mSignalGeneratorModel.getSystemDataByModule(module).at(0)); }
    static int systemByte(int module) { return quint8(velkorDataManger().mSystemModel.getSystemDataByModule(module).at(0)); }

};

} // namespace signal_test
