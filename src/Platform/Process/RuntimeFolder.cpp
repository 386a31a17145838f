#include "Platform/Process/RuntimeFolder.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>

#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace veltrana {

namespace {

constexpr mode_t kPrivateMode = 0700;

QString describe(const QString& path, int error) {
    return path + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(error));
}

}  // namespace

bool RuntimeFolder::isPrivateFolder(const QString& path) {
    if (path.isEmpty() || !path.startsWith(QLatin1Char('/'))) return false;
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0) return false;
    return S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() && (info.st_mode & 0777) == kPrivateMode;
}

QString RuntimeFolder::fallbackName() {
    return QStringLiteral("veltrana-runtime-%1").arg(::geteuid());
}

RuntimeFolder RuntimeFolder::choose() {
    return choose(qEnvironmentVariable("XDG_RUNTIME_DIR"), QDir::tempPath());
}

RuntimeFolder RuntimeFolder::choose(const QString& sessionFolder, const QString& fallbackParent) {
    if (isPrivateFolder(sessionFolder)) return {QDir::cleanPath(sessionFolder), {}};

    // A folder of ours, checked without following a link: whoever made a
    // link or a folder of that name first does not get our lock and socket.
    const QString parent =
        fallbackParent.startsWith(QLatin1Char('/')) ? fallbackParent : QStringLiteral("/tmp");
    const QString folder = QDir::cleanPath(parent + QLatin1Char('/') + fallbackName());
    const QByteArray native = QFile::encodeName(folder);
    if (::mkdir(native.constData(), kPrivateMode) != 0 && errno != EEXIST)
        return {std::nullopt, describe(folder, errno)};
    struct stat info {};
    if (::lstat(native.constData(), &info) != 0) return {std::nullopt, describe(folder, errno)};
    if (!S_ISDIR(info.st_mode)) return {std::nullopt, describe(folder, ENOTDIR)};
    if (info.st_uid != ::geteuid()) return {std::nullopt, describe(folder, EPERM)};
    // Ours: the mode the user's file-creation mask left, or a later change, is put right.
    if ((info.st_mode & 0777) != kPrivateMode && ::chmod(native.constData(), kPrivateMode) != 0)
        return {std::nullopt, describe(folder, errno)};
    return {folder, {}};
}

}  // namespace veltrana
