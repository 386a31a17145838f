#include "Platform/Input/ClickCounter.h"

#include <gtest/gtest.h>

namespace veltrana {
namespace {

TEST(ClickCounterTest, CountsSeriesOfNearbyQuickPressesOfOneButton) {
    struct Press {
        int button;
        std::uint32_t timeMs;
        QPointF position;
        std::int64_t expected;
    };
    // Each row continues from the one above it.
    const Press presses[] = {
        {1, 1000, {100, 100}, 1}, {1, 1200, {102, 101}, 2},  // within 400 ms and 5 px
        {1, 1600, {102, 104}, 3},  // exactly 400 ms and 3 px after the previous press
        {1, 2001, {102, 104}, 1},  // 401 ms: a new series
        {1, 2100, {108, 104}, 1},  // 6 px away
        {3, 2200, {108, 104}, 1},  // another button
        {1, 2300, {108, 104}, 1},  // back to the left button: starts over
        {1, 2400, {108, 104}, 2},
    };
    ClickCounter counter;
    for (const Press& press : presses)
        EXPECT_EQ(counter.press(press.button, press.timeMs, press.position), press.expected)
            << "press at " << press.timeMs << " ms";
}

TEST(ClickCounterTest, ContinuesAcrossTheWrapOfTheServerClockAndRestartsAfterReset) {
    ClickCounter counter;
    EXPECT_EQ(counter.press(1, 0xFFFFFF00u, {0, 0}), 1);
    EXPECT_EQ(counter.press(1, 0x00000010u, {0, 0}), 2);  // 272 ms later, past the wrap
    counter.reset();
    EXPECT_EQ(counter.press(1, 0x00000020u, {0, 0}), 1);
    // The very first press never continues a series, even at time 0 and position (0, 0).
    ClickCounter fresh;
    EXPECT_EQ(fresh.press(0, 0, {0, 0}), 1);
}

}  // namespace
}  // namespace veltrana
