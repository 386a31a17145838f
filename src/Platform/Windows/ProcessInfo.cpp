/*
 * Answers questions about a process by probing it with kill() and reading its files under /proc
 * afresh on each call, with no state kept between calls.
 */
#include "Platform/Windows/ProcessInfo.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <csignal>

namespace veltrana {

namespace {

QString procPath(qint32 pid, const char* entry) {
    return QStringLiteral("/proc/%1/%2").arg(pid).arg(QLatin1String(entry));
}

}  // namespace

bool processExists(qint32 pid) {
    // Zero and negative ids address process groups in kill(), so they must not reach it.
    if (pid <= 0) return false;
    // Signal 0 only checks and delivers nothing. EPERM means the process exists but belongs to
    // another user.
    return ::kill(pid, 0) == 0 || errno == EPERM;
}

QString processName(qint32 pid) {
    if (pid <= 0) return {};
    QFile file(procPath(pid, "comm"));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromLocal8Bit(file.read(256)).trimmed();
}

QString processExecutableName(qint32 pid) {
    if (pid <= 0) return {};
    const QString target = QFile::symLinkTarget(procPath(pid, "exe"));
    if (target.isEmpty()) return {};
    QString name = QFileInfo(target).fileName();
    // A replaced executable reads "name (deleted)".
    if (name.endsWith(QLatin1String(" (deleted)"))) name.chop(10);
    return name;
}

std::optional<QString> processEnvironmentValue(qint32 pid, const QByteArray& name) {
    if (pid <= 0 || name.isEmpty()) return std::nullopt;
    QFile file(procPath(pid, "environ"));
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray environment = file.read(1 << 20);
    // The "=" keeps a name from matching a longer one: GIO_LAUNCHED_DESKTOP_FILE must not find
    // GIO_LAUNCHED_DESKTOP_FILE_PID.
    const QByteArray prefix = name + '=';
    for (const QByteArray& entry : environment.split('\0')) {
        if (entry.startsWith(prefix)) return QString::fromLocal8Bit(entry.mid(prefix.size()));
    }
    return std::nullopt;
}

}  // namespace veltrana
