/*
 * Checks the parametric, crossover and graphic EQ blocks. A table of cases compares each type's
 * fresh image with a known byte string, round-trips a patterned image byte for byte, and expects
 * short or empty payloads to throw. Further tests pin a band's byte offsets and gain conversion,
 * the own frequency of type 3, band names, and the notch frequency read from eight big-endian
 * bytes. They also check the curves each band type draws. Graphic EQ parsing writes gains into the
 * shared filter sets of DefDataVelkor, so tests that parse one reset those sets to flat before
 * they end.
 */
#include "BytesVelkor.h"
#include "modelsVelkor/EqModelSingle.h"
#include "modelsVelkor/EqModelVelkor.h"
#include "modelsVelkor/GeqModelSingle.h"
#include "modelsVelkor/GeqModelVelkor.h"
#include "modelsVelkor/XoverModelVelkor.h"
#include "utilsVelkor/ByteReaderVelkor.h"
#include "utilsVelkor/ParseErrorVelkor.h"
#include "widgets/oscilloscopeVelkor/DefDataVelkor.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace {

QByteArray repeat(const QByteArray &part, int times)
{
    QByteArray out;
    for (int i = 0; i < times; ++i)
        out += part;
    return out;
}

// A fresh band stores gain bytes C8 00 (200) and frequency index 20.
const QByteArray kFreshBand = bytesOf({0, 0, 0, 0, 0xC8, 0, 20, 0, 0, 0});
const QByteArray kFreshXover = bytesOf({0, 0, 0, 0, 0, 1, 0, 1});
// A graphic EQ set is one on byte followed by 31 two-byte gains of 150, 63 bytes in all.
const QByteArray kFreshGeq = bytesOf({0}) + repeat(bytesOf({150, 0}), 31);

struct BlockCase
{
    const char *name;
    int length;
    QByteArray fresh;
    std::function<QByteArray()> freshImage;
    std::function<QByteArray(const QByteArray &)> roundTrip; // parse, then serialise
    std::function<void(const QByteArray &)> parse;
};

template<class B>
BlockCase blockCase(const char *name, QByteArray fresh)
{
    // Each case builds a new block per call, so one parse never affects the next case's check.
    return BlockCase{
        name,
        B::DATA_LENGHT,
        fresh,
        [] { return B().getAllData(); },
        [](const QByteArray &in) {
            B b;
            b.refreshAllData(in);
            return b.getAllData();
        },
        [](const QByteArray &in) {
            B b;
            b.refreshAllData(in);
        },
    };
}

} // namespace

TEST(EqBlocks, FreshImagesRoundTripsAndShortPayloads)
{
    const BlockCase cases[] = {
        blockCase<EqModelSingle>("EqModelSingle", kFreshBand),
        blockCase<EqModelVelkor>("EqModelVelkor", repeat(kFreshBand, 4) + bytesOf({0})),
        blockCase<XoverModelVelkor>("XoverModelVelkor", kFreshXover),
        blockCase<GeqModelSingle>("GeqModelSingle", kFreshGeq),
        blockCase<GeqModelVelkor>("GeqModelVelkor", repeat(kFreshGeq, 8) + bytesOf({0, 0})),
    };
    for (const BlockCase &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.freshImage(), c.fresh);
        // This is an ASSERT because the patterned image below is built from this length.
        ASSERT_EQ(c.fresh.size(), c.length);
        // Every byte, those the program never interprets included, comes back as received;
        // bytes past the layout are ignored.
        const QByteArray image = patternBytes(c.length);
        EXPECT_EQ(c.roundTrip(image + bytesOf({9, 9})), image);
        EXPECT_THROW(c.parse(image.left(c.length - 1)), ParseErrorVelkor);
        EXPECT_THROW(c.parse(QByteArray()), ParseErrorVelkor);
    }
    GeqModelVelkor().synchronizationFilter(); // the round trips wrote their gains into the shared sets
}

TEST(EqBlocks, ShortPayloadChangesNothing)
{
    EqModelVelkor eq;
    const QByteArray before = eq.getAllData();
    // 40 bytes is one short of the 41-byte layout, so the parse throws before any band changes.
    EXPECT_THROW(eq.refreshAllData(patternBytes(40)), ParseErrorVelkor);
    EXPECT_EQ(eq.getAllData(), before);
}

