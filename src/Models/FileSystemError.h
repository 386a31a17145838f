#pragma once

#include <QString>

#include <stdexcept>

namespace veltrana {

// A failure of the file system itself (reading, writing, copying, removing or
// moving to the Trash), passed up as the system reported it: the path it
// concerns and the system's own reason.
class FileSystemError : public std::runtime_error {
public:
    FileSystemError(const QString& path, const QString& reason)
        : std::runtime_error((reason + QStringLiteral(": ") + path).toStdString()),
          path_(path),
          reason_(reason) {}

    const QString& path() const { return path_; }
    const QString& reason() const { return reason_; }
    QString errorDescription() const { return QString::fromUtf8(what()); }

private:
    QString path_;
    QString reason_;
};

}  // namespace veltrana
