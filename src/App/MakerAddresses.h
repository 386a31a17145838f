#pragma once

// Addresses of the maker that the application opens or talks to. Each is a
// setting in the application's own settings domain; its default stands here,
// one constant beside the other.

#include <QString>
#include <QUrl>

#include <optional>

namespace veltrana {

class SettingsStore;

// The maker's website, opened from the Help menu.
inline constexpr char kMakerWebsiteKey[] = "MakerWebsiteURL";
inline constexpr char kDefaultMakerWebsite[] = "https://veltrana.app";

// The website address from `settings` (a string under kMakerWebsiteKey in the
// default domain; the default when the key is absent or not a string). Only
// an absolute http or https address with a host is answered: any other text
// (a local file, a desktop entry, a relative path, garbage) gives nothing.
std::optional<QUrl> makerWebsiteUrl(const SettingsStore& settings);

// Whether `text` is such an address; the URL when it is.
std::optional<QUrl> webAddress(const QString& text);

}  // namespace veltrana