TEST(EqModelSingle, FieldsAtTheirBytes)
{
    EqModelSingle band;
    // Bytes 0–1 are kept as received, byte 2 is bypass, byte 3 is Q, bytes 4–5 are the stored
    // gain, byte 6 is frequency, byte 7 is type, and bytes 8–9 are the type-3 on flag and
    // frequency.
    band.refreshAllData(bytesOf({0xA1, 0xA2, 1, 12, 180, 0, 68, 2, 1, 100}));
    EXPECT_EQ(band.mLeadBytes, bytesOf({0xA1, 0xA2}));
    EXPECT_EQ(band.mBypass, 1);
    EXPECT_EQ(band.q(), 12);
    // The stored gain is 20 below the value read: 180 reads as 200.0.
    EXPECT_EQ(band.gain(), 200.0);
    EXPECT_EQ(band.fre(), 68);
    EXPECT_EQ(band.type(), 2);
    EXPECT_EQ(band.mType3On, 1);
    EXPECT_EQ(band.mType3Fre, 100);

    // 320 is stored as 300 = 0x012C, written as 2C 01.
    band.setGain(320.0);
    EXPECT_EQ(band.mGainBytes, bytesOf({0x2C, 0x01}));
    EXPECT_EQ(band.getAllData().mid(4, 2), bytesOf({0x2C, 0x01}));
    EXPECT_EQ(band.gain(), 320.0);
}

TEST(EqModelSingle, GainConversion)
{
    struct Case { double in; QByteArray stored; };
    // setGain drops the fraction, subtracts 20, and clamps to 0 through 0xFFFF. For example, 320.9
    // gives 300, and 5 gives −15, held at 0. A value a hair below 320 still stores 300.
    const Case cases[] = {
        {200.0, bytesOf({180, 0})},
        {320.9, bytesOf({0x2C, 0x01})},          // cut toward zero
        {319.9999999999, bytesOf({0x2C, 0x01})}, // a slider's rounding error keeps the value
        {20.0, bytesOf({0, 0})},
        {5.0, bytesOf({0, 0})},                  // held at what two bytes carry
        {1e12, bytesOf({0xFF, 0xFF})},
    };
    for (const Case &c : cases) {
        EqModelSingle band;
        band.setGain(c.in);
        EXPECT_EQ(band.mGainBytes, c.stored) << c.in;
    }
    EqModelSingle band;
    band.setGain(std::numeric_limits<double>::quiet_NaN());
    // A NaN gain stores 200, which reads back as 220.
    EXPECT_EQ(band.mGainBytes, bytesOf({200, 0}));
}

TEST(EqModelSingle, TypeThreeKeepsItsOwnFrequencyAndFlatGain)
{
    EqModelSingle band;
    // With type 3 the band reads a flat gain of 200 and takes its frequency from byte 9 (90), not
    // from byte 6 (40).
    band.refreshAllData(bytesOf({0, 0, 0, 5, 0x2C, 0x01, 40, 3, 1, 90}));
    EXPECT_EQ(band.gain(), 200.0);
    EXPECT_EQ(band.fre(), 90);
    // While the type is 3, setFre writes the type-3 frequency and leaves mFre alone.
    band.setFre(100);
    EXPECT_EQ(band.mType3Fre, 100);
    EXPECT_EQ(band.mFre, 40);
    EXPECT_EQ(band.fre(), 100);
    EXPECT_EQ(band.getAllData().at(9), char(100));

    band.mType = 0; // back to a peak: its own frequency and gain return
    EXPECT_EQ(band.fre(), 40);
    EXPECT_EQ(band.gain(), 320.0);
}

