/*
 * Reads the website address from the settings or the built-in default, then passes either one
 * through the same check before it is handed out.
 */
#include "App/MakerAddresses.h"

#include "Platform/Settings/SettingsStore.h"

namespace veltrana {

std::optional<QUrl> webAddress(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) return std::nullopt;
    const QUrl url(trimmed, QUrl::StrictMode);
    // Text without a scheme, such as "example.org/help", counts as relative and is refused here.
    if (!url.isValid() || url.isRelative()) return std::nullopt;
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("https") && scheme != QLatin1String("http")) return std::nullopt;
    if (url.host().isEmpty()) return std::nullopt;
    return url;
}

std::optional<QUrl> makerWebsiteUrl(const SettingsStore& settings) {
    QString address = QString::fromLatin1(kDefaultMakerWebsite);
    if (const auto stored = settings.value(QString::fromLatin1(kMakerWebsiteKey));
        stored && stored->is_string())
        address = QString::fromStdString(stored->get<std::string>());
    // A stored string that fails the check gives nothing; the default is not tried again.
    return webAddress(address);
}

}  // namespace veltrana
