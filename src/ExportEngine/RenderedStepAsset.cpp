/*
 * Settles at construction whether a step has an image, its size and its source, so that loadImage
 * only needs to ask the provider. One constructor takes the caller's flag, the other judges by the
 * image itself.
 */
#include "ExportEngine/RenderedStepAsset.h"

#include <utility>

namespace veltrana {

namespace {

bool isPositive(qreal v) {
    return v > 0;
}  // false for NaN

}  // namespace

RenderedStepAsset::RenderedStepAsset(TutorialStep stepValue, bool hasImageValue,
                                     std::optional<QSizeF> givenSize, ImageProvider provider)
    : step(std::move(stepValue)), hasImage(hasImageValue), imageProvider(std::move(provider)) {
    if (givenSize && isPositive(givenSize->width()) && isPositive(givenSize->height())) {
        imagePixelSize = givenSize;
    } else if (hasImage && step.imagePixelWidth > 0 && step.imagePixelHeight > 0) {
        // Read from the member, because stepValue has already been moved from. A given size of 800
        // × 0 ends up here too.
        imagePixelSize =
            QSizeF(static_cast<qreal>(step.imagePixelWidth), static_cast<qreal>(step.imagePixelHeight));
    }
}

RenderedStepAsset::RenderedStepAsset(TutorialStep stepValue, const std::optional<QImage>& image)
    : step(std::move(stepValue)) {
    if (image && !image->isNull()) {
        hasImage = true;
        imagePixelSize = QSizeF(image->width(), image->height());
        // Copies of a QImage share their pixels, so holding the image and returning it on each
        // call duplicates no pixel data.
        imageProvider = [held = *image]() -> std::optional<QImage> { return held; };
    } else {
        imageProvider = []() -> std::optional<QImage> { return std::nullopt; };
    }
}

std::optional<QImage> RenderedStepAsset::loadImage() const {
    if (!hasImage || !imageProvider) return std::nullopt;
    std::optional<QImage> image = imageProvider();
    if (image && image->isNull()) return std::nullopt;
    return image;
}

}  // namespace veltrana
