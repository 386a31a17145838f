#include "Platform/Settings/SettingsStore.h"

#include <cmath>

namespace veltrana {

SettingsStore::SettingsStore(QString defaultDomain) : defaultDomain_(std::move(defaultDomain)) {}

SettingsStore::~SettingsStore() = default;

std::optional<bool> SettingsStore::boolValue(const QString& key) const {
    const auto stored = value(key);
    if (!stored || !stored->is_boolean()) return std::nullopt;
    return stored->get<bool>();
}

bool SettingsStore::isValidDomainName(const QString& domain) {
    if (domain.isEmpty() || domain.startsWith(QLatin1Char('.'))) return false;
    if (domain.toUtf8().size() > 200) return false;
    for (const QChar c : domain) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() < 0x20 || c.unicode() == 0x7f)
            return false;
    }
    return true;
}

namespace {

bool isStorableAt(const nlohmann::json& value, int depth) {
    switch (value.type()) {
        case nlohmann::json::value_t::number_float:
            return std::isfinite(value.get<double>());
        case nlohmann::json::value_t::array:
        case nlohmann::json::value_t::object:
            if (depth >= SettingsStore::kMaximumNestingDepth) return false;
            for (const auto& element : value) {
                if (!isStorableAt(element, depth + 1)) return false;
            }
            return true;
        case nlohmann::json::value_t::discarded:
            return false;
        default:
            return true;
    }
}

}  // namespace

bool SettingsStore::isStorable(const nlohmann::json& value) {
    return isStorableAt(value, 0);
}

}  // namespace veltrana
