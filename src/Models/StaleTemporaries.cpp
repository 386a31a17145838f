/*
 * Deletes leftover entries of a folder whose names match a pattern and whose modification time
 * lies before this process started. The start time is worked out once, from /proc where possible,
 * and then kept. removeStaleTemporaries compares entries with it and unlinks them relative to the
 * open folder descriptor, entering subfolders through removeTree only when asked.
 * removeStaleTemporariesOnce limits this to one sweep per folder and pattern in a process.
 */
#include "Models/StaleTemporaries.h"

#include <QDir>
#include <QFile>
#include <QMutex>
#include <QSet>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace veltrana {

namespace {

// Start of the process in seconds since the epoch: the boot time plus the
// process's start in clock ticks after boot.
std::optional<qint64> startFromProc() {
    FILE* stat = std::fopen("/proc/self/stat", "re");
    if (!stat) return std::nullopt;
    char buffer[1024] = {};
    const size_t length = std::fread(buffer, 1, sizeof buffer - 1, stat);
    std::fclose(stat);
    // The command name may hold spaces and parentheses: fields follow the last ')'.
    const char* rest = std::strrchr(buffer, ')');
    if (!rest || length == 0) return std::nullopt;
    unsigned long long ticks = 0;
    // After ')': state is field 3, starttime field 22.
    int field = 2;
    // Each space opens the next field: the first after ')' leads to field 3, the twentieth to
    // field 22.
    for (const char* p = rest + 1; *p; ++p) {
        if (*p == ' ') {
            ++field;
            if (field == 22) {
                ticks = std::strtoull(p + 1, nullptr, 10);
                break;
            }
        }
    }
    if (ticks == 0) return std::nullopt;
    FILE* proc = std::fopen("/proc/stat", "re");
    if (!proc) return std::nullopt;
    char line[512];
    long long boot = -1;
    while (std::fgets(line, sizeof line, proc)) {
        if (std::strncmp(line, "btime ", 6) == 0) {
            boot = std::atoll(line + 6);
            break;
        }
    }
    std::fclose(proc);
    const long hertz = ::sysconf(_SC_CLK_TCK);
    if (boot < 0 || hertz <= 0) return std::nullopt;
    // The division drops the part second: 12345 ticks at 100 per second add 123.
    return boot + static_cast<qint64>(ticks / static_cast<unsigned long long>(hertz));
}

// Empties a folder depth first, then removes it. O_NOFOLLOW makes opening a link fail, so its
// target stays untouched.
bool removeTree(int parent, const char* name) {
    const int fd = ::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return false;
    // On success the stream owns fd and closedir closes it; only a failed fdopendir needs the
    // explicit close.
    DIR* dir = ::fdopendir(fd);
    if (!dir) {
        ::close(fd);
        return false;
    }
    while (dirent* entry = ::readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0) continue;
        struct stat info {};
        if (::fstatat(fd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (S_ISDIR(info.st_mode))
            removeTree(fd, entry->d_name);
        else
            ::unlinkat(fd, entry->d_name, 0);
    }
    ::closedir(dir);
    // Failures on children are not reported singly: whatever is left keeps the folder non-empty,
    // so this call fails.
    return ::unlinkat(parent, name, AT_REMOVEDIR) == 0;
}

}  // namespace

QDateTime processStartTime() {
    static const QDateTime start = [] {
        // Whole seconds from the table; one second earlier so a file made in
        // the first second of this process never counts as older.
        if (const std::optional<qint64> seconds = startFromProc())
            return QDateTime::fromSecsSinceEpoch(*seconds - 1);
        return QDateTime::currentDateTimeUtc();
    }();
    return start;
}

int removeStaleTemporaries(const QString& folder, const QRegularExpression& pattern, bool foldersToo) {
    const qint64 start = processStartTime().toSecsSinceEpoch();
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return 0;
    DIR* dir = ::fdopendir(fd);
    if (!dir) {
        ::close(fd);
        return 0;
    }
    int removed = 0;
    while (dirent* entry = ::readdir(dir)) {
        const QString name = QFile::decodeName(entry->d_name);
        // An unanchored pattern matches anywhere in the name.
        if (!pattern.match(name).hasMatch()) continue;
        struct stat info {};
        if (::fstatat(fd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0) continue;
        // Equal times are kept: with start 999, an entry from 998 goes and one from 999 stays.
        if (info.st_mtime >= start) continue;
        // A symbolic link is examined itself, fits neither branch and stays.
        if (S_ISREG(info.st_mode)) {
            if (::unlinkat(fd, entry->d_name, 0) == 0) ++removed;
        } else if (S_ISDIR(info.st_mode) && foldersToo) {
            if (removeTree(fd, entry->d_name)) ++removed;
        }
    }
    ::closedir(dir);
    return removed;
}

void removeStaleTemporariesOnce(const QString& folder, const QRegularExpression& pattern) {
    static QMutex mutex;
    static QSet<QString> done;
    const QString key = QDir::cleanPath(folder) + u'\n' + pattern.pattern();
    {
        // The key is recorded before the sweep, so a second caller returns at once, even while the
        // first still runs, and a failed sweep is not retried.
        QMutexLocker lock(&mutex);
        if (done.contains(key)) return;
        done.insert(key);
    }
    removeStaleTemporaries(folder, pattern);
}

}  // namespace veltrana
