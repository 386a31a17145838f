#pragma once

// The document-wide run over the screenshot steps, shared by the
// sensitive-text scan, the text redaction and the contour fitting. The state
// owns the running one (AppState::startBatchRun); it applies every result
// through the history-aware path (RunHost::applyRunResult).
//
// The state raises isBatchRedacting as it accepts the run; the run records
// its undo entry when it is made.
// Then, for each step copy in turn (one screenshot at a time):
// batchRedactionProgress = the progressText of its 1-based position and the
// count; its raw screenshot through StepRenderCache::rawImageAsync; `work` on
// the copy and the image; the result's apply run on the step found again by
// id in the live document, and on the same step in the history entries
// recorded since the run began: a changed live step is stamped, re-rendered
// and saved (debounced). After the last step: updatedAt stamped once, one
// save scheduled, `finish` with the totals, then isBatchRedacting and the
// progress cleared. The totals count what the live document holds then.
//   - No screenshot, or a work that throws or whose future fails or is
//     cancelled: the step is counted as unchecked, nothing applied.
//   - A step deleted during the run: skipped and not counted at all (its
//     states in the history still receive the result).
//   - The open document replaced (another project, a new tutorial): the run
//     stops at its next await: nothing more applied, no finish;
//     isBatchRedacting and the progress cleared. What it applied was saved.
// A change that would store a non-finite number is dropped.

#include "App/AppState.h"
#include "App/Runs/RunHost.h"

#include <QFuture>
#include <QImage>
#include <QPointer>

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace veltrana {

class DocumentWideRun : public std::enable_shared_from_this<DocumentWideRun> {
public:
    // `spec` on the open document (the host has checked that no other run is
    // going and that it has steps, and holds the run while it goes).
    DocumentWideRun(RunHost& host, AppState::BatchRun spec);
    DocumentWideRun(const DocumentWideRun&) = delete;
    DocumentWideRun& operator=(const DocumentWideRun&) = delete;

    // Goes to the first step.
    void start() { continueRun(); }

private:
    void continueRun();
    void applyStep(QFuture<AppState::BatchStepApply> result);
    void finish();
    void end();
    const TutorialStep& step() const { return spec_.steps[position_]; }

    RunHost& host_;
    AppState& state_;
    // Null once the state is being destroyed: its members are gone by the
    // time the waits it owns are cancelled, so the end touches nothing of it.
    QPointer<AppState> stateAlive_;
    AppState::BatchRun spec_;
    RunHost::OpenDocumentMark mark_;
    std::shared_ptr<RunHost::RunEntry> entry_;
    std::size_t position_ = 0;
    AppState::BatchRunTotals totals_;
    // What each step that received a result counts, read at the end.
    std::vector<std::pair<QUuid, std::function<std::int64_t(const TutorialStep&)>>> counters_;
};

}  // namespace veltrana
