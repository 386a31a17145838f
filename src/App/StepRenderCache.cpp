#include "App/StepRenderCache.h"

#include "App/ContextContinuation.h"
#include "App/DownscaledImage.h"
#include "Models/BackgroundPool.h"

#include <QMetaObject>
#include <QThread>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <atomic>
#include <utility>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace veltrana {

namespace {

// Thumbnails are drawn one at a time, at low priority, beside the shared pool
// that renders settles and reads files for the user.
QThreadPool* utilityPool() {
    static QThreadPool* const pool = makeBackgroundPool(1, QThread::LowPriority);
    return pool;
}

// Hands the memory of dropped images back to the system. The C library keeps
// freed memory for reuse, above all in the arenas of the pool threads that
// drew the images, so without this the evicted steps' images would stay
// resident. Runs on the utility pool (it takes the allocator's locks) once
// per burst of evictions.
void returnFreedMemory() {
#if defined(__GLIBC__)
    static std::atomic<bool> pending{false};
    if (pending.exchange(true)) return;
    utilityPool()->start([] {
        pending = false;
        malloc_trim(0);
    });
#endif
}

template <typename Map>
auto findValue(const Map& map, const QUuid& id) -> const typename Map::mapped_type* {
    const auto found = map.find(id);
    return found == map.end() ? nullptr : &found->second;
}

void removeAll(std::vector<QUuid>& list, const QUuid& id) {
    std::erase(list, id);
}

bool contains(const std::vector<QUuid>& list, const QUuid& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

// The display image of `source` for `request` among `held`, if there.
const DisplayImage* matchingDisplay(const StepRenderCache::DisplayImages& held, const QImage& source,
                                    const StepRenderCache::DisplayRequest& request) {
    if (!displayImageIsScaled(source.size(), request.deviceSize))
        return held.whole && held.whole->sourceKey == source.cacheKey() ? &*held.whole : nullptr;
    if (!held.scaled || held.scaled->sourceKey != source.cacheKey() || held.scaledSize != request.deviceSize ||
        held.cornerRadius != request.cornerRadius)
        return nullptr;
    return &*held.scaled;
}

bool sameSignature(const StepRenderSignature* stored, const StepRenderSignature& computed) {
    return stored != nullptr && *stored == computed;
}

}  // namespace

// A background loop of the cache (settle or thumbnail worker): cancelled by a
// reset, and bound to the generation it started in.
struct StepRenderCache::WorkerHandle {
    std::int64_t generation = 0;
    bool cancelled = false;
};

// One step's settle job, as awaited by the worker and by ensureSettled.
struct StepRenderCache::SettleTask {
    std::int64_t generation = 0;
    bool cancelled = false;
    bool finished = false;
    std::vector<std::function<void()>> waiters;
};

StepRenderCache::StepRenderCache(std::shared_ptr<TimerSource> timers, QObject* parent)
    : QObject(parent), timers_(timers ? std::move(timers) : makeSystemTimerSource()) {}

// Pending debounces are cancelled with their handles; background work holds
// the cache only through its continuations' context, so it ends unapplied.
StepRenderCache::~StepRenderCache() = default;

void StepRenderCache::setEnvironment(std::optional<Environment> environment) {
    environment_ = std::move(environment);
}

std::optional<TutorialStep> StepRenderCache::liveStep(const QUuid& id) const {
    if (!environment_ || !environment_->liveStep) return std::nullopt;
    return environment_->liveStep(id);
}

std::optional<DocumentStore> StepRenderCache::currentStore() const {
    if (!environment_ || !environment_->store) return std::nullopt;
    return environment_->store();
}

std::optional<QUuid> StepRenderCache::selectedStepID() const {
    if (!environment_ || !environment_->selectedStepID) return std::nullopt;
    return environment_->selectedStepID();
}

void StepRenderCache::postToSelf(std::function<void()> work) {
    QMetaObject::invokeMethod(this, std::move(work), Qt::QueuedConnection);
}

// ---------------------------------------------------------------------------
// Lookups and raw screenshots

std::optional<QImage> StepRenderCache::canvasImage(const TutorialStep& step) const {
    if (step.isTextOnly()) return std::nullopt;
    const QImage* image = findValue(canvasImageCache_, step.id);
    return image ? std::optional<QImage>(*image) : std::nullopt;
}

std::optional<QImage> StepRenderCache::thumbnail(const TutorialStep& step) const {
    if (step.isTextOnly()) return std::nullopt;
    const QImage* image = findValue(thumbnailCache_, step.id);
    return image ? std::optional<QImage>(*image) : std::nullopt;
}

std::optional<DisplayImage> StepRenderCache::displayImage(const DisplayRequest& request) const {
    const QImage* source = findValue(canvasImageCache_, request.stepID);
    const DisplayImages* held = findValue(displayImageCache_, request.stepID);
    if (!source || !held) return std::nullopt;
    const DisplayImage* display = matchingDisplay(*held, *source, request);
    return display ? std::optional<DisplayImage>(*display) : std::nullopt;
}

std::optional<DisplayImage> StepRenderCache::ensureDisplayImage(const DisplayRequest& request) {
    if (auto held = displayImage(request)) return held;
    const QImage* found = findValue(canvasImageCache_, request.stepID);
    if (!found) return std::nullopt;
    const QImage source = *found;
    DisplayImage display = makeDisplayImage(source, request.deviceSize, request.cornerRadius);
    if (display.image.isNull()) return std::nullopt;
    keepDisplayImage(request, display);
    return display;
}

void StepRenderCache::prepareDisplayImages(const std::vector<DisplayRequest>& requests) {
    for (const DisplayRequest& request : requests) {
        const QImage* found = findValue(canvasImageCache_, request.stepID);
        if (!found || displayImage(request)) continue;
        const QImage source = *found;
        const std::pair<qint64, QSize> job(source.cacheKey(), request.deviceSize);
        if (const auto* running = findValue(displayJobs_, request.stepID); running && *running == job) continue;
        displayJobs_[request.stepID] = job;
        const std::int64_t generation = generation_;
        guarded(QtConcurrent::run(QThreadPool::globalInstance(),
                                  [source, request] {
                                      return makeDisplayImage(source, request.deviceSize, request.cornerRadius);
                                  }))
            .then(this, [this, generation, source, request, job](DisplayImage display) {
                if (const auto* running = findValue(displayJobs_, request.stepID); running && *running == job)
                    displayJobs_.erase(request.stepID);
                if (generation_ != generation || display.image.isNull()) return;
                // Kept only for the canvas image it was made from.
                const QImage* current = findValue(canvasImageCache_, request.stepID);
                if (!current || current->cacheKey() != source.cacheKey() || displayImage(request)) return;
                keepDisplayImage(request, std::move(display));
            });
    }
}

void StepRenderCache::keepDisplayImage(const DisplayRequest& request, DisplayImage display) {
    DisplayImages& held = displayImageCache_[request.stepID];
    // Both are of one canvas image.
    if (held.scaled && held.scaled->sourceKey != display.sourceKey) held.scaled.reset();
    if (held.whole && held.whole->sourceKey != display.sourceKey) held.whole.reset();
    if (display.rounded) {
        held.scaledSize = request.deviceSize;
        held.cornerRadius = request.cornerRadius;
        held.scaled = std::move(display);
    } else {
        held.whole = std::move(display);
    }
    touchFullResolution(request.stepID);
}

std::optional<QImage> StepRenderCache::rawImage(const TutorialStep& step) {
    if (step.isTextOnly()) return std::nullopt;
    if (const QImage* cached = findValue(rawImageCache_, step.id)) return *cached;
    const auto store = currentStore();
    if (!store) return std::nullopt;
    QImage image;
    try {
        image = store->loadImage(step.imageFileName);
    } catch (...) {
        return std::nullopt;
    }
    if (image.isNull()) return std::nullopt;
    rawImageCache_[step.id] = image;
    touchFullResolution(step.id);
    return image;
}

QFuture<std::optional<QImage>> StepRenderCache::rawImageAsync(const TutorialStep& step) {
    if (step.isTextOnly()) return QtFuture::makeReadyFuture(std::optional<QImage>());
    if (const QImage* cached = findValue(rawImageCache_, step.id)) {
        return QtFuture::makeReadyFuture(std::optional<QImage>(*cached));
    }
    const auto store = currentStore();
    if (!store) return QtFuture::makeReadyFuture(std::optional<QImage>());

    const std::int64_t startGeneration = generation_;
    const QUuid id = step.id;
    return guarded(
               QtConcurrent::run(QThreadPool::globalInstance(),
                                 [store = *store, fileName = step.imageFileName]() -> std::optional<QImage> {
                                     try {
                                         QImage image = store.loadImage(fileName);
                                         if (!image.isNull()) return image;
                                     } catch (...) {
                                     }
                                     return std::nullopt;
                                 }))
        .then(this, [this, startGeneration, id](std::optional<QImage> image) {
            if (image && generation_ == startGeneration && liveStep(id)) {
                rawImageCache_[id] = *image;
                touchFullResolution(id);
            }
            return image;
        });
}

void StepRenderCache::storeRawImage(const QImage& raw, const QUuid& stepID,
                                    const std::optional<QImage>& interactiveRaw) {
    rawImageCache_[stepID] = raw;
    if (interactiveRaw) interactiveRawCache_[stepID] = *interactiveRaw;
    touchFullResolution(stepID);
}

void StepRenderCache::copyRawImages(const QUuid& sourceID, const QUuid& targetID) {
    const QImage* raw = findValue(rawImageCache_, sourceID);
    if (!raw) return;
    const QImage* interactive = findValue(interactiveRawCache_, sourceID);
    // Copies first: storing may rehash the maps the pointers point into.
    const QImage rawCopy = *raw;
    const std::optional<QImage> interactiveCopy =
        interactive ? std::optional<QImage>(*interactive) : std::nullopt;
    storeRawImage(rawCopy, targetID, interactiveCopy);
}

void StepRenderCache::markImageUnpersisted(const QUuid& stepID) {
    unpersistedImageStepIDs_.insert(stepID);
}

void StepRenderCache::markImagePersisted(const QUuid& stepID) {
    unpersistedImageStepIDs_.erase(stepID);
}

std::vector<StepRenderCache::UnpersistedImage> StepRenderCache::unpersistedImages() const {
    std::vector<UnpersistedImage> images;
    for (const QUuid& id : unpersistedImageStepIDs_) {
        const QImage* raw = findValue(rawImageCache_, id);
        if (!raw) continue;
        const QImage* interactive = findValue(interactiveRawCache_, id);
        images.push_back({id, *raw, interactive ? std::optional<QImage>(*interactive) : std::nullopt});
    }
    // A stable order for the caller's messages and retries.
    std::sort(images.begin(), images.end(),
              [](const UnpersistedImage& a, const UnpersistedImage& b) { return a.stepID < b.stepID; });
    return images;
}

// ---------------------------------------------------------------------------
// Forgetting and reset

void StepRenderCache::forgetStep(const QUuid& stepID, bool keepUnpersistedRaw) {
    std::optional<QImage> heldRaw;
    std::optional<QImage> heldInteractive;
    if (keepUnpersistedRaw && unpersistedImageStepIDs_.contains(stepID)) {
        if (const QImage* raw = findValue(rawImageCache_, stepID)) {
            heldRaw = *raw;
            if (const QImage* interactive = findValue(interactiveRawCache_, stepID))
                heldInteractive = *interactive;
        }
    }
    evictFullResolution(stepID);
    const bool hadThumbnail = thumbnailCache_.erase(stepID) > 0;
    thumbnailSignatures_.erase(stepID);
    if (hadThumbnail) emit thumbnailsChanged(stepID);
    cancelDebounce(stepID);
    removeAll(settleQueue_, stepID);
    speculativeSettleIDs_.erase(stepID);
    removeAll(thumbnailQueue_, stepID);
    if (heldRaw) {
        storeRawImage(*heldRaw, stepID, heldInteractive);
    } else {
        unpersistedImageStepIDs_.erase(stepID);
    }
}

std::vector<StepRenderCache::UnpersistedImage> StepRenderCache::resetRenderCache() {
    std::vector<UnpersistedImage> lost = unpersistedImages();
    ++generation_;

    if (settleWorker_) settleWorker_->cancelled = true;
    settleWorker_.reset();
    settleQueue_.clear();
    speculativeSettleIDs_.clear();
    for (auto& [id, task] : inFlightSettles_) task->cancelled = true;
    inFlightSettles_.clear();
    settleDebounceTasks_.clear();  // destroying a handle cancels its timer

    stopThumbnails();

    rawImageCache_.clear();
    redactedBaseCache_.clear();
    interactiveRawCache_.clear();
    interactiveRedactedBaseCache_.clear();
    interactiveCanvasPreviewIDs_.clear();
    renderedImageCache_.clear();

    canvasImageCache_.clear();
    displayImageCache_.clear();
    displayJobs_.clear();
    thumbnailCache_.clear();
    renderedSignatures_.clear();
    canvasSignatures_.clear();
    thumbnailSignatures_.clear();
    fullResRecency_.removeAll();
    unpersistedImageStepIDs_.clear();

    // Told every time, also when both were empty already.
    emit canvasImagesChanged(QUuid());
    emit thumbnailsChanged(QUuid());
    returnFreedMemory();
    return lost;
}

// ---------------------------------------------------------------------------
// Full-resolution budget

std::int64_t StepRenderCache::fullResolutionCost(const QUuid& stepID) const {
    const QImage* image = findValue(rawImageCache_, stepID);
    if (!image) image = findValue(renderedImageCache_, stepID);
    if (!image) image = findValue(canvasImageCache_, stepID);
    if (!image) return 0;
    std::int64_t displayBytes = 0;
    if (const DisplayImages* held = findValue(displayImageCache_, stepID)) {
        for (const auto* display : {&held->scaled, &held->whole})
            if (*display) displayBytes += static_cast<std::int64_t>((*display)->image.sizeInBytes());
    }
    return static_cast<std::int64_t>(image->width()) * static_cast<std::int64_t>(image->height()) *
               kBytesPerChargedPixel +
           displayBytes;
}

void StepRenderCache::touchFullResolution(const QUuid& stepID) {
    IDSet protectedIDs = unpersistedImageStepIDs_;
    if (const auto selected = selectedStepID()) protectedIDs.insert(*selected);
    const std::vector<QUuid> evicted =
        fullResRecency_.record(stepID, fullResolutionCost(stepID), protectedIDs);
    for (const QUuid& id : evicted) evictFullResolution(id);
}

void StepRenderCache::evictFullResolution(const QUuid& stepID) {
    rawImageCache_.erase(stepID);
    redactedBaseCache_.erase(stepID);
    interactiveRawCache_.erase(stepID);
    interactiveRedactedBaseCache_.erase(stepID);
    interactiveCanvasPreviewIDs_.erase(stepID);
    renderedImageCache_.erase(stepID);
    const bool hadCanvas = canvasImageCache_.erase(stepID) > 0;
    displayImageCache_.erase(stepID);
    renderedSignatures_.erase(stepID);
    canvasSignatures_.erase(stepID);
    fullResRecency_.remove(stepID);
    if (hadCanvas) emit canvasImagesChanged(stepID);
    returnFreedMemory();
}

StepRenderCache::ExportImages StepRenderCache::exportImages(const std::vector<TutorialStep>& steps) const {
    ExportImages images;
    for (const TutorialStep& step : steps) {
        if (step.isTextOnly()) continue;
        const QImage* rendered = findValue(renderedImageCache_, step.id);
        if (rendered &&
            sameSignature(findValue(renderedSignatures_, step.id), StepRenderSignature(step, true))) {
            images.rendered[step.id] = *rendered;
        } else if (const QImage* raw = findValue(rawImageCache_, step.id)) {
            images.raw[step.id] = *raw;
        }
    }
    return images;
}

// ---------------------------------------------------------------------------
// Thumbnails

void StepRenderCache::enqueueThumbnails(const std::vector<QUuid>& stepIDs) {
    if (stepIDs.empty()) return;
    for (const QUuid& id : stepIDs) {
        if (!contains(thumbnailQueue_, id)) thumbnailQueue_.push_back(id);
    }
    if (thumbnailWorker_) return;
    auto worker = std::make_shared<WorkerHandle>();
    worker->generation = generation_;
    thumbnailWorker_ = worker;
    postToSelf([this, worker] { runThumbnailWorker(worker); });
}

void StepRenderCache::stopThumbnails() {
    thumbnailQueue_.clear();
    if (thumbnailWorker_) thumbnailWorker_->cancelled = true;
    thumbnailWorker_.reset();
}

void StepRenderCache::storeThumbnail(const QImage& image, const TutorialStep& step) {
    thumbnailCache_[step.id] = image;
    thumbnailSignatures_.insert_or_assign(step.id, StepRenderSignature(step, true));
    emit thumbnailsChanged(step.id);
}

void StepRenderCache::runThumbnailWorker(const std::shared_ptr<WorkerHandle>& worker) {
    for (;;) {
        if (worker->cancelled || generation_ != worker->generation) return;
        if (thumbnailQueue_.empty()) {
            if (thumbnailWorker_ == worker) thumbnailWorker_.reset();
            return;
        }
        const QUuid id = thumbnailQueue_.front();
        thumbnailQueue_.erase(thumbnailQueue_.begin());

        const auto store = currentStore();
        if (!store) continue;
        const auto step = liveStep(id);
        if (!step || step->isTextOnly()) continue;
        StepRenderSignature signature(*step, true);
        if (sameSignature(findValue(thumbnailSignatures_, id), signature)) continue;

        // One job at a time: the loop goes on when the job's result is back.
        guarded(QtConcurrent::run(utilityPool(), [step = *step, store = *store, renderer = imageRenderer_] {
            return makeThumbnailImage(step, store, renderer);
        })).then(this, [this, worker, id, signature = std::move(signature)](std::optional<QImage> image) {
            if (generation_ == worker->generation && image) {
                const auto live = liveStep(id);
                if (live && StepRenderSignature(*live, true) == signature) storeThumbnail(*image, *live);
            }
            runThumbnailWorker(worker);
        });
        return;
    }
}

std::optional<QImage> StepRenderCache::makeThumbnailImage(const TutorialStep& step,
                                                          const DocumentStore& store,
                                                          const AnnotatedImageRenderer& renderer) {
    const std::optional<QImage> decoded = store.thumbnail(step.imageFileName, kThumbnailDecodePixels);
    if (!decoded || decoded->isNull()) return std::nullopt;
    const QImage redacted = renderer.redactionRenderer().renderRedactions(
        step.redactions, *decoded, AnnotatedImageRenderer::stepNativePixelSize(step));
    const QImage drawn = renderer.render(redacted, step, true);
    return downscaledImage(drawn, kThumbnailPixels);
}

// ---------------------------------------------------------------------------
// Settle helpers

bool StepRenderCache::isLarge(const QImage& raw) const {
    return std::max(raw.width(), raw.height()) > kInteractiveLimit;
}

bool StepRenderCache::isCanvasSettled(const TutorialStep& step) const {
    return canvasImageCache_.contains(step.id) && !interactiveCanvasPreviewIDs_.contains(step.id) &&
           sameSignature(findValue(canvasSignatures_, step.id), StepRenderSignature(step, false));
}

void StepRenderCache::publishCanvas(const QUuid& id, const QImage& image,
                                    const StepRenderSignature& signature, bool isPreview) {
    canvasImageCache_[id] = image;
    // The display image of the canvas image this one replaces is of no further use.
    if (const DisplayImages* held = findValue(displayImageCache_, id);
        held && ((held->scaled && held->scaled->sourceKey != image.cacheKey()) ||
                 (held->whole && held->whole->sourceKey != image.cacheKey())))
        displayImageCache_.erase(id);
    canvasSignatures_.insert_or_assign(id, signature);
    if (isPreview) {
        interactiveCanvasPreviewIDs_.insert(id);
    } else {
        interactiveCanvasPreviewIDs_.erase(id);
    }
    // Observers are told once the entry and its signature agree.
    emit canvasImagesChanged(id);
}

QImage StepRenderCache::redactedBase(const TutorialStep& step, const QImage& raw) {
    std::vector<RedactionRenderKey> keys = RedactionRenderKey::makeKeys(step.redactions);
    if (const RedactedBase* cached = findValue(redactedBaseCache_, step.id);
        cached && cached->redactions == keys) {
        return cached->image;
    }
    QImage image = imageRenderer_.redactionRenderer().renderRedactions(step.redactions, raw, std::nullopt);
    redactedBaseCache_.insert_or_assign(step.id, RedactedBase{std::move(keys), image});
    return image;
}

std::optional<QImage> StepRenderCache::interactiveRedactedBase(const TutorialStep& step, const QImage& raw) {
    const QImage* interactive = findValue(interactiveRawCache_, step.id);
    if (!interactive) return std::nullopt;
    std::vector<RedactionRenderKey> keys = RedactionRenderKey::makeKeys(step.redactions);
    if (const RedactedBase* cached = findValue(interactiveRedactedBaseCache_, step.id);
        cached && cached->redactions == keys) {
        return cached->image;
    }
    // The full screenshot's size as reference: blur radius and cell size are
    // the full-resolution ones, scaled down with the copy.
    QImage image = imageRenderer_.redactionRenderer().renderRedactions(step.redactions, *interactive,
                                                                       QSizeF(raw.width(), raw.height()));
    interactiveRedactedBaseCache_.insert_or_assign(step.id, RedactedBase{std::move(keys), image});
    return image;
}

void StepRenderCache::renderFullResolution(const TutorialStep& step, const QImage& base) {
    StepRenderSignature signature(step, true);
    if (renderedImageCache_.contains(step.id) &&
        sameSignature(findValue(renderedSignatures_, step.id), signature)) {
        return;
    }
    const QImage full = imageRenderer_.render(base, step, true);
    renderedImageCache_[step.id] = full;
    renderedSignatures_.insert_or_assign(step.id, std::move(signature));
    if (const auto small = downscaledImage(full, kThumbnailPixels)) storeThumbnail(*small, step);
}

// ---------------------------------------------------------------------------
// Change notifications

void StepRenderCache::stepDidChange(const TutorialStep& step, bool isLiveEdit) {
    if (step.isTextOnly()) return;
    const QUuid id = step.id;
    const bool selected = selectedStepID() == id;
    const QImage* cachedRaw = findValue(rawImageCache_, id);
    if (!cachedRaw) {
        if (selected) {
            scheduleSettle(id, isLiveEdit ? std::optional<double>(kLiveDebounce) : std::nullopt);
        } else {
            enqueueThumbnails({id});
        }
        return;
    }
    const QImage raw = *cachedRaw;

    const StepRenderSignature canvasSignature(step, false);
    const StepRenderSignature fullSignature(step, true);
    const bool canvasStale =
        !canvasImageCache_.contains(id) || !sameSignature(findValue(canvasSignatures_, id), canvasSignature);
    const bool fullStale = !renderedImageCache_.contains(id) ||
                           !sameSignature(findValue(renderedSignatures_, id), fullSignature);
    const bool hasPreviewMark = interactiveCanvasPreviewIDs_.contains(id);

    if (!selected) {
        if (canvasStale || fullStale) {
            scheduleSettle(id, isLiveEdit ? std::optional<double>(kLiveDebounce) : std::nullopt);
        }
    } else if (!isLarge(raw)) {
        const QImage base = redactedBase(step, raw);
        if (canvasStale || hasPreviewMark) {
            publishCanvas(id, imageRenderer_.render(base, step, false), canvasSignature, false);
            if (isLiveEdit) {
                scheduleSettle(id, kLiveDebounce);
            } else if (canvasStale) {
                cancelDebounce(id);
                renderFullResolution(step, base);
            } else if (fullStale) {
                scheduleSettle(id, kFollowUpDebounce);
            }
        } else if (isLiveEdit) {
            scheduleSettle(id, kLiveDebounce);
        } else if (fullStale) {
            scheduleSettle(id, kFollowUpDebounce);
        }
    } else if (canvasStale) {
        if (const auto previewBase = interactiveRedactedBase(step, raw)) {
            publishCanvas(id, imageRenderer_.render(*previewBase, step, false), canvasSignature, true);
        }
        if (isLiveEdit) {
            scheduleSettle(id, kLiveDebounce);
        } else {
            cancelDebounce(id);
            enqueueSettle(id, false);
        }
    } else if (hasPreviewMark) {
        if (isLiveEdit) {
            scheduleSettle(id, kLiveDebounce);
        } else {
            cancelDebounce(id);
            enqueueSettle(id, false);
        }
    } else if (isLiveEdit) {
        scheduleSettle(id, kLiveDebounce);
    } else if (fullStale) {
        scheduleSettle(id, kFollowUpDebounce);
    }
    touchFullResolution(id);
}

void StepRenderCache::documentDidChange(const std::vector<TutorialStep>& steps) {
    const auto selected = selectedStepID();
    std::vector<QUuid> thumbnails;
    for (const TutorialStep& step : steps) {
        if (step.isTextOnly()) continue;
        if (selected == step.id || rawImageCache_.contains(step.id)) {
            stepDidChange(step, false);
        } else if (!sameSignature(findValue(thumbnailSignatures_, step.id),
                                  StepRenderSignature(step, true))) {
            thumbnails.push_back(step.id);
        }
    }
    enqueueThumbnails(thumbnails);
}

// ---------------------------------------------------------------------------
// Settle scheduling

void StepRenderCache::cancelDebounce(const QUuid& id) {
    // Destroying the handle cancels the timer.
    settleDebounceTasks_.erase(id);
}

void StepRenderCache::scheduleSettle(const QUuid& id, std::optional<double> delay) {
    cancelDebounce(id);
    if (!delay) {
        enqueueSettle(id, false);
        return;
    }
    // The timer belongs to the cache: destroying the cache cancels it.
    settleDebounceTasks_[id] = timers_->singleShot(*delay, [this, id] { settleNow(id); });
}

void StepRenderCache::settleNow(const QUuid& stepID) {
    cancelDebounce(stepID);
    const auto step = liveStep(stepID);
    if (!step || step->isTextOnly()) return;
    const QImage* cachedRaw = findValue(rawImageCache_, stepID);
    if (cachedRaw && selectedStepID() == stepID && !isLarge(*cachedRaw)) {
        const QImage raw = *cachedRaw;
        const QImage base = redactedBase(*step, raw);
        if (!isCanvasSettled(*step)) {
            publishCanvas(stepID, imageRenderer_.render(base, *step, false),
                          StepRenderSignature(*step, false), false);
        }
        renderFullResolution(*step, base);
        touchFullResolution(stepID);
        return;
    }
    enqueueSettle(stepID, false);
}

void StepRenderCache::settlePendingDebounces() {
    for (const QUuid& id : settleDebounceIDs()) settleNow(id);
}

std::vector<QUuid> StepRenderCache::settleDebounceIDs() const {
    std::vector<QUuid> ids;
    ids.reserve(settleDebounceTasks_.size());
    for (const auto& [id, timer] : settleDebounceTasks_) ids.push_back(id);
    return ids;
}

StepRenderCache::IDSet StepRenderCache::inFlightSettleIDs() const {
    IDSet ids;
    for (const auto& [id, task] : inFlightSettles_) ids.insert(id);
    return ids;
}

void StepRenderCache::enqueueSettle(const QUuid& id, bool speculative) {
    if (speculative) {
        if (!contains(settleQueue_, id) && !inFlightSettles_.contains(id)) speculativeSettleIDs_.insert(id);
    } else {
        speculativeSettleIDs_.erase(id);
    }
    if (!contains(settleQueue_, id)) settleQueue_.push_back(id);
    startSettleWorker();
}

void StepRenderCache::dropSpeculativeSettle(const QUuid& id) {
    if (speculativeSettleIDs_.erase(id) == 0) return;
    removeAll(settleQueue_, id);
}

void StepRenderCache::startSettleWorker() {
    if (settleWorker_) return;
    auto worker = std::make_shared<WorkerHandle>();
    worker->generation = generation_;
    settleWorker_ = worker;
    postToSelf([this, worker] { runSettleWorker(worker); });
}

std::optional<QUuid> StepRenderCache::dequeueNextSettleID() {
    if (settleQueue_.empty()) return std::nullopt;
    auto taken = settleQueue_.begin();
    if (const auto selected = selectedStepID()) {
        const auto found = std::find(settleQueue_.begin(), settleQueue_.end(), *selected);
        if (found != settleQueue_.end()) taken = found;
    }
    const QUuid id = *taken;
    settleQueue_.erase(taken);
    speculativeSettleIDs_.erase(id);
    return id;
}

void StepRenderCache::runSettleWorker(const std::shared_ptr<WorkerHandle>& worker) {
    if (worker->cancelled || generation_ != worker->generation) return;
    const auto id = dequeueNextSettleID();
    if (!id) {
        if (settleWorker_ == worker) settleWorker_.reset();
        return;
    }
    std::shared_ptr<SettleTask> task;
    if (const auto* running = findValue(inFlightSettles_, *id)) {
        task = *running;
    } else {
        task = std::make_shared<SettleTask>();
        task->generation = generation_;
        inFlightSettles_[*id] = task;
        startSettleTask(*id, task);
    }
    awaitSettleTask(task, [this, worker] { runSettleWorker(worker); });
}

void StepRenderCache::startSettleTask(const QUuid& id, const std::shared_ptr<SettleTask>& task) {
    performSettle(id, task->generation, [this, id, task] { finishSettleTask(id, task); });
}

void StepRenderCache::finishSettleTask(const QUuid& id, const std::shared_ptr<SettleTask>& task) {
    if (generation_ == task->generation) {
        const auto found = inFlightSettles_.find(id);
        if (found != inFlightSettles_.end() && found->second == task) inFlightSettles_.erase(found);
    }
    task->finished = true;
    // Waiters continue on a later turn of the event loop, so a long queue of
    // jobs that end at once never nests.
    for (auto& waiter : std::exchange(task->waiters, {})) postToSelf(std::move(waiter));
}

void StepRenderCache::awaitSettleTask(const std::shared_ptr<SettleTask>& task,
                                      std::function<void()> continuation) {
    if (task->finished) {
        postToSelf(std::move(continuation));
    } else {
        task->waiters.push_back(std::move(continuation));
    }
}

QFuture<void> StepRenderCache::ensureSettled(const TutorialStep& step) {
    if (step.isTextOnly()) return QtFuture::makeReadyFuture();
    if (isCanvasSettled(step)) {
        touchFullResolution(step.id);
        return QtFuture::makeReadyFuture();
    }
    enqueueSettle(step.id, true);
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    QFuture<void> future = promise->future();
    continueEnsureSettled(step.id, promise);
    return future;
}

void StepRenderCache::continueEnsureSettled(const QUuid& id, const std::shared_ptr<QPromise<void>>& promise) {
    if (!contains(settleQueue_, id) && !inFlightSettles_.contains(id)) {
        promise->finish();
        return;
    }
    if (promise->isCanceled()) {
        if (selectedStepID() != id) dropSpeculativeSettle(id);
        promise->finish();
        return;
    }
    std::shared_ptr<SettleTask> task;
    if (const auto* own = findValue(inFlightSettles_, id)) {
        task = *own;
    } else if (!inFlightSettles_.empty()) {
        task = inFlightSettles_.begin()->second;
    }
    auto next = [this, id, promise] { continueEnsureSettled(id, promise); };
    if (task) {
        awaitSettleTask(task, std::move(next));
    } else {
        postToSelf(std::move(next));  // nothing runs yet: let the worker start
    }
}

void StepRenderCache::prewarmSettles(const std::vector<TutorialStep>& steps) {
    IDSet pending;
    for (const TutorialStep& step : steps) {
        if (!step.isTextOnly() && !isCanvasSettled(step)) pending.insert(step.id);
    }
    const auto selected = selectedStepID();
    const std::vector<QUuid> speculative(speculativeSettleIDs_.begin(), speculativeSettleIDs_.end());
    for (const QUuid& id : speculative) {
        if (!pending.contains(id) && selected != id) dropSpeculativeSettle(id);
    }
    // In the order given, so the step after the selected one comes first.
    for (const TutorialStep& step : steps) {
        if (pending.erase(step.id) > 0) enqueueSettle(step.id, true);
    }
}

// ---------------------------------------------------------------------------
// Settle jobs

void StepRenderCache::performSettle(const QUuid& id, std::int64_t generation, std::function<void()> done) {
    const auto step = liveStep(id);
    if (!step || step->isTextOnly()) {
        done();
        return;
    }
    StepRenderSignature canvasSignature(*step, false);
    StepRenderSignature fullSignature(*step, true);
    const bool needsCanvas = !isCanvasSettled(*step);
    const bool needsFull = !renderedImageCache_.contains(id) ||
                           !sameSignature(findValue(renderedSignatures_, id), fullSignature);
    if (!needsCanvas && !needsFull) {
        touchFullResolution(id);
        done();
        return;
    }

    SettleInputs inputs;
    inputs.step = *step;
    if (const QImage* raw = findValue(rawImageCache_, id)) inputs.raw = *raw;
    inputs.store = currentStore();
    if (!inputs.raw && !inputs.store) {
        done();
        return;
    }
    std::vector<RedactionRenderKey> keys = RedactionRenderKey::makeKeys(step->redactions);
    if (const RedactedBase* cached = findValue(redactedBaseCache_, id);
        cached && cached->redactions == keys) {
        inputs.cachedBase = cached->image;
    }
    inputs.needsCanvas = needsCanvas;
    inputs.needsFull = needsFull;
    inputs.needsPreviewRaw = !interactiveRawCache_.contains(id);

    guarded(QtConcurrent::run(
                QThreadPool::globalInstance(),
                [inputs, renderer = imageRenderer_] { return renderSettleOutput(inputs, renderer); }))
        .then(this, [this, id, generation, canvasSignature = std::move(canvasSignature),
                     fullSignature = std::move(fullSignature), keys = std::move(keys),
                     done = std::move(done)](std::optional<SettleOutput> output) {
            publishSettle(id, generation, canvasSignature, fullSignature, keys, output);
            done();
        });
}

std::optional<StepRenderCache::SettleOutput> StepRenderCache::renderSettleOutput(
    const SettleInputs& inputs, const AnnotatedImageRenderer& renderer) {
    QImage raw;
    if (inputs.raw) {
        raw = *inputs.raw;
    } else if (inputs.store) {
        try {
            raw = inputs.store->loadImage(inputs.step.imageFileName);
        } catch (...) {
            return std::nullopt;
        }
    }
    if (raw.isNull()) return std::nullopt;

    SettleOutput output;
    output.raw = raw;
    output.redacted = inputs.cachedBase ? *inputs.cachedBase
                                        : renderer.redactionRenderer().renderRedactions(
                                              inputs.step.redactions, raw, std::nullopt);
    // The two drawings are independent: the final image is drawn on another
    // pool thread while this one draws the canvas, so the canvas is not
    // delayed by a second full render. (Waiting on a pool thread is safe: a
    // job that has not started yet is run right here instead.)
    QFuture<QImage> full;
    if (inputs.needsFull) {
        full = QtConcurrent::run(QThreadPool::globalInstance(),
                                 [&renderer, redacted = output.redacted, step = inputs.step] {
                                     return renderer.render(redacted, step, true);
                                 });
    }
    if (inputs.needsCanvas) output.canvas = renderer.render(output.redacted, inputs.step, false);
    if (inputs.needsFull) {
        output.full = full.result();
        output.thumbnail = downscaledImage(*output.full, kThumbnailPixels);
    }
    if (inputs.needsPreviewRaw && std::max(raw.width(), raw.height()) > kInteractiveLimit) {
        output.previewRaw = downscaledImage(raw, kInteractiveLimit);
    }
    return output;
}

void StepRenderCache::publishSettle(const QUuid& id, std::int64_t generation,
                                    const StepRenderSignature& canvasSignature,
                                    const StepRenderSignature& fullSignature,
                                    const std::vector<RedactionRenderKey>& keys,
                                    const std::optional<SettleOutput>& output) {
    if (generation_ != generation || !output) return;
    const auto live = liveStep(id);
    if (!live) return;

    if (!rawImageCache_.contains(id)) rawImageCache_[id] = output->raw;
    if (!interactiveRawCache_.contains(id) && output->previewRaw)
        interactiveRawCache_[id] = *output->previewRaw;
    if (RedactionRenderKey::makeKeys(live->redactions) == keys) {
        redactedBaseCache_.insert_or_assign(id, RedactedBase{keys, output->redacted});
    }

    bool stale = false;
    if (output->canvas) {
        if (StepRenderSignature(*live, false) == canvasSignature) {
            publishCanvas(id, *output->canvas, canvasSignature, false);
        } else {
            stale = true;
        }
    }
    if (output->full) {
        if (StepRenderSignature(*live, true) == fullSignature) {
            renderedImageCache_[id] = *output->full;
            renderedSignatures_.insert_or_assign(id, fullSignature);
            if (output->thumbnail) storeThumbnail(*output->thumbnail, *live);
        } else {
            stale = true;
        }
    }
    touchFullResolution(id);
    if (stale && !settleDebounceTasks_.contains(id)) enqueueSettle(id, false);
}

}  // namespace veltrana
