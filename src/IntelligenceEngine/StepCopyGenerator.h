#pragma once

#include "IntelligenceEngine/GeneratedStepCopy.h"
#include "Models/ClickContext.h"
#include "Models/Enums.h"

#include <QFuture>

#include <cstdint>

namespace veltrana {

// Writes the title and detail of one tutorial step from the click that made it.
// Implementations keep no mutable state, so any number of calls may run at
// once on any thread. `generate` never fails: every implementation ends with a
// template result when a richer engine gives nothing.
class StepCopyGenerator {
public:
    virtual ~StepCopyGenerator() = default;

    // `stepNumber` is the step's 1-based number as shown in the tutorial.
    virtual QFuture<GeneratedStepCopy> generate(const ClickContext& context, std::int64_t stepNumber,
                                                CopyTone tone, CopyLanguage language) const = 0;
};

}  // namespace veltrana
