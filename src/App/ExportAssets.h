#pragma once

#include "App/StepRenderCache.h"
#include "ExportEngine/RenderedStepAsset.h"
#include "Models/DocumentStore.h"
#include "Models/TutorialStep.h"

#include <QImage>

#include <optional>
#include <vector>

namespace veltrana {

// The on-demand image source of a step that has no current finished image:
// the raw screenshot (else the step's file read through the store), its
// redactions burnt in (scaled to the step's pixel size when it has one, else
// to the image's own short side), then the annotations with notes. Nothing
// when there is no screenshot to start from; a file that cannot be read is
// dropped silently (the exporter lists the step). Runs on any thread; nothing
// is cached, so a second call does the work again.
std::optional<QImage> loadAndRenderStepImage(const std::optional<QImage>& raw,
                                             const std::optional<DocumentStore>& store,
                                             const TutorialStep& step);

// One asset per step, in step order: text-only steps have none; a step with a
// current finished image is exported from it without drawing; every other
// step gets loadAndRenderStepImage bound to its cached raw (if any), the store
// and a copy of the step. Sized from the step's pixel size when both sides
// are at least 1, else from the raw's, else unsized.
std::vector<RenderedStepAsset> buildExportAssets(const std::vector<TutorialStep>& steps,
                                                 const StepRenderCache::ExportImages& images,
                                                 const std::optional<DocumentStore>& store);

}  // namespace veltrana
