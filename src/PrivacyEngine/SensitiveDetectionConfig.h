#pragma once

#include "Models/Enums.h"

#include <QByteArray>

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <set>
#include <stdexcept>

namespace veltrana {

// A detection configuration could not be read from JSON.
class SensitiveDetectionConfigDecodingError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The redaction categories whose patterns a matcher applies.
struct SensitiveDetectionConfig {
    std::set<RedactionCategory> enabledCategories;

    // The set the application uses everywhere: every category except
    // ipAddress and manual.
    static SensitiveDetectionConfig standard();

    bool isEnabled(RedactionCategory category) const { return enabledCategories.count(category) != 0; }

    // {"enabledCategories": ["email", ...]}; the array is in no particular order.
    nlohmann::json toJson() const;
    QByteArray toJsonBytes() const;
    // Requires the key; any string that is not a category fails the read;
    // duplicates collapse. Throws SensitiveDetectionConfigDecodingError.
    static SensitiveDetectionConfig fromJson(const nlohmann::json& json);
    static SensitiveDetectionConfig fromJsonBytes(const QByteArray& bytes);

    friend bool operator==(const SensitiveDetectionConfig&, const SensitiveDetectionConfig&) = default;
};

// Independent of the order of the members.
std::size_t hashValue(const SensitiveDetectionConfig& config);

}  // namespace veltrana
