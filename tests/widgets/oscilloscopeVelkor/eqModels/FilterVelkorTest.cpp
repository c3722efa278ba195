/*
 * Tests FilterVelkor, which keeps a list of EqParamVelkor bands, has each band fill a 241-point dB
 * curve on the fine grid, and sums those curves into mSumDbList. refreshPointVlk recomputes every
 * band for -1 or an index outside the list, otherwise only the indexed band, and then re-sums.
 * refreshChanged recomputes only the bands that changed since the last call and returns how many
 * it recomputed. The cases here show raw gain 200 as 0 dB and 320 as +12 dB for a normal band, and
 * 150 as 0 dB for a graphic band. Other tests cover the shelf, pass and peaking curves, bad Q
 * indices, the -400 dB floor and phase read from the latest curve.
 */
#include "widgets/oscilloscopeVelkor/eqModels/FilterVelkor.h"

#include "widgets/oscilloscopeVelkor/DefDataVelkor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace {

// Tolerance in dB for computed curve points.
constexpr double kTol = 0.05;

// Builds a band with the given fields; by default it is not graphic and uses Q index 12.
EqParamVelkor band(int type, int freHz, int rawGain, bool geq = false, int qIndex = 12)
{
    EqParamVelkor b;
    b.mFilterType = type;
    b.mFreHz = freHz;
    b.mRawGain = rawGain;
    b.mIsGeq = geq;
    b.mQIndex = qIndex;
    return b;
}

bool allZero(const std::vector<double> &v)
{
    return std::all_of(v.begin(), v.end(), [](double d) { return std::abs(d) < 1e-9; });
}

} // namespace

TEST(FilterVelkor, EmptySetSumsToZeros)
{
    FilterVelkor set;
    // The sum is prefilled with 3.0 so that only a real rewrite, at unchanged size, can give all
    // zeros.
    set.mSumDbList.assign(241, 3.0);
    set.refreshPointVlk(-1);
    ASSERT_EQ(set.mSumDbList.size(), 241u);
    EXPECT_TRUE(allZero(set.mSumDbList));
}

TEST(FilterVelkor, IndexOutsideTheListRecomputesEveryBand)
{
    FilterVelkor set;
    for (int i = 0; i < 3; ++i)
        set.mParamList.push_back(band(EqParamVelkor::Peak, 1000, 320));
    // Index 5 is past the three bands, so all three are recomputed: 12 dB each at index 136 (1
    // kHz), summing to 36.
    set.refreshPointVlk(5);
    for (const auto &b : set.mParamList)
        EXPECT_NEAR(b.mDbList[136], 12.0, kTol);
    EXPECT_NEAR(set.mSumDbList[136], 36.0, 3 * kTol);

    // One index recomputes that band only.
    set.mParamList[0].mRawGain = 200;
    set.mParamList[1].mRawGain = 200;
    set.refreshPointVlk(1);
    EXPECT_NEAR(set.mParamList[0].mDbList[136], 12.0, kTol);
    EXPECT_NEAR(set.mParamList[1].mDbList[136], 0.0, 1e-9);
    EXPECT_NEAR(set.mSumDbList[136], 24.0, 2 * kTol);
}

TEST(FilterVelkor, GraphicEqBandReachesItsGainAtItsSnappedFrequency)
{
    struct Case { int raw; double dB; };
    // Graphic bands: raw 300 gives +15 dB, 0 gives -15 dB, and 150 is flat everywhere.
    for (const Case c : {Case{300, 15.0}, Case{0, -15.0}, Case{150, 0.0}}) {
        FilterVelkor set;
        set.mParamList.push_back(band(EqParamVelkor::Peak, 1250, c.raw, true, 8));
        set.refreshPointVlk(-1);
        const int at = EqParamVelkor::GetFreqIndex(1250);
        // 1250 Hz snaps to fine index 144, the 1260 Hz point.
        EXPECT_EQ(at, 144);
        EXPECT_NEAR(set.mSumDbList[std::size_t(at)], c.dB, kTol) << c.raw;
        if (c.raw == 150) {
            EXPECT_TRUE(allZero(set.mSumDbList));
        }
    }
}

