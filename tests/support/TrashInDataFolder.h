#pragma once

// Makes the freedesktop home Trash the one of the harness's temporary data
// folder while it lives. Qt puts an item into $XDG_DATA_HOME/Trash only when
// the item lies on the same mount as $HOME; an item on another mount goes to
// "<mount>/.Trash/<uid>" or "<mount>/.Trash-<uid>". So both variables point
// into the harness's own temporary folder, beside the library.

#include "AppStateHarness.h"

#include <QByteArray>
#include <QString>

namespace veltrana::test {

class TrashInDataFolder {
public:
    explicit TrashInDataFolder(const AppStateHarness& h);
    ~TrashInDataFolder();
    TrashInDataFolder(const TrashInDataFolder&) = delete;
    TrashInDataFolder& operator=(const TrashInDataFolder&) = delete;

    QString trash() const;

private:
    QString data_;
    QString home_;
    QByteArray savedData_;
    QByteArray savedHome_;
};

}  // namespace veltrana::test
