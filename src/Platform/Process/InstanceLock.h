#pragma once

#include <QString>

#include <chrono>
#include <memory>

namespace veltrana {

// The single-instance lock: an exclusive flock on one file in the user's
// runtime folder. Every instance takes it at start and holds it until the
// process ends, which is after its last save; the lock then goes with the
// process's file descriptor, also when it crashes. The descriptor is not
// inherited by programs this process starts, so a relaunched instance never
// holds the old one's lock.
class InstanceLock {
public:
    ~InstanceLock();

    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // "$XDG_RUNTIME_DIR/com.veltrana.Veltrana.lock" (Qt's runtime folder when
    // the variable is unset).
    static QString defaultPath();

    // Takes the lock on `path` (created 0600 when missing; a link is refused).
    // Waits up to `wait` while another process holds it (zero: one try).
    // Nothing when it is still held after that or the file cannot be opened.
    static std::unique_ptr<InstanceLock> acquire(
        const QString& path, std::chrono::milliseconds wait = std::chrono::milliseconds(0));

    const QString& path() const { return path_; }

private:
    InstanceLock(QString path, int descriptor);

    QString path_;
    int descriptor_ = -1;
};

}  // namespace veltrana
