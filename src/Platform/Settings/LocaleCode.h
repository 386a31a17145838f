#pragma once

#include <QString>
#include <QStringList>

namespace veltrana {

// A locale code from the system or the settings as a BCP-47 tag, before any
// mapping to a language: "zh_TW.UTF-8" → "zh-TW", "sr_RS@latin" → "sr-RS",
// "zh_hant_tw" → "zh-Hant-TW", "en" → "en". Underscores become hyphens, the
// codeset (".UTF-8") and modifier ("@euro") are dropped, the script and region
// are kept and written in their usual case (language lower, Script title,
// REGION upper). "C", "POSIX" and anything that does not begin with a
// language subtag of two to eight letters give an empty text.
QString normalizedLocaleCode(const QString& code);

// The user's language order, most preferred first, normalized and without
// repeats: the entries of $LANGUAGE (colon-separated) first, then
// QLocale::system().uiLanguages().
QStringList systemLanguageOrder();

}  // namespace veltrana
