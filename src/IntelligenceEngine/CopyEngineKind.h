#pragma once

#include "Models/Enums.h"

#include <nlohmann/json_fwd.hpp>

#include <QString>

namespace veltrana {

// Which engine wrote a step's title and detail.
enum class CopyEngineKind { appleFoundationModels, offlineTemplate };

// The string values double as the JSON form, so the enumeration helpers of
// Models/Enums.h (rawValue, enumFromRawValue, allCases) apply to it as well,
// and Hasher hashes it by its string value like every other enumeration.
template <>
struct EnumTable<CopyEngineKind> {
    static constexpr std::array<std::pair<CopyEngineKind, std::string_view>, 2> entries{{
        {CopyEngineKind::appleFoundationModels, "appleFoundationModels"},
        {CopyEngineKind::offlineTemplate, "offlineTemplate"},
    }};
};

// The interface label of an engine kind in the current interface language,
// looked up in the step-copy string table at every call.
QString displayName(CopyEngineKind value);

// JSON: a single string. Reading any other string throws ManifestDecodingError.
void to_json(nlohmann::json& json, CopyEngineKind value);
void from_json(const nlohmann::json& json, CopyEngineKind& value);

}  // namespace veltrana
