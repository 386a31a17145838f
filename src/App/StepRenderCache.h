#pragma once

#include "App/DisplayImage.h"
#include "App/RenderCache/FullResolutionBudget.h"
#include "App/RenderCache/SettleQueue.h"
#include "App/RenderCache/StepImageStore.h"
#include "App/RenderCache/ThumbnailWorker.h"
#include "App/TimerSource.h"
#include "Models/DocumentStore.h"
#include "Models/RecencyEvictionList.h"
#include "Models/StepIDs.h"
#include "Models/TutorialStep.h"
#include "RenderEngine/AnnotatedImageRenderer.h"
#include "RenderEngine/RedactionRenderKey.h"
#include "RenderEngine/StepRenderSignature.h"

#include <QFuture>
#include <QImage>
#include <QObject>
#include <QUuid>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace veltrana {

// Every image the editor shows or exports for the steps of the open tutorial,
// kept per step identifier: the raw screenshot, a 1440-pixel copy of large
// screenshots for quick previews (the interactive raw), the screenshot with
// its redactions burnt in (the redacted base), the canvas image (annotations
// without text notes), the final image with notes and the sidebar thumbnail,
// each drawing stored with the StepRenderSignature it was drawn for.
//
// Bringing a step's drawings in line with the step is "settling": the
// selected step's canvas is redrawn at once on the calling thread (from the
// interactive raw for screenshots above 1440 pixels), the rest is rendered by
// one background worker that takes the selected step first, after a 0.3 s
// debounce for live edits. Full-resolution images are kept within an 800 MiB
// budget (16 bytes per pixel of one image per step), least recently
// produced first out; the selected step and the steps whose screenshot exists
// only in memory are never evicted. Thumbnails are outside the budget. The
// copies of a step's canvas image as the canvas draws it (its display images,
// DisplayImage.h) count towards its step's cost and go with it.
//
// The cache is a facade over four parts in RenderCache/: the images
// (StepImageStore), the memory budget (FullResolutionBudget), the thumbnail
// worker (ThumbnailWorker) and the settle queue (SettleQueue). It loads files,
// decides what to draw when a step changes, draws the selected step, and
// tells observers.
//
// Threads: the cache lives on the GUI thread and every member is called there.
// Background work (file reads and settle renders on QThreadPool::globalInstance,
// thumbnails on a one-thread low-priority pool) receives copies of values only
// and its results come back through the event loop; a result is applied only
// while the cache's generation is unchanged and the step still exists (with
// the same signature, for drawings). Nothing ever blocks the GUI thread on
// background work.
//
// Use: the application state creates the one cache, then hands it its
// Environment:
//
//     renderCache_ = new StepRenderCache(timerSource, this);
//     renderCache_->setEnvironment({
//         .liveStep = [weak = QPointer(this)](const QUuid& id) -> std::optional<TutorialStep> {...},
//         .store = [weak = QPointer(this)]() -> std::optional<DocumentStore> {...},
//         .selectedStepID = [weak = QPointer(this)]() -> std::optional<QUuid> {...},
//     });
//
// It then calls stepDidChange after every edit of one step (and after storing
// a captured step's raw), documentDidChange after edits of many steps or their
// order, forgetStep when a step goes, resetRenderCache when another tutorial
// is opened or created, and exportImages when it exports. Views read
// canvasImage/thumbnail and repaint on canvasImagesChanged/thumbnailsChanged.
class StepRenderCache : public QObject {
    Q_OBJECT

public:
    using UuidHash = StepIDHash;
    using IDSet = StepIDSet;
    template <typename Value>
    using IDMap = StepIDMap<Value>;

    // 800 MiB of full-resolution images, at 16 bytes per pixel.
    static constexpr std::int64_t kFullResolutionCostLimit = FullResolutionBudget::kCostLimit;
    static constexpr std::int64_t kBytesPerChargedPixel = FullResolutionBudget::kBytesPerChargedPixel;
    // Screenshots up to this longer side render their canvas at full size on
    // the calling thread; larger ones get an interactive raw of this size.
    static constexpr int kInteractiveLimit = 1440;
    static constexpr int kThumbnailPixels = ThumbnailWorker::kThumbnailPixels;
    // Thumbnail jobs decode the file at most this large.
    static constexpr int kThumbnailDecodePixels = ThumbnailWorker::kThumbnailDecodePixels;
    // Seconds: after a live edit, and the follow-up full image after a
    // committed edit that left the canvas current.
    static constexpr double kLiveDebounce = 0.3;
    static constexpr double kFollowUpDebounce = 0.25;

