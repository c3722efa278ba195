/*
 * Checks the effect blocks. These are the single effects, the combined EffectModelVelkor that
 * holds them in one 100-byte image with a library name, and the 60-byte meeting variant. A typed
 * suite runs round-trip and short-input checks over every block type. The named tests check
 * default images, the byte each parsed field comes from and the per-type switch bytes. They also
 * check that the chorus and flanger switches exclude each other, and that the library name is cut
 * to its field.
 */
#include "modelsVelkor/effect/EffectModelVelkor.h"
#include "modelsVelkor/effect/meeting/EffectMeetingModel.h"
#include "utilsVelkor/ParseErrorVelkor.h"

#include <gtest/gtest.h>

#include <map>

namespace {
// A block image whose every byte differs from its neighbours, so a shifted field shows.
QByteArray pattern(int n, int seed = 7)
{
    QByteArray out;
    // Each step adds 37, an odd number, so all 256 byte values appear once in every 256-byte run
    // and neighbours always differ.
    for (int i = 0; i < n; ++i)
        out.append(char((i * 37 + seed) & 0xFF));
    return out;
}

QByteArray zerosExcept(int n, const std::map<int, int> &set)
{
    // A zero image with the listed positions set, used for default and parse checks.
    QByteArray out(n, '\0');
    for (auto [i, v] : set)
        out[i] = char(v);
    return out;
}

template <class T>
class EffectBlocks : public ::testing::Test
{
};
using EffectTypes = ::testing::Types<EchoesModelVelkor, DistortionModelVelkor, WahModelVelkor, ToneModelVelkor,
                                     ReverberationModelVelkor, ChorusModelVelkor, TrillModelVelkor, EdgeModelVelkor,
                                     EffectModelVelkor, EchoesMeetingModel, ReverberationMeetingModel,
                                     EffectMeetingModel>;
TYPED_TEST_SUITE(EffectBlocks, EffectTypes);
} // namespace

TYPED_TEST(EffectBlocks, RoundTripKeepsEveryByteAndIgnoresTheRest)
{
    const QByteArray image = pattern(TypeParam::DATA_LENGHT);
    TypeParam block;
    // The five trailing bytes are ignored, so the image comes back exactly.
    block.refreshAllData(image + QByteArray(5, '\x55'));
    EXPECT_EQ(block.getAllData(), image);
    EXPECT_EQ(TypeParam().getAllData().size(), TypeParam::DATA_LENGHT);
}

TYPED_TEST(EffectBlocks, ShortInputIsRejectedAndChangesNothing)
{
    TypeParam block;
    const QByteArray before = block.getAllData();
    EXPECT_THROW(block.refreshAllData(pattern(TypeParam::DATA_LENGHT - 1)), ParseErrorVelkor);
    // Empty input is one more case of too short.
    EXPECT_THROW(block.refreshAllData(QByteArray()), ParseErrorVelkor);
    EXPECT_EQ(block.getAllData(), before);
}

TEST(EffectModelVelkor, FreshBlocksHaveTheirDefaultImages)
{
    // Combined defaults: 20 and 15 at bytes 9 and 12 and again at 41 and 44, and 1 at byte 53, the
    // trill rate's byte. The meeting block has 20 and 15 at 6/9 and at 17/20.
    EXPECT_EQ(EffectModelVelkor().getAllData(), zerosExcept(100, {{9, 20}, {12, 15}, {41, 20}, {44, 15}, {53, 1}}));
    EXPECT_EQ(EffectMeetingModel().getAllData(), zerosExcept(60, {{6, 20}, {9, 15}, {17, 20}, {20, 15}}));
}

