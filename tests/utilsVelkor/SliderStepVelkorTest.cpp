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
