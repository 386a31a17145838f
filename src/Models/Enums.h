/*
 * Declares the model's enumerations and ties each to its string values through one table per type.
 * The macro specializes EnumTable for an enumeration, and the function templates at the end walk
 * that table in either direction, case to string or string to case, so none of them has code for a
 * particular enumeration. A new enumeration therefore needs only its declaration and a table here,
 * while a new case must be added to both. The tables are compile-time constants, so the lookups
 * share no mutable state.
 */
#pragma once

#include <QString>

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace veltrana {

// The ten closed enumerations of the document model. Each case has a string
// value that is also its JSON form; for every enumeration but ModifierKey it is
// the case name as written. Cases are declared in allCases() order.

enum class ModifierKey { command, shift, option, control };
// Labels.cpp switches over this type in displayName, englishLabel and chineseLabel. A new case
// needs a branch in each, or its label comes out empty.
enum class ClickActionKind { leftClick, rightClick, doubleClick, manualNote };
enum class HighlightShape { smartContour, circle };
// A new case also needs a place in defaultStyle (Labels.cpp), which otherwise gives it pixelate.
enum class RedactionCategory { email, phone, apiKey, secretToken, passwordField, cardOrID, ipAddress, manual };
enum class RedactionStyle { pixelate, blur, solidBlock };
enum class TextNoteStyle { darkPill, coralTag, lightCard };
enum class CopyTone { sop, xiaohongshu, bugReport };
enum class CopyLanguage { zhHans, zhHant, en, ja, ko, de, fr, es, pt, it };
enum class ExportFormat { markdown, html, pdf, xiaohongshuLongImage, xiaohongshuCards3x4 };
enum class SocialTheme { warmEditorial, crispMinimal, midnightTech };

// Declared but not defined, so calling the templates below with an enumeration that has no table
// fails to compile.
template <typename E>
struct EnumTable;  // entries: every case with its UTF-8 string value, in declaration order

// N must equal the number of rows. Too small a value does not compile, but too large a value does:
// the spare rows are then filled with the zero case and an empty string, so allCases() would
// repeat the first case and enumFromRawValue("") would find it. The variadic parameter is needed
// because the preprocessor splits the braced rows at their commas.
#define VELTRANA_ENUM_TABLE(E, N, ...)                                                   \
    template <>                                                                          \
    struct EnumTable<E> {                                                                \
        static constexpr std::array<std::pair<E, std::string_view>, N> entries{{__VA_ARGS__}}; \
    };

// These values are symbols, not case names. The functions below treat the literals as UTF-8, in
// which U+2318 takes three bytes, E2 8C 98.
VELTRANA_ENUM_TABLE(ModifierKey, 4,
                    {ModifierKey::command, "\u2318"}, {ModifierKey::shift, "\u21E7"},
                    {ModifierKey::option, "\u2325"}, {ModifierKey::control, "\u2303"})
VELTRANA_ENUM_TABLE(ClickActionKind, 4,
                    {ClickActionKind::leftClick, "leftClick"}, {ClickActionKind::rightClick, "rightClick"},
                    {ClickActionKind::doubleClick, "doubleClick"}, {ClickActionKind::manualNote, "manualNote"})
VELTRANA_ENUM_TABLE(HighlightShape, 2,
                    {HighlightShape::smartContour, "smartContour"}, {HighlightShape::circle, "circle"})
VELTRANA_ENUM_TABLE(RedactionCategory, 8,
                    {RedactionCategory::email, "email"}, {RedactionCategory::phone, "phone"},
                    {RedactionCategory::apiKey, "apiKey"}, {RedactionCategory::secretToken, "secretToken"},
                    {RedactionCategory::passwordField, "passwordField"}, {RedactionCategory::cardOrID, "cardOrID"},
                    {RedactionCategory::ipAddress, "ipAddress"}, {RedactionCategory::manual, "manual"})
VELTRANA_ENUM_TABLE(RedactionStyle, 3,
                    {RedactionStyle::pixelate, "pixelate"}, {RedactionStyle::blur, "blur"},
                    {RedactionStyle::solidBlock, "solidBlock"})
VELTRANA_ENUM_TABLE(TextNoteStyle, 3,
                    {TextNoteStyle::darkPill, "darkPill"}, {TextNoteStyle::coralTag, "coralTag"},
                    {TextNoteStyle::lightCard, "lightCard"})
VELTRANA_ENUM_TABLE(CopyTone, 3,
                    {CopyTone::sop, "sop"}, {CopyTone::xiaohongshu, "xiaohongshu"},
                    {CopyTone::bugReport, "bugReport"})
VELTRANA_ENUM_TABLE(CopyLanguage, 10,
                    {CopyLanguage::zhHans, "zhHans"}, {CopyLanguage::zhHant, "zhHant"}, {CopyLanguage::en, "en"},
                    {CopyLanguage::ja, "ja"}, {CopyLanguage::ko, "ko"}, {CopyLanguage::de, "de"},
                    {CopyLanguage::fr, "fr"}, {CopyLanguage::es, "es"}, {CopyLanguage::pt, "pt"},
                    {CopyLanguage::it, "it"})
VELTRANA_ENUM_TABLE(ExportFormat, 5,
                    {ExportFormat::markdown, "markdown"}, {ExportFormat::html, "html"}, {ExportFormat::pdf, "pdf"},
                    {ExportFormat::xiaohongshuLongImage, "xiaohongshuLongImage"},
                    {ExportFormat::xiaohongshuCards3x4, "xiaohongshuCards3x4"})
VELTRANA_ENUM_TABLE(SocialTheme, 3,
                    {SocialTheme::warmEditorial, "warmEditorial"}, {SocialTheme::crispMinimal, "crispMinimal"},
                    {SocialTheme::midnightTech, "midnightTech"})

#undef VELTRANA_ENUM_TABLE

// The string value as UTF-8.
template <typename E>
constexpr std::string_view rawValueUtf8(E value) {
    // The returned view points into a string literal, so it stays valid for the whole run.
    for (const auto& [c, raw] : EnumTable<E>::entries)
        if (c == value) return raw;
    // Reached only by a value that has no row, such as an integer cast to the type.
    return {};
}

// The string value (rawValue).
template <typename E>
QString rawValue(E value) {
    const std::string_view raw = rawValueUtf8(value);
    return QString::fromUtf8(raw.data(), static_cast<qsizetype>(raw.size()));
}

// Every case in declaration order.
template <typename E>
std::vector<E> allCases() {
    // The order is that of the table rows, not of the enum declaration, so the two lists have to
    // be kept in step.
    std::vector<E> cases;
    cases.reserve(EnumTable<E>::entries.size());
    for (const auto& entry : EnumTable<E>::entries) cases.push_back(entry.first);
    return cases;
}

// The case whose string value equals `raw` exactly (case-sensitive, whole
// string); no value for any other string.
template <typename E>
std::optional<E> enumFromRawValue(std::string_view raw) {
    // For ClickActionKind, "leftClick" yields the case, while "LeftClick" and "left" yield
    // nothing.
    for (const auto& [c, value] : EnumTable<E>::entries)
        if (value == raw) return c;
    return std::nullopt;
}

template <typename E>
std::optional<E> enumFromRawValue(const QString& raw) {
    // The bytes need a named variable: the view only points at them, and they must outlive the
    // search. Passing the size keeps an embedded NUL from cutting the text short and matching by
    // accident.
    const QByteArray utf8 = raw.toUtf8();
    return enumFromRawValue<E>(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

}  // namespace veltrana
