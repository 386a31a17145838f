#pragma once

#include "Platform/Settings/SettingsStore.h"

#include <map>
#include <mutex>
#include <vector>

namespace veltrana {

// A settings store in memory, for tests: no file is touched. It counts and
// records writes so that a test can tell "written with the same value" from
// "not written", and its system language order is whatever the test sets.
class InMemorySettingsStore final : public SettingsStore {
public:
    struct Write {
        QString domain;
        QString key;
        std::optional<nlohmann::json> value;  // nothing for a removal
    };

    explicit InMemorySettingsStore(QString defaultDomain = QString::fromLatin1(kApplicationSettingsDomain));

    std::optional<nlohmann::json> domainValue(const QString& domain, const QString& key) const override;
    bool setDomainValue(const QString& domain, const QString& key, const nlohmann::json& value) override;
    bool removeDomainValue(const QString& domain, const QString& key) override;
    std::optional<nlohmann::json> persistentDomain(const QString& domain) const override;
    QStringList systemLanguages() const override;

    void setSystemLanguages(QStringList languages);
    // Every set and remove, in order (also those that changed nothing).
    std::vector<Write> writes() const;
    void clearWrites();
    // Makes later writes report failure (the value is still kept).
    void setFailWrites(bool fail);

private:
    mutable std::mutex mutex_;
    std::map<QString, nlohmann::json> domains_;
    QStringList systemLanguages_;
    std::vector<Write> writes_;
    bool failWrites_ = false;
};

}  // namespace veltrana
