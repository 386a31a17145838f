#pragma once

#include <QString>

#include <chrono>
#include <memory>

namespace veltrana {

struct InstanceLockAttempt;

// The single-instance lock: an exclusive flock on one file in the user's
// runtime folder (see RuntimeFolder). Every instance takes it at start and
// holds it until the process ends, which is after its last save; the lock
// then goes with the process's file descriptor, also when it crashes. The
// descriptor is not inherited by programs this process starts, so a
// relaunched instance never holds the old one's lock.
class InstanceLock {
public:
    ~InstanceLock();

    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // "<folder>/com.veltrana.Veltrana.lock".
    static QString pathIn(const QString& folder);

    // Takes the lock on `path` (created 0600 when missing). Waits up to `wait`
    // while another process holds it (zero: one try). A lock file that cannot
    // be opened, is a link, is not a plain file or belongs to another user is
    // no lock of ours: the attempt says why, and that nobody was found holding it.
    static InstanceLockAttempt acquire(const QString& path,
                                       std::chrono::milliseconds wait = std::chrono::milliseconds(0));

    const QString& path() const { return path_; }

private:
    InstanceLock(QString path, int descriptor);

    QString path_;
    int descriptor_ = -1;
};

// What came of trying to take the lock: the lock; or another process holds
// it; or neither, with the problem ("<path>: <reason>").
struct InstanceLockAttempt {
    std::unique_ptr<InstanceLock> lock;
    bool heldByAnother = false;
    QString problem;
};

}  // namespace veltrana
