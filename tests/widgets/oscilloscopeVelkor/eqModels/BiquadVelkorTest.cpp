/*
 * Tests BiquadVelkor's numeric helpers against the standard library: the phaseAngle arc tangent
 * against std::atan2, and powerToDb against a natural-log conversion, both over random sweeps and
 * edge values. It also checks evaluate over a cascade of sections against the general-order path
 * fed the same filter as one polynomial. Finally it checks that evaluateDb gives bit-identical dB
 * values to the full evaluate with phase. The random sweeps use fixed seeds, so any failure
 * reproduces.
 */
#include "widgets/oscilloscopeVelkor/eqModels/BiquadVelkor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

// The curve phase uses its own arc tangent for speed; it must agree with the library's.
TEST(BiquadVelkor, PhaseAngleMatchesAtan2)
{
    std::mt19937_64 rng(42);
    std::uniform_real_distribution<double> mantissa(-1.0, 1.0);
    std::uniform_int_distribution<int> exponent(-30, 30);
    double worst = 0.0;
    for (int i = 0; i < 200000; ++i) {
        // Magnitudes run from about 2^-30 to 2^30, so y/x spans ratios up to 2^60 in all four
        // quadrants.
        const double y = std::ldexp(mantissa(rng), exponent(rng));
        const double x = std::ldexp(mantissa(rng), exponent(rng));
        worst = std::max(worst, std::abs(BiquadVelkor::phaseAngle(y, x) - std::atan2(y, x)));
    }
    // A few units in the last place near π, the largest output.
    EXPECT_LT(worst, 1.6e-15);

    const double inf = std::numeric_limits<double>::infinity();
    // atan2 tells signed zeros apart, for example atan2(0, -1) is π while atan2(-0, -1) is -π, so
    // the sign of the result is checked as well as its value.
    const double special[][2] = {{0.0, 1.0}, {-0.0, 1.0}, {0.0, -1.0}, {-0.0, -1.0}, {1.0, 0.0}, {-1.0, 0.0},
                                 {0.0, 0.0}, {-0.0, 0.0}, {0.0, -0.0}, {-0.0, -0.0}, {1.0, 1.0}, {-1.0, -1.0},
                                 {1e-300, 1.0}, {1.0, 1e-300}, {1.0, inf}, {inf, 1.0}};
    for (const auto &v : special) {
        const double got = BiquadVelkor::phaseAngle(v[0], v[1]);
        const double want = std::atan2(v[0], v[1]);
        EXPECT_NEAR(got, want, 1e-15) << v[0] << ", " << v[1];
        EXPECT_EQ(std::signbit(got), std::signbit(want)) << v[0] << ", " << v[1];
    }
    EXPECT_TRUE(std::isnan(BiquadVelkor::phaseAngle(std::nan(""), 1.0)));
}

// With b equal to a entry for entry, H is exactly 1 at every point, so 0 dB and 0 phase hold
// exactly. Prefilling with 9.0 shows that every one of the 241 outputs was written.
TEST(BiquadVelkor, SectionWithEqualNumeratorAndDenominatorIsExactlyFlat)
{
    // A peaking section at 0 dB: b equals a entry for entry.
    BiquadVelkor::Cascade cascade;
    cascade.add(BiquadVelkor::peaking(BiquadVelkor::angle(1000), 0.0, 6.266));
    EXPECT_EQ(cascade.sections[0].b, cascade.sections[0].a);
    std::vector<double> db(241, 9.0), phase(241, 9.0);
    BiquadVelkor::evaluate(BiquadVelkor::Grid::Fine, 241, cascade, db, phase);
    for (int i = 0; i < 241; ++i) {
        EXPECT_EQ(db[std::size_t(i)], 0.0);
        EXPECT_EQ(phase[std::size_t(i)], 0.0);
    }
}

// Higher orders than the built-in sections take the general path.
TEST(BiquadVelkor, GeneralOrderMatchesTwoCascadedSections)
{
    const auto s = BiquadVelkor::lowPass2(BiquadVelkor::angle(1000), 0.704225);
    // (b0 + b1 z + b2 z^2)^2 and (1 + a1 z + a2 z^2)^2 as one 4th-order section.
    const auto square = [](const std::array<double, 3> &c) {
        return std::vector<double>{c[0] * c[0], 2 * c[0] * c[1], c[1] * c[1] + 2 * c[0] * c[2], 2 * c[1] * c[2],
                                   c[2] * c[2]};
    };
    const std::vector<double> b4 = square(s.b);
    const std::vector<double> a4 = square(s.a);
    const int order4[] = {4};
    std::vector<double> db4(121), ph4(121), db2(121), ph2(121);
    // One section of order 4 takes five b and five a coefficients; the count argument is 1.
    BiquadVelkor::evaluate(BiquadVelkor::Grid::Display, 121, b4, a4, order4, 1, db4, ph4);
    BiquadVelkor::Cascade twice;
    twice.add(s);
    twice.add(s);
    BiquadVelkor::evaluate(BiquadVelkor::Grid::Display, 121, twice, db2, ph2);
    for (int i = 0; i < 121; ++i) {
        // The two paths round differently, so a 1e-9 tolerance is used.
        EXPECT_NEAR(db4[std::size_t(i)], db2[std::size_t(i)], 1e-9) << i;
        EXPECT_NEAR(ph4[std::size_t(i)], ph2[std::size_t(i)], 1e-9) << i;
    }
}

