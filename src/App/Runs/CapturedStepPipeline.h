#pragma once

// The recording's pipeline: turns each captured click into a new step of the
// document it was recorded into, or merges a quick double click into the
// step of the click before it. The sensitive-text scan, the contour fit and
// the template texts of a new step run at once; its screenshot is written off
// the main thread; then the step is appended under the recording's undo entry
// (RunHost::recordRecordingEntry), rendered, saved (debounced) and its texts
// queued for the model's rewrite. Whatever a stage throws ends that click's
// work; a document replaced meanwhile receives nothing. The state owns one
// pipeline for its recordings.

#include "App/AppState.h"
#include "App/Runs/RunHost.h"

#include <QFuture>
#include <QImage>

#include <memory>
#include <optional>

namespace veltrana {

class CapturedStepPipeline {
public:
    explicit CapturedStepPipeline(RunHost& host) : host_(host), state_(host.state()) {}
    CapturedStepPipeline(const CapturedStepPipeline&) = delete;
    CapturedStepPipeline& operator=(const CapturedStepPipeline&) = delete;

    // One captured click of the open document (AppState::handleCapturedStep
    // has checked that it is the recording's). The future always finishes,
    // with isProcessingStep false.
    QFuture<void> handle(const CapturedStepPayload& payload);

private:
    // One captured click on its way to becoming a step.
    struct Capture;
    void mergeDoubleClick(const std::shared_ptr<Capture>& run);
    void captureNewStep(const std::shared_ptr<Capture>& run);
    void writeScreenshot(const std::shared_ptr<Capture>& run);
    void append(const std::shared_ptr<Capture>& run, bool written, std::optional<QImage> interactive);
    void finish(const std::shared_ptr<Capture>& run);

    RunHost& host_;
    AppState& state_;
};

}  // namespace veltrana
