#pragma once

#include "Models/TutorialStep.h"

#include <QImage>
#include <QSizeF>

#include <functional>
#include <optional>

namespace veltrana {

// One step as the exporters see it: a copy of the step and a source of its
// finished (redacted, annotated) image, produced on demand.
struct RenderedStepAsset {
    // Produces the finished image, or nothing. Must be safe to call from any
    // thread; exporters may call it on a worker.
    using ImageProvider = std::function<std::optional<QImage>()>;

    TutorialStep step;
    bool hasImage = false;
    std::optional<QSizeF> imagePixelSize;  // pixels, when known and positive
    ImageProvider imageProvider;

    // The size rule: `givenSize` when both sides are > 0 (NaN, zero and
    // negative sides count as not given); else the step's pixel size when
    // `hasImage` and both sides are > 0; else none.
    RenderedStepAsset(TutorialStep step, bool hasImage, std::optional<QSizeF> givenSize,
                      ImageProvider imageProvider);

    // An already rendered image (a null image counts as none): hasImage and the
    // size follow the image alone; the provider hands back that image.
    RenderedStepAsset(TutorialStep step, const std::optional<QImage>& image);

    // Nothing when hasImage is false (the provider is not called); otherwise
    // the provider's result, called once. A null image comes back as nothing.
    std::optional<QImage> loadImage() const;
};

}  // namespace veltrana