TEST(EqModelSingle, NamesByBandNumber)
{
    EqModelVelkor eq;
    const char *names[] = {"L", "LM", "HM", "H"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(eq.mBandList[std::size_t(i)].name(), QString::fromLatin1(names[i]));
    EqModelSingle band;
    band.mBandIndex = 4;
    EXPECT_TRUE(band.name().isEmpty());
    band.mBandIndex = -1;
    EXPECT_TRUE(band.name().isEmpty());
}

TEST(EqModelSingle, NotchFrequencyFromTheMeterFrame)
{
    struct Case { QByteArray raw; int hz; };
    // The eight bytes are a big-endian IEEE double: 40 8F 40 00… is 1000.0, and C0 59 00… is
    // −100.0.
    const Case cases[] = {
        {bytesOf({0x40, 0x8F, 0x40, 0, 0, 0, 0, 0}), 1000},
        {bytesOf({0x40, 0x8F, 0x43, 0x33, 0x33, 0x33, 0x33, 0x33}), 1000}, // 1000.4
        {bytesOf({0, 0, 0, 0, 0, 0, 0, 0}), 0},
        {bytesOf({0xC0, 0x59, 0, 0, 0, 0, 0, 0}), -100},
    };
    for (const Case &c : cases) {
        EqModelSingle notch(true);
        ByteReaderVelkor reader(c.raw, 8, "notch");
        notch.refreshFbaFre(reader);
        EXPECT_EQ(notch.mFre, c.hz);
    }
    const QByteArray unusable[] = {
        bytesOf({0x7F, 0xF8, 0, 0, 0, 0, 0, 0}),           // NaN
        bytesOf({0x7F, 0xF0, 0, 0, 0, 0, 0, 0}),           // infinity
        bytesOf({0x42, 0x00, 0, 0, 0, 0, 0, 0}),           // 2^33: no int holds it
    };
    for (const QByteArray &raw : unusable) {
        EqModelSingle notch(true);
        ByteReaderVelkor reader(raw, 8, "notch");
        EXPECT_THROW(notch.refreshFbaFre(reader), ParseErrorVelkor);
        // Each unusable value throws and leaves the notch at its starting frequency of 20.
        EXPECT_EQ(notch.mFre, 20);
    }
}

TEST(XoverModelVelkor, FieldsAndTypes)
{
    XoverModelVelkor x;
    // Bytes 0–1 form a little-endian word, bytes 2–3 the frequency, byte 4 a spare, then slope,
    // type and state. Type 1 reads as 9, and type 0 reads as 8.
    x.refreshAllData(bytesOf({0x34, 0x12, 120, 0, 0x55, 3, 1, 0}));
    EXPECT_EQ(x.mLeadWord, 0x1234);
    EXPECT_EQ(x.fre(), 120);
    EXPECT_EQ(x.mSpare4, 0x55);
    EXPECT_EQ(x.slopeSetting(), 3);
    EXPECT_EQ(x.type(), 9);
    EXPECT_EQ(x.mState, 0);
    x.mType = 0;
    EXPECT_EQ(x.type(), 8);

    const QByteArray before = x.getAllData();
    // A crossover has no gain or Q in its image, so both setters leave the bytes unchanged.
    x.setGain(123.0);
    x.setQ(7);
    EXPECT_EQ(x.getAllData(), before);
    EXPECT_TRUE(x.name().isEmpty());
    // Frequency index 120 prints as 20000. An index past the table, such as 500, prints as ?(500).
    EXPECT_TRUE(x.toString().contains(QStringLiteral("20000")));
    x.mFre = 500;
    EXPECT_TRUE(x.toString().contains(QStringLiteral("?(500)")));
}

TEST(GeqModels, GainsResetAndSynchronisation)
{
    GeqModelSingle geq;
    geq.mOn = 1;
    geq.mGainList[0] = 300;
    // A gain of 300 is written low byte first as 44, 1.
    EXPECT_EQ(geq.getAllData().mid(1, 2), bytesOf({44, 1}));
    geq.resetGeqData();
    // The reset sets every gain back to 150 and keeps the on byte.
    EXPECT_EQ(geq.getAllData(), bytesOf({1}) + repeat(bytesOf({150, 0}), 31));

    QByteArray image = repeat(kFreshGeq, 8) + bytesOf({1, 0x77});
    // The offset is 1 + 63·6 + 2·18 = 415: skip the spare byte and six sets, then the set's on
    // byte and 18 two-byte gains. The on byte is already inside 63·6 + 1, so the gain starts here.
    image[1 + 63 * 6 + 2 * 18] = char(44); // MAIN L, 1.25 kHz band: 300
    image[1 + 63 * 6 + 2 * 18 + 1] = char(1);
    GeqModelVelkor all;
    all.refreshAllData(image);
    // Byte 504 is the link flag and byte 505 a spare kept as received.
    EXPECT_EQ(all.mMainLink, 1);
    EXPECT_EQ(all.mSpare505, 0x77);
    EXPECT_EQ(all.getAllData(), image);
    ASSERT_EQ(all.getAllData().size(), 506);

    FilterVelkor &mainL = DefDataVelkor::instance().mGeqFilterList[6];
    // Parsing copied the raw gains of set 6 into the shared filter set, so band 18 holds 300 and
    // its neighbour keeps 150.
    EXPECT_EQ(mainL.mParamList[18].mRawGain, 300);
    EXPECT_EQ(mainL.mParamList[17].mRawGain, 150);
    mainL.refreshPointVlk(-1);
    EXPECT_NEAR(mainL.mSumDbList[144], 15.0, 0.05);

    GeqModelVelkor().synchronizationFilter(); // leave the shared sets flat
    EXPECT_EQ(mainL.mParamList[18].mRawGain, 150);
}

TEST(EqBandCurves, BandObjectsDrawThroughTheirAccessors)
{
    EqModelSingle peak;
    peak.mFre = 68;
    peak.mQ = 12;
    peak.setGain(320);
    // Frequency 68, Q 12 and gain 320 draw a 121-point curve peaking at +12 dB at point 68, with
    // 320 being 120 above the flat 200.
    EXPECT_TRUE(peak.upDateRefreshByType());
    ASSERT_EQ(peak.mDbList.size(), 121u);
    EXPECT_NEAR(peak.mDbList[68], 12.0, 0.05);

    EqModelSingle lowPass; // type 3 draws the low-pass at its own frequency
    lowPass.mType = 3;
    lowPass.mFre = 0;
    lowPass.mType3Fre = 68;
    lowPass.upDateRefreshByType();
    // Type 3 draws the shared low-pass curve at its own frequency, 68, not at mFre.
    EXPECT_EQ(lowPass.mDbList, EqBaseModel::lowPassCurve(68).db);

    XoverModelVelkor hp;
    hp.mFre = 68;
    hp.mSlope = 3;
    hp.upDateRefreshByType();
    // A high-pass at 68 with slope 3 falls to about −48.2 dB twelve points below the cutoff.
    EXPECT_NEAR(hp.mDbList[56], -48.2, 0.05);
    XoverModelVelkor lp;
    lp.mType = 1;
    lp.mFre = 68;
    for (int slope : {0, 1, 4}) {
        lp.mSlope = slope;
        lp.upDateRefreshByType();
        EXPECT_EQ(lp.mDbList, EqBaseModel::lowPassCurve(68).db) << slope; // slope not consulted
    }

    EqModelSingle notch(true);
    notch.mType = 11;
    notch.mFre = 1000;
    notch.mFbaSpeed = 2;
    notch.upDateRefreshByType();
    // A notch band draws on a 241-point grid.
    ASSERT_EQ(notch.mDbList.size(), 241u);
    EXPECT_NEAR(notch.mDbList[136], -8.0, 0.05);

    EqModelSingle odd;
    odd.mType = 7;
    odd.mDbList.assign(121, 3.0);
    // Type 7 has no curve: upDateRefreshByType returns false and zeroes the 121 points.
    EXPECT_FALSE(odd.upDateRefreshByType());
    EXPECT_EQ(odd.mDbList, std::vector<double>(121, 0.0));

    // Indexes straight from the wire are never read past a table: a Q index of 255 and a
    // frequency index of 255 draw the band at the ends of their ranges (31 and 120).
    EqModelSingle wild;
    wild.refreshAllData(bytesOf({0, 0, 0, 255, 0x2C, 0x01, 255, 0, 0, 255}));
    wild.upDateRefreshByType();
    EqModelSingle edge;
    edge.refreshAllData(bytesOf({0, 0, 0, 31, 0x2C, 0x01, 120, 0, 0, 120}));
    edge.upDateRefreshByType();
    ASSERT_EQ(wild.mDbList.size(), 121u);
    EXPECT_NEAR(wild.mDbList[120], 12.0, 0.05); // +12 dB peak at the top of the grid
    EXPECT_EQ(wild.mDbList, edge.mDbList);
}
