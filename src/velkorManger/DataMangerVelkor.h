#pragma once

#include "modelsVelkor/LevelModelVelkor.h"
#include "velkorManger/MessagePack.h"

#include <QByteArray>

// The process-wide mixer state. Created on first use; lives until the process ends.
class DataMangerVelkor
{
public:
    static constexpr int kPerformanceModel = 22;
    static constexpr int kConferenceModel = 23;

    static DataMangerVelkor &velkorDataManger();

    DataMangerVelkor(const DataMangerVelkor &) = delete;
    DataMangerVelkor &operator=(const DataMangerVelkor &) = delete;

    LevelModelVelkor mLevelModel;
    // Model byte of the mixer, copied into every frame built: 22 performance, 23 conference.
    int mDeviceId = kConferenceModel;
    // Link watchdog ticks since a frame was last received.
    int mNoReplyCount = 0;
    // True while the system counts itself connected.
    bool mIsConnect = false;
    MessagePack mMessagePack;

    bool getDeviceIsMeet() const { return mDeviceId == kConferenceModel; }

    // --- Where the receive path hands frames to the model ---
    // Read reply (frame type A0) of data types 1 to 6 and 16 to 20: store the block, fire what the
    // block fires. Throws std::exception on a payload that does not fit the block.
    void applyReadReply(int dataType, int module, const QByteArray &buf);
    // Push or write echo (frame type A1) of data types 1 to 9 and 16 to 20; same contract.
    void applyPush(int dataType, int module, int srcIndex, int offset, const QByteArray &buf);
    // Whether the stored system block's firmware offers the equaliser, compressor, noise-gate and
    // graphic-equaliser preset libraries.
    bool getHaveEqLib() const;
    // Payload of one data-type-4 module for a channel edit.
    QByteArray getSceneDataByChAndModule(int ch, int module, int offset);
    // The 384 notch-frequency bytes of a conference-model meter frame.
    void updateFbaViewFre(const QByteArray &bytes);

private:
    DataMangerVelkor();

    // Raw system block until its model class is wired in.
    QByteArray mSystemBlockRaw;
};

inline DataMangerVelkor &velkorDataManger() { return DataMangerVelkor::velkorDataManger(); }
