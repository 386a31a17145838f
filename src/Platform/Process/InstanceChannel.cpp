#include "Platform/Process/InstanceChannel.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>

#include <cerrno>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace veltrana {

namespace {

constexpr char kShowRequest[] = "show\n";
constexpr char kShownAnswer[] = "shown\n";

// Whether the peer of a connected local socket runs as this user.
bool peerIsThisUser(const QLocalSocket& socket) {
    ucred credentials{};
    socklen_t length = sizeof credentials;
    if (getsockopt(static_cast<int>(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &credentials,
                   &length) != 0)
        return false;
    return credentials.uid == geteuid();
}

enum class SocketFile { missing, ours, foreign };

// Whether the socket file at `path` may be one of our instance: a socket of
// this user in a folder of this user that nobody else can write to. A socket
// another local user planted, or one in a folder others can change, is
// never asked anything.
SocketFile socketFile(const QString& path) {
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return errno == ENOENT ? SocketFile::missing : SocketFile::foreign;
    if (!S_ISSOCK(info.st_mode) || info.st_uid != ::geteuid()) return SocketFile::foreign;
    struct stat folder {};
    if (::stat(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), &folder) != 0)
        return SocketFile::foreign;
    if (!S_ISDIR(folder.st_mode) || folder.st_uid != ::geteuid() ||
        (folder.st_mode & (S_IWGRP | S_IWOTH)) != 0)
        return SocketFile::foreign;
    return SocketFile::ours;
}

}  // namespace

QString InstanceChannel::socketPathFor(const QString& lockPath) {
    QString path = lockPath;
    if (path.endsWith(QLatin1String(".lock"))) path.chop(5);
    return path + QStringLiteral(".socket");
}

bool InstanceChannel::listen(const QString& socketPath, std::function<void()> showMainWindow) {
    showMainWindow_ = std::move(showMainWindow);
    socketPath_ = socketPath;
    delete server_;
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    // We hold the lock: a socket file there is one the last instance left.
    QLocalServer::removeServer(socketPath);
    listenError_.clear();
    if (!server_->listen(socketPath)) {
        listenError_ = server_->errorString();
        return false;
    }
    connect(server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = server_->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            if (!peerIsThisUser(*socket)) {
                socket->abort();
                continue;
            }
            connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
                if (!socket->canReadLine()) {
                    if (socket->bytesAvailable() > 64) socket->abort();
                    return;
                }
                const QByteArray line = socket->readLine(64);
                if (line == kShowRequest) {
                    if (showMainWindow_) showMainWindow_();
                    socket->write(kShownAnswer);
                    socket->flush();
                }
                socket->disconnectFromServer();
            });
        }
    });
    return true;
}

bool InstanceChannel::askToShowMainWindow(const QString& socketPath, std::chrono::milliseconds timeout) {
    QElapsedTimer clock;
    clock.start();
    const auto left = [&] { return std::max<int>(1, static_cast<int>(timeout.count() - clock.elapsed())); };
    // The running instance may still be starting: try to connect until the time is up.
    QLocalSocket socket;
    while (true) {
        const SocketFile file = socketFile(socketPath);
        if (file == SocketFile::foreign) return false;
        if (file == SocketFile::ours) {
            socket.connectToServer(socketPath);
            if (socket.waitForConnected(std::min(left(), 500))) break;
            socket.abort();
        }
        if (clock.elapsed() >= timeout.count()) return false;
        QThread::msleep(100);
    }
    // The file was ours when looked at; the one answering must be too.
    if (!peerIsThisUser(socket)) return false;
    socket.write(kShowRequest);
    if (!socket.waitForBytesWritten(left())) return false;
    while (!socket.canReadLine()) {
        if (clock.elapsed() >= timeout.count() || !socket.waitForReadyRead(left())) return false;
    }
    return socket.readLine(64) == kShownAnswer;
}

}  // namespace veltrana
