/*
 * Checks one-shot timers on two sources: a fake one whose clock moves when the test calls
 * advance(), and the system one on a running event loop. singleShot() returns a handle that owns
 * the timer, and cancelling or destroying the handle stops the callback, so tests keep handles in
 * variables even where they never read them. advance() runs the due callbacks in time order, with
 * now() set to each due time, and finishes at the full target time.
 */
#include "App/FakeTimerSource.h"
#include "App/TimerSource.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace veltrana {
namespace {

TEST(FakeTimerSourceTest, RunsDueTimersInTimeOrderWithTheClockAtEachDueTime) {
    FakeTimerSource source(10.0);
    std::vector<std::string> fired;
    std::vector<double> times;
    auto record = [&](std::string name) {
        return [&, name] {
            fired.push_back(name);
            times.push_back(source.now());
        };
    };
    // Scheduled out of time order on purpose; the two timers due at 10.3 must fire in the order
    // they were created.
    auto late = source.singleShot(0.5, record("late"));
    auto early = source.singleShot(0.2, record("early"));
    auto tieA = source.singleShot(0.3, record("tieA"));
    auto tieB = source.singleShot(0.3, record("tieB"));
    auto beyond = source.singleShot(2.0, record("beyond"));

    source.advance(1.0);
    EXPECT_EQ(fired, (std::vector<std::string>{"early", "tieA", "tieB", "late"}));
    EXPECT_EQ(times, (std::vector<double>{10.2, 10.3, 10.3, 10.5}));
    EXPECT_DOUBLE_EQ(source.now(), 11.0);
    EXPECT_FALSE(early->isActive());
    EXPECT_TRUE(beyond->isActive());
    EXPECT_EQ(source.pendingCount(), 1);
    EXPECT_DOUBLE_EQ(source.nextDueTime(), 12.0);
}

TEST(FakeTimerSourceTest, CallbacksMayScheduleTimersThatFireWithinTheSameAdvance) {
    FakeTimerSource source;
    std::vector<double> times;
    std::unique_ptr<TimerSource::Timer> chained;
    // The callback schedules its own successor. Starting at 0.25, it fires four times up to 1.0
    // within one advance, and the fifth timer, due at 1.25, stays active.
    std::function<void()> tick = [&] {
        times.push_back(source.now());
        chained = source.singleShot(0.25, tick);  // replaces its own (finished) handle
    };
    chained = source.singleShot(0.25, tick);
    source.advance(1.0);
    EXPECT_EQ(times, (std::vector<double>{0.25, 0.5, 0.75, 1.0}));
    EXPECT_TRUE(chained->isActive());

    // A delay of 0 is due at the current time, so advancing by 0 is enough to fire it.
    auto now = source.singleShot(0, [&] { times.push_back(-1); });
    source.advance(0);
    EXPECT_EQ(times.back(), -1);
}

TEST(FakeTimerSourceTest, CancelledAndDestroyedTimersNeverFire) {
    FakeTimerSource source;
    int count = 0;
    auto cancelled = source.singleShot(0.1, [&] { ++count; });
    cancelled->cancel();
    EXPECT_FALSE(cancelled->isActive());
    source.singleShot(0.1, [&] { ++count; });  // handle dropped at once
    // A callback that cancels a later timer.
    std::unique_ptr<TimerSource::Timer> victim;
    // The callback captures the variable by reference, so at 0.2 it destroys the timer assigned
    // below, which is due at 0.3.
    auto killer = source.singleShot(0.2, [&] { victim.reset(); });
    victim = source.singleShot(0.3, [&] { ++count; });
    source.advance(1);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(source.pendingCount(), 0);
}

TEST(SystemTimerSourceTest, FiresOnceOnTheEventLoopAndCanBeCancelled) {
    const auto source = makeSystemTimerSource();
    const double start = source->now();
    int fired = 0;
    int cancelledFired = 0;
    std::unique_ptr<TimerSource::Timer> timer;
    timer = source->singleShot(0.02, [&] {
        ++fired;
        timer.reset();  // destroying its own handle from inside the callback is allowed
    });
    auto cancelled = source->singleShot(0.01, [&] { ++cancelledFired; });
    cancelled.reset();
    EXPECT_TRUE(timer->isActive());
    ASSERT_TRUE(test::waitUntil([&] { return fired > 0; }, 2000));
    EXPECT_GE(source->now() - start, 0.019);
    // Keeps the event loop running a little longer, so a second firing or the cancelled timer
    // would show up in the counts.
    test::waitUntil([] { return false; }, 50);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(cancelledFired, 0);
}

}  // namespace
}  // namespace veltrana
