#include "Platform/Process/InstanceLock.h"

#include <QFile>
#include <QStandardPaths>

#include <cerrno>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace veltrana {

namespace {

// How often a waiting start tries the lock again.
constexpr std::chrono::milliseconds kRetryInterval(50);

}  // namespace

InstanceLock::InstanceLock(QString path, int descriptor) : path_(std::move(path)), descriptor_(descriptor) {}

InstanceLock::~InstanceLock() {
    if (descriptor_ >= 0) ::close(descriptor_);  // closing the only descriptor releases the lock
}

QString InstanceLock::defaultPath() {
    QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (folder.isEmpty() || !folder.startsWith(QLatin1Char('/')))
        folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return folder + QStringLiteral("/com.veltrana.Veltrana.lock");
}

std::unique_ptr<InstanceLock> InstanceLock::acquire(const QString& path, std::chrono::milliseconds wait) {
    const QByteArray native = QFile::encodeName(path);
    int descriptor = -1;
    do {
        descriptor = ::open(native.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    } while (descriptor < 0 && errno == EINTR);
    if (descriptor < 0) return nullptr;

    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0)
            return std::unique_ptr<InstanceLock>(new InstanceLock(path, descriptor));
        if (errno != EWOULDBLOCK && errno != EINTR) break;
        if (std::chrono::steady_clock::now() >= deadline) break;
        std::this_thread::sleep_for(kRetryInterval);
    }
    ::close(descriptor);
    return nullptr;
}

}  // namespace veltrana
