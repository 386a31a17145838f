#pragma once

// GLib and libatspi before Qt: gio's headers use "signals" as a member name.
#include <atspi/atspi.h>

#include "Platform/Accessibility/AtspiMenuWatcher.h"
#include "Platform/Accessibility/AtspiTreeSearch.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>

namespace veltrana {

// The thread every libatspi call runs on: libatspi is not thread-safe. One
// for the whole process, started on first use; callers post work to it and
// wait for the result. Between requests it handles the bus traffic that has
// come in (cache updates, deferred replies, menu events), never inside one.
class AtspiWorker {
public:
    // The process's worker; lives for the whole process, as libatspi can be
    // set up only once.
    static std::shared_ptr<AtspiWorker> shared();

    AtspiWorker() = default;
    AtspiWorker(const AtspiWorker&) = delete;
    AtspiWorker& operator=(const AtspiWorker&) = delete;

    // Whether libatspi could be set up (the accessibility bus is reachable).
    bool isAvailable() const { return available_; }

    // Sets the time limit of each request, the first time only.
    void setTimeoutOnce(int ms);

    void post(std::function<void()> task);

    template <typename Result>
    Result call(std::function<Result()> task) {
        auto promise = std::make_shared<std::promise<Result>>();
        auto future = promise->get_future();
        post([promise, task = std::move(task)] { promise->set_value(task()); });
        return future.get();
    }

    // --- on the worker thread only ---

    // Handles the bus traffic that has come in (state changes a toolkit
    // announced, such as a menu that just opened), so that the states
    // libatspi keeps are current before a search reads them.
    void handleIncomingTraffic();

    AtspiTreeSearch& search() { return search_; }
    AtspiMenuWatcher& menus() { return menus_; }

private:
    static constexpr int kDefaultTimeoutMs = 1000;

    void start();
    void loop();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> tasks_;
    std::atomic<bool> available_{false};
    std::once_flag timeoutOnce_;
    std::atomic<int> timeoutMs_{kDefaultTimeoutMs};
    GMainContext* context_ = nullptr;
    AtspiTreeSearch search_{timeoutMs_};
    AtspiMenuWatcher menus_{search_};
};

}  // namespace veltrana
