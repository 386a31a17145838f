#pragma once

// What a long run may do with the state that owns it, beyond the state's
// public face (its observed fields and the verbs the views call too): tell
// whether the open document is still the one it started on, record its undo
// entry and apply its results through the one history-aware path, keep the
// recording's own records, and report its end. AppState implements it
// privately and hands it to each run it starts; a run reaches nothing else
// of the state.

#include "IntelligenceEngine/GeneratedStepCopy.h"
#include "Models/ClickContext.h"
#include "Models/Enums.h"
#include "Models/TutorialStep.h"

#include <QDateTime>
#include <QUuid>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace veltrana {

class AppState;
class CopyRewriteRun;
class DocumentWideRun;
class ProjectLoadRun;

class RunHost {
public:
    // Tells whether the open document is still the one a background job
    // started on. A duplicated project keeps its steps' ids and a reopened one
    // its document id, but every replacement (another project opened, a new or
    // demo tutorial) resets the render cache, whose generation then moves.
    struct OpenDocumentMark {
        QUuid documentID;
        std::int64_t generation = 0;
    };

    // The undo entry of a run (AppStateHistory.cpp tells how results meet it).
    struct RunEntry {
        std::uint64_t serial = 0;
        // The live document is a state after the run's entry (false after the
        // entry was undone, until a redo brings it back or a result reopens it).
        bool liveAfterRun = true;
    };
    // A step change of a run: applied to the live step (`live` true) and to
    // the same step in each entry recorded since; answers whether it changed
    // the step.
    using RunStepChange = std::function<bool(TutorialStep&, bool live)>;

    // The state's public face.
    virtual AppState& state() = 0;

    // ---- The open document.
    virtual OpenDocumentMark openDocumentMark() const = 0;
    virtual bool isStillOpen(const OpenDocumentMark& mark) const = 0;

    // ---- The history-aware path.
    // Records the undo entry of a run that starts now.
    virtual std::shared_ptr<RunEntry> openRunEntry() = 0;
    // Every run result goes here. Nothing when the live document has no such
    // step (the entries are still brought up to date); otherwise whether the
    // live step changed. A change that would store a non-finite number is
    // dropped. Without `rendered` the change is of the texts only: no stamp,
    // no render.
    virtual std::optional<bool> applyRunResult(RunEntry& entry, QUuid stepID, const RunStepChange& change,
                                               bool rendered) = 0;

    // ---- The recording.
    // The undo entry of the recording's next change: a new one unless the
    // newest entry is still the one this recording opened and nothing was
    // undone since.
    virtual void recordRecordingEntry() = 0;
    // The exact capture time of a recorded step (the document keeps whole
    // seconds), for the double-click merge.
    virtual std::optional<QDateTime> recordedStepTime(QUuid stepID) const = 0;
    virtual void noteRecordedStepTime(QUuid stepID, const QDateTime& time) = 0;
    // Counts one more step of this recording whose screenshot could not be
    // read; answers the count.
    virtual std::int64_t countFailedScan() = 0;
    // Queues the model rewrite of a recorded step's template texts behind the
    // previous one, when the model answers.
    virtual void queueStepCopyRefinementIfModel(QUuid stepID, const OpenDocumentMark& mark,
                                                const ClickContext& context, CopyTone tone,
                                                CopyLanguage language,
                                                const GeneratedStepCopy& templateCopy) = 0;

    // ---- Opening a project.
    // Saves screenshots held only in memory and reports those still lost,
    // before the document is replaced.
    virtual void rescueUnpersistedScreenshots() = 0;
    // The document being replaced no longer waits for its project folder.
    virtual void forgetAwaitedProjectFolder() = 0;

    // ---- Ends: the state lets go of a run it holds.
    virtual void documentWideRunEnded(const DocumentWideRun& run) = 0;
    // Also ends the polishing of this rewrite and starts the waiting one.
    virtual void copyRewriteEnded(const CopyRewriteRun& run) = 0;
    virtual void projectLoadEnded(const ProjectLoadRun& run) = 0;

protected:
    RunHost() = default;
    ~RunHost() = default;
    RunHost(const RunHost&) = default;
    RunHost& operator=(const RunHost&) = default;
};

}  // namespace veltrana
