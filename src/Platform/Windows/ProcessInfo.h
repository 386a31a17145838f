#pragma once

#include <QByteArray>
#include <QString>

#include <QtGlobal>
#include <optional>

namespace veltrana {

// What /proc tells about a process of this machine. Every function answers
// empty/absent when the process does not exist or cannot be read.

bool processExists(qint32 pid);

// The kernel's short name of the process (/proc/<pid>/comm).
QString processName(qint32 pid);

// The file name of the running executable (/proc/<pid>/exe), without folders.
QString processExecutableName(qint32 pid);

// One variable of the process's environment as it started.
std::optional<QString> processEnvironmentValue(qint32 pid, const QByteArray& name);

}  // namespace veltrana
