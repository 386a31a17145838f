// Continuations that run on a context object's thread only while it lives.
// The suite also runs in the sanitizer build, a debug build, where Qt 6.4's
// own then(context, ...) asserts when the context goes first.
#include "App/ContextContinuation.h"

#include "TestSupport.h"

#include <QObject>
#include <QPromise>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <stdexcept>

namespace veltrana {
namespace {

using test::waitUntil;

// Work on the pool that waits for the test before it answers 7.
struct HeldWork {
    std::shared_ptr<QSemaphore> gate = std::make_shared<QSemaphore>();
    QFuture<int> start() {
        return QtConcurrent::run(QThreadPool::globalInstance(), [gate = gate] {
            gate->acquire();
            return 7;
        });
    }
};

TEST(GuardedThen, RunsOnTheContextsThreadWithTheValue) {
    QObject context;
    HeldWork work;
    QThread* ranOn = nullptr;
    QFuture<int> result = guarded(work.start()).then(&context, [&](int value) {
        ranOn = QThread::currentThread();
        return value * 2;
    });
    work.gate->release();
    ASSERT_TRUE(waitUntil([&] { return result.isFinished(); }));
    EXPECT_EQ(ranOn, QThread::currentThread());
    EXPECT_EQ(result.result(), 14);
}

TEST(GuardedThen, AContextDestroyedFirstRunsNothingAndCancelsTheResult) {
    // The pool thread finishes the work while the context is being
    // destroyed or just after; either way nothing runs and nothing asserts.
    for (int i = 0; i < 20; ++i) {
        auto context = std::make_unique<QObject>();
        HeldWork work;
        std::atomic<bool> ran = false;
        bool cancelledHandler = false;
        QFuture<int> work7 = work.start();
        QFuture<void> result = guarded(work7).then(context.get(), [&](int) { ran = true; }).onCanceled([&] {
            cancelledHandler = true;
        });
        if (i % 2) work.gate->release();
        context.reset();
        if (!(i % 2)) work.gate->release();
        work7.waitForFinished();
        waitUntil([] { return false; }, 20);
        EXPECT_FALSE(ran);
        EXPECT_TRUE(result.isFinished());
        EXPECT_TRUE(cancelledHandler) << "the result ends cancelled";
    }
}

TEST(GuardedThen, FailuresAndCancellationsPassOnAsWithQt) {
    QObject context;
    {
        SCOPED_TRACE("the work throws: a value-taking continuation is skipped, the exception passes on");
        bool ran = false;
        QPromise<int> failing;
        failing.start();
        QFuture<int> result = guarded(failing.future()).then(&context, [&](int v) {
            ran = true;
            return v;
        });
        failing.setException(std::make_exception_ptr(std::runtime_error("broken")));
        failing.finish();
        ASSERT_TRUE(waitUntil([&] { return result.isFinished(); }));
        EXPECT_FALSE(ran);
        EXPECT_THROW(result.waitForFinished(), std::runtime_error);
    }
    {
        SCOPED_TRACE("the continuation throws: the result holds its exception");
        HeldWork work;
        QFuture<int> result =
            guarded(work.start()).then(&context, [](int) -> int { throw std::logic_error("x"); });
        work.gate->release();
        ASSERT_TRUE(waitUntil([&] { return result.isFinished(); }));
        EXPECT_THROW(result.waitForFinished(), std::logic_error);
    }
    {
        SCOPED_TRACE("a cancelled future skips the continuation and cancels the result");
        QPromise<int> promise;
        promise.start();
        bool ran = false;
        QFuture<void> result = guarded(promise.future()).then(&context, [&](int) { ran = true; });
        promise.future().cancel();
        promise.finish();
        ASSERT_TRUE(waitUntil([&] { return result.isFinished(); }));
        EXPECT_FALSE(ran);
        EXPECT_TRUE(result.isCanceled());
    }
    {
        SCOPED_TRACE(
            "an already finished future: the continuation still comes after the caller's next steps");
        int order = 0;
        int ranAt = -1;
        QFuture<void> result =
            guarded(QtFuture::makeReadyFuture(1)).then(&context, [&](int) { ranAt = order; });
        order = 1;
        ASSERT_TRUE(waitUntil([&] { return result.isFinished(); }));
        EXPECT_EQ(ranAt, 1);
    }
}

// Work that ends on a pool thread just as its continuation is attached runs
// that continuation once (Qt's own then() on such a future may run it again
// on the pool thread).
TEST(GuardedThen, WorkEndingAsTheContinuationIsAttachedRunsItOnce) {
    QObject context;
    std::atomic<int> runs{0};
    constexpr int kRounds = 3000;
    for (int i = 0; i < kRounds; ++i) {
        QSemaphore started;
        const QFuture<int> work = QtConcurrent::run(QThreadPool::globalInstance(), [&started] {
            started.release();
            return 1;
        });
        started.acquire();
        const QFuture<int> done = guarded(work).then(&context, [&runs](int value) {
            runs += value;
            return value;
        });
        ASSERT_TRUE(waitUntil([&] { return done.isFinished(); }));
    }
    QThreadPool::globalInstance()->waitForDone();
    EXPECT_EQ(runs.load(), kRounds);
}

}  // namespace
}  // namespace veltrana
