/*
 * Tests the frequency and Q tables that the EQ models share, and the two lookups that snap a
 * frequency to a grid point. The first test checks the order of each table, fixed landmark values,
 * and that EqParamVelkor's tables are the same objects as EqBaseModel's. The second rebuilds the
 * 241-point fine grid from its 24-points-per-octave rule and checks that it departs from the rule
 * only at listed indices. The third runs one case table through FreHelp::getFreqIndexByFre (the
 * 121-point display grid) and EqParamVelkor::GetFreqIndex (the fine grid).
 */
#include "widgets/oscilloscopeVelkor/eqModels/EqBaseModel.h"
#include "widgets/oscilloscopeVelkor/eqModels/EqGridVelkor.h"
#include "widgets/oscilloscopeVelkor/eqModels/EqParamVelkor.h"
#include "widgets/oscilloscopeVelkor/eqModels/FreHelp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <limits>

namespace {

// Written as !(v[i] > v[i - 1]) so that a NaN neighbour also fails, not just an equal or falling
// one; N of 0 or 1 gives true.
template<std::size_t N>
bool strictlyIncreasing(const std::array<double, N> &v)
{
    for (std::size_t i = 1; i < N; ++i) {
        if (!(v[i] > v[i - 1]))
            return false;
    }
    return true;
}

} // namespace

TEST(EqGridVelkor, TablesHaveTheirShapeAndLandmarks)
{
    EXPECT_TRUE(strictlyIncreasing(EqBaseModel::mFreValueListVlk));
    EXPECT_TRUE(strictlyIncreasing(EqBaseModel::mFreFBaValueList));
    // The Q table must fall strictly with its index.
    for (std::size_t i = 1; i < EqBaseModel::mEqValueList.size(); ++i)
        EXPECT_LT(EqBaseModel::mEqValueList[i], EqBaseModel::mEqValueList[i - 1]) << i;

    const auto &d = EqBaseModel::mFreValueListVlk;
    EXPECT_EQ(d[19], 60);
    EXPECT_EQ(d[40], 200);
    EXPECT_EQ(d[68], 1000);
    EXPECT_EQ(d[92], 4000);
    EXPECT_EQ(d[108], 10000);
    EXPECT_EQ(d[120], 20000);

    const auto &f = EqBaseModel::mFreFBaValueList;
    EXPECT_EQ(f[0], 19.7);
    EXPECT_EQ(f[76], 179);
    EXPECT_EQ(f[136], 1000);
    EXPECT_EQ(f[192], 5000);
    EXPECT_EQ(f[240], 20000);
    // Comparing addresses proves the two names alias one table, not merely two tables with equal
    // contents.
    EXPECT_EQ(&EqParamVelkor::mFrequencyList, &EqBaseModel::mFreFBaValueList);
    EXPECT_EQ(&EqParamVelkor::mNQ, &EqBaseModel::mEqValueList);

    EXPECT_EQ(EqBaseModel::mEqValueList[8], 6.266);
    EXPECT_EQ(EqBaseModel::mEqValueList[12], 3.889);
    EXPECT_EQ(EqBaseModel::mEqValueList[31], 0.404);
}

// The fine grid follows 1000 * 2^((i - 136) / 24) except at its documented irregular points.
TEST(EqGridVelkor, FineGridDeviatesFromTheRuleOnlyWhereDocumented)
{
    const std::set<int> irregular{72, 76, 99, 105, 137, 138, 139, 140, 142, 182, 192, 217, 222, 240};
    for (int i = 0; i < EqGridVelkor::kFinePoints; ++i) {
        // Index 136 is 1000 Hz and each 24 steps doubles it; e.g. i = 0 gives 1000 * 2^(-136/24) ≈
        // 19.69, which rounds to the 19.7 checked above.
        const double exact = 1000.0 * std::pow(2.0, (i - 136) / 24.0);
        // Values below 100 Hz round half up to a tenth, the rest round half up to whole hertz.
        const double rule = exact < 100 ? std::floor(exact * 10 + 0.5) / 10 : std::floor(exact + 0.5);
        const bool deviates = std::abs(EqGridVelkor::FINE_FRE[std::size_t(i)] - rule) > 1e-9;
        // Both directions are checked: a listed point must deviate, and an unlisted one must not.
        EXPECT_EQ(deviates, irregular.count(i) == 1) << "index " << i;
    }
}

TEST(EqGridVelkor, NearestPointLookups)
{
    struct Case { double fre; int display; int fine; };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The display lookup returns -1 above 20000 Hz and for NaN, while the fine lookup clamps those
    // to 240; minus infinity gives 0 on both.
    const Case cases[] = {
        {5, 0, 0},
        {10, 0, 0},
        {19.7, 0, 0},
        {20, 0, 1},          // fine: 20.3 - 20 and 20 - 19.7 are the same double, a tie goes up
        {21.1, 1, 2},        // 21.2 is nearer than 20; fine: 20.9 is nearer than 21.5
        {103, 29, 57},       // midway between 100 and 106 goes up; fine: 102 is nearer than 105
        {1015, 68, 137},     // fine: midway between 1000 and 1030 goes up
        {1200, 71, 142},     // fine: 1190
        {1250, 72, 144},     // fine: 1260
        {31, 8, 16},
        {31.5, 8, 16},
        {20000, 120, 240},
        {20000.5, -1, 240},
        {48000, -1, 240},
        {nan, -1, 240},
        {std::numeric_limits<double>::infinity(), -1, 240},
        {-std::numeric_limits<double>::infinity(), 0, 0},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(FreHelp::getFreqIndexByFre(c.fre), c.display) << c.fre;
        EXPECT_EQ(EqParamVelkor::GetFreqIndex(c.fre), c.fine) << c.fre;
    }
}
