#include "utilsVelkor/DecimalTextVelkor.h"

#include <gtest/gtest.h>

#include <limits>

TEST(DecimalTextVelkor, ExactHalvesRoundUpAndNearHalvesFollowTheHeldValue)
{
    struct Row
    {
        double value;
        int decimals;
        const char *text;
    };
    const double inf = std::numeric_limits<double>::infinity();
    const Row rows[] = {
        {0.125, 2, "0.13"},          // 6 samples in ms: printf gives 0.12
        {4.25, 1, "4.3"},            // 600 samples in metres: printf gives 4.2
        {12.5, 2, "12.50"},
        {0.0, 2, "0.00"},
        {1000.0, 2, "1000.00"},
        {20.833333333333332, 2, "20.83"},
        {3.15, 1, "3.1"},            // held just below the half
        {0.15, 1, "0.1"},            // likewise 0.1499999...
        {2.675, 2, "2.67"},          // likewise
        {0.375, 2, "0.38"},
        {9.95, 1, "9.9"},            // held below the half
        {9.96, 1, "10.0"},           // a carry through every digit
        {99.5, 0, "100"},
        {0.5, 0, "1"},
        {1115.4855643044619, 1, "1115.5"},
        {-4.25, 1, "-4.3"},          // away from zero
        {-0.04, 1, "0.0"},           // no minus sign on a zero
        {inf, 1, "0.0"},
        {std::numeric_limits<double>::quiet_NaN(), 2, "0.00"},
    };
    for (const Row &r : rows)
        EXPECT_EQ(DecimalTextVelkor::fixed(r.value, r.decimals), QString::fromLatin1(r.text)) << r.value;
}
