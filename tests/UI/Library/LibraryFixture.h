#pragma once

// Saved projects for the library tests, written straight into a harness's
// library, and small picture files for the previews.

#include "AppStateHarness.h"
#include "TrashInDataFolder.h"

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

}  // namespace veltrana::test
