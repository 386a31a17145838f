#pragma once

// Helpers of the tests that drive the real program from outside: input
// through xdotool on the test's display, and the project the program saved.

#include "Models/TutorialDocument.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace veltrana::test {

// Runs xdotool with these arguments (at most 10 s); true when it exited
// normally with 0. With `output`, its standard output, trimmed.
bool xdotool(const QStringList& arguments, QString* output = nullptr);

// A saved project and its folder.
struct SavedProgramProject {
    TutorialDocument document;
    QString folder;
};

// The project under `projectsRoot` whose manifest loads and holds steps (the
// last one found when there are several), or nothing.
std::optional<SavedProgramProject> readOnlyProject(const QString& projectsRoot);
// The same project's document.
std::optional<TutorialDocument> readOnlyManifest(const QString& projectsRoot);

}  // namespace veltrana::test
