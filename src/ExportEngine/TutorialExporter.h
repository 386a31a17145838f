#pragma once

#include "ExportEngine/ExportOptions.h"
#include "ExportEngine/ExportResult.h"
#include "ExportEngine/RenderedStepAsset.h"
#include "Models/Enums.h"
#include "Models/TutorialDocument.h"

#include <QString>

#include <vector>

namespace veltrana {

// The interface of every exporter. An exporter is a plain value holding the
// format it writes; it never touches the application state.
class TutorialExporter {
public:
    virtual ~TutorialExporter() = default;

    virtual ExportFormat format() const = 0;

    // Writes `document` into `destinationFolder` (created when missing), one
    // asset per step in step order. Synchronous, callable on any thread.
    // Throws ExportError (emptyDocument for no assets, failedToWriteOutput)
    // or FileSystemError; every output name is taken exclusively, so nothing
    // that already exists is replaced or written through.
    virtual ExportResult exportTutorial(const TutorialDocument& document,
                                        const std::vector<RenderedStepAsset>& assets,
                                        const QString& destinationFolder,
                                        const ExportOptions& options) const = 0;
};

}  // namespace veltrana