TEST(FilterVelkor, FlatAndOffBands)
{
    FilterVelkor set;
    // None of these bands may add anything to the sum.
    set.mParamList.push_back(band(EqParamVelkor::Peak, 500, 200));            // 0 dB
    set.mParamList.push_back(band(EqParamVelkor::LowShelf, 500, 200));        // 0 dB shelf
    set.mParamList.push_back(band(EqParamVelkor::HighPass, 20, 0));           // counts as off
    set.mParamList.push_back(band(EqParamVelkor::LowPass, 20000, 0));         // counts as off
    set.mParamList.push_back(band(EqParamVelkor::LowPass, 5000, 5));          // unknown slope: flat
    set.mParamList.push_back(band(3, 20, 200));
    set.mParamList.push_back(band(4, 15000, 200));
    set.refreshPointVlk(-1);
    EXPECT_TRUE(allZero(set.mSumDbList));
    // A flat shelf and a low pass with an unknown slope also leave their phase at zero.
    EXPECT_TRUE(allZero(set.mParamList[1].mPhaseList));
    EXPECT_TRUE(allZero(set.mParamList[4].mPhaseList));
}

TEST(FilterVelkor, FiltersJustInsideTheEndsAreComputed)
{
    FilterVelkor set;
    set.mParamList.push_back(band(EqParamVelkor::HighPass, 21, 0));
    set.mParamList.push_back(band(EqParamVelkor::LowPass, 19000, 0));
    set.refreshPointVlk(-1);
    // Only filters exactly at 20 Hz and 20000 Hz count as off, so these must cut more than 1 dB at
    // the outermost point.
    EXPECT_LT(set.mParamList[0].mDbList[0], -1.0);
    EXPECT_LT(set.mParamList[1].mDbList[240], -1.0);
}

TEST(FilterVelkor, ShelvesAndLowPassSlopes)
{
    EqParamVelkor low = band(EqParamVelkor::LowShelf, 1000, 320);
    low.upDataHLEQData();
    EXPECT_NEAR(low.mDbList.front(), 12.0, kTol);
    EXPECT_NEAR(low.mDbList.back(), 0.0, 0.1);
    // Raw 320 still gives a 12 dB shelf here, even with the graphic flag set.
    EqParamVelkor high = band(EqParamVelkor::HighShelf, 1000, 320, true);  // shelves ignore the GEQ flag
    high.upDataHLEQData();
    EXPECT_NEAR(high.mDbList.front(), 0.0, kTol);
    EXPECT_NEAR(high.mDbList.back(), 12.0, 0.1);

    EqParamVelkor hp = band(EqParamVelkor::HighPass, 1000, 0);
    hp.upDataHPFData();
    // At the corner: the 2nd-order section gives Q = 1 / 1.3 (-2.28 dB), the 1st-order -3.01 dB.
    EXPECT_NEAR(hp.mDbList[136], -5.29, kTol);
    // For a low pass the raw gain selects the slope, 0 to 2, and every slope must pass 20 Hz flat.
    for (int slope = 0; slope <= 2; ++slope) {
        EqParamVelkor lp = band(EqParamVelkor::LowPass, 1000, slope);
        lp.UpDataLPF();
        EXPECT_NEAR(lp.mDbList[0], 0.0, kTol) << slope;
        EXPECT_LT(lp.mDbList[160], -10.0) << slope;  // 2 kHz
    }
}

TEST(FilterVelkor, BadQIndexIsFlatNotAnOverread)
{
    // Index -1, index 32 (one past the last entry, 31) and 1000 must each give a flat curve.
    for (int q : {-1, 32, 1000}) {
        EqParamVelkor b = band(EqParamVelkor::Peak, 1000, 320, false, q);
        b.upDataPEQData();
        EXPECT_TRUE(allZero(b.mDbList)) << q;
    }
}

TEST(FilterVelkor, ZeroNumeratorGivesMinus400dB)
{
    // With an all-zero numerator, gaincsVlk sets every point to -400 dB and every phase to 0 for
    // this one second-order section.
    const double bz[] = {0, 0, 0};
    const double a[] = {1, 0.5, 0.25};
    const int orders[] = {2};
    std::vector<double> db(241), phase(241);
    EqParamVelkor::gaincsVlk(bz, a, orders, 1, db, phase);
    EXPECT_TRUE(std::all_of(db.begin(), db.end(), [](double d) { return std::abs(d + 400.0) < 1e-9; }));
    EXPECT_TRUE(allZero(phase));
}

