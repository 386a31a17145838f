/*
 * Writes export outputs so that a final name appears only once its content is complete. Content
 * first goes into a hidden, uniquely named file or folder beside the target; publishing then moves
 * it to a name that must be free, trying numbered candidates in turn. A flag records the move, and
 * the destructors delete whatever was not published, so an exception on the way leaves no partial
 * output under a final name. File bytes pass through a device that buffers them and keeps its
 * first error, which is checked before publishing.
 */
#include "ExportEngine/ExportOutputFile.h"

#include "ExportEngine/ExportEngineLocalization.h"
#include "ExportEngine/ExportError.h"
#include "ExportEngine/ExportNaming.h"
#include "Models/UnicodeText.h"
#include "Models/FileSystemError.h"
#include "Models/StaleTemporaries.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUuid>

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

#ifndef RENAME_NOREPLACE
// The kernel's value of the flag, for C library headers that do not define it.
#define RENAME_NOREPLACE (1 << 0)
#endif

namespace veltrana {

namespace {

constexpr qsizetype kBufferSize = 1 << 18;

QString reasonOf(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

[[noreturn]] void throwErrno(const QString& path, int error) {
    throw FileSystemError(path, reasonOf(error));
}

QByteArray nativePath(const QString& path) {
    return QFile::encodeName(path);
}

ExportError nameTaken(const QString& name) {
    return ExportError::failedToWriteOutput(ExportEngineLocalization::text("已存在同名文件：%1", {name}));
}

// Moves `from` to `to` only when nothing exists at `to`: EEXIST otherwise.
int renameNoReplace(const QByteArray& from, const QByteArray& to) {
    long result =
        ::syscall(SYS_renameat2, AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE);
    // EINVAL means the file system does not support the flag, ENOSYS that the kernel lacks the
    // call; only these two lead to the link fallback. Any other error, EEXIST included, goes back
    // to the caller.
    if (result == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return errno;
    // File systems without renameat2 flags: a hard link never replaces.
    if (::link(from.constData(), to.constData()) != 0) return errno;
    ::unlink(from.constData());
    return 0;
}

// The hidden name of a temporary file or folder: "." + a stem cut to fit,
// "-", a new upper-case UUID, "." + kind + ".tmp"; at most 255 bytes.
QString temporaryName(const QString& stem, const QString& kind) {
    const QString tail = u'-' + QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper() + u'.' + kind +
                         QStringLiteral(".tmp");
    // Only the stem is shortened, so the UUID and the ending survive for the stale-file patterns.
    // With kind "png" the tail takes 1 + 36 + 1 + 3 + 4 = 45 bytes, which leaves 255 - 1 - 45 =
    // 209 for the stem.
    return u'.' + utf8Prefix(stem, kMaxNameBytes - 1 - tail.toUtf8().size()) + tail;
}

// Upper case only, matching the toUpper() in temporaryName; the two must change together.
constexpr char kUuidPattern[] = "[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}";

}  // namespace

void prepareDestinationFolder(const QString& folder) {
    ensureFolder(folder);
    // The endings are the extensions and kinds passed to temporaryName. A new one has to be added
    // to these patterns, or its leftovers will not be recognised.
    static const QRegularExpression staleFile(QRegularExpression::anchoredPattern(
        QStringLiteral("\\..*-%1\\.(html|pdf|png|md)\\.tmp").arg(QLatin1String(kUuidPattern))));
    static const QRegularExpression staleFolder(QRegularExpression::anchoredPattern(
        QStringLiteral("\\..*-%1\\.Markdown\\.tmp").arg(QLatin1String(kUuidPattern))));
    removeStaleTemporaries(folder, staleFile);
    removeStaleTemporaries(folder, staleFolder, true);
}

ExportStagingFolder::ExportStagingFolder(const QString& parent, const QString& stem, const QString& kind)
    : parent_(parent), path_(QDir(parent).filePath(temporaryName(stem, kind))) {
    // The umask narrows 0777. If this throws, the object was never constructed and its destructor
    // does not run, so nothing is removed.
    if (::mkdir(nativePath(path_).constData(), 0777) != 0) throwErrno(path_, errno);
}

ExportStagingFolder::~ExportStagingFolder() {
    if (!published_) QDir(path_).removeRecursively();
}

QString ExportStagingFolder::publishUnique(const QString& baseName) {
    const QDir dir(parent_);
    QString name;
    for (int n = 1; n <= kLastCandidate; ++n) {
        name = candidateName(baseName, QString(), n);
        const QString finalPath = dir.filePath(name);
        const QByteArray target = nativePath(finalPath);
        long moved = ::syscall(SYS_renameat2, AT_FDCWD, nativePath(path_).constData(), AT_FDCWD,
                               target.constData(), RENAME_NOREPLACE);
        int error = moved == 0 ? 0 : errno;
        if (error == EINVAL || error == ENOSYS) {
            // No renameat2 flags here: rename only onto a free name (a rename
            // onto an empty folder would replace it).
            struct stat info {};
            if (::lstat(target.constData(), &info) == 0) {
                error = EEXIST;
            } else {
                error = ::rename(nativePath(path_).constData(), target.constData()) == 0 ? 0 : errno;
            }
        }
        if (error == 0) {
            published_ = true;
            return finalPath;
        }
        // A plain rename onto a folder with content may report ENOTEMPTY instead of EEXIST; both
        // mean the name is taken and the next number is tried. Other errors would not go away with
        // another name.
        if (error != EEXIST && error != ENOTEMPTY) throwErrno(finalPath, error);
    }
    throw nameTaken(name);
}

void ensureFolder(const QString& folder) {
    struct stat info {};
    // stat follows links, so a link that leads to a folder is accepted as the folder.
    if (::stat(nativePath(folder).constData(), &info) == 0) {
        if (S_ISDIR(info.st_mode)) return;
        throwErrno(folder, ENOTDIR);
    }
    if (!QDir().mkpath(folder)) {
        // mkpath only returns a bool, so a second stat finds the reason: something that exists
        // here counts as a non-folder, otherwise the errno of that stat is reported.
        const int error = ::stat(nativePath(folder).constData(), &info) == 0 ? ENOTDIR : errno;
        throwErrno(folder, error ? error : EIO);
    }
}

QString createUniqueFolder(const QString& parent, const QString& baseName) {
    ensureFolder(parent);
    const QDir dir(parent);
    QString name;
    for (int n = 1; n <= kLastCandidate; ++n) {
        name = candidateName(baseName, QString(), n);
        const QString path = dir.filePath(name);
        // mkdir checks and takes the name in one step, so two exports running at once cannot both
        // get the same folder.
        if (::mkdir(nativePath(path).constData(), 0777) == 0) return path;
        if (errno != EEXIST) throwErrno(path, errno);
    }
    throw nameTaken(name);
}

ExportFileDevice::ExportFileDevice(int fd, QString path) : fd_(fd), path_(std::move(path)) {
    buffer_.reserve(kBufferSize);
    // Unbuffered switches off QIODevice's own buffer, so pending bytes sit in buffer_ alone and
    // flushBuffer() reaches all of them.
    QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

ExportFileDevice::~ExportFileDevice() {
    closeFile();
}

int ExportFileDevice::closeFile() {
    if (fd_ < 0) return 0;
    QIODevice::close();
    // fd_ is cleared even when close fails, since Linux releases the descriptor anyway and a
    // second close could hit a reused number. Later calls return 0.
    const int result = ::close(fd_);
    fd_ = -1;
    return result == 0 ? 0 : errno;
}

bool ExportFileDevice::writeAll(const char* data, qint64 size) {
    while (size > 0) {
        // write may accept only part of the data, so the loop advances by what was taken. A signal
        // before any byte was written (EINTR) is simply retried.
        const ssize_t written = ::write(fd_, data, static_cast<size_t>(size));
        if (written < 0) {
            if (errno == EINTR) continue;
            failure_ = errno;
            return false;
        }
        // Treated as an I/O error, because a write that makes no progress would keep the loop
        // running forever.
        if (written == 0) {
            failure_ = EIO;
            return false;
        }
        data += written;
        size -= written;
    }
    return true;
}

qint64 ExportFileDevice::writeData(const char* data, qint64 size) {
    if (failure_ != 0) return -1;
    // With 200000 bytes buffered, a write of 100000 exceeds 262144, so the buffer is flushed first
    // and the new bytes are then buffered. A block of 262144 or more skips the buffer, after the
    // flush that keeps the bytes in order.
    if (buffer_.size() + size > kBufferSize) {
        if (!flushBuffer()) return -1;
        if (size >= kBufferSize) return writeAll(data, size) ? size : -1;
    }
    buffer_.append(data, size);
    return size;
}

bool ExportFileDevice::flushBuffer() {
    if (failure_ != 0) return false;
    const bool ok = writeAll(buffer_.constData(), buffer_.size());
    buffer_.clear();
    return ok;
}

ExportTemporaryFile::ExportTemporaryFile(const QString& folder, const QString& stem, const QString& extension)
    : folder_(folder) {
    path_ = QDir(folder).filePath(temporaryName(stem, extension));
    // O_EXCL makes open fail if anything already has this name, so the descriptor belongs to a
    // file created here.
    const int fd =
        ::open(nativePath(path_).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) throwErrno(path_, errno);
    device_ = std::make_unique<ExportFileDevice>(fd, path_);
}

ExportTemporaryFile::~ExportTemporaryFile() {
    if (!closed_) {
        // Closes without flushing: this is reached only when finish() did not run, and the file is
        // about to be unlinked.
        device_->closeFile();
        closed_ = true;
    }
    if (!published_) ::unlink(nativePath(path_).constData());
}

void ExportTemporaryFile::write(QByteArrayView data) {
    if (device_->write(data.data(), data.size()) != data.size()) throwErrno(path_, device_->failure());
}

void ExportTemporaryFile::finish() {
    if (closed_) return;
    const bool flushed = device_->flushBuffer();
    const int closeError = device_->closeFile();
    // Set before either throw, so the destructor does not close again but still unlinks the
    // unpublished file. A write error is reported ahead of a close error because it came first.
    closed_ = true;
    if (!flushed) throwErrno(path_, device_->failure());
    if (closeError != 0) throwErrno(path_, closeError);
}

bool ExportTemporaryFile::tryPublish(const QString& finalPath) {
    const int error = renameNoReplace(nativePath(path_), nativePath(finalPath));
    if (error == 0) {
        published_ = true;
        return true;
    }
    if (error == EEXIST) return false;
    throwErrno(finalPath, error);
}

QString ExportTemporaryFile::publishUnique(const QString& baseName, const QString& extension) {
    // Must come before the move: bytes still in buffer_ would otherwise be missing from a file
    // already visible under its final name.
    finish();
    const QDir dir(folder_);
    QString name;
    for (int n = 1; n <= kLastCandidate; ++n) {
        name = candidateName(baseName, extension, n);
        const QString finalPath = dir.filePath(name);
        if (tryPublish(finalPath)) return finalPath;
    }
    throw nameTaken(name);
}

QString ExportTemporaryFile::publishExactly(const QString& fileName) {
    finish();
    const QString finalPath = QDir(folder_).filePath(fileName);
    if (!tryPublish(finalPath)) throw nameTaken(fileName);
    return finalPath;
}

}  // namespace veltrana
