/*
 * Points XDG_DATA_HOME and HOME at folders derived from the harness's projects root, and writes
 * the saved values back at the end.
 */
#include "TrashInDataFolder.h"

#include <QDir>
#include <QFile>

namespace veltrana::test {

// The paths are resolved as text: a projects root of /t/data/a/b gives /t/data and /t/home. The
// old values are read before the body overwrites them.
TrashInDataFolder::TrashInDataFolder(const AppStateHarness& h)
    : data_(QDir::cleanPath(h.projectsRoot() + QStringLiteral("/../.."))),
      home_(QDir::cleanPath(data_ + QStringLiteral("/../home"))),
      savedData_(qgetenv("XDG_DATA_HOME")),
      savedHome_(qgetenv("HOME")) {
    QDir().mkpath(data_);
    QDir().mkpath(home_);
    qputenv("XDG_DATA_HOME", QFile::encodeName(data_));
    qputenv("HOME", QFile::encodeName(home_));
}

TrashInDataFolder::~TrashInDataFolder() {
    qputenv("XDG_DATA_HOME", savedData_);
    qputenv("HOME", savedHome_);
}

QString TrashInDataFolder::trash() const {
    return data_ + QStringLiteral("/Trash");
}

}  // namespace veltrana::test
