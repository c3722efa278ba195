// Meter and fader display scales, channel kinds and titles: pure lookups of the mixer state.
#include "velkorManger/DataMangerVelkor.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A level byte as the mixer sends it for a level of `db` dB (byte = db - 24, signed).
int byteForDb(int db) { return (db - 24) & 0xFF; }

// The bar has 12 equal pieces between the marks -60, -40, -20, -16, -12, -9, -6, -3, 0, 3, 6, 12
// and 15 dB. Inside a piece the fill is linear: -32 dB is 8 of the 20 dB from -60 to -40, which
// gives 1.4/12.
TEST(DataMangerVelkorScale, ConsoleMeterAtTheScaleMarks)
{
    struct Row { int db; double fill; };
    const Row rows[] = {
        {-104, 0.0},
        {-60, 0.0},
        {-59, (1 - 19.0 / 20) / 12},
        {-40, 1.0 / 12},
        {-32, 1.4 / 12},
        {-20, 2.0 / 12},
        // The -20..-16 piece rises over 6 dB, not its width: 1/36 above -20, 1/24 at -19.
        {-19, 2.0 / 12 + 1.0 / 24},
        {-16, 3.0 / 12},
        {-12, 4.0 / 12},
        {-9, 5.0 / 12},
        {-6, 6.0 / 12},
        {-3, 7.0 / 12},
        {0, 8.0 / 12},
        {3, 9.0 / 12},
        {6, 10.0 / 12},
        {9, 10.0 / 12 + 1.0 / 24},
        {12, 11.0 / 12},
        {15, 1.0},
        {16, 1.0},
        {151, 1.0},
    };
    for (const auto &r : rows)
        EXPECT_NEAR(DataMangerVelkor::levelByteToFraction(byteForDb(r.db)), r.fill, 1e-12) << r.db << " dB";
}

TEST(DataMangerVelkorScale, ConsoleMeterReadsTheByteAsSigned)
{
    // 200 is -56: a level of -32 dB. The "nothing yet" value -127 draws an empty bar.
    EXPECT_NEAR(DataMangerVelkor::levelByteToFraction(200), 1.4 / 12, 1e-12);
    // A negative int is taken as it stands, so -127 gives an empty bar.
    EXPECT_EQ(DataMangerVelkor::levelByteToFraction(-127), 0.0);
    EXPECT_NEAR(DataMangerVelkor::levelByteToFraction(0xFF), 1.0, 1e-12); // -1 + 24 = 23 dB
}

TEST(DataMangerVelkorScale, ConsoleMeterNeverFallsAsTheLevelRises)
{
    double last = -1.0;
    // Walks all 256 byte values in signed order, from -128 to 127.
    for (int v = -128; v <= 127; ++v) {
        const double fill = DataMangerVelkor::levelByteToFraction(v & 0xFF);
        EXPECT_GE(fill, last) << "byte " << v;
        EXPECT_GE(fill, 0.0);
        EXPECT_LE(fill, 1.0);
        last = fill;
    }
}

TEST(DataMangerVelkorScale, ProcessingMeterAtTheScaleMarks)
{
    struct Row { double db; double fill; };
    const Row rows[] = {
        {-100, 0.0},     {-60, 0.0},     {-40, 1.0 / 12}, {-20, 1.0 / 6}, {-16, 1.0 / 4},
        {-12, 1.0 / 3},  {0, 2.0 / 3},   {6, 5.0 / 6},    {12, 11.0 / 12}, {12.5, 1.0},
    };
    // This scale has its own marks: 0 dB fills 2/3 and 12 dB fills 11/12, and it is already full
    // at 12.5 dB.
    for (const auto &r : rows)
        EXPECT_NEAR(DataMangerVelkor::calculateValueToLevelVelkor(r.db), r.fill, 1e-12) << r.db << " dB";
    // A NaN level draws an empty bar.
    EXPECT_EQ(DataMangerVelkor::calculateValueToLevelVelkor(std::nan("")), 0.0);
}

