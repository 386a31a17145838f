/*
 * Takes the per-user instance lock with flock and ties it to an object's lifetime. acquire opens
 * the file, checks it, and only then tries to lock it. On success the descriptor passes to the
 * InstanceLock, whose destructor closes it; on failure acquire closes it itself. The result keeps
 * a lock held elsewhere apart from a file that cannot be used.
 */
#include "Platform/Process/InstanceLock.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace veltrana {

namespace {

// How often a waiting start tries the lock again.
constexpr std::chrono::milliseconds kRetryInterval(50);

InstanceLockAttempt problem(const QString& path, int error) {
    return {nullptr, false, path + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(error))};
}

}  // namespace

InstanceLock::InstanceLock(QString path, int descriptor) : path_(std::move(path)), descriptor_(descriptor) {}

InstanceLock::~InstanceLock() {
    if (descriptor_ >= 0) ::close(descriptor_);  // closing the only descriptor releases the lock
}

QString InstanceLock::pathIn(const QString& folder) {
    return folder + QStringLiteral("/com.veltrana.Veltrana.lock");
}

InstanceLockAttempt InstanceLock::acquire(const QString& path, std::chrono::milliseconds wait) {
    const QByteArray native = QFile::encodeName(path);
    int descriptor = -1;
    do {
        descriptor = ::open(native.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    } while (descriptor < 0 && errno == EINTR);
    if (descriptor < 0) return problem(path, errno);

    // A file another user put there is not our lock, whoever holds it.
    struct stat info {};
    // Checked on the open descriptor, so the file examined is the one locked below, even if the
    // path changes meanwhile.
    if (::fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid()) {
        ::close(descriptor);
        return problem(path, EPERM);
    }

    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0)
            return {std::unique_ptr<InstanceLock>(new InstanceLock(path, descriptor)), false, {}};
        const int error = errno;
        if (error != EWOULDBLOCK && error != EINTR) {
            ::close(descriptor);
            return problem(path, error);
        }
        // Looked at after a try, so a zero wait still tries once; a wait of 120 ms tries at about
        // 0, 50, 100 and 150 ms.
        if (std::chrono::steady_clock::now() >= deadline) break;
        std::this_thread::sleep_for(kRetryInterval);
    }
    ::close(descriptor);
    return {nullptr, true, {}};
}

}  // namespace veltrana
