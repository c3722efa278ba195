/*
 * Fills the meter arrays from a frame, reading bytes in field order, and resets them to the
 * no-level value. The device model sets the required frame length and decides whether the
 * conference meters and notch frequencies follow.
 */
#include "modelsVelkor/LevelModelVelkor.h"

#include "utilsVelkor/EventBusUtilsVelkor.h"
#include "utilsVelkor/ParseErrorVelkor.h"
#include "velkorManger/DataMangerVelkor.h"


namespace {
// Each call advances p by N, so successive calls walk the frame; qint8 makes byte 0xE8 read as
// -24, which is 0 dB.
template <size_t N>
void fill(std::array<int, N> &list, const char *&p)
{
    for (auto &v : list)
        v = qint8(*p++);
}
} // namespace

LevelModelVelkor::LevelModelVelkor()
{
    _resetMeters();
}

void LevelModelVelkor::_resetMeters()
{
    mChLevelList.fill(kNoLevel);
    for (auto &g : mGateLevelList)
        g.fill(kNoLevel);
    for (auto &c : mCompressorLevelList)
        c.fill(kNoLevel);
    mDGainLevelList.fill(kNoLevel);
    mSourceLevelList.fill(kNoLevel);
    mReserveLevelList.fill(kNoLevel);
    mAutoMixerLevelList.fill(kNoLevel);
    mAutoGainLevelList.fill(kNoLevel);
}

void LevelModelVelkor::refreshAllData(const QByteArray &bytes)
{
    // An empty payload is ignored, and the previous levels stay.
    if (bytes.isEmpty())
        return;
    const bool meet = velkorDataManger().getDeviceIsMeet();
    const int needed = meet ? kConferenceSize : kPerformanceSize;
    // The length is checked before any write, so a short frame leaves every meter unchanged.
    ParseErrorVelkor::checkLength(bytes.size(), needed, "meter frame");
    const char *p = bytes.constData();
    fill(mChLevelList, p);
    for (auto &g : mGateLevelList)
        fill(g, p);
    for (auto &c : mCompressorLevelList)
        fill(c, p);
    fill(mDGainLevelList, p);
    fill(mSourceLevelList, p);
    fill(mReserveLevelList, p);
    if (!meet)
        return;
    fill(mAutoMixerLevelList, p);
    fill(mAutoGainLevelList, p);
    // The notches start after 340 + 64 = 404 bytes; their 384 bytes go to the data manager.
    velkorDataManger().updateFbaViewFre(bytes.mid(kPerformanceSize + kConferenceMeters, kNotchBytes));
}

void LevelModelVelkor::resetAllLevel()
{
    _resetMeters();
    eventBusVelkor().emitNew<LevelModelVelkor>();
}
