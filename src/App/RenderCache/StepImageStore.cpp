/*
 * Keeps the images of each step in separate maps and answers from them whether a drawing still
 * fits its step. Canvas, final image and thumbnail are compared by the signature stored beside
 * them, redacted bases by their redaction keys, and display images by the cacheKey of the canvas
 * image they were made from. The checks rely on each image being stored and dropped together with
 * what it is compared by. Nothing is evicted here: fullResolutionCost supplies the charge, and the
 * caller decides what to drop.
 */
#include "App/RenderCache/StepImageStore.h"

#include "App/RenderCache/FullResolutionBudget.h"

#include <QSizeF>

#include <algorithm>
#include <utility>

namespace veltrana {

namespace {

// The display image of `source` for `request` among `held`, if there.
const DisplayImage* matchingDisplay(const StepImageStore::DisplayImages& held, const QImage& source,
                                    const StepImageStore::DisplayRequest& request) {
    // The unscaled image serves every size that needs no scaling down, so neither size nor radius
    // is compared, only whether it came from this canvas image. QImage changes its cacheKey when
    // its pixels are modified, while plain copies share it.
    if (!displayImageIsScaled(source.size(), request.deviceSize))
        return held.whole && held.whole->sourceKey == source.cacheKey() ? &*held.whole : nullptr;
    // A scaled image fits only its exact request: one held for 800 by 600 at radius 8 does not
    // serve 801 by 600, nor radius 9.
    if (!held.scaled || held.scaled->sourceKey != source.cacheKey() ||
        held.scaledSize != request.deviceSize || held.cornerRadius != request.cornerRadius)
        return nullptr;
    return &*held.scaled;
}

// A missing signature matches nothing, so a step without a stored drawing counts as out of date.
bool sameSignature(const StepRenderSignature* stored, const StepRenderSignature& computed) {
    return stored != nullptr && *stored == computed;
}

}  // namespace

// The pointer leads into the map and is null when nothing is held. Copy the image before storing
// or dropping anything for the step; a QImage copy shares the pixels and is cheap.
const QImage* StepImageStore::raw(const QUuid& stepID) const {
    return findValue(rawImageCache_, stepID);
}

const QImage* StepImageStore::interactiveRaw(const QUuid& stepID) const {
    return findValue(interactiveRawCache_, stepID);
}

const QImage* StepImageStore::canvas(const QUuid& stepID) const {
    return findValue(canvasImageCache_, stepID);
}

std::optional<DisplayImage> StepImageStore::displayImage(const DisplayRequest& request) const {
    const QImage* source = findValue(canvasImageCache_, request.stepID);
    const DisplayImages* held = findValue(displayImageCache_, request.stepID);
    // Without a canvas image there is nothing to compare the sourceKey with, so a held display
    // image alone is not enough.
    if (!source || !held) return std::nullopt;
    const DisplayImage* display = matchingDisplay(*held, *source, request);
    return display ? std::optional<DisplayImage>(*display) : std::nullopt;
}

// Three conditions: an image is held, it is not marked as a preview, and its signature equals the
// one of the step as passed in. The flag is false for canvas images and true for final images and
// thumbnails, so signatures of the two kinds must not be mixed.
bool StepImageStore::isCanvasSettled(const TutorialStep& step) const {
    return canvasImageCache_.contains(step.id) && !interactiveCanvasPreviewIDs_.contains(step.id) &&
           sameSignature(findValue(canvasSignatures_, step.id), StepRenderSignature(step, false));
}

// Ignores the preview mark: a preview drawn for this signature counts as current here, though
// isCanvasSettled rejects it.
bool StepImageStore::isCanvasCurrent(const QUuid& stepID, const StepRenderSignature& signature) const {
    return canvasImageCache_.contains(stepID) &&
           sameSignature(findValue(canvasSignatures_, stepID), signature);
}

bool StepImageStore::isRenderedCurrent(const QUuid& stepID, const StepRenderSignature& signature) const {
    return renderedImageCache_.contains(stepID) &&
           sameSignature(findValue(renderedSignatures_, stepID), signature);
}

bool StepImageStore::isThumbnailCurrent(const QUuid& stepID, const StepRenderSignature& signature) const {
    // Looks at the signature alone, which is enough because storeThumbnail and dropThumbnail
    // change image and signature together.
    return sameSignature(findValue(thumbnailSignatures_, stepID), signature);
}

std::optional<QImage> StepImageStore::redactedBaseFor(const QUuid& stepID,
                                                      const std::vector<RedactionRenderKey>& keys) const {
    const RedactedBase* cached = findValue(redactedBaseCache_, stepID);
    // The whole key lists must be equal; one redaction added, removed or changed makes the base
    // unusable.
    if (!cached || cached->redactions != keys) return std::nullopt;
    return cached->image;
}

// Charges one image for the whole set, the first found of raw, final and canvas image. A raw of
// 1920 by 1080 costs 2,073,600 pixels times 16, or 33,177,600 bytes, so 25 such steps fit the
// limit of 838,860,800 before display images are counted. The charge changes as images come and
// go, so it has to be computed again after a store.
std::int64_t StepImageStore::fullResolutionCost(const QUuid& stepID) const {
    const QImage* image = findValue(rawImageCache_, stepID);
    if (!image) image = findValue(renderedImageCache_, stepID);
    if (!image) image = findValue(canvasImageCache_, stepID);
    if (!image) return 0;
    std::int64_t displayBytes = 0;
    if (const DisplayImages* held = findValue(displayImageCache_, stepID)) {
        // Display images are added with their real byte size, not at the flat rate per pixel.
        for (const auto* display : {&held->scaled, &held->whole})
            if (*display) displayBytes += static_cast<std::int64_t>((*display)->image.sizeInBytes());
    }
    return FullResolutionBudget::cost(*image, displayBytes);
}

// Each step lands in at most one of the two maps. A final image whose signature no longer matches
// is passed over for the raw, and a step with neither is missing from both, which the caller has
// to handle.
StepImageStore::ExportImages StepImageStore::exportImages(const std::vector<TutorialStep>& steps) const {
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

void StepImageStore::storeRaw(const QImage& raw, const QUuid& stepID,
                              const std::optional<QImage>& interactiveRaw) {
    rawImageCache_[stepID] = raw;
    if (interactiveRaw) interactiveRawCache_[stepID] = *interactiveRaw;
}

// For results that arrive late: a raw stored in the meantime wins over the one the settle worked
// from. The two images are checked separately, so a missing interactive raw is filled in even when
// the raw is already there.
void StepImageStore::keepRawIfMissing(const QUuid& stepID, const QImage& raw,
                                      const std::optional<QImage>& interactiveRaw) {
    if (!rawImageCache_.contains(stepID)) rawImageCache_[stepID] = raw;
    if (!interactiveRawCache_.contains(stepID) && interactiveRaw)
        interactiveRawCache_[stepID] = *interactiveRaw;
}

// Image, signature and preview mark change together, since isCanvasSettled reads all three.
// Storing the same image again keeps its display images, because the cacheKey is unchanged.
void StepImageStore::storeCanvas(const QUuid& stepID, const QImage& image,
                                 const StepRenderSignature& signature, bool isPreview) {
    canvasImageCache_[stepID] = image;
    // The display image of the canvas image this one replaces is of no further use.
    if (const DisplayImages* held = findValue(displayImageCache_, stepID);
        held && ((held->scaled && held->scaled->sourceKey != image.cacheKey()) ||
                 (held->whole && held->whole->sourceKey != image.cacheKey())))
        displayImageCache_.erase(stepID);
    canvasSignatures_.insert_or_assign(stepID, signature);
    if (isPreview) {
        interactiveCanvasPreviewIDs_.insert(stepID);
    } else {
        // A settled image must clear the mark of the preview it replaces, or the step would never
        // count as settled.
        interactiveCanvasPreviewIDs_.erase(stepID);
    }
}

void StepImageStore::storeRendered(const QUuid& stepID, const QImage& image,
                                   const StepRenderSignature& signature) {
    renderedImageCache_[stepID] = image;
    renderedSignatures_.insert_or_assign(stepID, signature);
}

// The signature is taken from `step`, so pass the step the image was drawn from; with a later
// state an outdated thumbnail would pass as current.
void StepImageStore::storeThumbnail(const QImage& image, const TutorialStep& step) {
    thumbnailCache_[step.id] = image;
    thumbnailSignatures_.insert_or_assign(step.id, StepRenderSignature(step, true));
}

void StepImageStore::keepRedactedBase(const QUuid& stepID, RedactedBase base) {
    redactedBaseCache_.insert_or_assign(stepID, std::move(base));
}

void StepImageStore::keepDisplayImage(const DisplayRequest& request, DisplayImage display) {
    // Creates an empty entry for a step that has none yet.
    DisplayImages& held = displayImageCache_[request.stepID];
    // Both are of one canvas image.
    if (held.scaled && held.scaled->sourceKey != display.sourceKey) held.scaled.reset();
    if (held.whole && held.whole->sourceKey != display.sourceKey) held.whole.reset();
    // The rounded image goes into the scaled slot together with the size and radius it was made
    // for, which matchingDisplay compares later. The whole image needs neither. Filling one slot
    // leaves the other in place as long as both share a source.
    if (display.rounded) {
        held.scaledSize = request.deviceSize;
        held.cornerRadius = request.cornerRadius;
        held.scaled = std::move(display);
    } else {
        held.whole = std::move(display);
    }
}

// Draws on the calling thread when the held base does not match the step's redactions, and
// replaces that base. No reference size is passed, because the raw is itself the full-size
// screenshot.
QImage StepImageStore::redactedBase(const TutorialStep& step, const QImage& raw,
                                    const AnnotatedImageRenderer& renderer) {
    std::vector<RedactionRenderKey> keys = RedactionRenderKey::makeKeys(step.redactions);
    if (const RedactedBase* cached = findValue(redactedBaseCache_, step.id);
        cached && cached->redactions == keys) {
        return cached->image;
    }
    QImage image = renderer.redactionRenderer().renderRedactions(step.redactions, raw, std::nullopt);
    // The held and the returned image share one pixel buffer, so keeping the base costs no second
    // copy.
    redactedBaseCache_.insert_or_assign(step.id, RedactedBase{std::move(keys), image});
    return image;
}

// Has a cache of its own, so the small and the full-size base of a step can be held side by side
// and each is redrawn only when asked for.
std::optional<QImage> StepImageStore::interactiveRedactedBase(const TutorialStep& step, const QImage& raw,
                                                              const AnnotatedImageRenderer& renderer) {
    const QImage* interactive = findValue(interactiveRawCache_, step.id);
    if (!interactive) return std::nullopt;
    std::vector<RedactionRenderKey> keys = RedactionRenderKey::makeKeys(step.redactions);
    if (const RedactedBase* cached = findValue(interactiveRedactedBaseCache_, step.id);
        cached && cached->redactions == keys) {
        return cached->image;
    }
    // The full screenshot's size as reference: blur radius and cell size are
    // the full-resolution ones, scaled down with the copy.
    QImage image = renderer.redactionRenderer().renderRedactions(step.redactions, *interactive,
                                                                 QSizeF(raw.width(), raw.height()));
    interactiveRedactedBaseCache_.insert_or_assign(step.id, RedactedBase{std::move(keys), image});
    return image;
}

std::vector<StepImageStore::UnpersistedImage> StepImageStore::unpersistedImages() const {
    std::vector<UnpersistedImage> images;
    for (const QUuid& id : unpersistedImageStepIDs_) {
        const QImage* raw = findValue(rawImageCache_, id);
        // A mark can outlast its raw, since dropFullResolution leaves the marks alone; such a step
        // has nothing left to write.
        if (!raw) continue;
        const QImage* interactive = findValue(interactiveRawCache_, id);
        images.push_back({id, *raw, interactive ? std::optional<QImage>(*interactive) : std::nullopt});
    }
    // A stable order for the caller's messages and retries.
    std::sort(images.begin(), images.end(),
              [](const UnpersistedImage& a, const UnpersistedImage& b) { return a.stepID < b.stepID; });
    return images;
}

// Leaves the thumbnail and the unpersisted mark. For a step marked unpersisted the raw dropped
// here is the only copy, so the caller must keep such steps out of eviction. A new full-resolution
// map has to be added here as well as in clear(), or its images would outlive the step's charge.
bool StepImageStore::dropFullResolution(const QUuid& stepID) {
    rawImageCache_.erase(stepID);
    redactedBaseCache_.erase(stepID);
    interactiveRawCache_.erase(stepID);
    interactiveRedactedBaseCache_.erase(stepID);
    interactiveCanvasPreviewIDs_.erase(stepID);
    renderedImageCache_.erase(stepID);
    // erase reports how many entries it removed, so this tells whether a canvas image was really
    // there.
    const bool hadCanvas = canvasImageCache_.erase(stepID) > 0;
    displayImageCache_.erase(stepID);
    renderedSignatures_.erase(stepID);
    canvasSignatures_.erase(stepID);
    return hadCanvas;
}

// Separate from the full-resolution set, so a step that is evicted can keep its thumbnail.
bool StepImageStore::dropThumbnail(const QUuid& stepID) {
    const bool hadThumbnail = thumbnailCache_.erase(stepID) > 0;
    thumbnailSignatures_.erase(stepID);
    return hadThumbnail;
}

// Goes further than dropping each step's full-resolution set: thumbnails and unpersisted marks go
// too, and with them screenshots that exist only in memory. Read unpersistedImages() first if
// those are still needed.
void StepImageStore::clear() {
    rawImageCache_.clear();
    redactedBaseCache_.clear();
    interactiveRawCache_.clear();
    interactiveRedactedBaseCache_.clear();
    interactiveCanvasPreviewIDs_.clear();
    renderedImageCache_.clear();
    canvasImageCache_.clear();
    displayImageCache_.clear();
    thumbnailCache_.clear();
    renderedSignatures_.clear();
    canvasSignatures_.clear();
    thumbnailSignatures_.clear();
    unpersistedImageStepIDs_.clear();
}

}  // namespace veltrana
