#include "utilsVelkor/SliderStepVelkor.h"

#include <gtest/gtest.h>

#include <limits>

TEST(SliderStepVelkor, PositionToValueAndBack)
{
    struct Row
    {
        double p;
        int span, min, value;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Row rows[] = {
        {0, 97, 3, 3},   {1, 97, 3, 100}, {0.5, 495, 5, 252}, {0.99, 16, 0, 15}, {1, 16, 0, 16},
        {0.58, 100, 0, 58}, {-0.5, 54, 0, 0}, {1.5, 54, 0, 54}, {nan, 22, 0, 0},
    };
    for (const Row &r : rows)
        EXPECT_EQ(SliderStepVelkor::valueOf(r.p, r.span, r.min), r.value) << r.p << " " << r.span;
    // A press without movement keeps every stored value.
    for (int v = 3; v <= 100; ++v)
        EXPECT_EQ(SliderStepVelkor::valueOf(SliderStepVelkor::positionOf(v, 97, 3), 97, 3), v);
    EXPECT_DOUBLE_EQ(SliderStepVelkor::positionOf(0, 97, 3), 0.0); // a fresh attack of 0 sits at the left end
    EXPECT_DOUBLE_EQ(SliderStepVelkor::positionOf(300, 54), 1.0);
}

TEST(SliderStepVelkor, NonFinitePositionGivesNothing)
{
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_FALSE(SliderStepVelkor::finiteValueOf(std::numeric_limits<double>::quiet_NaN(), 90));
    EXPECT_FALSE(SliderStepVelkor::finiteValueOf(inf, 90));
    EXPECT_FALSE(SliderStepVelkor::finiteValueOf(-inf, 90));
    EXPECT_EQ(SliderStepVelkor::finiteValueOf(1.5, 90), 90);
    EXPECT_EQ(SliderStepVelkor::finiteValueOf(0.58, 100), 58);
}

// A release where the stored value is shown keeps it, also one outside the range (a touch without
// movement changes nothing on the mixer); a release anywhere else converts.
TEST(SliderStepVelkor, AReleaseWhereTheValueIsShownKeepsIt)
{
    struct Row
    {
        double p;
        int stored, span, min, value;
    };
    const Row rows[] = {
        {1.0, 255, 72, 0, 255},   {1.0, 73, 72, 0, 73},     {0.0, 0, 990, 10, 0},   {0.0, 9, 990, 10, 9},
        {0.5, 255, 72, 0, 36},    {0.0, 255, 72, 0, 0},     {1.0, 0, 990, 10, 1000}, {0.5, 36, 72, 0, 36},
        {0.3, 30, 100, 0, 30},
    };
    for (const Row &r : rows)
        EXPECT_EQ(SliderStepVelkor::releasedValue(r.p, r.stored, r.span, r.min), r.value) << r.p << " " << r.stored;
}
