/*
 * Pins the sizes and sample entries of the fixed data tables, so an accidental edit to layer
 * layouts, mute-group ids, colours, icon paths or titles makes these checks fail.
 */
#include "constansVelkore/DataConstantVelkor.h"

#include <gtest/gtest.h>

TEST(DataConstantVelkor, TableSizesAndPinnedEntries)
{
    using D = DataConstantVelkor;
    EXPECT_EQ(D::INIT_CH_LAYER[2], (std::array<int, 9>{16, 18, 20, 22, 23, 255, 255, 34, 24}));
    EXPECT_EQ(D::INIT_CH_LAYER[5][8], 255);
    EXPECT_EQ(D::MUTE_GROUP_CONFIG_CHID[27], 24) << "MAIN comes after the AUX buses";
    // Colours are compared as unsigned 32-bit values, exactly as the table stores them.
    EXPECT_EQ(D::mChColorList[9], 0xFF08C7C7u);
    EXPECT_EQ(D::mChColorList[3], 0xFFE03131u);
    ASSERT_EQ(D::CH_ICON_LIST().size(), 55);
    EXPECT_EQ(D::CH_ICON_LIST().first(), QStringLiteral("imagesVelkor/icon/icon1_A_Bass.svg"));
    EXPECT_EQ(D::CH_ICON_LIST().last(), QStringLiteral("imagesVelkor/icon/icon1_Wireless.svg"));
    ASSERT_EQ(D::INPUT_TOP_TITLE().size(), 22);
    EXPECT_EQ(D::INPUT_TOP_TITLE().at(17), QStringLiteral("STIN 1R"));
    ASSERT_EQ(D::OUTPUT_BOTTOM_TITLE().size(), 39);
    EXPECT_EQ(D::OUTPUT_BOTTOM_TITLE().at(12), QStringLiteral("IN3"));
    EXPECT_EQ(D::OUTPUT_BOTTOM_TITLE().at(34), QStringLiteral("PB L"));
    EXPECT_EQ(D::OUTPUT_BOTTOM_TITLE().at(38), QStringLiteral("None"));
}
