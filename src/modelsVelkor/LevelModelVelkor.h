#pragma once

#include "utilsVelkor/BusEvent.h"

#include <QByteArray>
#include <array>

// The latest meter frame of the mixer. Each entry is the received byte read as a signed level
// (dB = value + 24); -127 means nothing received yet. A fresh instance is also the event that
// says the meters changed.
class LevelModelVelkor : public BusEvent
{
public:
    static constexpr int kNoLevel = -127;
    static constexpr int kPerformanceSize = 340;  // the six fields every model sends
    static constexpr int kConferenceMeters = 64;  // automatic mixer and automatic gain meters
    static constexpr int kNotchBytes = 384;       // 48 big-endian doubles: notch frequencies
    static constexpr int kConferenceSize = kPerformanceSize + kConferenceMeters + kNotchBytes;  // 788

    LevelModelVelkor();

    // Parses a meter payload; the conference tail is read while the mixer state holds model 23.
    // A payload too short for the layout throws std::out_of_range and changes nothing.
    void refreshAllData(const QByteArray &bytes);
    // Empties every meter, the conference model's too (a closed link shows no level), and fires
    // a LevelModelVelkor event. The notch frequencies are the suppressors' state and stay.
    void resetAllLevel();

    std::array<int, 39> mChLevelList;
    std::array<std::array<int, 4>, 22> mGateLevelList;
    std::array<std::array<int, 4>, 32> mCompressorLevelList;
    std::array<int, 22> mDGainLevelList;
    std::array<int, 32> mSourceLevelList;
    std::array<int, 31> mReserveLevelList;
    std::array<int, 32> mAutoMixerLevelList;
    std::array<int, 32> mAutoGainLevelList;

private:
    void _resetMeters();
};
