#pragma once

// The images the render cache holds per step: the raw screenshot, the
// 1440-pixel interactive raw of a large one, both with the redactions burnt in
// (the redacted bases), the canvas image (annotations without text notes) and
// its display images, the final image with notes, the sidebar thumbnail, each
// drawing with the StepRenderSignature it was drawn for, and the marks of
// canvas previews and of screenshots held only in memory. Plain storage: it
// loads, schedules and tells nobody; the cache does that around it.

#include "App/DisplayImage.h"
#include "Models/StepIDs.h"
#include "Models/TutorialStep.h"
#include "RenderEngine/AnnotatedImageRenderer.h"
#include "RenderEngine/RedactionRenderKey.h"
#include "RenderEngine/StepRenderSignature.h"

#include <QImage>
#include <QSize>
#include <QUuid>

#include <cstdint>
#include <optional>
#include <vector>

namespace veltrana {

class StepImageStore {
public:
    // A screenshot with a step's redactions burnt in and the redactions it was
    // made from; valid while the step's key list equals `redactions`.
    struct RedactedBase {
        std::vector<RedactionRenderKey> redactions;
        QImage image;
    };

    // What the canvas of a step asks for: its canvas image shown at
    // `deviceSize` pixels with corners of `cornerRadius` device pixels.
    struct DisplayRequest {
        QUuid stepID;
        QSize deviceSize;
        double cornerRadius = 0;
    };

    // A step's display images, made from one canvas image: the one scaled
    // down for the size last asked for, and the image itself for the sizes
    // larger than it.
    struct DisplayImages {
        QSize scaledSize;
        double cornerRadius = 0;
        std::optional<DisplayImage> scaled;
        std::optional<DisplayImage> whole;
    };

    // A screenshot that exists only in memory (writing it to the project's
    // images folder failed, or no project was open).
    struct UnpersistedImage {
        QUuid stepID;
        QImage raw;
        std::optional<QImage> interactiveRaw;
    };

    struct ExportImages {
        StepIDMap<QImage> rendered;  // current final images with notes
        StepIDMap<QImage> raw;       // cached raws of the other steps
    };

    // ---- Reads.
    const QImage* raw(const QUuid& stepID) const;
    const QImage* interactiveRaw(const QUuid& stepID) const;
    const QImage* canvas(const QUuid& stepID) const;
    // The display image of the step's current canvas image for `request`, if held.
    std::optional<DisplayImage> displayImage(const DisplayRequest& request) const;
    // The canvas image is the settled one (not a preview) for the step as it is.
    bool isCanvasSettled(const TutorialStep& step) const;
    // The canvas image, final image or thumbnail was drawn for this signature.
    bool isCanvasCurrent(const QUuid& stepID, const StepRenderSignature& signature) const;
    bool isRenderedCurrent(const QUuid& stepID, const StepRenderSignature& signature) const;
    bool isThumbnailCurrent(const QUuid& stepID, const StepRenderSignature& signature) const;
    bool hasPreviewMark(const QUuid& stepID) const { return interactiveCanvasPreviewIDs_.contains(stepID); }
    // The redacted base held for exactly these redactions.
    std::optional<QImage> redactedBaseFor(const QUuid& stepID,
                                          const std::vector<RedactionRenderKey>& keys) const;
    // The charge of the step's full-resolution set: its raw, else its final
    // image, else its canvas image, plus its display images; 0 with none.
    std::int64_t fullResolutionCost(const QUuid& stepID) const;
    // For each step with a screenshot: its final image when current, else its
    // cached raw, else nothing.
    ExportImages exportImages(const std::vector<TutorialStep>& steps) const;

