/*
 * Tests EqBaseModel's static curve builders, which are peak, shelf, high-pass, low-pass and notch,
 * along with the raw evaluators calculationGaincs and calculationGaincsFba. Most builders take a
 * frequency index on the 121-point display grid and a stored gain that is 200 at 0 dB with 10
 * units per dB, while notchCurve takes hertz and returns dB on the 241-point fine grid. Indexes,
 * speeds and gains outside their tables must give flat curves rather than read out of range, and
 * extreme gains must stay finite.
 */
#include "widgets/oscilloscopeVelkor/eqModels/EqBaseModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double kTol = 0.05;
// The display grid has 40 points per decade from 20 Hz: 20·10^(68/40) is about 1002 Hz, and
// 20·10^(56/40) is about 502 Hz.
constexpr int k1kHz = 68;  // display grid
constexpr int k500Hz = 56;

// Flat means exactly zero dB and phase at every point, and exactly `points` entries.
void expectFlat(const EqBaseModel::Curve &c, int points = EqGridVelkor::kDisplayPoints)
{
    ASSERT_EQ(int(c.db.size()), points);
    ASSERT_EQ(int(c.phase.size()), points);
    for (int i = 0; i < points; ++i) {
        EXPECT_EQ(c.db[std::size_t(i)], 0.0) << i;
        EXPECT_EQ(c.phase[std::size_t(i)], 0.0) << i;
    }
}

bool allFinite(const std::vector<double> &v)
{
    return std::all_of(v.begin(), v.end(), [](double x) { return std::isfinite(x); });
}

} // namespace

TEST(EqBaseModelCurves, PeakingBand)
{
    // Gain 200 is 0 dB, so the peak is flat.
    expectFlat(EqBaseModel::peakCurve(k1kHz, 12, 200));

    // Gain 320 is 200 + 12·10, or +12 dB, at the centre; the 80 below reads 200 - 12·10, or -12
    // dB.
    const auto boost = EqBaseModel::peakCurve(k1kHz, 12, 320);
    EXPECT_NEAR(boost.db[k1kHz], 12.0, kTol);
    EXPECT_EQ(*std::max_element(boost.db.begin(), boost.db.end()), boost.db[k1kHz]);
    EXPECT_NEAR(boost.db[0], 0.0, kTol);
    // Index 120 is 20 kHz, the grid's end, which a wide peak has not fully left, so the tolerance
    // is looser.
    EXPECT_NEAR(boost.db[120], 0.0, 0.1);
    EXPECT_NEAR(boost.phase[k1kHz], 0.0, 0.01);

    const auto cut = EqBaseModel::peakCurve(k1kHz, 0, 80);
    EXPECT_NEAR(cut.db[k1kHz], -12.0, kTol);
}

TEST(EqBaseModelCurves, ShelvesReachTheirGainAtOneEndAndZeroAtTheOther)
{
    // The gentle shape (slope 0) is wider, so it has not quite settled at the far end.
    struct Case { int type; int slope; double at20Hz; double at20kHz; double tol; };
    const Case cases[] = {
        {1, 1, 12.0, 0.0, kTol},
        {2, 1, 0.0, 12.0, kTol},
        {1, 0, 12.0, 0.0, 0.15},
        {2, 0, 0.0, 12.0, 0.15},
    };
    for (const Case &c : cases) {
        // Type 1 puts the gain at the low end (20 Hz) and type 2 at the high end; any other type
        // gives a flat curve.
        const auto curve = EqBaseModel::shelfCurve(c.type, k1kHz, 320, c.slope);
        EXPECT_NEAR(curve.db.front(), c.at20Hz, c.tol) << c.type << "/" << c.slope;
        EXPECT_NEAR(curve.db.back(), c.at20kHz, c.tol) << c.type << "/" << c.slope;
    }
    expectFlat(EqBaseModel::shelfCurve(1, k1kHz, 200, 1));
    expectFlat(EqBaseModel::shelfCurve(2, k1kHz, 200, 0));
    expectFlat(EqBaseModel::shelfCurve(0, k1kHz, 320, 1));  // not a shelf type
}

TEST(EqBaseModelCurves, HighPassSlopes)
{
    // Linkwitz-Riley shapes, about 6 dB down at the corner; the 24 dB design's sections
    // (alpha 0.704225, Q 0.710) put it at -5.95 dB.
    const double atCorner[] = {-6.0, -5.95, -6.0, -6.0};
    const double octaveBelow[] = {-14.0, -24.6, -36.3, -48.2};
    // Slopes 0 to 3 are the only valid ones; 4 and -1 below give flat curves.
    for (int slope = 0; slope <= 3; ++slope) {
        const auto c = EqBaseModel::highPassCurve(k1kHz, slope);
        EXPECT_NEAR(c.db[k1kHz], atCorner[slope], kTol) << slope;
        EXPECT_NEAR(c.db[k500Hz], octaveBelow[slope], kTol) << slope;
        EXPECT_NEAR(c.db[120], 0.0, 0.1) << slope;
    }
    expectFlat(EqBaseModel::highPassCurve(k1kHz, 4));
    expectFlat(EqBaseModel::highPassCurve(k1kHz, -1));
}

TEST(EqBaseModelCurves, LowPassIsTwoSecondOrderSections)
{
    const auto c = EqBaseModel::lowPassCurve(k1kHz);
    EXPECT_NEAR(c.db[k1kHz], -6.0, 0.1);
    EXPECT_NEAR(c.db[0], 0.0, kTol);
    // Index 80 is 20·10^(80/40) = 2000 Hz.
    EXPECT_LT(c.db[80], -20.0);  // 2 kHz, an octave above: 24 dB per octave
}

