/*
 * Checks the four conference blocks. A typed suite sends each one a patterned image with one spare
 * trailing byte, expects the same image back, and expects an image one byte short to throw without
 * changing the block. Separate tests pin each block's fresh image and the byte offsets of its
 * fields. The suppressor's clear byte always reads back as 0 after parsing.
 */
#include "modelsVelkor/AutoGainModelVelkor.h"
#include "modelsVelkor/AutoMixerModelVelkor.h"
#include "modelsVelkor/FbaModelVelkor.h"
#include "modelsVelkor/MixerModelVelkor.h"
#include "utilsVelkor/ParseErrorVelkor.h"

#include "TestBytesVelkor.h"

#include <gtest/gtest.h>

#include <type_traits>

namespace {
template <class T>
class ConferenceBlocks : public ::testing::Test
{
};
using ConferenceTypes = ::testing::Types<MixerModelVelkor, AutoGainModelVelkor, AutoMixerModelVelkor, FbaModelVelkor>;
TYPED_TEST_SUITE(ConferenceBlocks, ConferenceTypes);
} // namespace

TYPED_TEST(ConferenceBlocks, RoundTripKeepsBytesShortIsRejected)
{
    QByteArray image;
    for (int i = 0; i < TypeParam::DATA_LENGHT; ++i)
        image.append(char(0x3C + 29 * i));
    TypeParam block;
    // The trailing byte 7 lies past the layout and is ignored.
    block.refreshAllData(image + bytesOf({7}));
    QByteArray held = image;
    if constexpr (std::is_same_v<TypeParam, FbaModelVelkor>)
        held[2] = 0; // the suppressor's clear byte is a request, never state
    EXPECT_EQ(block.getAllData(), held);

    TypeParam fresh;
    const QByteArray before = fresh.getAllData();
    EXPECT_EQ(before.size(), TypeParam::DATA_LENGHT);
    EXPECT_THROW(fresh.refreshAllData(image.left(TypeParam::DATA_LENGHT - 1)), ParseErrorVelkor);
    // The failed parse left the fresh image intact.
    EXPECT_EQ(fresh.getAllData(), before);
}

TEST(ConferenceBlocks, FreshImages)
{
    EXPECT_EQ(MixerModelVelkor().getAllData(), bytesOf({0, 0, 0}));
    // A fresh automatic gain block holds 10 in byte 4 and 5 in bytes 5 and 7. The two-byte fields
    // are little-endian, so bytes 5–6 read as 5.
    EXPECT_EQ(AutoGainModelVelkor().getAllData(), bytesOf({0, 0, 0, 0, 10, 5, 0, 5, 0}));
    EXPECT_EQ(AutoMixerModelVelkor().getAllData(), QByteArray(37, '\0'));
    EXPECT_EQ(FbaModelVelkor().getAllData(), bytesOf({0, 0, 0}));
}

// Whatever the mixer sends in the clear byte is held as 0: only the Clear button sends 1.
TEST(FbaModelVelkor, TheClearByteIsARequestNeverState)
{
    FbaModelVelkor fba;
    fba.refreshAllData(bytesOf({1, 2, 1}));
    EXPECT_EQ(fba.mOn, 1);
    EXPECT_EQ(fba.mSpeed, 2);
    EXPECT_EQ(fba.mClear, 0);
    EXPECT_EQ(fba.getAllData(), bytesOf({1, 2, 0}));
    fba.mClear = 1; // the Clear button's request builds as 1
    EXPECT_EQ(fba.getAllData(), bytesOf({1, 2, 1}));
}

TEST(MixerModelVelkor, CellFields)
{
    MixerModelVelkor cell;
    cell.refreshAllData(bytesOf({1, 1, 80}));
    EXPECT_EQ(cell.mOn, 1);
    EXPECT_EQ(cell.mTap, 1);
    EXPECT_EQ(cell.mLevel, 80); // 0 dB
}

TEST(AutoGainModelVelkor, FieldsAndStartOf500)
{
    AutoGainModelVelkor agc;
    // Bytes 5–6 (0x0A, 0x00) give start 10, and bytes 7–8 (0xF4, 0x01) give 0x01F4 = 500 for
    // release.
    agc.refreshAllData(bytesOf({1, 25, 22, 0x99, 60, 0x0A, 0, 0xF4, 0x01}));
    EXPECT_EQ(agc.mOn, 1);
    EXPECT_EQ(agc.mTarget, 25);
    EXPECT_EQ(agc.mThreshold, 22);
    EXPECT_EQ(agc.mSpare3, 0x99);
    EXPECT_EQ(agc.mRatio, 60);
    EXPECT_EQ(agc.mStart, 10);
    EXPECT_EQ(agc.mRelease, 500);

    // A start of 500 goes back out low byte first, as F4 01.
    agc.mStart = 500;
    EXPECT_EQ(agc.getAllData().mid(5, 2), bytesOf({0xF4, 0x01}));
}

TEST(AutoMixerModelVelkor, FieldsAndReset)
{
    // Attack 0x03E8 = 1000 and release 0x0064 = 100 are followed by 16 enable bytes and 16 weight
    // bytes. Weight 15 is 15 % 11 = 4.
    QByteArray image = bytesOf({1, 0xE8, 0x03, 0x64, 0x00});
    for (int i = 0; i < 16; ++i)
        image.append(char(i % 2));
    for (int i = 0; i < 16; ++i)
        image.append(char(i % 11));
    AutoMixerModelVelkor mixer;
    mixer.refreshAllData(image);
    EXPECT_EQ(mixer.mOn, 1);
    EXPECT_EQ(mixer.mAttack, 1000);
    EXPECT_EQ(mixer.mRelease, 100);
    EXPECT_EQ(mixer.mEnableList[1], 1);
    EXPECT_EQ(mixer.mWeightList[10], 10);
    EXPECT_EQ(mixer.mWeightList[15], 4);

    mixer.resetData();
    // The reset sets attack and release to 10 and zeroes all other fields, including every enable
    // and weight.
    EXPECT_EQ(mixer.getAllData(), bytesOf({0, 10, 0, 10, 0}) + QByteArray(32, '\0'));
}

TEST(FbaModelVelkor, Fields)
{
    FbaModelVelkor fba;
    fba.refreshAllData(bytesOf({1, 2, 0}));
    EXPECT_EQ(fba.mOn, 1);
    EXPECT_EQ(fba.mSpeed, 2);
    EXPECT_EQ(fba.mClear, 0);
}
