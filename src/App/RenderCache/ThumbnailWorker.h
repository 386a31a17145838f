#pragma once

// The render cache's thumbnail worker: a queue of steps (each once, in order
// of first request) drawn one at a time on the low-priority utility pool.
// Text-only steps, steps gone from the document and steps with a current
// thumbnail are skipped; a result is kept only while the cache's generation is
// unchanged and the step still looks as it did when the job started.

#include "Models/DocumentStore.h"
#include "Models/TutorialStep.h"
#include "RenderEngine/AnnotatedImageRenderer.h"
#include "RenderEngine/StepRenderSignature.h"

#include <QImage>
#include <QUuid>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QObject;

namespace veltrana {

class ThumbnailWorker {
public:
    static constexpr int kThumbnailPixels = 480;
    // Thumbnail jobs decode the file at most this large.
    static constexpr int kThumbnailDecodePixels = 960;

    // What the worker reads of the cache, on the GUI thread.
    struct Hooks {
        std::function<std::int64_t()> generation;
        std::function<std::optional<DocumentStore>()> store;
        std::function<std::optional<TutorialStep>(const QUuid&)> liveStep;
        // The step's thumbnail was drawn for this signature.
        std::function<bool(const QUuid&, const StepRenderSignature&)> isCurrent;
        // Keeps a finished thumbnail of the live step.
        std::function<void(const QImage&, const TutorialStep&)> keep;
    };

    // Results come back through `context`'s event loop (dropped once it is gone).
    ThumbnailWorker(QObject* context, const AnnotatedImageRenderer& renderer, Hooks hooks);
    ThumbnailWorker(const ThumbnailWorker&) = delete;
    ThumbnailWorker& operator=(const ThumbnailWorker&) = delete;

    // Queues steps and starts the worker when none runs.
    void enqueue(const std::vector<QUuid>& stepIDs);
    // Empties the queue and ends the worker (a running job's result is still
    // checked against the live step when it ends).
    void stop();
    void forget(const QUuid& stepID);

    const std::vector<QUuid>& queue() const { return queue_; }
    bool isRunning() const { return running_ != nullptr; }

    // The thumbnail recipe, off the GUI thread: the file decoded at most 960
    // pixels large, redactions burnt in at the step's recorded size,
    // annotations with notes drawn, reduced to 480 pixels.
    static std::optional<QImage> makeThumbnailImage(const TutorialStep& step, const DocumentStore& store,
                                                    const AnnotatedImageRenderer& renderer);

private:
    struct Run;
    void run(const std::shared_ptr<Run>& run);

    QObject* context_;
    const AnnotatedImageRenderer& renderer_;
    Hooks hooks_;
    std::vector<QUuid> queue_;
    std::shared_ptr<Run> running_;
};

}  // namespace veltrana
