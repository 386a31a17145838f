/*
 * Turns tutorial steps into export assets, one per step and in the same order. Finished images
 * from the cache are used directly; for other steps with an image file, buildExportAssets hands
 * over a closure that calls loadAndRenderStepImage when invoked.
 */
#include "App/ExportAssets.h"

#include "RenderEngine/AnnotatedImageRenderer.h"

#include <exception>

namespace veltrana {

std::optional<QImage> loadAndRenderStepImage(const std::optional<QImage>& raw,
                                             const std::optional<DocumentStore>& store,
                                             const TutorialStep& step) {
    QImage image;
    // The image in memory wins over the file, so a step whose screenshot never reached the disk
    // can still be exported.
    if (raw && !raw->isNull()) {
        image = *raw;
    } else {
        if (!store) return std::nullopt;
        try {
            image = store->loadImage(step.imageFileName);
        } catch (const std::exception&) {
            return std::nullopt;
        }
        if (image.isNull()) return std::nullopt;
    }
    const AnnotatedImageRenderer renderer;
    QImage finished = renderer.renderWithRedactions(image, step, true);
    if (finished.isNull()) return std::nullopt;
    return finished;
}

std::vector<RenderedStepAsset> buildExportAssets(const std::vector<TutorialStep>& steps,
                                                 const StepRenderCache::ExportImages& images,
                                                 const std::optional<DocumentStore>& store) {
    std::vector<RenderedStepAsset> assets;
    assets.reserve(steps.size());
    for (const TutorialStep& step : steps) {
        // A step without an image still gets an asset, so it is not lost from the export.
        if (step.imageFileName.isEmpty()) {
            assets.emplace_back(step, std::nullopt);
            continue;
        }
        if (auto rendered = images.rendered.find(step.id); rendered != images.rendered.end()) {
            assets.emplace_back(step, std::optional<QImage>(rendered->second));
            continue;
        }
        std::optional<QImage> raw;
        if (auto found = images.raw.find(step.id); found != images.raw.end()) raw = found->second;
        std::optional<QSizeF> size;
        // The recorded size comes first; the raw image's size is the fallback, and with neither
        // the size stays empty.
        if (step.imagePixelWidth >= 1 && step.imagePixelHeight >= 1) {
            size =
                QSizeF(static_cast<qreal>(step.imagePixelWidth), static_cast<qreal>(step.imagePixelHeight));
        } else if (raw && !raw->isNull()) {
            size = QSizeF(raw->width(), raw->height());
        }
        // The closure holds its own copies, so it does not depend on the arguments outliving this
        // call.
        assets.emplace_back(step, true, size,
                            [raw, store, step]() { return loadAndRenderStepImage(raw, store, step); });
    }
    return assets;
}

}  // namespace veltrana