    // How the cache reads the open document. Each closure is called on the
    // GUI thread only. The application state builds them around a weak
    // reference to itself; once it is gone (or when a closure is empty) each
    // answers none.
    struct Environment {
        // The step with this identifier in the open document, none when the
        // document has no such step.
        std::function<std::optional<TutorialStep>(const QUuid&)> liveStep;
        // The open project's document store, none when no project folder is open.
        std::function<std::optional<DocumentStore>()> store;
        // The selected step, if any.
        std::function<std::optional<QUuid>()> selectedStepID;
    };

    // A screenshot with a step's redactions burnt in and the redactions it was
    // made from; valid while the step's key list equals `redactions`.
    using RedactedBase = StepImageStore::RedactedBase;

    // The result of one settle computation.
    struct SettleOutput {
        QImage raw;                        // the screenshot used
        QImage redacted;                   // with the redactions burnt in
        std::optional<QImage> canvas;      // without notes, when asked for
        std::optional<QImage> full;        // with notes, when asked for
        std::optional<QImage> thumbnail;   // `full` reduced to 480 pixels
        std::optional<QImage> previewRaw;  // a new interactive raw, when one was missing
    };

    // What one settle computation starts from (taken on the GUI thread).
    struct SettleInputs {
        TutorialStep step;
        std::optional<QImage> raw;
        std::optional<DocumentStore> store;
        std::optional<QImage> cachedBase;
        bool needsCanvas = false;
        bool needsFull = false;
        bool needsPreviewRaw = false;
    };

    // A screenshot that exists only in memory (writing it to the project's
    // images folder failed, or no project was open).
    using UnpersistedImage = StepImageStore::UnpersistedImage;
    // Current final images with notes, and cached raws of the other steps.
    using ExportImages = StepImageStore::ExportImages;

    // `timers` drives the debounces (a FakeTimerSource in tests).
    explicit StepRenderCache(std::shared_ptr<TimerSource> timers = makeSystemTimerSource(),
                             QObject* parent = nullptr);
    ~StepRenderCache() override;

    void setEnvironment(std::optional<Environment> environment);
    const std::optional<Environment>& environment() const { return environment_; }

    // ---- Observed lookups: dictionary reads, never load, draw or charge the budget.

    // The image the canvas shows (drawn without notes; a preview or the settled
    // image), none for a text-only step or when there is none yet.
    std::optional<QImage> canvasImage(const TutorialStep& step) const;
    // The sidebar thumbnail (final image with notes, at most 480 pixels).
    std::optional<QImage> thumbnail(const TutorialStep& step) const;

    // ---- Display images (the canvas image as the canvas draws it).

    // What the canvas of a step asks for: its canvas image shown at
    // `deviceSize` pixels with corners of `cornerRadius` device pixels.
    using DisplayRequest = StepImageStore::DisplayRequest;

    // The display image made from the step's current canvas image for this
    // request, if one is held. A dictionary read.
    std::optional<DisplayImage> displayImage(const DisplayRequest& request) const;
    // The same, made on this thread when none is held (then kept and
    // charged). None when the step has no canvas image.
    std::optional<DisplayImage> ensureDisplayImage(const DisplayRequest& request);
    // Makes the display images of these steps on the global pool (each step
    // whose canvas image is cached and whose display image for the request is
    // not held or under way). A result is kept only while the step's canvas
    // image is still the one it was made from.
    void prepareDisplayImages(const std::vector<DisplayRequest>& requests);

    // ---- Raw screenshots.

    // The cached raw, else the file read on this thread (then cached and
    // charged). None for a text-only step, a missing or undecodable file, or
    // no open store.
    std::optional<QImage> rawImage(const TutorialStep& step);
    // The same with the file read on the global pool; the loaded image is
    // cached only if no reset happened and the step still exists meanwhile,
    // but always handed back. The future finishes through this cache's event
    // loop (it is cancelled when the cache is destroyed first).
    QFuture<std::optional<QImage>> rawImageAsync(const TutorialStep& step);
    // Stores a step's raw (replacing one) and, when given, its interactive raw
    // (an earlier one stays when none is given), then charges the step.
    void storeRawImage(const QImage& raw, const QUuid& stepID,
                       const std::optional<QImage>& interactiveRaw = std::nullopt);
    // A duplicated step gets the source's cached raw (and interactive raw).
    void copyRawImages(const QUuid& sourceID, const QUuid& targetID);

