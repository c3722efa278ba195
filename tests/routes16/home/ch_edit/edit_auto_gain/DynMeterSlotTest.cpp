/*
 * Checks, row by row, how EditAutoGainLogic maps a channel id to a meter slot and scales a
 * gain-reduction byte to 0–1.
 */
#include "routes16/home/ch_edit/edit_auto_gain/EditAutoGainLogic.h"

#include <gtest/gtest.h>

namespace {

TEST(DynMeterSlotTest, ChannelIdToSlot)
{
    const std::pair<int, int> rows[] = {{24, 30}, {25, 31}, {26, 22}, {31, 27}, {32, 28}, {33, 29},
                                        {22, 22}, {23, 23}, {5, 5},   {0, 0},   {34, 34}, {-1, -1}};
    for (const auto &[ch, slot] : rows)
        EXPECT_EQ(EditAutoGainLogic::changeChidByChids(ch), slot) << ch;
}

TEST(DynMeterSlotTest, GainReductionScale)
{
    // For example, -9 gives 0.375 and -18 gives 0.75. Positive 18 matches -18, -30 and beyond give
    // 1, but -127 gives 0.
    const std::pair<int, double> rows[] = {{0, 0},     {-9, 0.375}, {-18, 0.75}, {-24, 0.875}, {-30, 1},
                                           {-31, 1},   {18, 0.75},  {-100, 1},   {-127, 0}};
    for (const auto &[byte, pro] : rows)
        EXPECT_DOUBLE_EQ(EditAutoGainLogic::gainReductionPro(byte), pro) << byte;
}

} // namespace
