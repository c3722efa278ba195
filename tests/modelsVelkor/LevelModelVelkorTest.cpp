/*
 * Checks how a meter frame fills LevelModelVelkor under each device id. The performance layout (id
 * 22) takes its fields from the first 340 bytes and leaves the conference-only meters at −127. The
 * conference layout (id 23) needs a full frame from MixerEmulator and throws on a short frame or a
 * non-finite notch frequency, changing nothing. A reset empties every meter but keeps the notch
 * frequencies.
 */
#include "MixerEmulator.h"
#include "modelsVelkor/LevelModelVelkor.h"
#include "velkorManger/DataMangerVelkor.h"

#include <QtEndian>
#include <gtest/gtest.h>

#include <bit>
#include <cstring>

namespace {
class LevelModelVelkorTest : public ::testing::Test
{
protected:
    // The device id lives in the shared data manager, so each test ends by setting it back to the
    // conference model.
    void TearDown() override { velkorDataManger().mDeviceId = DataMangerVelkor::kConferenceModel; }

    // Values run 0 to 199, so a field at offset k reads k % 200 as a signed byte.
    static QByteArray ramp(int n)
    {
        QByteArray p(n, '\0');
        for (int i = 0; i < n; ++i)
            p[i] = char(i % 200);
        return p;
    }
};
} // namespace

TEST_F(LevelModelVelkorTest, FreshModelHasNothingReceived)
{
    LevelModelVelkor m;
    // −127 marks a meter that has received nothing.
    EXPECT_EQ(m.mChLevelList.front(), -127);
    EXPECT_EQ(m.mGateLevelList[21][3], -127);
    EXPECT_EQ(m.mAutoGainLevelList[31], -127);
}

TEST_F(LevelModelVelkorTest, PerformanceLayoutFillsSixFieldsAndIgnoresTheRest)
{
    velkorDataManger().mDeviceId = 22;
    // 340 and 788 bytes give the same fields, so bytes past 340 are ignored in this layout.
    for (int size : {340, 788}) {
        LevelModelVelkor m;
        m.refreshAllData(ramp(size));
        EXPECT_EQ(m.mChLevelList[5], 5);
        EXPECT_EQ(m.mGateLevelList[0][0], 39);
        // Gates are 22 × 4 bytes from offset 39, so gate [21][3] sits at 39 + 84 + 3 = 126.
        EXPECT_EQ(m.mGateLevelList[21][3], 126);
        EXPECT_EQ(m.mCompressorLevelList[0][0], 127);
        // Compressors are 32 × 4 bytes from offset 127, so [31][3] sits at 254. The source meters
        // start at 277, and reserve [30] is byte 339.
        EXPECT_EQ(m.mCompressorLevelList[31][3], qint8(254 % 200));
        EXPECT_EQ(m.mDGainLevelList[0], qint8(255 % 200));
        EXPECT_EQ(m.mSourceLevelList[0], qint8(277 % 200));
        EXPECT_EQ(m.mReserveLevelList[30], qint8(339 % 200));
        EXPECT_EQ(m.mAutoMixerLevelList[0], -127) << "size " << size;
    }
}

TEST_F(LevelModelVelkorTest, ByteFFIsMinusOne)
{
    velkorDataManger().mDeviceId = 22;
    LevelModelVelkor m;
    // Each meter byte is signed, so 0xFF reads as −1.
    m.refreshAllData(QByteArray(340, char(0xFF)));
    EXPECT_EQ(m.mChLevelList[0], -1);
}

TEST_F(LevelModelVelkorTest, ConferenceLayoutNeedsTheWholeTail)
{
    velkorDataManger().mDeviceId = 23;
    LevelModelVelkor m;
    EXPECT_THROW(m.refreshAllData(ramp(340)), std::exception);
    EXPECT_EQ(m.mChLevelList[5], -127) << "a short frame changes nothing";

    MixerEmulator mixer(23);
    m.refreshAllData(mixer.meterPayload());
    EXPECT_EQ(m.mChLevelList[0], -30);
    // In the conference frame the automatic mixer meters start at byte 340, and automatic gain
    // entry 31 is byte 403.
    EXPECT_EQ(m.mAutoMixerLevelList[0], qint8(-30 + 340 % 25));
    EXPECT_EQ(m.mAutoGainLevelList[31], qint8(-30 + 403 % 25));
}

TEST_F(LevelModelVelkorTest, NonFiniteNotchFrequencyFailsTheFrame)
{
    velkorDataManger().mDeviceId = 23;
    MixerEmulator mixer(23);
    QByteArray p = mixer.meterPayload();
    const quint64 nan = qToBigEndian(std::bit_cast<quint64>(std::numeric_limits<double>::quiet_NaN()));
    // The notch frequencies are 8-byte big-endian doubles from byte 404. Entry 47 is set to NaN
    // here.
    std::memcpy(p.data() + 404 + 8 * 47, &nan, 8);
    LevelModelVelkor m;
    EXPECT_THROW(m.refreshAllData(p), std::exception);
}

// A closed link shows no level anywhere: the automatic mixer and automatic gain meters of the
// conference model empty as the others do. The notch frequencies are the suppressors' state,
// not meters, and stay.
TEST_F(LevelModelVelkorTest, EmptyPayloadChangesNothingAndResetEmptiesEveryMeter)
{
    velkorDataManger().mDeviceId = 23;
    MixerEmulator mixer(23);
    LevelModelVelkor m;
    // An empty payload neither throws nor changes any meter.
    m.refreshAllData(QByteArray());
    EXPECT_EQ(m.mChLevelList[0], -127);
    m.refreshAllData(mixer.meterPayload());
    ASSERT_NE(m.mAutoGainLevelList[0], -127);
    ASSERT_NE(m.mAutoMixerLevelList[31], -127);
    // The notch frequency is saved before the reset to show that it is left alone.
    const double notch = velkorDataManger().mFbaNotchList[0][0].mFre;
    m.resetAllLevel();
    EXPECT_EQ(m.mChLevelList[5], -127);
    EXPECT_EQ(m.mCompressorLevelList[3][2], -127);
    for (int i = 0; i < 32; ++i) {
        EXPECT_EQ(m.mAutoGainLevelList[size_t(i)], -127) << "automatic gain input/output " << i;
        EXPECT_EQ(m.mAutoMixerLevelList[size_t(i)], -127) << "automatic mixer " << i;
    }
    EXPECT_EQ(velkorDataManger().mFbaNotchList[0][0].mFre, notch);
}