TEST(FilterVelkor, ChangedBandsOnlyGiveTheCurveOfAWholeRecompute)
{
    // The default graphic filter has 31 bands, so the first call recomputes all of them and a
    // second call with no change recomputes none.
    FilterVelkor steps = DefDataVelkor::instance().mGeqFilterList[0];
    EXPECT_EQ(steps.refreshChanged(), 31) << "every band the first time";
    EXPECT_EQ(steps.refreshChanged(), 0);
    // A fixed seed makes the 300 steps repeat the same way on every run.
    std::mt19937 random(25);
    // The Q range -1 to 32 reaches one step past each end of the table.
    std::uniform_int_distribution<int> anyBand(0, 30), anyGain(0, 300), anyQ(-1, 32);
    for (int step = 0; step < 300; ++step) {
        // Mostly one band's gain; now and then two bands, a Q (outside the table too), a type.
        const int changes = step % 7 == 0 ? 2 : 1;
        for (int c = 0; c < changes; ++c) {
            EqParamVelkor &band = steps.mParamList[std::size_t(anyBand(random))];
            band.mRawGain = anyGain(random);
            if (step % 11 == 0)
                band.mQIndex = anyQ(random);
            if (step % 13 == 0)
                band.mFilterType = band.mFilterType == EqParamVelkor::Peak ? EqParamVelkor::HighShelf : EqParamVelkor::Peak;
        }
        const int recomputed = steps.refreshChanged();
        // At most the changed count, since both picks may land on one band or a gain may be
        // redrawn unchanged.
        EXPECT_LE(recomputed, changes) << step;
        FilterVelkor whole;
        // The copy's curves are zeroed, so its sum can only come from a full recompute and not
        // from curves carried over.
        whole.mParamList = steps.mParamList;
        for (EqParamVelkor &band : whole.mParamList)
            band.mDbList.assign(241, 0.0);
        whole.refreshPointVlk(-1);
        // Exact equality: the incremental sum must match the full recompute bit for bit.
        ASSERT_EQ(steps.mSumDbList, whole.mSumDbList) << step;
    }
}

// The phase is computed when read: it follows the band's latest sections, not the first ones.
TEST(FilterVelkor, PhaseIsComputedWhenReadFromTheLatestCurve)
{
    EqParamVelkor b = band(EqParamVelkor::Peak, 1000, 320);
    b.upDataPEQData();
    // Rebuilds the phase from a single peaking section at index 136 with the band's current gain
    // and Q, evaluated on the fine grid and converted to degrees.
    const auto expected = [](const EqParamVelkor &x) {
        BiquadVelkor::Cascade cascade;
        cascade.add(BiquadVelkor::peaking(BiquadVelkor::angle(EqGridVelkor::FINE_FRE[136]), x.loadGaindB(),
                                          EqGridVelkor::Q_VALUES[std::size_t(x.mQIndex)]));
        std::vector<double> db(241), phase(241);
        BiquadVelkor::evaluate(BiquadVelkor::Grid::Fine, 241, cascade, db, phase);
        for (double &p : phase)
            p *= BiquadVelkor::kRadToDeg;
        return phase;
    };
    EXPECT_EQ(b.mPhaseList.degrees(), expected(b));
    EXPECT_FALSE(allZero(b.mPhaseList));
    // Raw 80 is a 12 dB cut, so the phase just below 1 kHz, at index 130, must be negative.
    b.mRawGain = 80; // a cut turns the phase the other way
    b.upDataPEQData();
    EXPECT_EQ(b.mPhaseList.degrees(), expected(b));
    EXPECT_LT(b.mPhaseList.degrees()[130], 0.0);
    // Index 99 is outside the Q table, which makes the band flat, so its phase must also read as
    // zero.
    b.mQIndex = 99; // flat
    b.upDataPEQData();
    EXPECT_TRUE(allZero(b.mPhaseList));
}