    // ---- Screenshots held only in memory.

    // Marks a step whose screenshot could not be written (or had no project to
    // go to): its full-resolution images are never evicted.
    void markImageUnpersisted(const QUuid& stepID);
    // Ends that protection, once the screenshot has been written after all.
    void markImagePersisted(const QUuid& stepID);
    // Every such step that still has its raw here, with the images, so the
    // caller can try to write them once more before a reset drops them.
    std::vector<UnpersistedImage> unpersistedImages() const;

    // ---- Forgetting.

    // Drops everything of a step: its full-resolution set, thumbnail, pending
    // debounce and queue entries. With keepUnpersistedRaw, a step whose raw
    // exists only here keeps its raw and interactive raw (still protected),
    // so undoing the deletion finds the screenshot again.
    void forgetStep(const QUuid& stepID, bool keepUnpersistedRaw);
    // Empties the cache for another tutorial: generation + 1, every image,
    // signature, queue and pending task gone (running background work is
    // discarded when it ends), both signals emitted. Returns the screenshots
    // that existed only in memory and are lost with the reset; call
    // unpersistedImages() before to save them.
    std::vector<UnpersistedImage> resetRenderCache();

    // ---- Full-resolution budget.

    // Charges the step's cost as its most recent use and evicts the least
    // recently charged unprotected steps while the total exceeds the limit.
    void touchFullResolution(const QUuid& stepID);
    // Width × height × 16 of the step's raw, else its final image, else its
    // canvas image, plus the bytes of its display image; 0 when it has none.
    std::int64_t fullResolutionCost(const QUuid& stepID) const;
    // Drops the step's full-resolution set (raw, interactive raw, both
    // redacted bases, canvas and final image, their signatures, the preview
    // mark, the display image and its charge). Thumbnail and unpersisted mark stay.
    void evictFullResolution(const QUuid& stepID);

    // For each step with a screenshot: its final image when current, else its
    // cached raw, else nothing. Loads, draws and charges nothing.
    ExportImages exportImages(const std::vector<TutorialStep>& steps) const;

    // ---- Thumbnails.

    // Queues steps for a thumbnail (each once, in order of first request) and
    // starts the worker when none runs. Text-only steps, steps gone from the
    // document and steps with a current thumbnail are skipped by the worker.
    void enqueueThumbnails(const std::vector<QUuid>& stepIDs);
    // Empties the queue and ends the worker (a running job's result is still
    // checked against the live step when it ends).
    void stopThumbnails();
    // Stores a step's thumbnail with the step's signature (notes included).
    void storeThumbnail(const QImage& image, const TutorialStep& step);
    // The thumbnail recipe, off the GUI thread: the file decoded at most 960
    // pixels large, redactions burnt in at the step's recorded size,
    // annotations with notes drawn, reduced to 480 pixels.
    static std::optional<QImage> makeThumbnailImage(
        const TutorialStep& step, const DocumentStore& store,
        const AnnotatedImageRenderer& renderer = AnnotatedImageRenderer()) {
        return ThumbnailWorker::makeThumbnailImage(step, store, renderer);
    }

    // ---- Change notifications and settling.

    // After every edit of one step (isLiveEdit for the intermediate changes of
    // a drag or slider), and after a captured step's raw was stored. For the
    // selected step of at most 1440 pixels, a changed canvas is published
    // before this returns.
    void stepDidChange(const TutorialStep& step, bool isLiveEdit);
    // After edits of many steps or of their order (all steps of the document).
    void documentDidChange(const std::vector<TutorialStep>& steps);
    // Settles one step without delay (the debounce's end; also every pending
    // debounce when a drag or slider ends, see settlePendingDebounces).
    void settleNow(const QUuid& stepID);
    // settleNow for every step with a pending debounce.
    void settlePendingDebounces();
    // Finishes when the step's settle has run (at once when none is needed).
    // Cancelling the future withdraws a speculative queue entry of a step that
    // is not selected the next time the wait wakes.
    QFuture<void> ensureSettled(const TutorialStep& step);
    // Speculative settles of the given steps (the selected step's neighbours);
    // earlier speculative entries of other unselected steps are withdrawn.
    void prewarmSettles(const std::vector<TutorialStep>& steps);
    // The canvas image is the settled one (not a preview) for the step as it is.
    bool isCanvasSettled(const TutorialStep& step) const;

