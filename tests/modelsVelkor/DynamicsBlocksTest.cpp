/*
 * Checks the compressor, noise gate and delay blocks. A typed suite expects a fresh block to
 * serialise as all zeros and an image to round-trip with its trailing bytes ignored. It also
 * expects an image one byte short to throw and leave the previous image in place. Per-type tests
 * pin the byte offset of each field, the clamping of table indexes, and the noise gate's mode
 * names in two locales.
 */
#include "constansVelkore/TextLookupVelkor.h"
#include "modelsVelkor/CompressorModelVelkor.h"
#include "modelsVelkor/DelayModelVelkor.h"
#include "modelsVelkor/NoiseGateModelVelkor.h"
#include "utilsVelkor/ParseErrorVelkor.h"

#include "TestBytesVelkor.h"

#include <gtest/gtest.h>

namespace {
template <class T>
class DynamicsBlocks : public ::testing::Test
{
};
using DynamicsTypes = ::testing::Types<CompressorModelVelkor, NoiseGateModelVelkor, DelayModelVelkor>;
TYPED_TEST_SUITE(DynamicsBlocks, DynamicsTypes);
} // namespace

TYPED_TEST(DynamicsBlocks, FreshIsZeroRoundTripKeepsBytesShortIsRejected)
{
    TypeParam block;
    EXPECT_EQ(block.getAllData(), QByteArray(TypeParam::DATA_LENGHT, '\0'));

    QByteArray image;
    for (int i = 0; i < TypeParam::DATA_LENGHT; ++i)
        image.append(char(0xF0 - 11 * i));
    block.refreshAllData(image + bytesOf({1, 2}));
    EXPECT_EQ(block.getAllData(), image);

    EXPECT_THROW(block.refreshAllData(image.left(TypeParam::DATA_LENGHT - 1)), ParseErrorVelkor);
    // The failed parse kept the image from the earlier successful one.
    EXPECT_EQ(block.getAllData(), image);
}

TEST(CompressorModelVelkor, FieldsAtTheirBytes)
{
    CompressorModelVelkor c;
    c.mHold = 1500;
    c.mAttack = 30;
    const QByteArray data = c.getAllData();
    // Hold sits in bytes 4–5, low byte first: 1500 = 0x05DC is written as DC 05.
    EXPECT_EQ(data.mid(4, 2), bytesOf({0xDC, 0x05}));
    // Attack is also two bytes: 30 is written as 1E 00 in bytes 8–9.
    EXPECT_EQ(data.mid(8, 2), bytesOf({0x1E, 0x00}));

    // Bytes 4–5 (D0 07) read as 2000, and bytes 8–9 (100, 0) read as attack 100. The single bytes
    // that follow give release 5, make-up 18 and knee 20.
    c.refreshAllData(bytesOf({1, 1, 3, 5, 0xD0, 0x07, 54, 16, 100, 0, 5, 18, 20}));
    EXPECT_EQ(c.mOn, 1);
    EXPECT_EQ(c.mKeyOn, 1);
    EXPECT_EQ(c.mKeyKind, 3);
    EXPECT_EQ(c.mKeyIndex, 5);
    EXPECT_EQ(c.mHold, 2000);
    EXPECT_EQ(c.mThreshold, 54);
    EXPECT_EQ(c.mRatio, 16);
    EXPECT_EQ(c.mAttack, 100);
    EXPECT_EQ(c.mRelease, 5);
    EXPECT_EQ(c.mMakeUp, 18);
    EXPECT_EQ(c.mKnee, 20);
}

TEST(NoiseGateModelVelkor, FieldsAtTheirBytes)
{
    NoiseGateModelVelkor g;
    // The gate keeps hold in bytes 4–5 as well: DC 05 reads as 1500.
    g.refreshAllData(bytesOf({1, 1, 6, 1, 0xDC, 0x05, 80, 3, 0, 4, 73}));
    EXPECT_EQ(g.mMode, 1);
    EXPECT_EQ(g.mKeyKind, 6);
    EXPECT_EQ(g.mKeyIndex, 1);
    EXPECT_EQ(g.mHold, 1500);
    EXPECT_EQ(g.mThreshold, 80);
    EXPECT_EQ(g.mAttack, 3);
    EXPECT_EQ(g.mRelease, 4);
    EXPECT_EQ(g.mRange, 73);
}

TEST(DelayModelVelkor, OneSecondIsSentAs80BB)
{
    DelayModelVelkor d;
    d.mLeft = 48000;
    d.mRight = 480;
    d.mLink = 1;
    d.mOn = 1;
    // 48000 = 0xBB80 is written as 80 BB and 480 = 0x01E0 as E0 01, followed by the link byte and
    // the on byte.
    EXPECT_EQ(d.getAllData(), bytesOf({0x80, 0xBB, 0xE0, 0x01, 1, 1}));
}

TEST(CompressorModelVelkor, TitleTables)
{
    // Indexes outside a table come from the mixer: they read at the table's nearer end.
    const std::pair<int, double> ratios[] = {{0, 1.0}, {9, 4.0}, {16, 128.0}, {17, 128.0}, {255, 128.0}, {-1, 1.0}};
    // The ratio table ends at index 16 (128.0). Index 17 and 255 read that last entry, and −1
    // reads the first entry, 1.0.
    for (auto [index, ratio] : ratios) {
        CompressorModelVelkor c;
        c.mRatio = index;
        EXPECT_DOUBLE_EQ(c.getRatioIdValue(), ratio) << index;
    }
    const std::pair<int, const char *> releases[] = {{0, "2X"}, {4, "16X"}, {5, "32X"}, {6, "32X"}, {255, "32X"}, {-1, "2X"}};
    // The release table has six entries, so index 5 and anything above it read "32X".
    for (auto [index, text] : releases) {
        CompressorModelVelkor c;
        c.mRelease = index;
        EXPECT_EQ(c.getReleaseTitleStr(), QString::fromUtf8(text)) << index;
    }
}

TEST(NoiseGateModelVelkor, TitlesFollowTheTablesAndTheLanguage)
{
    NoiseGateModelVelkor g;
    g.mRelease = 5;
    EXPECT_EQ(g.getReleaseTitleStr(), QStringLiteral("32X"));
    g.mRelease = 6;
    EXPECT_EQ(g.getReleaseTitleStr(), QStringLiteral("32X"));

    const QString before = TextLookupVelkor::instance().currentLocale();
    for (const QString &locale : {QStringLiteral("en_US"), QStringLiteral("zh_CN")}) {
        TextLookupVelkor::instance().setCurrentLocale(locale);
        g.mMode = 0;
        EXPECT_EQ(g.getModeNameStr(), trVelkor(QStringLiteral("noiseGateStr")));
        g.mMode = 1;
        EXPECT_EQ(g.getModeNameStr(), trVelkor(QStringLiteral("duckingStr")));
    }
    TextLookupVelkor::instance().setCurrentLocale(before);
    // Mode 2 is outside the two named modes and reads as an empty string.
    g.mMode = 2;
    EXPECT_EQ(g.getModeNameStr(), QString());
}