// The curves take their log from powerToDb: over the whole range of powers, and densely near
// 1 (0 dB, where most of a curve lies), it must give the library's value.
TEST(BiquadVelkor, PowerToDbMatchesTheLibraryLog)
{
    // ln p · 10 / ln 10, which is 10·log10 p.
    const auto libraryDb = [](double p) { return std::log(p) * (10.0 / 2.302585092994046); };
    std::mt19937_64 rng(7);
    std::uniform_real_distribution<double> mantissa(0.5, 1.0);
    // Mantissas in [0.5, 1) with exponents -1021..1024 cover every normal double, from 2^-1022 up
    // to just below 2^1024.
    std::uniform_int_distribution<int> exponent(-1021, 1024);
    std::uniform_real_distribution<double> nearOne(-1e-3, 1e-3);
    double worst = 0.0;
    for (int i = 0; i < 200000; ++i) {
        const double p = std::ldexp(mantissa(rng), exponent(rng));
        const double q = 1.0 + nearOne(rng);
        worst = std::max({worst, std::abs(BiquadVelkor::powerToDb(p) - libraryDb(p)),
                          std::abs(BiquadVelkor::powerToDb(q) - libraryDb(q))});
    }
    EXPECT_LT(worst, 1e-9);
    // Exact powers of two and of √2, both ends of the normal range and subnormals.
    for (double p : {1.0, 2.0, 0.5, std::sqrt(0.5), std::sqrt(2.0), std::numeric_limits<double>::min(),
                     std::numeric_limits<double>::max(), std::numeric_limits<double>::denorm_min(), 1e-310})
        EXPECT_NEAR(BiquadVelkor::powerToDb(p), libraryDb(p), 1e-9) << p;
    EXPECT_EQ(BiquadVelkor::powerToDb(1.0), 0.0);
    // Zero and infinity give the -400 and +400 dB ends, and NaN gives 0 dB.
    EXPECT_NEAR(BiquadVelkor::powerToDb(0.0), -400.0, 1e-9);
    EXPECT_NEAR(BiquadVelkor::powerToDb(std::numeric_limits<double>::infinity()), 400.0, 1e-9);
    EXPECT_EQ(BiquadVelkor::powerToDb(std::nan("")), 0.0);
}

// A graph takes the dB values alone; they must be those of the evaluation with the phase.
TEST(BiquadVelkor, DbAloneEqualsTheFullEvaluation)
{
    std::mt19937 rng(3);
    std::uniform_real_distribution<double> fre(20.0, 20000.0), gain(-20.0, 20.0), q(0.4, 18.0);
    for (int i = 0; i < 200; ++i) {
        const double w0 = BiquadVelkor::angle(fre(rng));
        BiquadVelkor::Cascade cascade;
        // Four shapes in turn: a peak, a low shelf, a second- plus first-order high-pass, and two
        // low-pass sections.
        switch (i % 4) {
        case 0: cascade.add(BiquadVelkor::peaking(w0, gain(rng), q(rng))); break;
        case 1: cascade.add(BiquadVelkor::lowShelf(w0, gain(rng), 1.05)); break;
        case 2: cascade.add(BiquadVelkor::highPass2(w0, 0.65)); cascade.add(BiquadVelkor::highPass1(w0)); break;
        default: cascade.add(BiquadVelkor::lowPass2(w0, 0.704225)); cascade.add(BiquadVelkor::lowPass2(w0, 0.704225));
        }
        for (const auto grid : {BiquadVelkor::Grid::Display, BiquadVelkor::Grid::Fine}) {
            std::vector<double> db(241), phase(241), dbAlone(241);
            BiquadVelkor::evaluate(grid, 241, cascade, db, phase);
            BiquadVelkor::evaluateDb(grid, 241, cascade, dbAlone);
            // ASSERT_EQ compares whole vectors exactly, so even one differing bit fails.
            ASSERT_EQ(db, dbAlone) << i;
        }
    }
}
