#pragma once

#include "IntelligenceEngine/CopyEngineKind.h"

#include <QString>

#include <cstddef>

namespace veltrana {

// The title and detail line written for one step, and the engine that wrote them.
struct GeneratedStepCopy {
    QString title;
    QString detail;  // may be empty
    CopyEngineKind engine = CopyEngineKind::offlineTemplate;

    friend bool operator==(const GeneratedStepCopy&, const GeneratedStepCopy&) = default;
};

// Combines title, detail and the engine's string value, in that order.
std::size_t hashValue(const GeneratedStepCopy& value);

}  // namespace veltrana
