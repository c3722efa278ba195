/*
 * Checks DesignSizeVelkor's static scaling. w and h scale by the window's width and height ratios
 * to a 1280 by 800 design, and r by the smaller of the two ratios. sp follows the width ratio in
 * both cases here, and sw and sh give fractions of the window.
 */
#include "platformVelkor/DesignSizeVelkor.h"

#include <gtest/gtest.h>

TEST(DesignSize, ScalesByWindowRatios)
{
    DesignSizeVelkor::setWindowSize(QSizeF(1280, 720));
    EXPECT_DOUBLE_EQ(DesignSizeVelkor::w(100), 100);
    // 720 / 800 = 0.9, so 100 becomes 90; r takes the smaller of 1 and 0.9.
    EXPECT_DOUBLE_EQ(DesignSizeVelkor::h(100), 90);
    EXPECT_DOUBLE_EQ(DesignSizeVelkor::r(100), 90);
    EXPECT_DOUBLE_EQ(DesignSizeVelkor::sp(20), 20);
    EXPECT_DOUBLE_EQ(DesignSizeVelkor::sw(0.5), 640);
    EXPECT_DOUBLE_EQ(DesignSizeVelkor::sh(0.5), 360);

    DesignSizeVelkor::setWindowSize(QSizeF(2560, 800));
    EXPECT_DOUBLE_EQ(DesignSizeVelkor::w(10), 20);
    EXPECT_DOUBLE_EQ(DesignSizeVelkor::r(10), 10);
    EXPECT_DOUBLE_EQ(DesignSizeVelkor::sp(10), 20);

    DesignSizeVelkor::setWindowSize(QSizeF(0, 0)); // ignored
    EXPECT_DOUBLE_EQ(DesignSizeVelkor::w(10), 20);
    // Restores 1280 by 800, where every ratio is 1, because the size is shared by later tests.
    DesignSizeVelkor::setWindowSize(QSizeF(1280, 800));
}