TEST(EqBaseModelCurves, NotchDepthsFollowTheSpeed)
{
    // The fine grid has 80 points per decade: 20·10^(136/80) is about 1 kHz.
    constexpr int k1kHzFine = 136;
    const double depth[] = {-3.0, -6.0, -8.0};
    for (int speed = 0; speed <= 2; ++speed) {
        // Speeds 0, 1 and 2 set the notch depth; the default length is the fine grid's 241 points,
        // and a third argument can ask for 121.
        const auto db = EqBaseModel::notchCurve(1000, speed);
        ASSERT_EQ(db.size(), 241u);
        EXPECT_NEAR(db[k1kHzFine], depth[speed], kTol) << speed;
        EXPECT_NEAR(db.front(), 0.0, kTol);
        EXPECT_NEAR(db.back(), 0.0, kTol);
    }
    const auto atZero = EqBaseModel::notchCurve(0, 2);
    EXPECT_TRUE(std::all_of(atZero.begin(), atZero.end(), [](double d) { return std::abs(d) < 1e-9; }));
    EXPECT_EQ(EqBaseModel::notchCurve(1000, 2, 121).size(), 121u);
}

// Indexes from the mixer or a file may be anything: never a read outside a table.
TEST(EqBaseModelCurves, OutOfRangeIndexesGiveFlatCurves)
{
    // Negative values, the first index past the 121-point grid, larger values and both int
    // extremes.
    const int bad[] = {-1, 121, 255, 65535, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
    for (int i : bad) {
        expectFlat(EqBaseModel::peakCurve(i, 12, 320));
        expectFlat(EqBaseModel::shelfCurve(1, i, 320, 1));
        expectFlat(EqBaseModel::highPassCurve(i, 1));
        expectFlat(EqBaseModel::lowPassCurve(i));
    }
    // Q indexes outside the table, below 0 or above 31.
    for (int q : {-1, 32, 255})
        expectFlat(EqBaseModel::peakCurve(k1kHz, q, 320));
    for (int speed : {-1, 3, 255}) {
        const auto db = EqBaseModel::notchCurve(1000, speed);
        EXPECT_TRUE(std::all_of(db.begin(), db.end(), [](double d) { return d == 0.0; })) << speed;
    }
    // Hertz values outside the range: negative, 48000 and 2^30.
    for (int fre : {-5, 48000, 1 << 30}) {
        const auto db = EqBaseModel::notchCurve(fre, 1);
        EXPECT_TRUE(std::all_of(db.begin(), db.end(), [](double d) { return d == 0.0; })) << fre;
    }
    expectFlat(EqBaseModel::peakCurve(k1kHz, 12, std::numeric_limits<double>::quiet_NaN()));
}

// Gains far outside the editor's range still give finite curves.
TEST(EqBaseModelCurves, ExtremeGainsStayFinite)
{
    // Stored gain 0 is -20 dB; the others are far past any table.
    for (double g : {0.0, 65555.0, -65535.0, 1e300}) {
        const auto p = EqBaseModel::peakCurve(k1kHz, 0, g);
        EXPECT_TRUE(allFinite(p.db) && allFinite(p.phase)) << g;
        for (int type : {1, 2}) {
            for (int slope : {0, 1}) {
                const auto s = EqBaseModel::shelfCurve(type, k1kHz, g, slope);
                EXPECT_TRUE(allFinite(s.db) && allFinite(s.phase)) << g << " " << type << " " << slope;
            }
        }
    }
}

TEST(EqBaseModelEvaluation, ZeroNumeratorGivesMinus400dB)
{
    const double b[] = {0, 0, 0};
    const double a[] = {1, 0, 0};
    const int orders[] = {2};
    std::vector<double> db(121, 1.0), phase(121, 1.0);
    // The arguments are b, a, the order of each section, the section count, the dB and phase
    // outputs, and the point count.
    EqBaseModel::calculationGaincs(b, a, orders, 1, db, phase, 121);
    for (int i = 0; i < 121; ++i) {
        // An all-zero numerator makes |H| zero, so the power is 0 and the dB value is the -400
        // floor; the phase comes out as 0.
        EXPECT_NEAR(db[std::size_t(i)], -400.0, 1e-9);
        EXPECT_EQ(phase[std::size_t(i)], 0.0);
    }
    std::vector<double> fineDb(241, 1.0), finePhase(241, 1.0);
    EqBaseModel::calculationGaincsFba(b, a, orders, fineDb, finePhase, 241);
    EXPECT_NEAR(fineDb[240], -400.0, 1e-9);
}

// Malformed coefficient lists are read only as far as they reach.
TEST(EqBaseModelEvaluation, ShortListsAreNotOverread)
{
    const double b[] = {2, 0};  // shorter than the order claims
    const double a[] = {1, 0, 0};
    const int orders[] = {2, 2, 2};
    std::vector<double> db(10, 5.0), phase(10, 5.0);
    // Three order-2 sections need three coefficients each, but b holds two, so no section is used
    // and H stays 1. The point count of 500 also exceeds the 10-entry outputs.
    EqBaseModel::calculationGaincs(b, a, orders, 3, db, phase, 500);
    for (double d : db)
        EXPECT_EQ(d, 0.0);  // no section fits: H = 1

    const double b2[] = {2, 0, 0};
    // Ninety-nine sections are claimed, yet only the first fits three b and three a entries; its
    // gain of b0 = 2 over a0 = 1 is 20·log10 2, about 6.02 dB.
    EqBaseModel::calculationGaincs(b2, a, orders, 99, db, phase, 10);
    EXPECT_NEAR(db[0], 20.0 * std::log10(2.0), 1e-9);  // the one section that fits
}
