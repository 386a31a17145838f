#pragma once

#include "Models/Localization.h"

namespace veltrana {

// Access point to the step-copy module's own string table: every interface
// text of this module is looked up there and nowhere else.
struct IntelligenceEngineLocalization {
    IntelligenceEngineLocalization() = delete;

    static constexpr StringTable table = StringTable::StepCopy;
};

}  // namespace veltrana
