/*
 * Tests whether a path names a program that can be started, first by its form, then by its file.
 */
#include "Platform/Process/ProcessLauncher.h"

#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

namespace veltrana {

ProcessLauncher::~ProcessLauncher() = default;

bool ProcessLauncher::isLaunchableExecutable(const QString& path) {
    // A null character would end the native path early: "/a\0b" would test "/a".
    if (path.isEmpty() || !path.startsWith(QLatin1Char('/')) || path.contains(QChar(u'\0'))) return false;
    const QByteArray native = QFile::encodeName(path);
    struct stat status {};
    if (::stat(native.constData(), &status) != 0 || !S_ISREG(status.st_mode)) return false;
    return ::access(native.constData(), X_OK) == 0;
}

}  // namespace veltrana
