/*
 * Checks that OrderedLookahead hands out results in item order while a thread pool computes a
 * bounded number of items ahead. The tests count through atomics, because the work function runs
 * on pool threads and at times on the consumer's own. Sleeps inside the work shape the timing, and
 * take() is called with indices rising from 0.
 */
#include "ExportEngine/OrderedLookahead.h"

#include <gtest/gtest.h>

#include <QThreadPool>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

namespace veltrana {
namespace {

using namespace std::chrono_literals;

TEST(OrderedLookaheadTest, ResultsInOrderWithBoundedLookahead) {
    constexpr std::size_t count = 40;
    constexpr std::size_t window = 4;
    std::atomic<std::size_t> consumed{0};
    std::atomic<std::size_t> furthestAhead{0};
    std::atomic<int> maxConcurrent{0};
    std::atomic<int> concurrent{0};
    OrderedLookahead<std::size_t> lookahead(
        count,
        [&](std::size_t i) {
            const int now = ++concurrent;
            int seen = maxConcurrent.load();
            while (now > seen && !maxConcurrent.compare_exchange_weak(seen, now)) {
            }
            // The min keeps the unsigned difference from wrapping once the consumer has passed i.
            // Item 5 with 2 consumed is 3 ahead.
            const std::size_t ahead = i - std::min(i, consumed.load());
            std::size_t far = furthestAhead.load();
            while (ahead > far && !furthestAhead.compare_exchange_weak(far, ahead)) {
            }
            // Items 0 to 4 sleep 0, 400, 800, 200 and 600 µs, so item 3 can finish before item 2
            // and the order has to come from take().
            std::this_thread::sleep_for(std::chrono::microseconds(200 * ((i * 7) % 5)));
            --concurrent;
            return i * i;
        },
        window);
    for (std::size_t i = 0; i < count; ++i) {
        EXPECT_EQ(lookahead.take(i), i * i);
        // Stored after take() returns, so an item that starts in between still measures against
        // the old value; the bound below is therefore the whole window.
        consumed = i + 1;
    }
    EXPECT_LE(furthestAhead.load(), window);
    // A pool of one thread cannot promise any overlap.
    if (QThreadPool::globalInstance()->maxThreadCount() > 1) {
        EXPECT_GT(maxConcurrent.load(), 1);
    }
}

TEST(OrderedLookaheadTest, AnErrorSurfacesAtItsOwnItem) {
    OrderedLookahead<int> lookahead(6, [](std::size_t i) -> int {
        if (i == 3) throw std::runtime_error("item 3 failed");
        return static_cast<int>(i);
    });
    for (int i = 0; i < 3; ++i) EXPECT_EQ(lookahead.take(static_cast<std::size_t>(i)), i);
    EXPECT_THROW(lookahead.take(3), std::runtime_error);
    // Abandoned here: the destructor drops the rest and waits for running items.
}

TEST(OrderedLookaheadTest, ConsumerRunsQueuedItemsItselfWhenThePoolIsBusy) {
    QThreadPool pool;
    pool.setMaxThreadCount(1);
    std::atomic<bool> release{false};
    // Occupies the pool's single thread until `release` is set.
    pool.start([&] {
        while (!release) std::this_thread::sleep_for(1ms);
    });
    std::thread::id consumer = std::this_thread::get_id();
    std::atomic<int> onConsumer{0};
    {
        OrderedLookahead<int> lookahead(
            5,
            [&](std::size_t i) {
                if (std::this_thread::get_id() == consumer) ++onConsumer;
                return static_cast<int>(i) + 1;
            },
            3, &pool);
        for (int i = 0; i < 5; ++i) EXPECT_EQ(lookahead.take(static_cast<std::size_t>(i)), i + 1);
    }
    EXPECT_EQ(onConsumer.load(), 5);  // the only worker was busy all along: no deadlock
    // Has to come before waitForDone(), which would otherwise wait for the blocking task for good.
    release = true;
    pool.waitForDone();
}

TEST(OrderedLookaheadTest, AbandonedLookaheadWaitsForRunningWork) {
    std::atomic<int> running{0};
    std::atomic<int> finished{0};
    {
        OrderedLookahead<int> lookahead(
            8,
            [&](std::size_t) {
                ++running;
                std::this_thread::sleep_for(20ms);
                ++finished;
                return 0;
            },
            8);
        // Time for items to start, but less than the 20 ms each one takes, so the scope normally
        // ends with work in flight.
        std::this_thread::sleep_for(5ms);
    }
    EXPECT_EQ(running.load(), finished.load());
}

}  // namespace
}  // namespace veltrana
