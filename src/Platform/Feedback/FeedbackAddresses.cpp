/*
 * Looks up the two feedback addresses in the settings; both getters share one helper and differ
 * only in key and built-in default.
 */
#include "Platform/Feedback/FeedbackAddresses.h"

#include "Platform/Settings/SettingsStore.h"

namespace veltrana {

namespace {

QString stringSetting(const SettingsStore& settings, const char* key, const QString& fallback) {
    if (const auto stored = settings.value(QString::fromLatin1(key)); stored && stored->is_string()) {
        const QString text = QString::fromStdString(stored->get<std::string>()).trimmed();
        // Blank text counts as unset: a stored "  " trims to nothing and yields the default.
        if (!text.isEmpty()) return text;
    }
    return fallback;
}

}  // namespace

QString feedbackEndpointSetting(const SettingsStore& settings) {
    return stringSetting(settings, kFeedbackEndpointKey, defaultFeedbackEndpointText());
}

QString supportEmailAddress(const SettingsStore& settings) {
    return stringSetting(settings, kSupportEmailAddressKey, defaultSupportEmailAddress());
}

}  // namespace veltrana
