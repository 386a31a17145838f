#pragma once

#include "Models/Enums.h"
#include "PrivacyEngine/SensitiveDetectionConfig.h"
#include "PrivacyEngine/SensitiveMatch.h"

#include <QString>

#include <vector>

namespace veltrana {

// The two fixed placeholders of the sanitizer for one output language.
struct SanitizerPlaceholders {
    QString match;  // replaces a pattern match
    QString code;   // replaces a one-time verification code
};

SanitizerPlaceholders sanitizerPlaceholders(CopyLanguage language);

// True when `text` is a Luhn-valid number of at least 13 ASCII digits.
bool luhnCheck(const QString& text);

// Finds privacy-sensitive substrings (keys, tokens, e-mail addresses, phone,
// card and identity numbers, IPv4 addresses) with one fixed, prioritised table
// of expressions shared by the whole process, and sanitizes texts with
// per-language placeholders. Pure and thread-safe.
class SensitivePatternMatcher {
public:
    explicit SensitivePatternMatcher(SensitiveDetectionConfig config) : config_(std::move(config)) {}

    const SensitiveDetectionConfig& config() const { return config_; }

    // Matches of the enabled rules: in rule order, then by position within a
    // rule. Characters claimed by an earlier rule are never reported again.
    // An unpaired surrogate is read as U+FFFD (positions unchanged).
    std::vector<SensitiveMatch> findMatches(const QString& text) const;

    // Replaces every match by the language's match placeholder (in position
    // order), then every one-time code by the code placeholder. The code step
    // runs whatever categories are enabled. Unpaired surrogates come out as
    // U+FFFD.
    QString sanitize(const QString& text, CopyLanguage language) const;

    friend bool operator==(const SensitivePatternMatcher&, const SensitivePatternMatcher&) = default;

private:
    SensitiveDetectionConfig config_;
};

}  // namespace veltrana
