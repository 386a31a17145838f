/*
 * Keeps one drawing job in flight at a time while the queue and hooks are used on the context's
 * side. enqueue() posts run(), which takes ids from the front until one needs drawing, starts
 * makeThumbnailImage() on the pool and returns. The job's continuation offers the image to the
 * hooks and calls run() again for the next id. These turns share one Run, and a cancelled Run or a
 * changed generation ends them.
 */
#include "App/RenderCache/ThumbnailWorker.h"

#include "App/ContextContinuation.h"
#include "App/DownscaledImage.h"
#include "App/RenderCache/UtilityPool.h"

#include <QMetaObject>
#include <QObject>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <utility>

namespace veltrana {

// One loop of the worker: cancelled by stop(), and bound to the generation it
// started in.
struct ThumbnailWorker::Run {
    std::int64_t generation = 0;
    bool cancelled = false;
};

ThumbnailWorker::ThumbnailWorker(QObject* context, const AnnotatedImageRenderer& renderer, Hooks hooks)
    : context_(context), renderer_(renderer), hooks_(std::move(hooks)) {}

void ThumbnailWorker::enqueue(const std::vector<QUuid>& stepIDs) {
    if (stepIDs.empty()) return;
    for (const QUuid& id : stepIDs) {
        if (std::find(queue_.begin(), queue_.end(), id) == queue_.end()) queue_.push_back(id);
    }
    // running_ is set before the posted run() executes, so further calls until then just lengthen
    // the queue.
    if (running_) return;
    auto started = std::make_shared<Run>();
    started->generation = hooks_.generation();
    running_ = started;
    QMetaObject::invokeMethod(
        context_, [this, started] { run(started); }, Qt::QueuedConnection);
}

void ThumbnailWorker::stop() {
    queue_.clear();
    // A continuation still waiting for its job holds the same Run and sees this flag. Resetting
    // running_ then lets the next enqueue() start a loop with a Run of its own.
    if (running_) running_->cancelled = true;
    running_.reset();
}

void ThumbnailWorker::forget(const QUuid& stepID) {
    std::erase(queue_, stepID);
}

void ThumbnailWorker::run(const std::shared_ptr<Run>& worker) {
    for (;;) {
        if (worker->cancelled || hooks_.generation() != worker->generation) return;
        if (queue_.empty()) {
            if (running_ == worker) running_.reset();
            return;
        }
        const QUuid id = queue_.front();
        // The id leaves the queue before its job starts, so a request made during the job queues
        // the step again.
        queue_.erase(queue_.begin());

        const auto store = hooks_.store();
        if (!store) continue;
        const auto step = hooks_.liveStep(id);
        if (!step || step->isTextOnly()) continue;
        StepRenderSignature signature(*step, true);
        if (hooks_.isCurrent(id, signature)) continue;

        // One job at a time: the loop goes on when the job's result is back.
        guarded(QtConcurrent::run(renderUtilityPool(), [step = *step, store = *store, renderer = renderer_] {
            // Works on the lambda's own copies, so the pool thread does not read the worker's
            // members.
            return makeThumbnailImage(step, store, renderer);
        })).then(context_, [this, worker, id, signature = std::move(signature)](std::optional<QImage> image) {
            if (hooks_.generation() == worker->generation && image) {
                const auto live = hooks_.liveStep(id);
                if (live && StepRenderSignature(*live, true) == signature) hooks_.keep(*image, *live);
            }
            // Also reached without an image, so one undecodable file does not hold up the queue.
            run(worker);
        });
        return;
    }
}

std::optional<QImage> ThumbnailWorker::makeThumbnailImage(const TutorialStep& step,
                                                          const DocumentStore& store,
                                                          const AnnotatedImageRenderer& renderer) {
    const std::optional<QImage> decoded = store.thumbnail(step.imageFileName, kThumbnailDecodePixels);
    if (!decoded || decoded->isNull()) return std::nullopt;
    const QImage redacted = renderer.redactionRenderer().renderRedactions(
        step.redactions, *decoded, AnnotatedImageRenderer::stepNativePixelSize(step));
    const QImage drawn = renderer.render(redacted, step, true);
    return downscaledImage(drawn, kThumbnailPixels);
}

}  // namespace veltrana
