/*
 * Runs xdotool as a child process and searches a folder tree for saved projects, reporting failure
 * through a false or empty result.
 */
#include "ProgramTestSupport.h"

#include "Models/DocumentStore.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QProcess>

#include <utility>

namespace veltrana::test {

bool xdotool(const QStringList& arguments, QString* output) {
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    // waitForFinished is also false when the program could not start, so a missing xdotool ends
    // here. The exit status is tested before the exit code, which has meaning only after a normal
    // exit.
    if (!process.waitForFinished(10000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return false;
    if (output) *output = QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    return true;
}

std::optional<SavedProgramProject> readOnlyProject(const QString& projectsRoot) {
    std::optional<SavedProgramProject> found;
    QDirIterator it(projectsRoot, {QStringLiteral("manifest.json")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString manifest = it.next();
        // A manifest that fails to load throws; it is skipped and the search goes on.
        try {
            const QString folder = QFileInfo(manifest).absolutePath();
            TutorialDocument document = DocumentStore(folder).loadManifest();
            // A later match overwrites an earlier one, in the iterator's order, which is not
            // sorted.
            if (!document.steps.empty()) found = SavedProgramProject{std::move(document), folder};
        } catch (...) {
        }
    }
    return found;
}

std::optional<TutorialDocument> readOnlyManifest(const QString& projectsRoot) {
    std::optional<SavedProgramProject> project = readOnlyProject(projectsRoot);
    if (!project) return std::nullopt;
    return std::move(project->document);
}

}  // namespace veltrana::test
