/*
 * Turns an engine kind into its interface label, and into its JSON string and back. Both JSON
 * directions use the enumeration's string values, so what to_json writes can be read again, while
 * a label changes with the interface language and must not be stored in its place.
 */
#include "IntelligenceEngine/CopyEngineKind.h"

#include "IntelligenceEngine/IntelligenceEngineLocalization.h"
#include "Models/ManifestCodec.h"

#include <nlohmann/json.hpp>

#include <string>

namespace veltrana {

QString displayName(CopyEngineKind value) {
    switch (value) {
        case CopyEngineKind::appleFoundationModels:
            return localizedString(IntelligenceEngineLocalization::table, "本地端侧模型");
        case CopyEngineKind::offlineTemplate:
            return localizedString(IntelligenceEngineLocalization::table, "离线规则引擎");
    }
    return {};
}

void to_json(nlohmann::json& json, CopyEngineKind value) {
    json = std::string(rawValueUtf8(value));
}

void from_json(const nlohmann::json& json, CopyEngineKind& value) {
    if (!json.is_string()) throw ManifestDecodingError("CopyEngineKind: expected a string");
    const auto& raw = json.get_ref<const std::string&>();
    const auto kind = enumFromRawValue<CopyEngineKind>(std::string_view(raw));
    // Throws before value is assigned, so a failed read leaves the caller's variable as it was.
    if (!kind) throw ManifestDecodingError("CopyEngineKind: unknown value \"" + raw + "\"");
    value = *kind;
}

}  // namespace veltrana
