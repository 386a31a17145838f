#pragma once

#include <QString>
#include <QStringList>

#include <nlohmann/json.hpp>

#include <optional>

namespace veltrana {

// The application's own settings domain: its application id, also the id of
// its desktop entry.
inline constexpr char kApplicationSettingsDomain[] = "com.veltrana.Veltrana";

// Key in the application's domain holding the interface-language override:
// an array of language codes, the first one chosen (absent: follow the system).
inline constexpr char kInterfaceLanguagesKey[] = "InterfaceLanguages";

// A typed settings store of named domains. Values keep their JSON type, so a
// Boolean true and the text "true" are told apart. Main thread use is the
// rule; implementations are nevertheless safe to call from any thread.
class SettingsStore {
public:
    explicit SettingsStore(QString defaultDomain = QString::fromLatin1(kApplicationSettingsDomain));
    virtual ~SettingsStore();

    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // The domain the conveniences below act on (the application's own).
    const QString& defaultDomain() const { return defaultDomain_; }

    // The value stored under `key` in `domain`, with its JSON type; nothing
    // when absent.
    virtual std::optional<nlohmann::json> domainValue(const QString& domain, const QString& key) const = 0;

    // Stores `value` under `key`. The value is kept in memory even when it
    // cannot be written to disk; the result says whether it was written.
    // A value holding a non-finite number is refused (false, nothing stored).
    virtual bool setDomainValue(const QString& domain, const QString& key, const nlohmann::json& value) = 0;

    // Removes `key`; true when the domain is in its stored form afterwards
    // (also when the key was absent).
    virtual bool removeDomainValue(const QString& domain, const QString& key) = 0;

    // The whole domain as one JSON object; nothing when the domain holds no
    // value at all (never written, emptied, or its file did not parse).
    virtual std::optional<nlohmann::json> persistentDomain(const QString& domain) const = 0;

    // The user's language order, most preferred first, as BCP-47 codes
    // ("zh-TW", "en-US"); empty when the system names none.
    virtual QStringList systemLanguages() const = 0;

    // Conveniences on the default domain.
    std::optional<nlohmann::json> value(const QString& key) const { return domainValue(defaultDomain_, key); }
    bool setValue(const QString& key, const nlohmann::json& value) {
        return setDomainValue(defaultDomain_, key, value);
    }
    bool removeValue(const QString& key) { return removeDomainValue(defaultDomain_, key); }

    // The stored value when it is a JSON Boolean; nothing for any other type
    // (the text "true" included) or when absent.
    std::optional<bool> boolValue(const QString& key) const;
    bool setBool(const QString& key, bool value) { return setValue(key, nlohmann::json(value)); }

    // Whether `domain` can name a domain: not empty, no path separator, no
    // NUL or control character, not beginning with a dot, at most 200 bytes.
    static bool isValidDomainName(const QString& domain);

    // How deep arrays and objects may nest in a stored value (a plain value
    // is 0 deep, [1] and {"a": 1} are 1 deep). Settings are shallow; deeper
    // ones are refused, and a settings file holding one reads as unreadable,
    // so nothing ever walks a value deep enough to exhaust the stack.
    static constexpr int kMaximumNestingDepth = 64;

    // Whether `value` (with everything nested in it) holds only finite numbers
    // and nests no deeper than kMaximumNestingDepth.
    static bool isStorable(const nlohmann::json& value);

private:
    QString defaultDomain_;
};

}  // namespace veltrana
