#pragma once

// A process of another local user (uid and gid 65534, "nobody") that plays a
// running instance: in `folder` it takes the instance lock's name (when
// `lockPath` is given, with an exclusive flock) and listens on `socketPath`,
// answering "shown\n" to every request, as our instance would. Needs root
// (it changes its user); available() says whether it can run here. The
// process is killed when the object goes.
//
// Forked without exec; the child makes only system calls until it is killed.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <chrono>
#include <thread>

#include <csignal>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace veltrana::test {

class ForeignInstance {
public:
    static constexpr uid_t kUser = 65534;

    static bool available() { return ::geteuid() == 0; }

    // Starts the process; ready() tells whether it listens.
    ForeignInstance(const QString& socketPath, const QString& lockPath = {}) : socketPath_(socketPath) {
        const QByteArray socketName = QFile::encodeName(socketPath);
        const QByteArray lockName = QFile::encodeName(lockPath);
        if (!available() || socketName.size() >= static_cast<int>(sizeof(sockaddr_un{}.sun_path))) return;
        pid_ = ::fork();
        if (pid_ != 0) return;
        // The child: another user from here on.
        if (::setgid(kUser) != 0 || ::setuid(kUser) != 0) ::_exit(2);
        if (!lockName.isEmpty()) {
            const int lock = ::open(lockName.constData(), O_RDWR | O_CREAT, 0644);
            if (lock < 0 || ::flock(lock, LOCK_EX) != 0) ::_exit(3);
        }
        const int server = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, socketName.constData(), socketName.size());
        if (server < 0 || ::bind(server, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(server, 8) != 0)
            ::_exit(4);
        for (;;) {
            const int client = ::accept(server, nullptr, nullptr);
            if (client < 0) continue;
            char request[16];
            if (::read(client, request, sizeof request) > 0) {
                const char answer[] = "shown\n";
                [[maybe_unused]] const auto written = ::write(client, answer, sizeof answer - 1);
            }
            ::close(client);
        }
    }

    ~ForeignInstance() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }

    ForeignInstance(const ForeignInstance&) = delete;
    ForeignInstance& operator=(const ForeignInstance&) = delete;

    // Waits (up to 5 s) until the socket exists.
    bool ready() {
        if (pid_ <= 0) return false;
        const QByteArray name = QFile::encodeName(socketPath_);
        for (int i = 0; i < 500; ++i) {
            struct stat info {};
            if (::lstat(name.constData(), &info) == 0 && S_ISSOCK(info.st_mode)) return true;
            if (::waitpid(pid_, nullptr, WNOHANG) == pid_) {
                pid_ = -1;
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

private:
    QString socketPath_;
    pid_t pid_ = -1;
};

}  // namespace veltrana::test
