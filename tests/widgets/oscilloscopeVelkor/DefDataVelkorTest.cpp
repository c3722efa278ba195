/*
 * Checks the DefDataVelkor singleton's default filter sets, a flat graphic EQ, and the mapping
 * from channel to graphic EQ index. The first test reads the shared instance. The second test
 * edits a copy of that instance.
 */
#include "widgets/oscilloscopeVelkor/DefDataVelkor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

TEST(DefDataVelkor, SetsAfterConstruction)
{
    DefDataVelkor &d = DefDataVelkor::instance();
    // Two calls to instance() must return the same object.
    EXPECT_EQ(&d, &DefDataVelkor::instance());
    // There are 17 output sets of 11 parameters each. The last two parameters have filter types 8
    // and 9, and every summed dB value starts at zero.
    ASSERT_EQ(d.mOutFilterList.size(), 17u);
    for (const FilterVelkor &set : d.mOutFilterList) {
        ASSERT_EQ(set.mParamList.size(), 11u);
        EXPECT_EQ(set.mParamList[9].mFilterType, 8);
        EXPECT_EQ(set.mParamList[10].mFilterType, 9);
        EXPECT_TRUE(std::all_of(set.mSumDbList.begin(), set.mSumDbList.end(),
                                [](double v) { return std::abs(v) < 1e-9; }));
    }
    ASSERT_EQ(d.mXoverFilter.mParamList.size(), 2u);
    EXPECT_TRUE(std::all_of(d.mXoverFilter.mSumDbList.begin(), d.mXoverFilter.mSumDbList.end(),
                            [](double v) { return v == 0.0; }));
    // The integer frequencies 1250 and 31 correspond to the display labels "1.2K" and "31.5" at
    // the same band indices.
    ASSERT_EQ(d.mGeqFilterList.size(), 8u);
    for (const FilterVelkor &set : d.mGeqFilterList) {
        ASSERT_EQ(set.mParamList.size(), 31u);
        EXPECT_EQ(set.mParamList[18].mFreHz, 1250);
        EXPECT_EQ(set.mParamList[2].mFreHz, 31);
        EXPECT_TRUE(set.mParamList[0].mIsGeq);
        EXPECT_EQ(set.mParamList[0].mQIndex, 8);
    }
    EXPECT_STREQ(DefDataVelkor::VELKOR_GEQ_FRE_INDEX[18], "1.2K");
    EXPECT_STREQ(DefDataVelkor::VELKOR_GEQ_FRE_INDEX[2], "31.5");
}

TEST(DefDataVelkor, FlatGraphicEqSumsToZero)
{
    FilterVelkor set = DefDataVelkor::instance().mGeqFilterList[0];  // a copy: the singleton stays as it is
    for (EqParamVelkor &b : set.mParamList)
        b.mRawGain = 150;
    set.refreshPointVlk(-1);
    EXPECT_TRUE(std::all_of(set.mSumDbList.begin(), set.mSumDbList.end(), [](double v) { return v == 0.0; }));
}

TEST(DefDataVelkor, GraphicEqIndexOfChannel)
{
    struct Case { int ch; int index; };
    // Channel 26 maps to 0 and 31 maps to 5, while 24 and 25 map to 6 and 7. The values 23, 32, -1
    // and 255 all give -1.
    for (const Case c : {Case{26, 0}, Case{31, 5}, Case{24, 6}, Case{25, 7}, Case{23, -1}, Case{32, -1},
                         Case{-1, -1}, Case{255, -1}}) {
        EXPECT_EQ(DefDataVelkor::geqIndexOfCh(c.ch), c.index) << c.ch;
    }
    // geqFilter returns null for indices outside 0..7, and otherwise returns the address of the
    // stored set, not a copy.
    EXPECT_EQ(DefDataVelkor::instance().geqFilter(8), nullptr);
    EXPECT_EQ(DefDataVelkor::instance().geqFilter(-1), nullptr);
    EXPECT_EQ(DefDataVelkor::instance().geqFilter(7), &DefDataVelkor::instance().mGeqFilterList[7]);
}
