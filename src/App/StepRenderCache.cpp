/*
 * Decides what to redraw when a step changes, draws small or preview images at once and sends the
 * rest to the thread pool. A change enters through stepDidChange, which draws, starts a debounce
 * or queues a settle; the settle queue calls back into performSettle, which snapshots its inputs,
 * and publishSettle stores what still fits the step. Images live in one store and their cost in a
 * separate budget, so code that adds full-resolution images charges the step afterwards. The
 * generation counter ties background results to the open tutorial, and a reset raises it to make
 * older ones void.
 */
#include "App/StepRenderCache.h"

#include "App/ContextContinuation.h"
#include "App/DownscaledImage.h"

#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <utility>

namespace veltrana {

// The parts reach the cache only through these closures. The settle queue is given the member
// timers_, because the parameter has already been moved from, and this relies on timers_ and
// imageRenderer_ being declared before the parts that take them.
StepRenderCache::StepRenderCache(std::shared_ptr<TimerSource> timers, QObject* parent)
    : QObject(parent),
      timers_(timers ? std::move(timers) : makeSystemTimerSource()),
      thumbnails_(
          this, imageRenderer_,
          {.generation = [this] { return generation_; },
           .store = [this] { return currentStore(); },
           .liveStep = [this](const QUuid& id) { return liveStep(id); },
           .isCurrent =
               [this](const QUuid& id, const StepRenderSignature& signature) {
                   return images_.isThumbnailCurrent(id, signature);
               },
           .keep = [this](const QImage& image, const TutorialStep& step) { storeThumbnail(image, step); }}),
      settles_(
          this, timers_,
          {.generation = [this] { return generation_; },
           .selectedStepID = [this] { return selectedStepID(); },
           .perform = [this](const QUuid& id, std::int64_t generation,
                             std::function<void()> done) { performSettle(id, generation, std::move(done)); },
           .debounceEnded = [this](const QUuid& id) { settleNow(id); }}) {}

// Pending debounces are cancelled with their handles; background work holds
// the cache only through its continuations' context, so it ends unapplied.
StepRenderCache::~StepRenderCache() = default;

// Replaces only the way the document is read. Cached images stay, and with none given the three
// lookups below answer none.
void StepRenderCache::setEnvironment(std::optional<Environment> environment) {
    environment_ = std::move(environment);
}

std::optional<TutorialStep> StepRenderCache::liveStep(const QUuid& id) const {
    // Both levels are tested because calling an empty std::function throws std::bad_function_call.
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

// ---------------------------------------------------------------------------
// Lookups and raw screenshots

std::optional<QImage> StepRenderCache::canvasImage(const TutorialStep& step) const {
    if (step.isTextOnly()) return std::nullopt;
    const QImage* image = images_.canvas(step.id);
    // Copying a QImage shares its pixels, so handing one out by value is cheap and the caller does
    // not depend on the map entry staying in place.
    return image ? std::optional<QImage>(*image) : std::nullopt;
}

std::optional<QImage> StepRenderCache::thumbnail(const TutorialStep& step) const {
    if (step.isTextOnly()) return std::nullopt;
    const QImage* image = findValue(images_.thumbnailCache(), step.id);
    return image ? std::optional<QImage>(*image) : std::nullopt;
}

std::optional<DisplayImage> StepRenderCache::displayImage(const DisplayRequest& request) const {
    return images_.displayImage(request);
}

std::optional<DisplayImage> StepRenderCache::ensureDisplayImage(const DisplayRequest& request) {
    if (auto held = displayImage(request)) return held;
    const QImage* found = images_.canvas(request.stepID);
    if (!found) return std::nullopt;
    const QImage source = *found;
    DisplayImage display = makeDisplayImage(source, request.deviceSize, request.cornerRadius);
    if (display.image.isNull()) return std::nullopt;
    // The store gets a copy, so the image returned below does not depend on what charging the
    // budget evicts.
    keepDisplayImage(request, display);
    return display;
}

void StepRenderCache::prepareDisplayImages(const std::vector<DisplayRequest>& requests) {
    for (const DisplayRequest& request : requests) {
        const QImage* found = images_.canvas(request.stepID);
        if (!found || displayImage(request)) continue;
        const QImage source = *found;
        // The job is identified by the canvas image's cache key and the target size, with one
        // entry per step. If a step is asked for at 800x600 and then at 1000x750, the second job
        // replaces the first entry.
        const std::pair<qint64, QSize> job(source.cacheKey(), request.deviceSize);
        if (const auto* running = findValue(displayJobs_, request.stepID); running && *running == job)
            continue;
        displayJobs_[request.stepID] = job;
        const std::int64_t generation = generation_;
        // The worker gets the image and request by value and never touches the cache; the
        // continuation runs in the cache's own thread, where its maps may be changed.
        guarded(QtConcurrent::run(QThreadPool::globalInstance(), [source, request] {
            return makeDisplayImage(source, request.deviceSize, request.cornerRadius);
        })).then(this, [this, generation, source, request, job](DisplayImage display) {
            // Cleared before the result is judged, so a job that yielded no image does not block a
            // later attempt. The comparison spares a newer job's entry: when the 800x600 job ends
            // after a 1000x750 request, the entry no longer matches and stays.
            if (const auto* running = findValue(displayJobs_, request.stepID); running && *running == job)
                displayJobs_.erase(request.stepID);
            if (generation_ != generation || display.image.isNull()) return;
            // Kept only for the canvas image it was made from.
            const QImage* current = images_.canvas(request.stepID);
            // A canvas redrawn in the meantime has another cache key. The last test covers a
            // display image that was made for the same request while this job ran.
            if (!current || current->cacheKey() != source.cacheKey() || displayImage(request)) return;
            keepDisplayImage(request, std::move(display));
        });
    }
}

void StepRenderCache::keepDisplayImage(const DisplayRequest& request, DisplayImage display) {
    images_.keepDisplayImage(request, std::move(display));
    // The cost is computed from what the store holds, so charging has to follow storing or the new
    // image would not be counted.
    touchFullResolution(request.stepID);
}

std::optional<QImage> StepRenderCache::rawImage(const TutorialStep& step) {
    if (step.isTextOnly()) return std::nullopt;
    if (const QImage* cached = images_.raw(step.id)) return *cached;
    const auto store = currentStore();
    if (!store) return std::nullopt;
    QImage image;
    try {
        // A load that throws and one that gives a null image both end as none. Neither is cached,
        // so the next call tries the file again.
        image = store->loadImage(step.imageFileName);
    } catch (...) {
        return std::nullopt;
    }
    if (image.isNull()) return std::nullopt;
    images_.storeRaw(image, step.id, std::nullopt);
    touchFullResolution(step.id);
    return image;
}

QFuture<std::optional<QImage>> StepRenderCache::rawImageAsync(const TutorialStep& step) {
    if (step.isTextOnly()) return QtFuture::makeReadyFuture(std::optional<QImage>());
    if (const QImage* cached = images_.raw(step.id)) {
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
            // A step deleted during the load must not get an entry, because its forgetStep has
            // already run and would not clean up this later one.
            if (image && generation_ == startGeneration && liveStep(id)) {
                images_.storeRaw(*image, id, std::nullopt);
                touchFullResolution(id);
            }
            return image;
        });
}

void StepRenderCache::storeRawImage(const QImage& raw, const QUuid& stepID,
                                    const std::optional<QImage>& interactiveRaw) {
    images_.storeRaw(raw, stepID, interactiveRaw);
    touchFullResolution(stepID);
}

void StepRenderCache::copyRawImages(const QUuid& sourceID, const QUuid& targetID) {
    const QImage* raw = images_.raw(sourceID);
    if (!raw) return;
    const QImage* interactive = images_.interactiveRaw(sourceID);
    // Copies first: storing may rehash the maps the pointers point into.
    const QImage rawCopy = *raw;
    const std::optional<QImage> interactiveCopy =
        interactive ? std::optional<QImage>(*interactive) : std::nullopt;
    storeRawImage(rawCopy, targetID, interactiveCopy);
}

void StepRenderCache::markImageUnpersisted(const QUuid& stepID) {
    images_.markUnpersisted(stepID);
}

void StepRenderCache::markImagePersisted(const QUuid& stepID) {
    images_.markPersisted(stepID);
}

std::vector<StepRenderCache::UnpersistedImage> StepRenderCache::unpersistedImages() const {
    return images_.unpersistedImages();
}

// ---------------------------------------------------------------------------
// Forgetting and reset

void StepRenderCache::forgetStep(const QUuid& stepID, bool keepUnpersistedRaw) {
    std::optional<QImage> heldRaw;
    std::optional<QImage> heldInteractive;
    if (keepUnpersistedRaw && images_.isUnpersisted(stepID)) {
        // Held before the eviction below, which drops the raw and the interactive raw along with
        // everything else.
        if (const QImage* raw = images_.raw(stepID)) {
            heldRaw = *raw;
            if (const QImage* interactive = images_.interactiveRaw(stepID)) heldInteractive = *interactive;
        }
    }
    evictFullResolution(stepID);
    if (images_.dropThumbnail(stepID)) emit thumbnailsChanged(stepID);
    settles_.forget(stepID);
    thumbnails_.forget(stepID);
    if (heldRaw) {
        // The unpersisted mark was never taken away on this path, so the step is already protected
        // when storing charges it again.
        storeRawImage(*heldRaw, stepID, heldInteractive);
    } else {
        // With no raw kept there is nothing left to protect, so the mark goes too and does not
        // linger for an identifier without images.
        images_.markPersisted(stepID);
    }
}

std::vector<StepRenderCache::UnpersistedImage> StepRenderCache::resetRenderCache() {
    // Collected first, because clearing the store below drops these images.
    std::vector<UnpersistedImage> lost = unpersistedImages();
    // Work started at generation 4 finds 5 when it ends and is discarded. The number rises before
    // observers are told, so anything they start in response already carries the new one.
    ++generation_;

    settles_.clear();
    stopThumbnails();
    images_.clear();
    displayJobs_.clear();
    budget_.clear();

    // Told every time, also when both were empty already.
    emit canvasImagesChanged(QUuid());
    emit thumbnailsChanged(QUuid());
    FullResolutionBudget::returnFreedMemory();
    return lost;
}

// ---------------------------------------------------------------------------
// Full-resolution budget

std::int64_t StepRenderCache::fullResolutionCost(const QUuid& stepID) const {
    // For example, a 2560 by 1440 raw costs 2560 x 1440 x 16 bytes, which is 56.25 MiB. Leaving
    // display images aside, fourteen such steps fit into 800 MiB and a fifteenth goes over.
    return images_.fullResolutionCost(stepID);
}

void StepRenderCache::touchFullResolution(const QUuid& stepID) {
    // A copy of the set, so adding the selected step protects it for this charge only. The
    // selection is read anew each time, and a step loses this protection once another is selected.
    IDSet protectedIDs = images_.unpersistedImageStepIDs();
    if (const auto selected = selectedStepID()) protectedIDs.insert(*selected);
    // The budget only does the accounting and names the steps to drop; their images are released
    // by the loop that follows.
    const std::vector<QUuid> evicted = budget_.charge(stepID, fullResolutionCost(stepID), protectedIDs);
    for (const QUuid& id : evicted) evictFullResolution(id);
}

void StepRenderCache::evictFullResolution(const QUuid& stepID) {
    const bool hadCanvas = images_.dropFullResolution(stepID);
    budget_.release(stepID);
    // Sent only after the store and the budget have both let go of the step, so an observer that
    // calls back into the cache finds them in agreement. Dropping a step that held just a raw
    // changes nothing on the canvas and sends no signal.
    if (hadCanvas) emit canvasImagesChanged(stepID);
    FullResolutionBudget::returnFreedMemory();
}

StepRenderCache::ExportImages StepRenderCache::exportImages(const std::vector<TutorialStep>& steps) const {
    return images_.exportImages(steps);
}

// ---------------------------------------------------------------------------
// Thumbnails

void StepRenderCache::enqueueThumbnails(const std::vector<QUuid>& stepIDs) {
    thumbnails_.enqueue(stepIDs);
}

void StepRenderCache::stopThumbnails() {
    thumbnails_.stop();
}

void StepRenderCache::storeThumbnail(const QImage& image, const TutorialStep& step) {
    // Stored before the signal, since views read the thumbnail when they are told. Nothing is
    // charged, as thumbnails lie outside the budget.
    images_.storeThumbnail(image, step);
    emit thumbnailsChanged(step.id);
}

// ---------------------------------------------------------------------------
// Settle helpers

bool StepRenderCache::isLarge(const QImage& raw) const {
    // The limit itself still counts as small: 1440 by 900 is drawn directly, while 1441 by 900
    // goes through a preview.
    return std::max(raw.width(), raw.height()) > kInteractiveLimit;
}

bool StepRenderCache::isCanvasSettled(const TutorialStep& step) const {
    return images_.isCanvasSettled(step);
}

void StepRenderCache::publishCanvas(const QUuid& id, const QImage& image,
                                    const StepRenderSignature& signature, bool isPreview) {
    images_.storeCanvas(id, image, signature, isPreview);
    // Observers are told once the entry and its signature agree.
    emit canvasImagesChanged(id);
}

// Draws the final image with notes and reduces it to the thumbnail, which saves reading the file
// again for that. The base must be this step's redacted base. Nothing is charged here, so callers
// do that once they are done.
void StepRenderCache::renderFullResolution(const TutorialStep& step, const QImage& base) {
    StepRenderSignature signature(step, true);
    if (images_.isRenderedCurrent(step.id, signature)) return;
    const QImage full = imageRenderer_.render(base, step, true);
    images_.storeRendered(step.id, full, signature);
    if (const auto small = downscaledImage(full, kThumbnailPixels)) storeThumbnail(*small, step);
}

// ---------------------------------------------------------------------------
// Change notifications

void StepRenderCache::stepDidChange(const TutorialStep& step, bool isLiveEdit) {
    if (step.isTextOnly()) return;
    const QUuid id = step.id;
    // With no selection the optional is empty and equals no identifier, so the step is treated as
    // unselected.
    const bool selected = selectedStepID() == id;
    const QImage* cachedRaw = images_.raw(id);
    // Without a raw nothing can be drawn here. The selected step gets a settle, which can load the
    // file in the background; another step gets just a thumbnail, so a full-size screenshot is not
    // brought into memory for it.
    if (!cachedRaw) {
        if (selected) {
            settles_.schedule(id, isLiveEdit ? std::optional<double>(kLiveDebounce) : std::nullopt);
        } else {
            enqueueThumbnails({id});
        }
        return;
    }
    // Held by value because the drawing below writes to the same store the pointer leads into.
    const QImage raw = *cachedRaw;

    const StepRenderSignature canvasSignature(step, false);
    const StepRenderSignature fullSignature(step, true);
    const bool canvasStale = !images_.isCanvasCurrent(id, canvasSignature);
    const bool fullStale = !images_.isRenderedCurrent(id, fullSignature);
    // A preview is stored under the current canvas signature, so the signature alone cannot reveal
    // that the full-size drawing is still owed. This mark does.
    const bool hasPreviewMark = images_.hasPreviewMark(id);

    if (!selected) {
        // An unselected step is never drawn on the calling thread, and it starts no settle when
        // both of its drawings are current.
        if (canvasStale || fullStale) {
            settles_.schedule(id, isLiveEdit ? std::optional<double>(kLiveDebounce) : std::nullopt);
        }
    } else if (!isLarge(raw)) {
        const QImage base = images_.redactedBase(step, raw, imageRenderer_);
        if (canvasStale || hasPreviewMark) {
            publishCanvas(id, imageRenderer_.render(base, step, false), canvasSignature, false);
            // During a drag the canvas follows each change, while the final image waits until
            // changes pause: every new change sets the 0.3 s debounce again.
            if (isLiveEdit) {
                settles_.schedule(id, kLiveDebounce);
            } else if (canvasStale) {
                // The final image is drawn right here, so a debounce left over from an earlier
                // live edit would only repeat the work.
                settles_.cancelDebounce(id);
                renderFullResolution(step, base);
            } else if (fullStale) {
                settles_.schedule(id, kFollowUpDebounce);
            }
        } else if (isLiveEdit) {
            settles_.schedule(id, kLiveDebounce);
        } else if (fullStale) {
            // The canvas is already right and only the final image lags, as after an edit to a
            // text note, which the canvas leaves out. It can wait for the short follow-up delay.
            settles_.schedule(id, kFollowUpDebounce);
        }
    } else if (canvasStale) {
        if (const auto previewBase = images_.interactiveRedactedBase(step, raw, imageRenderer_)) {
            publishCanvas(id, imageRenderer_.render(*previewBase, step, false), canvasSignature, true);
        }
        if (isLiveEdit) {
            settles_.schedule(id, kLiveDebounce);
        } else {
            // The edit is final, so the settle is queued now and the pending debounce would only
            // ask for it a second time.
            settles_.cancelDebounce(id);
            settles_.enqueue(id, false);
        }
    } else if (hasPreviewMark) {
        // The canvas matches the step but is still a preview, so nothing is drawn now; only the
        // full-size settle remains to be arranged.
        if (isLiveEdit) {
            settles_.schedule(id, kLiveDebounce);
        } else {
            settles_.cancelDebounce(id);
            settles_.enqueue(id, false);
        }
    } else if (isLiveEdit) {
        settles_.schedule(id, kLiveDebounce);
    } else if (fullStale) {
        settles_.schedule(id, kFollowUpDebounce);
    }
    // Charged once at the end, whichever branch ran, so images added above are counted and the
    // step becomes the most recently used.
    touchFullResolution(id);
}

void StepRenderCache::documentDidChange(const std::vector<TutorialStep>& steps) {
    const auto selected = selectedStepID();
    std::vector<QUuid> thumbnails;
    for (const TutorialStep& step : steps) {
        if (step.isTextOnly()) continue;
        // Only the selected step and steps with a raw in memory take the full path. For the others
        // just an outdated thumbnail is renewed, so a change across a long tutorial does not load
        // every screenshot.
        if (selected == step.id || images_.raw(step.id)) {
            stepDidChange(step, false);
        } else if (!images_.isThumbnailCurrent(step.id, StepRenderSignature(step, true))) {
            thumbnails.push_back(step.id);
        }
    }
    // Queued together after the loop, in document order.
    enqueueThumbnails(thumbnails);
}

// ---------------------------------------------------------------------------
// Settling

void StepRenderCache::settleNow(const QUuid& stepID) {
    // Cancelled first, so a direct call is not followed by a second settle when the debounce would
    // have ended.
    settles_.cancelDebounce(stepID);
    // The step is read from the document now, so the settle covers every edit made since the
    // debounce began.
    const auto step = liveStep(stepID);
    if (!step || step->isTextOnly()) return;
    const QImage* cachedRaw = images_.raw(stepID);
    // A small selected step with its raw at hand is finished on this thread before returning. Any
    // other case, including a missing raw, goes to the queue.
    if (cachedRaw && selectedStepID() == stepID && !isLarge(*cachedRaw)) {
        const QImage raw = *cachedRaw;
        const QImage base = images_.redactedBase(*step, raw, imageRenderer_);
        if (!isCanvasSettled(*step)) {
            publishCanvas(stepID, imageRenderer_.render(base, *step, false),
                          StepRenderSignature(*step, false), false);
        }
        renderFullResolution(*step, base);
        touchFullResolution(stepID);
        return;
    }
    settles_.enqueue(stepID, false);
}

void StepRenderCache::settlePendingDebounces() {
    // The identifiers come as a separate list, so settleNow may cancel debounces while the loop
    // runs.
    for (const QUuid& id : settleDebounceIDs()) settleNow(id);
}

QFuture<void> StepRenderCache::ensureSettled(const TutorialStep& step) {
    if (step.isTextOnly()) return QtFuture::makeReadyFuture();
    // Only the canvas is tested; an outdated final image alone does not start a settle here. A
    // settled step is still charged, which moves it away from eviction.
    if (isCanvasSettled(step)) {
        touchFullResolution(step.id);
        return QtFuture::makeReadyFuture();
    }
    settles_.enqueue(step.id, true);
    return settles_.wait(step.id);
}

void StepRenderCache::prewarmSettles(const std::vector<TutorialStep>& steps) {
    // Holds the steps that still need a settle. It first tells the queue which speculative entries
    // to keep, then serves as a checklist for the loop below.
    IDSet pending;
    for (const TutorialStep& step : steps) {
        if (!step.isTextOnly() && !isCanvasSettled(step)) pending.insert(step.id);
    }
    settles_.keepOnlySpeculative(pending);
    // In the order given, so the step after the selected one comes first.
    for (const TutorialStep& step : steps) {
        // Erasing also removes duplicates: for the steps B, A, B with A already settled, B is
        // queued at its first place and skipped at its second.
        if (pending.erase(step.id) > 0) settles_.enqueue(step.id, true);
    }
}

// ---------------------------------------------------------------------------
// Settle jobs

void StepRenderCache::performSettle(const QUuid& id, std::int64_t generation, std::function<void()> done) {
    const auto step = liveStep(id);
    if (!step || step->isTextOnly()) {
        // The job counts as ended only when done is called, so the early returns call it as well.
        done();
        return;
    }
    // Both signatures are taken before the render starts, and publishSettle compares them with the
    // step as it is by then.
    StepRenderSignature canvasSignature(*step, false);
    StepRenderSignature fullSignature(*step, true);
    const bool needsCanvas = !isCanvasSettled(*step);
    const bool needsFull = !images_.isRenderedCurrent(id, fullSignature);
    if (!needsCanvas && !needsFull) {
        touchFullResolution(id);
        done();
        return;
    }

    SettleInputs inputs;
    inputs.step = *step;
    // A cached raw spares the worker the file. Otherwise it loads the screenshot through the
    // store, and with neither there is nothing to draw from.
    if (const QImage* raw = images_.raw(id)) inputs.raw = *raw;
    inputs.store = currentStore();
    if (!inputs.raw && !inputs.store) {
        done();
        return;
    }
    // This one key list finds a reusable redacted base now and later tells whether the redactions
    // changed during the render.
    std::vector<RedactionRenderKey> keys = RedactionRenderKey::makeKeys(step->redactions);
    inputs.cachedBase = images_.redactedBaseFor(id, keys);
    inputs.needsCanvas = needsCanvas;
    inputs.needsFull = needsFull;
    inputs.needsPreviewRaw = !images_.interactiveRaw(id);

    // Inputs and renderer are copied into the job, which therefore needs nothing from the cache
    // and can outlive it.
    guarded(QtConcurrent::run(
                QThreadPool::globalInstance(),
                [inputs, renderer = imageRenderer_] { return renderSettleOutput(inputs, renderer); }))
        .then(this, [this, id, generation, canvasSignature = std::move(canvasSignature),
                     fullSignature = std::move(fullSignature), keys = std::move(keys),
                     done = std::move(done)](std::optional<SettleOutput> output) {
            // Published before done is called, so the results are in the store by the time the job
            // is reported as ended.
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
            // No output makes publishSettle return without storing anything.
            return std::nullopt;
        }
    }
    if (raw.isNull()) return std::nullopt;

    SettleOutput output;
    output.raw = raw;
    // Redactions are burnt in only when no matching base was cached; both drawings below then
    // start from the same image.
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
        // Reduced from the final image just drawn, so the notes are included and the file is not
        // decoded again.
        output.thumbnail = downscaledImage(*output.full, kThumbnailPixels);
    }
    // The same limit as in isLarge: a raw whose longer side is exactly 1440 gets no smaller copy,
    // since its canvas is drawn at full size anyway.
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
    // The document may have changed while the pool was rendering. A reset, a failed render or a
    // deleted step ends the matter here, before anything is stored.
    if (generation_ != generation || !output) return;
    const auto live = liveStep(id);
    if (!live) return;

    // Passed on before any signature is compared, because edits do not alter the screenshot: even
    // when both drawings are outdated, the next settle can do without the file.
    images_.keepRawIfMissing(id, output->raw, output->previewRaw);
    // The base depends on the redactions alone. Moving an arrow during the render makes the
    // drawings stale but leaves this image usable.
    if (RedactionRenderKey::makeKeys(live->redactions) == keys) {
        images_.keepRedactedBase(id, RedactedBase{keys, output->redacted});
    }

    // Each drawing is judged by itself. If only a text note changed, the canvas is still published
    // while the final image is dropped and the step is marked for another round.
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
            images_.storeRendered(id, *output->full, fullSignature);
            // Made from the final image, so the signature check above holds for it too.
            if (output->thumbnail) storeThumbnail(*output->thumbnail, *live);
        } else {
            stale = true;
        }
    }
    touchFullResolution(id);
    // A pending debounce will settle the step when it ends, so a new entry is queued only without
    // one. That run reads the step afresh, and the cycle stops once the step stays unchanged
    // during a render.
    if (stale && !settles_.hasDebounce(id)) settles_.enqueue(id, false);
}

}  // namespace veltrana
