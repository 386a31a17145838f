/*
 * Holds each domain as a JSON object in a map and logs the writes it accepts, in order. One mutex
 * covers the values, the log and the switches.
 */
#include "Platform/Settings/InMemorySettingsStore.h"

namespace veltrana {

InMemorySettingsStore::InMemorySettingsStore(QString defaultDomain)
    : SettingsStore(std::move(defaultDomain)) {}

std::optional<nlohmann::json> InMemorySettingsStore::domainValue(const QString& domain,
                                                                 const QString& key) const {
    std::lock_guard lock(mutex_);
    const auto found = domains_.find(domain);
    // Looking up an unknown domain does not create it.
    if (found == domains_.end()) return std::nullopt;
    const auto value = found->second.find(key.toStdString());
    if (value == found->second.end()) return std::nullopt;
    return *value;
}

bool InMemorySettingsStore::setDomainValue(const QString& domain, const QString& key,
                                           const nlohmann::json& value) {
    // A refused write is neither stored nor logged.
    if (!isValidDomainName(domain) || !isStorable(value)) return false;
    std::lock_guard lock(mutex_);
    auto& values = domains_.try_emplace(domain, nlohmann::json::object()).first->second;
    values[key.toStdString()] = value;
    writes_.push_back({domain, key, value});
    // With failing writes switched on, the value is still stored and logged; only the answer
    // changes.
    return !failWrites_;
}

bool InMemorySettingsStore::removeDomainValue(const QString& domain, const QString& key) {
    if (!isValidDomainName(domain)) return false;
    std::lock_guard lock(mutex_);
    // Logged without a value, even when the key or domain does not exist.
    writes_.push_back({domain, key, std::nullopt});
    const auto found = domains_.find(domain);
    if (found != domains_.end()) found->second.erase(key.toStdString());
    return !failWrites_;
}

std::optional<nlohmann::json> InMemorySettingsStore::persistentDomain(const QString& domain) const {
    std::lock_guard lock(mutex_);
    const auto found = domains_.find(domain);
    // Removing the last key leaves an empty object behind, which is reported like a domain that
    // never existed.
    if (found == domains_.end() || found->second.empty()) return std::nullopt;
    return found->second;
}

QStringList InMemorySettingsStore::systemLanguages() const {
    std::lock_guard lock(mutex_);
    return systemLanguages_;
}

void InMemorySettingsStore::setSystemLanguages(QStringList languages) {
    std::lock_guard lock(mutex_);
    systemLanguages_ = std::move(languages);
}

// Returns a copy, so the caller can read it while other threads go on writing.
std::vector<InMemorySettingsStore::Write> InMemorySettingsStore::writes() const {
    std::lock_guard lock(mutex_);
    return writes_;
}

void InMemorySettingsStore::clearWrites() {
    std::lock_guard lock(mutex_);
    writes_.clear();
}

void InMemorySettingsStore::setFailWrites(bool fail) {
    std::lock_guard lock(mutex_);
    failWrites_ = fail;
}

}  // namespace veltrana
