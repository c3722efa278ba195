#include "velkorManger/NoReplyCountVelkor.h"

#include <gtest/gtest.h>

namespace {

// Ticks every 200 ms from 1000 on a clock moved by hand; the values are the old watchdog's,
// which added one on each tick and was set to 0 by each frame.
class NoReplyCountTest : public ::testing::Test
{
protected:
    void SetUp() override { count.startTicks([this]() -> std::optional<qint64> { return now; }, 200); }
    int at(qint64 ms)
    {
        now = ms;
        return count;
    }

    qint64 now = 1000;
    NoReplyCountVelkor count;
};

TEST_F(NoReplyCountTest, CountsTheTicksSinceTheLastFrame)
{
    EXPECT_EQ(at(1000), 0);
    EXPECT_EQ(at(1199), 0);
    EXPECT_EQ(at(1200), 1);
    EXPECT_EQ(at(7000), 30);
    EXPECT_EQ(at(7200), 31);

    // A frame between two ticks: the next tick counts one, 100 ms after it.
    now = 7300;
    count = 0;
    EXPECT_EQ(at(7399), 0);
    EXPECT_EQ(at(7400), 1);
    EXPECT_EQ(at(9000), 9);

    // A value set by hand goes on from there.
    count = 12;
    EXPECT_EQ(at(9200), 13);
}

TEST_F(NoReplyCountTest, TellsTheTickOnWhichTheLimitIsPassed)
{
    now = 1300;
    count = 0;
    // The 31st tick after 1300: 1400 + 30 * 200.
    EXPECT_EQ(count.dueAt(31), 7400);
    now = 5000;
    EXPECT_EQ(count.dueAt(31), 7400);
    // Past it already: the next tick looks again.
    now = 8050;
    EXPECT_EQ(count.dueAt(31), 8200);
}

TEST_F(NoReplyCountTest, StoppedTicksKeepTheCount)
{
    now = 2000;
    EXPECT_EQ(int(count), 5);
    count.stopTicks();
    EXPECT_FALSE(count.isTicking());
    EXPECT_EQ(at(9000), 5);
    EXPECT_FALSE(count.dueAt(31).has_value());
    count = 0;
    EXPECT_EQ(at(20000), 0);
}

} // namespace
