/*
 * Supplies the default category set, converts a set of categories to and from JSON, and hashes it.
 * The byte functions are thin layers: one dumps what toJson builds, the other parses and leaves
 * the structural checks to fromJson. Reading is all or nothing, because the first bad element
 * throws before a configuration is returned.
 */
#include "PrivacyEngine/SensitiveDetectionConfig.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <string_view>

namespace veltrana {

namespace {
constexpr const char* kEnabledCategoriesKey = "enabledCategories";
}

SensitiveDetectionConfig SensitiveDetectionConfig::standard() {
    SensitiveDetectionConfig config;
    // The loop excludes two categories by name, so a further one that allCases returns is switched
    // on here without an edit.
    for (RedactionCategory category : allCases<RedactionCategory>()) {
        if (category != RedactionCategory::ipAddress && category != RedactionCategory::manual)
            config.enabledCategories.insert(category);
    }
    return config;
}

nlohmann::json SensitiveDetectionConfig::toJson() const {
    nlohmann::json categories = nlohmann::json::array();
    for (RedactionCategory category : enabledCategories)
        categories.push_back(std::string(rawValueUtf8(category)));
    return nlohmann::json{{kEnabledCategoriesKey, std::move(categories)}};
}

QByteArray SensitiveDetectionConfig::toJsonBytes() const {
    const std::string text = toJson().dump();
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

SensitiveDetectionConfig SensitiveDetectionConfig::fromJson(const nlohmann::json& json) {
    if (!json.is_object())
        throw SensitiveDetectionConfigDecodingError("detection configuration is not an object");
    const auto found = json.find(kEnabledCategoriesKey);
    // A null value fails like an absent key, while an empty array is accepted and enables nothing.
    if (found == json.end() || found->is_null())
        throw SensitiveDetectionConfigDecodingError("missing key \"enabledCategories\"");
    if (!found->is_array())
        throw SensitiveDetectionConfigDecodingError("\"enabledCategories\" is not an array");
    SensitiveDetectionConfig config;
    for (const nlohmann::json& element : *found) {
        if (!element.is_string())
            throw SensitiveDetectionConfigDecodingError(
                "\"enabledCategories\" holds a value that is not a string");
        // Relies on the is_string check above: on another kind of value get_ref throws the JSON
        // library's own type error.
        const std::string& raw = element.get_ref<const std::string&>();
        const std::optional<RedactionCategory> category =
            enumFromRawValue<RedactionCategory>(std::string_view(raw));
        if (!category)
            throw SensitiveDetectionConfigDecodingError("unknown redaction category \"" + raw + "\"");
        config.enabledCategories.insert(*category);
    }
    return config;
}

SensitiveDetectionConfig SensitiveDetectionConfig::fromJsonBytes(const QByteArray& bytes) {
    nlohmann::json json;
    try {
        json = nlohmann::json::parse(bytes.constBegin(), bytes.constEnd());
    } catch (const nlohmann::json::exception& error) {
        // Empty input ends up here too, since it is not a JSON document. Rewrapping gives callers
        // one exception type for syntax and structure.
        throw SensitiveDetectionConfigDecodingError(std::string("malformed JSON: ") + error.what());
    }
    return fromJson(json);
}

std::size_t hashValue(const SensitiveDetectionConfig& config) {
    // A commutative combination, so the result does not depend on member order.
    std::size_t sum = 0x51ed270b27e0a9b3ULL;
    for (RedactionCategory category : config.enabledCategories) {
        // std::hash promises equal results only within one run of the program, so the value must
        // not be stored.
        const std::size_t h = std::hash<std::string_view>{}(rawValueUtf8(category));
        sum += h * 0x9e3779b97f4a7c15ULL + (h >> 17);
    }
    return sum ^ config.enabledCategories.size();
}

}  // namespace veltrana
