#include "utilsVelkor/FaderStepVelkor.h"

#include <gtest/gtest.h>

#include <limits>

TEST(FaderStepVelkor, StepsPositionsAndDecibels)
{
    // Every step survives a press without movement.
    for (int step = 0; step <= FaderStepVelkor::kSteps; ++step)
        EXPECT_EQ(FaderStepVelkor::stepOf(FaderStepVelkor::positionOf(step)), step);
    // A step the mixer reported out of range still draws inside the travel.
    EXPECT_DOUBLE_EQ(FaderStepVelkor::positionOf(200), 1.0);
    EXPECT_DOUBLE_EQ(FaderStepVelkor::positionOf(-3), 0.0);
    EXPECT_EQ(FaderStepVelkor::stepOf(-0.2), 0);
    EXPECT_EQ(FaderStepVelkor::stepOf(1.2), 90);
    EXPECT_FALSE(FaderStepVelkor::stepOf(std::numeric_limits<double>::quiet_NaN()));
    EXPECT_EQ(FaderStepVelkor::dbOf(80), 0);
    EXPECT_EQ(FaderStepVelkor::dbOf(0), -80);
    EXPECT_EQ(FaderStepVelkor::dbOf(90), 10);
}