TEST(DataMangerVelkorScale, MeterListsOutsideTheirRangeReadEmpty)
{
    // The lookups use the shared instance. Ids past each list, or negative ones, read 0.0.
    auto &dm = DataMangerVelkor::velkorDataManger();
    EXPECT_EQ(dm.getChLevelByChId(-1), 0.0);
    EXPECT_EQ(dm.getChLevelByChId(39), 0.0);
    EXPECT_EQ(dm.getPlayerLevelPro(32), 0.0);
    EXPECT_EQ(dm.getChAutoMixerLevelByChId(32), 0.0);
}

TEST(DataMangerVelkorScale, FaderText)
{
    auto &dm = DataMangerVelkor::velkorDataManger();
    // Fader 5 of the shared instance is saved here and restored below, so other tests see it
    // unchanged.
    const int saved = dm.mFaderList[5];
    // Each fader step is 1 dB, with step 80 at 0 dB: step 75 reads -5 dB.
    const std::pair<int, const char *> rows[] = {{0, "-80 dB"}, {80, "0 dB"}, {90, "10 dB"}, {75, "-5 dB"}};
    for (const auto &[step, text] : rows) {
        dm.mFaderList[5] = step;
        EXPECT_EQ(dm.getChGainString(5), QString::fromUtf8(text));
    }
    dm.mFaderList[5] = saved;
    // An id outside the channels gives an empty string.
    EXPECT_EQ(dm.getChGainString(255), QString());
    EXPECT_EQ(dm.getChGainString(-1), QString());
}

TEST(DataMangerVelkorChannels, KindAndIndexOfEveryId)
{
    struct Row { int ch; int kind; int index; };
    // Called with one argument, `chIdToTypeAndIndex` gives the kind. With false it gives the index
    // within that kind. Stereo inputs 16 to 21 share an index per pair, as (ch - 16) / 2, and ids
    // 39, 255 and -1 give kind 0 and index 0.
    const Row rows[] = {
        {0, 1, 0},   {15, 1, 15}, {16, 2, 0},  {17, 2, 0},  {18, 2, 1},  {21, 2, 2},
        {22, 6, 0},  {23, 6, 1},  {24, 5, 0},  {25, 5, 0},  {26, 3, 0},  {31, 3, 5},
        {32, 4, 0},  {33, 4, 1},  {34, 7, 0},  {35, 8, 0},  {38, 8, 3},  {39, 0, 0},
        {255, 0, 0}, {-1, 0, 0},
    };
    for (const auto &r : rows) {
        EXPECT_EQ(DataMangerVelkor::chIdToTypeAndIndex(r.ch), r.kind) << r.ch;
        EXPECT_EQ(DataMangerVelkor::chIdToTypeAndIndex(r.ch, false), r.index) << r.ch;
    }
}

TEST(DataMangerVelkorChannels, FixedTitles)
{
    EXPECT_EQ(DataMangerVelkor::getChFixedTitleStr(34), QStringLiteral("MONI"));
    EXPECT_EQ(DataMangerVelkor::getChFixedTitleStr(19), QStringLiteral("STIN2 R"));
    EXPECT_EQ(DataMangerVelkor::getChFixedTitleStr(0), QStringLiteral("CH1"));
    // Ids outside the channels, above or below, get the same fallback title.
    EXPECT_EQ(DataMangerVelkor::getChFixedTitleStr(39), QStringLiteral("无"));
    EXPECT_EQ(DataMangerVelkor::getChFixedTitleStr(-1), QStringLiteral("无"));
}

TEST(DataMangerVelkorChannels, InputPatchTitles)
{
    const QStringList titles = DataMangerVelkor::INPUT_PATCH_TITLES();
    // 29 titles: IN1 to IN16, then USB from index 16, PB L at 24, BT R at 27, and None last.
    ASSERT_EQ(titles.size(), 29);
    EXPECT_EQ(titles.at(0), QStringLiteral("IN1"));
    EXPECT_EQ(titles.at(15), QStringLiteral("IN16"));
    EXPECT_EQ(titles.at(16), QStringLiteral("USB 1"));
    EXPECT_EQ(titles.at(24), QStringLiteral("PB L"));
    EXPECT_EQ(titles.at(27), QStringLiteral("BT R"));
    EXPECT_EQ(titles.at(28), QStringLiteral("None"));
}

} // namespace
