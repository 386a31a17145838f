// Background results and the undo history: the one path through which the
// results of long runs reach the document, the history entries recorded while
// they run, and the disk.
//
// A long run (a document-wide scan or text redaction, the contour fitting,
// the whole rewrite; the classes in Runs/) is one undo entry, recorded when it
// starts (openRunEntry), while its results keep arriving step by step and the
// user keeps editing. Every result goes through applyRunResult:
//   - The run remembers the serial of its entry. A result is applied to the
//     live document and also to every history entry recorded since the run
//     began (undo entries newer than the run's, and the redo entries that
//     follow it). So undoing an edit made during the run never takes a
//     result away, and redoing gives the result too.
//   - Undoing the run's own entry while it runs restores the document as it
//     was before the run; the run goes on, and its next result that changes
//     the document opens a new entry of the run first. One undo then again
//     removes everything the run applied since.
//   - Every applied result schedules a save, so switching projects or
//     quitting mid-run keeps what was applied.
// The summaries count what the live document holds at the end.
//
// A recording's steps (Runs/CapturedStepPipeline) follow the same rule with
// recordRecordingEntry: they join the recording's entry only while it is the
// newest and nothing was undone since; every other edit clears redo
// (forgetRedo), so no entry ever spans an undo.
#include "App/AppState.h"

#include "App/BlankDocument.h"
#include "App/StepRenderCache.h"
#include "App/StepTransforms.h"

namespace veltrana {

namespace {

// The position of the step with `stepID` in `steps`, or nothing.
std::optional<std::size_t> positionOf(const std::vector<TutorialStep>& steps, const QUuid& stepID) {
    for (std::size_t i = 0; i < steps.size(); ++i)
        if (steps[i].id == stepID) return i;
    return std::nullopt;
}

}  // namespace

std::shared_ptr<AppState::RunEntry> AppState::openRunEntry() {
    pushUndoSnapshot();
    auto entry = std::make_shared<RunEntry>();
    entry->serial = undoHistory_.newestUndoSerial().value_or(0);
    std::erase_if(runEntries_, [](const std::weak_ptr<RunEntry>& e) { return e.expired(); });
    runEntries_.push_back(entry);
    return entry;
}

std::optional<bool> AppState::applyRunResult(RunEntry& entry, QUuid stepID, const RunStepChange& change,
                                             bool rendered) {
    std::optional<bool> liveChanged;
    if (const auto index = stepIndex(stepID)) {
        TutorialStep changed = document_.steps[*index];
        liveChanged = change(changed, true) && hasOnlyFiniteValues(changed);
        if (*liveChanged) {
            // The run's entry was undone: the document is as it was before the
            // run, so what the run applies from now on gets an entry of its own.
            if (!entry.liveAfterRun) {
                pushUndoSnapshot();
                entry.serial = undoHistory_.newestUndoSerial().value_or(0);
                entry.liveAfterRun = true;
            }
            modifyDocument([&](TutorialDocument& document) {
                document.steps[*index] = std::move(changed);
                if (rendered) document.updatedAt = documentTimestampNow();
            });
            if (rendered) renderCache_->stepDidChange(document_.steps[*index], false);
            // Saved as it is applied: a project switch or a quit mid-run keeps it.
            schedulePersist();
        }
    }
    // The states recorded since the run began hold the result too: undoing an
    // edit made during the run must not take it away.
    const std::uint64_t runSerial = entry.serial;
    applyToHistoryEntries(stepID, change, [runSerial](std::uint64_t serial, bool redo) {
        return redo ? serial >= runSerial : serial > runSerial;
    });
    return liveChanged;
}

void AppState::applyToHistoryEntries(QUuid stepID, const RunStepChange& change,
                                     const std::function<bool(std::uint64_t serial, bool redo)>& which) {
    bool any = false;
    undoHistory_.modifyEntries([&](TutorialDocument& state, std::uint64_t serial, bool redo) {
        if (!which(serial, redo)) return;
        const auto index = positionOf(state.steps, stepID);
        if (!index) return;
        TutorialStep changed = state.steps[*index];
        if (!change(changed, false) || !hasOnlyFiniteValues(changed)) return;
        state.steps[*index] = std::move(changed);
        any = true;
    });
    if (any) emit undoHistoryChanged();
}

void AppState::forgetRedo() {
    if (!undoHistory_.canRedo()) return;
    modifyUndoHistory([](DocumentUndoHistory& history) { history.clearRedo(); });
}

}  // namespace veltrana
