#pragma once

// Opening a saved project: its manifest read off the main thread, the
// document installed in place of the open one (a running recording finished
// first, pending changes written, the history cleared), then the first step's
// picture settled and up to six neighbour thumbnails made while the loading
// overlay shows its progress. A newer open or a new tutorial cancels the task;
// a cancelled open ends silently at its next await. The state owns the newest
// open (AppState::openProject).

#include "App/AppState.h"
#include "App/Runs/RunHost.h"

#include <QPointer>
#include <QPromise>

#include <cstddef>
#include <memory>
#include <vector>

namespace veltrana {

class ProjectLoadRun : public std::enable_shared_from_this<ProjectLoadRun> {
public:
    // The open of `store`; its task's completion ends with the open, whichever way.
    ProjectLoadRun(RunHost& host, DocumentStore store, bool replacesDeletedProject);
    ProjectLoadRun(const ProjectLoadRun&) = delete;
    ProjectLoadRun& operator=(const ProjectLoadRun&) = delete;

    const AppTaskHandle& task() const { return task_; }
    // Starts the manifest's read (the host holds the run as its newest open).
    void start();

private:
    void install(TutorialDocument document);
    void makeNeighbourThumbnail(std::size_t k);
    void finish();
    void end();

    RunHost& host_;
    AppState& state_;
    // Null once the state is being destroyed: its members are gone by the
    // time the waits it owns are cancelled, so the end touches nothing of it.
    QPointer<AppState> stateAlive_;
    AppTaskHandle task_;
    DocumentStore store_;
    // The open that follows deleting the open project: its failure must not
    // leave the deleted tutorial on screen without a store.
    bool replacesDeletedProject_ = false;
    // The image steps as installed.
    std::vector<TutorialStep> imageSteps_;
    QPromise<void> done_;
};

}  // namespace veltrana
