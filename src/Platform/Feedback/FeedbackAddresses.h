#pragma once

// Where feedback goes: the feedback server's endpoint and the support
// address. Both are settings in the application's own domain; their defaults
// are chosen when the program is configured (VELTRANA_FEEDBACK_ENDPOINT,
// VELTRANA_SUPPORT_EMAIL) and stand nowhere else. Until a packager sets real
// ones they name the reserved ".invalid" domain, which no host answers.

#include <QString>

namespace veltrana {

class SettingsStore;

inline constexpr char kFeedbackEndpointKey[] = "com.veltrana.feedbackEndpoint.v1";
inline constexpr char kSupportEmailAddressKey[] = "com.veltrana.supportEmailAddress.v1";

// The defaults built in.
QString defaultFeedbackEndpointText();
QString defaultSupportEmailAddress();

// The stored text under the key when it is a string, else the default. The
// endpoint is checked where it is used (FeedbackClient::submit).
QString feedbackEndpointSetting(const SettingsStore& settings);
QString supportEmailAddress(const SettingsStore& settings);

}  // namespace veltrana
