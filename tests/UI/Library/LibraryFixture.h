#pragma once

// Saved projects for the library tests, written straight into a harness's
// library, and small picture files for the previews.

#include "AppStateHarness.h"

#include "Models/DocumentStore.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QString>
#include <QUuid>

namespace veltrana::test {

struct SavedProject {
    QUuid id;
    QString folder;
    QString title;
};

// A project with `steps` steps updated `secondsAgo` before now; with a
// `preview` picture, the first step's screenshot is that picture.
SavedProject saveProject(AppStateHarness& h, const QString& title, int steps, int secondsAgo,
                         const QImage& preview = QImage());

// A picture of one colour.
QImage solidImage(int width, int height, QColor colour);

// A PNG file whose header claims `width` × `height` and whose data is tiny.
QByteArray pngClaimingSize(quint32 width, quint32 height);

// Lists the library again and waits until the state holds the new list.
void listProjects(AppStateHarness& h);

// Opens a project through the state and waits until it is installed.
void openAndWait(AppStateHarness& h, const QString& folder);

// Makes the freedesktop home Trash the one inside the harness's temporary
// folder while it lives (Qt uses $XDG_DATA_HOME/Trash only for items on
// $HOME's mount, so both point there).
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
