#pragma once

#include "Platform/Settings/SettingsStore.h"

#include <QString>

#include <map>
#include <mutex>

namespace veltrana {

// Settings kept as one JSON file per domain, "<folder>/<domain>.json",
// pretty-printed with sorted keys and replaced atomically on every change.
// A file that does not parse (or whose top level is not an object) reads as
// an empty domain; before the domain is next written, the broken file is
// kept beside it as "<domain>.json.bad".
//
// Each domain is read once, when first used; later changes by other
// processes are not seen until reload().
class JsonFileSettingsStore final : public SettingsStore {
public:
    // `folder` defaults to defaultFolder().
    explicit JsonFileSettingsStore(QString folder = QString(),
                                   QString defaultDomain = QString::fromLatin1(kApplicationSettingsDomain));

    // "$XDG_CONFIG_HOME/Veltrana" ("~/.config/Veltrana" when unset).
    static QString defaultFolder();

    const QString& folder() const { return folder_; }
    // The file that holds `domain`.
    QString filePath(const QString& domain) const;

    std::optional<nlohmann::json> domainValue(const QString& domain, const QString& key) const override;
    bool setDomainValue(const QString& domain, const QString& key, const nlohmann::json& value) override;
    bool removeDomainValue(const QString& domain, const QString& key) override;
    std::optional<nlohmann::json> persistentDomain(const QString& domain) const override;
    QStringList systemLanguages() const override;

    // Forgets what was read, so the next access reads the files again.
    void reload();

private:
    struct Domain {
        nlohmann::json values = nlohmann::json::object();
        bool brokenOnDisk = false;  // the file exists and did not parse
    };

    Domain& loadLocked(const QString& domain) const;
    bool writeLocked(const QString& domain, Domain& loaded);

    QString folder_;
    mutable std::mutex mutex_;
    mutable std::map<QString, Domain> domains_;
};

}  // namespace veltrana
