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
        const double y = std::ldexp(mantissa(rng), exponent(rng));
        const double x = std::ldexp(mantissa(rng), exponent(rng));
        worst = std::max(worst, std::abs(BiquadVelkor::phaseAngle(y, x) - std::atan2(y, x)));
    }
    EXPECT_LT(worst, 1.6e-15);

    const double inf = std::numeric_limits<double>::infinity();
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
    BiquadVelkor::evaluate(BiquadVelkor::Grid::Display, 121, b4, a4, order4, 1, db4, ph4);
    BiquadVelkor::Cascade twice;
    twice.add(s);
    twice.add(s);
    BiquadVelkor::evaluate(BiquadVelkor::Grid::Display, 121, twice, db2, ph2);
    for (int i = 0; i < 121; ++i) {
        EXPECT_NEAR(db4[std::size_t(i)], db2[std::size_t(i)], 1e-9) << i;
        EXPECT_NEAR(ph4[std::size_t(i)], ph2[std::size_t(i)], 1e-9) << i;
    }
}