    // The settle computation, off the GUI thread.
    static std::optional<SettleOutput> renderSettleOutput(
        const SettleInputs& inputs, const AnnotatedImageRenderer& renderer = AnnotatedImageRenderer());

    // ---- State, read-only (for the application state, views and tests).

    const IDMap<QImage>& canvasImageCache() const { return images_.canvasImageCache(); }
    // A step's display images, made from one canvas image: the one scaled
    // down for the size last asked for, and the image itself for the sizes
    // larger than it.
    using DisplayImages = StepImageStore::DisplayImages;
    const IDMap<DisplayImages>& displayImageCache() const { return images_.displayImageCache(); }
    const IDMap<QImage>& thumbnailCache() const { return images_.thumbnailCache(); }
    const IDMap<QImage>& renderedImageCache() const { return images_.renderedImageCache(); }
    const IDMap<RedactedBase>& redactedBaseCache() const { return images_.redactedBaseCache(); }
    const IDMap<QImage>& rawImageCache() const { return images_.rawImageCache(); }
    const IDMap<QImage>& interactiveRawCache() const { return images_.interactiveRawCache(); }
    const IDMap<RedactedBase>& interactiveRedactedBaseCache() const {
        return images_.interactiveRedactedBaseCache();
    }
    const IDSet& interactiveCanvasPreviewIDs() const { return images_.interactiveCanvasPreviewIDs(); }
    const IDMap<StepRenderSignature>& renderedSignatures() const { return images_.renderedSignatures(); }
    const IDMap<StepRenderSignature>& canvasSignatures() const { return images_.canvasSignatures(); }
    const IDMap<StepRenderSignature>& thumbnailSignatures() const { return images_.thumbnailSignatures(); }
    const RecencyEvictionList<QUuid>& fullResRecency() const { return budget_.recency(); }
    const IDSet& unpersistedImageStepIDs() const { return images_.unpersistedImageStepIDs(); }
    std::int64_t generation() const { return generation_; }
    const std::vector<QUuid>& settleQueue() const { return settles_.queue(); }
    const IDSet& speculativeSettleIDs() const { return settles_.speculativeIDs(); }
    bool hasSettleWorker() const { return settles_.hasWorker(); }
    IDSet inFlightSettleIDs() const { return settles_.inFlightIDs(); }
    // Steps with a pending debounce, in no particular order.
    std::vector<QUuid> settleDebounceIDs() const { return settles_.debounceIDs(); }
    const std::vector<QUuid>& thumbnailQueue() const { return thumbnails_.queue(); }
    bool hasThumbnailWorker() const { return thumbnails_.isRunning(); }
    const AnnotatedImageRenderer& imageRenderer() const { return imageRenderer_; }

signals:
    // canvasImageCache changed: the entry of `stepID`, or every entry when it
    // is null (a reset). Emitted on every change, also a reset of an empty cache.
    void canvasImagesChanged(const QUuid& stepID);
    // thumbnailCache changed, the same way.
    void thumbnailsChanged(const QUuid& stepID);

private:
    // Environment access; all none without an environment.
    std::optional<TutorialStep> liveStep(const QUuid& id) const;
    std::optional<DocumentStore> currentStore() const;
    std::optional<QUuid> selectedStepID() const;

    void publishCanvas(const QUuid& id, const QImage& image, const StepRenderSignature& signature,
                       bool isPreview);
    bool isLarge(const QImage& raw) const;

    // Preparation, compute on the pool, publish; `done` runs when the job ends.
    void performSettle(const QUuid& id, std::int64_t generation, std::function<void()> done);
    void publishSettle(const QUuid& id, std::int64_t generation, const StepRenderSignature& canvasSignature,
                       const StepRenderSignature& fullSignature, const std::vector<RedactionRenderKey>& keys,
                       const std::optional<SettleOutput>& output);

    void renderFullResolution(const TutorialStep& step, const QImage& base);

    void keepDisplayImage(const DisplayRequest& request, DisplayImage display);

    const AnnotatedImageRenderer imageRenderer_;
    std::shared_ptr<TimerSource> timers_;
    std::optional<Environment> environment_;
    std::int64_t generation_ = 0;
    StepImageStore images_;
    FullResolutionBudget budget_;
    // Display images being made on the pool: the step's request and source key.
    IDMap<std::pair<qint64, QSize>> displayJobs_;
    ThumbnailWorker thumbnails_;
    SettleQueue settles_;
};

}  // namespace veltrana
