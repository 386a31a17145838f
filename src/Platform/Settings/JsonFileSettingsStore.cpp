#include "Platform/Settings/JsonFileSettingsStore.h"

#include "Platform/Settings/LocaleCode.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace veltrana {

namespace {

// Settings files are small; anything larger is not ours.
constexpr qint64 kMaximumFileSize = 16 * 1024 * 1024;

}  // namespace

JsonFileSettingsStore::JsonFileSettingsStore(QString folder, QString defaultDomain)
    : SettingsStore(std::move(defaultDomain)),
      folder_(folder.isEmpty() ? defaultFolder() : std::move(folder)) {}

QString JsonFileSettingsStore::defaultFolder() {
    // GenericConfigLocation follows $XDG_CONFIG_HOME and falls back to ~/.config.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Veltrana");
}

QString JsonFileSettingsStore::filePath(const QString& domain) const {
    return folder_ + QLatin1Char('/') + domain + QStringLiteral(".json");
}

JsonFileSettingsStore::Domain& JsonFileSettingsStore::loadLocked(const QString& domain) const {
    auto found = domains_.find(domain);
    if (found != domains_.end()) return found->second;
    Domain loaded;
    QFile file(filePath(domain));
    if (file.exists()) {
        if (file.open(QIODevice::ReadOnly)) {
            if (file.size() > kMaximumFileSize) {
                loaded.brokenOnDisk = true;
            } else {
                const QByteArray bytes = file.readAll();
                // A value nested deeper than a setting may be counts like a
                // file that does not parse: its deep part is not even built,
                // and nothing later copies or prints a tree that deep.
                bool tooDeep = false;
                const auto keepShallow = [&tooDeep](int depth, nlohmann::json::parse_event_t event,
                                                    nlohmann::json&) {
                    if (event != nlohmann::json::parse_event_t::object_start &&
                        event != nlohmann::json::parse_event_t::array_start)
                        return true;
                    // `depth` counts the containers around this one, the
                    // file's own object included: the depth of a value's level.
                    if (depth <= kMaximumNestingDepth) return true;
                    tooDeep = true;
                    return false;
                };
                nlohmann::json parsed = nlohmann::json::parse(
                    bytes.constData(), bytes.constData() + bytes.size(), keepShallow, false);
                if (!tooDeep && !parsed.is_discarded() && parsed.is_object()) {
                    loaded.values = std::move(parsed);
                } else {
                    loaded.brokenOnDisk = true;
                }
            }
        }
        // A file that exists but cannot be opened reads as empty and is left
        // where it is; writing will fail on it or replace it.
    }
    return domains_.emplace(domain, std::move(loaded)).first->second;
}

bool JsonFileSettingsStore::writeLocked(const QString& domain, Domain& loaded) {
    if (!QDir().mkpath(folder_)) return false;
    const QString path = filePath(domain);
    if (loaded.brokenOnDisk) {
        // Keep what could not be read, for the user to look at.
        const QString kept = path + QStringLiteral(".bad");
        QFile::remove(kept);
        if (QFileInfo::exists(path) && !QFile::rename(path, kept)) return false;
        loaded.brokenOnDisk = false;
    }
    const std::string text = loaded.values.dump(4) + "\n";
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    if (file.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size())) {
        file.cancelWriting();
        file.commit();
        return false;
    }
    return file.commit();
}

std::optional<nlohmann::json> JsonFileSettingsStore::domainValue(const QString& domain,
                                                                 const QString& key) const {
    if (!isValidDomainName(domain)) return std::nullopt;
    std::lock_guard lock(mutex_);
    const Domain& loaded = loadLocked(domain);
    const auto found = loaded.values.find(key.toStdString());
    if (found == loaded.values.end()) return std::nullopt;
    return *found;
}

bool JsonFileSettingsStore::setDomainValue(const QString& domain, const QString& key,
                                           const nlohmann::json& value) {
    if (!isValidDomainName(domain) || !isStorable(value)) return false;
    std::lock_guard lock(mutex_);
    Domain& loaded = loadLocked(domain);
    loaded.values[key.toStdString()] = value;
    return writeLocked(domain, loaded);
}

bool JsonFileSettingsStore::removeDomainValue(const QString& domain, const QString& key) {
    if (!isValidDomainName(domain)) return false;
    std::lock_guard lock(mutex_);
    Domain& loaded = loadLocked(domain);
    if (loaded.values.erase(key.toStdString()) == 0) return true;
    return writeLocked(domain, loaded);
}

std::optional<nlohmann::json> JsonFileSettingsStore::persistentDomain(const QString& domain) const {
    if (!isValidDomainName(domain)) return std::nullopt;
    std::lock_guard lock(mutex_);
    const Domain& loaded = loadLocked(domain);
    if (loaded.values.empty()) return std::nullopt;
    return loaded.values;
}

QStringList JsonFileSettingsStore::systemLanguages() const {
    return systemLanguageOrder();
}

void JsonFileSettingsStore::reload() {
    std::lock_guard lock(mutex_);
    domains_.clear();
}

}  // namespace veltrana
