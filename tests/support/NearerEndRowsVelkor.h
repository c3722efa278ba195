#pragma once

// Numbers the mixer sends outside a field's range, one row per field: the row puts the value into
// the mixer state, the screen is brought up to date, and its text and thumb must read the nearer
// end of the range (worked out by hand from the field's range) while nothing is sent. A row may
// also press and let go of its control without moving it: the value the mixer said must stay.
#include <QString>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace nearer_end {

struct Row
{
    const char *name;
    std::function<void()> mixerSays;
    std::function<QString()> text;
    std::function<double()> thumb;
    const char *expectedText;
    double expectedThumb;
    // Optional: a press and release on the control without movement, and the stored value read
    // afterwards, which must still be `said`.
    std::function<void()> press = {};
    std::function<int()> stored = {};
    int said = 0;
};

// How a test reaches its screen and its link.
struct Screen
{
    std::function<void()> markQueue;    // remembers what is queued now
    std::function<void()> redraw;       // brings the screen up to date with the mixer state
    std::function<bool()> nothingSent;  // nothing was queued or replaced since the mark
};

inline void expectNearerEnds(const std::vector<Row> &rows, const Screen &screen)
{
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        screen.markQueue();
        r.mixerSays();
        screen.redraw();
        EXPECT_EQ(r.text(), QString::fromUtf8(r.expectedText));
        EXPECT_DOUBLE_EQ(r.thumb(), r.expectedThumb);
        EXPECT_TRUE(screen.nothingSent()) << "nothing is sent for a value only shown";
        if (r.press) {
            r.press();
            EXPECT_EQ(r.stored(), r.said) << "a touch without movement keeps what the mixer said";
        }
    }
}

} // namespace nearer_end
