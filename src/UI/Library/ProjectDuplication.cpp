/*
 * Runs a project copy on a pool thread and brings its result back to the GUI thread. start()
 * enters the path in running_ and finish() takes it out; isDuplicating(), running() and the check
 * against a second start read that map. Each change to it is followed by duplicatingChanged, so a
 * sheet made later can read the state first and then follow the signal.
 */
#include "UI/Library/ProjectDuplication.h"

#include "App/AppState.h"
#include "App/ContextContinuation.h"
#include "App/StepRenderCache.h"
#include "Models/DocumentStoreError.h"
#include "Models/ProjectLibrary.h"

#include <QThreadPool>
#include <QtConcurrent>

namespace veltrana {

ProjectDuplication::ProjectDuplication(AppState& state) : QObject(&state), state_(state) {
    setObjectName(QStringLiteral("project-duplication"));
}

// The object name is the lookup key, so the constructor must set the same string; as a child, the
// new object is deleted with the state.
ProjectDuplication& ProjectDuplication::of(AppState& state) {
    if (auto* existing = state.findChild<ProjectDuplication*>(QStringLiteral("project-duplication"),
                                                              Qt::FindDirectChildrenOnly))
        return *existing;
    return *new ProjectDuplication(state);
}

bool ProjectDuplication::isDuplicating(const QString& projectURL) const {
    return running_.contains(projectURL);
}

QFuture<void> ProjectDuplication::running(const QString& projectURL) const {
    return running_.value(projectURL, QtFuture::makeReadyFuture());
}

bool ProjectDuplication::start(const QString& projectURL) {
    if (running_.contains(projectURL)) return false;
    state_.flushPendingPersist();
    const QUuid documentID = state_.document().id;
    // Taken before the copy starts; finish() opens the copy only if both the id and this number
    // are unchanged.
    const std::int64_t generation = state_.renderCache().generation();
    QFuture<Outcome> copy =
        QtConcurrent::run(QThreadPool::globalInstance(), [library = state_.projectLibrary(), projectURL] {
            Outcome outcome;
            // An exception becomes text here, so finish() receives an Outcome either way.
            try {
                outcome.copyURL = library.duplicateProject(projectURL).projectURL();
                outcome.succeeded = true;
            } catch (...) {
                outcome.error = describeFailure(std::current_exception());
            }
            return outcome;
        });
    running_.insert(projectURL,
                    guarded(copy).then(this, [this, projectURL, documentID, generation](Outcome outcome) {
                        finish(projectURL, outcome, documentID, generation);
                    }));
    emit duplicatingChanged(projectURL);
    return true;
}

void ProjectDuplication::finish(const QString& projectURL, const Outcome& outcome, const QUuid& documentID,
                                std::int64_t generation) {
    // Removed before the signal, so a slot that asks isDuplicating() gets false.
    running_.remove(projectURL);
    emit duplicatingChanged(projectURL);
    if (!outcome.succeeded) {
        state_.setLastErrorMessage(outcome.error);
        return;
    }
    state_.refreshProjectLibrary();
    // Only while the tutorial of the press is still the one open: opening the
    // copy would otherwise replace what the user turned to meanwhile.
    if (state_.document().id == documentID && state_.renderCache().generation() == generation)
        state_.openProject(outcome.copyURL);
}

}  // namespace veltrana
