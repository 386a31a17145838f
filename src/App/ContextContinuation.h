#pragma once

#include <QFuture>
#include <QFutureWatcher>
#include <QObject>
#include <QPromise>
#include <QThread>

#include <memory>
#include <type_traits>
#include <utility>

namespace veltrana {

namespace detail {

template <typename Future>
struct FutureValue;
template <typename R>
struct FutureValue<QFuture<R>> {
    using type = R;
};

// Hands what a finished future ended with (a value, nothing, a cancellation
// or an exception) to `promise` and finishes it.
template <typename R>
void forwardFinished(QFuture<R> finished, QPromise<R>& promise) {
    try {
        finished.waitForFinished();  // rethrows a stored exception
        if constexpr (std::is_void_v<R>) {
            if (finished.isCanceled()) promise.future().cancel();
        } else if (finished.isCanceled() || finished.resultCount() == 0) {
            promise.future().cancel();
        } else if constexpr (std::is_copy_constructible_v<R>) {
            promise.addResult(finished.result());
        } else {
            promise.addResult(finished.takeResult());
        }
    } catch (...) {
        promise.setException(std::current_exception());
    }
    promise.finish();
}

// See GuardedFuture::then.
template <typename T, typename F>
auto continueOn(QFuture<T> future, QObject* context, F&& function) {
    using Result = decltype(future.then(QtFuture::Launch::Sync, std::forward<F>(function)));
    using R = typename detail::FutureValue<Result>::type;
    Q_ASSERT(context && context->thread() == QThread::currentThread());

    auto promise = std::make_shared<QPromise<R>>();
    promise->start();
    Result result = promise->future();
    auto* watcher = new QFutureWatcher<T>(context);
    QObject::connect(watcher, &QFutureWatcherBase::finished, watcher,
                     [watcher, promise, function = std::forward<F>(function)]() mutable {
                         watcher->deleteLater();
                         // The outcome is copied into a future of our own, and
                         // `function` attached there: Qt 6.4 runs a continuation
                         // attached to a future that has only just finished twice,
                         // here and again on the thread that finished it.
                         QPromise<T> copy;
                         copy.start();
                         detail::forwardFinished(watcher->future(), copy);
                         detail::forwardFinished(
                             copy.future().then(QtFuture::Launch::Sync, std::move(function)), *promise);
                     });
    watcher->setFuture(future);
    return result;
}

}  // namespace detail

// A future waited on from a context: guarded(future).then(context, function).
template <typename T>
class GuardedFuture {
public:
    explicit GuardedFuture(QFuture<T> future) : future_(std::move(future)) {}

    // Runs `function` on `context`'s thread once `future` has finished, and only
    // while `context` is alive: a context destroyed first drops the continuation
    // (nothing runs) and the returned future ends cancelled. Otherwise this works
    // like QFuture::then(context, function): `function` takes the value (or the
    // finished QFuture itself, to see an exception); a cancelled or failed
    // `future` skips it and passes its cancellation or exception on (attach
    // onCanceled to the result to act on a cancellation); an exception thrown by
    // `function` becomes the returned future's. Unlike Qt, `function` never runs
    // inside this call, not even for a future that has already finished: it
    // always runs from the context thread's event loop, so what the caller does
    // right after this call comes first, however fast the work was.
    //
    // Call it on `context`'s thread. The wait is a QFutureWatcher owned by
    // `context`, so destroying the context ends it without a race against the
    // thread that finishes `future`. (Qt 6.4's then(context, ...) asserts instead
    // when its context dies first.)
    template <typename F>
    auto then(QObject* context, F&& function) {
        return detail::continueOn(future_, context, std::forward<F>(function));
    }

    // Calls `handler` with the finished future itself, whatever it ended with
    // (a value, a cancellation or an exception), on `context`'s thread and only
    // while `context` is alive: the watcher is owned by the context. Use it where
    // a cancelled future must still be answered (then() skips the function
    // then), e.g. a run that must go on to its next step.
    template <typename Handler>
    void whenFinished(QObject* context, Handler handler) {
        auto* watcher = new QFutureWatcher<T>(context);
        QObject::connect(watcher, &QFutureWatcherBase::finished, context,
                         [watcher, handler = std::move(handler)]() mutable {
                             watcher->deleteLater();
                             handler(watcher->future());
                         });
        watcher->setFuture(future_);
    }

private:
    QFuture<T> future_;
};

template <typename T>
GuardedFuture<T> guarded(QFuture<T> future) {
    return GuardedFuture<T>(std::move(future));
}

}  // namespace veltrana
