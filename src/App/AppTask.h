#pragma once

#include <QFuture>

#include <atomic>
#include <memory>

namespace veltrana {

// The handle of one long operation of the application state (opening a
// project, refreshing the project list, the chain of step-text rewrites).
// The operation checks isCancelled() after each wait and then ends without
// touching the state. Handles compare by identity: two handles are the same
// task only when they point to the same object.
class AppTask {
public:
    void cancel() { cancelled_.store(true, std::memory_order_relaxed); }
    bool isCancelled() const { return cancelled_.load(std::memory_order_relaxed); }

    // Finishes when the operation has ended; set by whoever starts it.
    QFuture<void> completion;

private:
    std::atomic<bool> cancelled_{false};
};

using AppTaskHandle = std::shared_ptr<AppTask>;

}  // namespace veltrana