    // ---- Writes.
    // Stores a raw (replacing one) and, when given, its interactive raw (an
    // earlier one stays when none is given).
    void storeRaw(const QImage& raw, const QUuid& stepID, const std::optional<QImage>& interactiveRaw);
    // A settle's raw and interactive raw, each only where none is held.
    void keepRawIfMissing(const QUuid& stepID, const QImage& raw,
                          const std::optional<QImage>& interactiveRaw);
    // The canvas image with its signature; display images of an earlier
    // canvas image go.
    void storeCanvas(const QUuid& stepID, const QImage& image, const StepRenderSignature& signature,
                     bool isPreview);
    void storeRendered(const QUuid& stepID, const QImage& image, const StepRenderSignature& signature);
    void storeThumbnail(const QImage& image, const TutorialStep& step);
    void keepRedactedBase(const QUuid& stepID, RedactedBase base);
    // Keeps a display image beside the other one of the same canvas image.
    void keepDisplayImage(const DisplayRequest& request, DisplayImage display);
    // The screenshot with the step's redactions burnt in, held or drawn now (then held).
    QImage redactedBase(const TutorialStep& step, const QImage& raw, const AnnotatedImageRenderer& renderer);
    // The same of the interactive raw, drawn at the full screenshot's scale;
    // none without an interactive raw.
    std::optional<QImage> interactiveRedactedBase(const TutorialStep& step, const QImage& raw,
                                                  const AnnotatedImageRenderer& renderer);

    // ---- Screenshots held only in memory.
    void markUnpersisted(const QUuid& stepID) { unpersistedImageStepIDs_.insert(stepID); }
    void markPersisted(const QUuid& stepID) { unpersistedImageStepIDs_.erase(stepID); }
    bool isUnpersisted(const QUuid& stepID) const { return unpersistedImageStepIDs_.contains(stepID); }
    // Every such step that still has its raw here, ordered by identifier.
    std::vector<UnpersistedImage> unpersistedImages() const;

    // ---- Dropping.
    // The full-resolution set (raw, interactive raw, both redacted bases,
    // canvas and final image, their signatures, the preview mark, the display
    // images). Answers whether a canvas image went.
    bool dropFullResolution(const QUuid& stepID);
    // Answers whether a thumbnail went.
    bool dropThumbnail(const QUuid& stepID);
    void clear();

    // ---- State, read-only.
    const StepIDMap<QImage>& canvasImageCache() const { return canvasImageCache_; }
    const StepIDMap<DisplayImages>& displayImageCache() const { return displayImageCache_; }
    const StepIDMap<QImage>& thumbnailCache() const { return thumbnailCache_; }
    const StepIDMap<QImage>& renderedImageCache() const { return renderedImageCache_; }
    const StepIDMap<RedactedBase>& redactedBaseCache() const { return redactedBaseCache_; }
    const StepIDMap<QImage>& rawImageCache() const { return rawImageCache_; }
    const StepIDMap<QImage>& interactiveRawCache() const { return interactiveRawCache_; }
    const StepIDMap<RedactedBase>& interactiveRedactedBaseCache() const {
        return interactiveRedactedBaseCache_;
    }
    const StepIDSet& interactiveCanvasPreviewIDs() const { return interactiveCanvasPreviewIDs_; }
    const StepIDMap<StepRenderSignature>& renderedSignatures() const { return renderedSignatures_; }
    const StepIDMap<StepRenderSignature>& canvasSignatures() const { return canvasSignatures_; }
    const StepIDMap<StepRenderSignature>& thumbnailSignatures() const { return thumbnailSignatures_; }
    const StepIDSet& unpersistedImageStepIDs() const { return unpersistedImageStepIDs_; }

private:
    StepIDMap<QImage> canvasImageCache_;
    StepIDMap<DisplayImages> displayImageCache_;
    StepIDMap<QImage> thumbnailCache_;
    StepIDMap<QImage> renderedImageCache_;
    StepIDMap<RedactedBase> redactedBaseCache_;
    StepIDMap<QImage> rawImageCache_;
    StepIDMap<QImage> interactiveRawCache_;
    StepIDMap<RedactedBase> interactiveRedactedBaseCache_;
    StepIDSet interactiveCanvasPreviewIDs_;
    StepIDMap<StepRenderSignature> renderedSignatures_;
    StepIDMap<StepRenderSignature> canvasSignatures_;
    StepIDMap<StepRenderSignature> thumbnailSignatures_;
    StepIDSet unpersistedImageStepIDs_;
};

}  // namespace veltrana