TEST(EffectModelVelkor, ParseGivesFieldsAtTheirBytes)
{
    EffectModelVelkor fx;
    // Two-byte fields are little-endian: 0x01F4 = 500 at bytes 1–2, 0x03E8 = 1000 at 4–5, 0x07D5 =
    // 2005 at 22–23 and 0x04B0 = 1200 at 33–34. The library name starts at byte 64.
    fx.refreshAllData(zerosExcept(100, {{1, 0xF4}, {2, 0x01}, {4, 0xE8}, {5, 0x03}, {19, 11}, {22, 0xD5}, {23, 0x07},
                                        {33, 0xB0}, {34, 0x04}, {52, 1}, {53, 21}, {63, 1}, {64, 'F'}, {65, 'X'}}));
    EXPECT_EQ(fx.mEchoes.mDelay, 500);
    EXPECT_EQ(fx.mEchoes.mPreDelay, 1000);
    EXPECT_EQ(fx.mDistortion.mType, 11);
    EXPECT_EQ(fx.mWah.mRate, 2005);
    EXPECT_EQ(fx.mReverberation.mPreHp, 1200);
    EXPECT_EQ(fx.mChorus.mSwitch, 1);
    EXPECT_EQ(fx.mTrill.mRate, 21);
    EXPECT_EQ(fx.mEdge.mSwitch, 1);
    EXPECT_EQ(fx.getLibNameStr(), QStringLiteral("FX"));
    EXPECT_EQ(fx.mEchoes.mHiShfFreq, 0); // parsed, not left at its default

    EffectMeetingModel meet;
    // Meeting block: 0x3E80 = 16000 at bytes 4–5 and 0x0168 = 360 at 18–19, with the switches at
    // 12 and 23.
    meet.refreshAllData(zerosExcept(60, {{4, 0x80}, {5, 0x3E}, {12, 1}, {18, 0x68}, {19, 0x01}, {23, 1}}));
    EXPECT_EQ(meet.mEchoes.mHighRatio, 16000);
    EXPECT_EQ(meet.getSwitchByType(EffectMeetingModel::Echo), 1);
    EXPECT_EQ(meet.mReverberation.mLsGain, 360);
    EXPECT_EQ(meet.getSwitchByType(EffectMeetingModel::Reverb), 1);
}

TEST(EffectModelVelkor, SwitchesByTypeSitAtTheirBytes)
{
    // The switch byte of each type 0 to 7. Byte 52 is mChorus's switch and byte 63 is mEdge's.
    const int switchByte[] = {13, 45, 20, 52, 27, 56, 31, 63};
    for (int type = 0; type < EffectModelVelkor::TypeCount; ++type) {
        EffectModelVelkor fx;
        fx.setSwitchByType(type, 1);
        const QByteArray data = fx.getAllData();
        EXPECT_EQ(data.at(switchByte[type]), 1) << "type " << type;
        EXPECT_EQ(fx.getSwitchByType(type), 1);
    }
    EffectModelVelkor fx;
    const QByteArray before = fx.getAllData();
    // Types 8 and -1 are out of range: writes to them are ignored and reads give 0.
    fx.setSwitchByType(8, 1);
    fx.setSwitchByType(-1, 1);
    EXPECT_EQ(fx.getAllData(), before);
    EXPECT_EQ(fx.getSwitchByType(8), 0);
}

TEST(EffectModelVelkor, ChorusAndFlangerExcludeEachOther)
{
    EffectModelVelkor fx;
    fx.setSwitchByType(EffectModelVelkor::Chorus, 1);
    // Turning Flanger on clears the Chorus switch at byte 52; turning Chorus on again clears
    // Flanger at byte 63.
    fx.setSwitchByType(EffectModelVelkor::Flanger, 1);
    QByteArray data = fx.getAllData();
    EXPECT_EQ(data.at(52), 0);
    EXPECT_EQ(data.at(63), 1);

    fx.setSwitchByType(EffectModelVelkor::Chorus, 1);
    data = fx.getAllData();
    EXPECT_EQ(data.at(52), 1);
    EXPECT_EQ(data.at(63), 0);

    // Switching one off leaves the other alone.
    fx.setSwitchByType(EffectModelVelkor::Flanger, 0);
    EXPECT_EQ(fx.getSwitchByType(EffectModelVelkor::Chorus), 1);
}

TEST(EffectModelVelkor, LibNameIsCutAtACharacterBoundary)
{
    EffectModelVelkor fx;
    // 13 three-byte characters: 39 bytes, so only 12 fit in 36.
    fx.setLibName(QString(13, QChar(0x58F0)));
    // The name field stays 36 bytes and the whole image 100, however long the name.
    EXPECT_EQ(fx.mLibName.size(), 36);
    EXPECT_EQ(fx.getLibNameStr(), QString(12, QChar(0x58F0)));
    EXPECT_EQ(fx.getAllData().size(), 100);

    EffectMeetingModel meet;
    meet.setLibName(QStringLiteral("Hall"));
    // The meeting name starts at byte 24, and a short name is followed by zeros.
    EXPECT_EQ(meet.getAllData().mid(24, 5), QByteArray("Hall\0", 5));
}
