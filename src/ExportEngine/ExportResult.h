#pragma once

#include "Models/Enums.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace veltrana {

// What one export created. A failure is thrown instead; an export that
// succeeded but left something out says so here, so the caller can warn.
struct ExportResult {
    ExportFormat format = ExportFormat::markdown;
    // Absolute paths of the created outputs, in the order the exporter gives.
    QStringList outputURLs;
    // 1-based positions (in the asset list) of steps that should have had an
    // image but came out without one, ascending.
    std::vector<int> stepsWithoutImage;
    // File names of outputs that could not be made and were left out.
    QStringList skippedOutputs;

    friend bool operator==(const ExportResult&, const ExportResult&) = default;
};

}  // namespace veltrana
