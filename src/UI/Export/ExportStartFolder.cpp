/*
 * Picks the first candidate that is a folder at the moment of the call; the one-argument overload
 * supplies the user's own paths.
 */
#include "UI/Export/ExportStartFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace veltrana {

namespace {

bool isFolder(const QString& path) {
    // A regular file fails like a missing path, while a symbolic link to a folder passes.
    return !path.isEmpty() && QFileInfo(path).isDir();
}

}  // namespace

QString exportStartFolder(const QString& lastExportFolder, const QString& documentsFolder,
                          const QString& homeFolder) {
    if (isFolder(lastExportFolder)) return lastExportFolder;
    if (isFolder(documentsFolder)) return documentsFolder;
    return homeFolder;
}

QString exportStartFolder(const QString& lastExportFolder) {
    return exportStartFolder(lastExportFolder,
                             QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
                             QDir::homePath());
}

}  // namespace veltrana
