/*
 * Answers application lookups from a map keyed by process identifier, and resolves a separately
 * stored frontmost identifier through that map when asked.
 */
#pragma once

#include "Platform/Windows/ApplicationDirectory.h"

#include <map>
#include <mutex>

namespace veltrana {

// Running applications that a test names.
class FakeApplicationDirectory final : public ApplicationDirectory {
public:
    void add(RunningApplication app) {
        std::lock_guard lock(mutex_);
        // Adding an identifier again replaces its entry. The key is read before the move happens,
        // as std::move alone is only a cast.
        apps_[app.processIdentifier] = std::move(app);
    }
    void setFrontmost(std::optional<qint32> pid) {
        std::lock_guard lock(mutex_);
        frontmost_ = pid;
    }

    std::optional<RunningApplication> runningApplication(qint32 pid) const override {
        std::lock_guard lock(mutex_);
        auto it = apps_.find(pid);
        if (it == apps_.end()) return std::nullopt;
        return it->second;
    }
    std::optional<RunningApplication> frontmostApplication() const override {
        std::optional<qint32> pid;
        {
            // The lock must end before runningApplication takes the same non-recursive mutex. A
            // frontmost identifier that was not added gives nothing.
            std::lock_guard lock(mutex_);
            pid = frontmost_;
        }
        return pid ? runningApplication(*pid) : std::nullopt;
    }

private:
    mutable std::mutex mutex_;
    std::map<qint32, RunningApplication> apps_;
    std::optional<qint32> frontmost_;
};

}  // namespace veltrana
