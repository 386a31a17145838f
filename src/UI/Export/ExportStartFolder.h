#pragma once

#include <QString>

namespace veltrana {

// The folder the export's folder chooser opens in: the last export's folder
// while it is still a folder, else the user's documents folder when it
// exists, else the home folder. Never the folder the program was started from.
QString exportStartFolder(const QString& lastExportFolder, const QString& documentsFolder,
                          const QString& homeFolder);

// The same with this user's documents folder (the desktop's, usually
// ~/Documents) and home folder.
QString exportStartFolder(const QString& lastExportFolder);

}  // namespace veltrana
