/*
 * Converts a tutorial document to JSON bytes and back. Encoding builds a JSON tree from the
 * document downwards and then dumps it; decoding parses the bytes into a tree and walks it with
 * one reader per type. Both walks hand down a Path, so that a value which is refused can be named
 * in the exception, and the first such value ends the whole operation with no partial result. The
 * key names and the rules for missing values have to agree between the encode and read functions,
 * because nothing else ties the two halves together.
 */
#include "Models/ManifestCodec.h"

#include "Models/Localization.h"

#include <QDate>
#include <QTime>

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace veltrana {

namespace {

using Json = nlohmann::json;  // std::map objects: keys come out sorted by their bytes

// Where a value sits in the manifest, for error messages ("steps[2].annotation.zoomScale").
// Built on the stack while walking; formatted only when something fails.
struct Path {
    // Null only for the root. Otherwise it points at a Path in a caller's frame, or at a temporary
    // of the calling expression, so a Path must not be stored beyond the call it was made for.
    const Path* parent = nullptr;
    const char* key = nullptr;  // a member of an object, or
    std::size_t index = 0;      // an element of an array when key is null

    // The result refers to this object, which therefore has to stay alive while the child is in
    // use. The name is not copied either; string literals are passed throughout.
    Path member(const char* name) const { return {this, name, 0}; }
    Path element(std::size_t i) const { return {this, nullptr, i}; }

    // Builds the text from the root down by recursion. The root alone reads "manifest", but its
    // members drop that word: for steps[2], the member gives "steps" and the element then appends
    // "[2]".
    std::string text() const {
        if (!parent) return "manifest";
        std::string head = parent->parent ? parent->text() : std::string();
        if (key) return head.empty() ? std::string(key) : head + "." + key;
        return head + "[" + std::to_string(index) + "]";
    }
};

// Passes the length explicitly, so a text containing a NUL character is not cut short.
QString fromUtf8(const std::string& s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// ---------------------------------------------------------------- encoding

[[noreturn]] void failEncoding(const Path& at, const char* reason) {
    // The reason stays in English, and only the sentence around it is translated. The message is
    // built at the moment of failure, so it follows the interface language of that moment.
    const QString detail = QString::fromStdString(at.text() + ": " + reason);
    throw ManifestEncodingError(
        localizedString(StringTable::Models, "无法保存工程清单：%1", {detail}).toStdString());
}

// toUtf8 yields valid UTF-8, which dump needs: it throws on a string that is not. The explicit
// size keeps embedded NUL characters.
Json text(const QString& value) {
    const QByteArray utf8 = value.toUtf8();
    return std::string(utf8.constData(), static_cast<std::size_t>(utf8.size()));
}

// JSON has no form for NaN or infinity, and dump would write null in their place. The reader takes
// null as a missing key, so the value would turn into a default or make the manifest unreadable;
// it is refused here instead.
Json number(double value, const Path& at) {
    if (!std::isfinite(value)) failEncoding(at, "not a finite number");
    return value;
}

// Written in upper case without braces, 36 characters long. readIdentifier takes either case but
// no braces.
Json identifier(const QUuid& id) {
    return text(id.toString(QUuid::WithoutBraces).toUpper());
}

// 2025-03-01T08:30:00Z: UTC, whole seconds. Only years 1 to 9999 have this
// four-digit form, so nothing is written that could not be read back.
Json timeStamp(const QDateTime& value, const Path& at) {
    if (!value.isValid()) failEncoding(at, "not a valid time stamp");
    // The year is tested after the conversion, because the offset can move it: 23:30 on 31
    // December 9999 at −01:00 is already in the year 10000 in UTC.
    const QDateTime utc = value.toUTC();
    const QDate date = utc.date();
    const QTime time = utc.time();
    if (date.year() < 1 || date.year() > 9999) failEncoding(at, "time stamp outside the years 1 to 9999");
    char buffer[32];
    // Milliseconds are dropped, not rounded: 08:30:00.750 is written as 08:30:00Z. With the year
    // limited to four digits, the 20 characters and the final NUL fit the buffer.
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02dZ", date.year(), date.month(),
                  date.day(), time.hour(), time.minute(), time.second());
    return std::string(buffer);
}

// Stores the case's string value, not its number, so reordering an enumeration leaves existing
// manifests readable while changing a string value does not.
template <typename E>
Json enumeration(E value) {
    return std::string(rawValueUtf8(value));
}

// nlohmann makes an object out of a braced list when each inner pair starts with a string. A pair
// that starts with anything else would turn the whole result into an array.
Json point(const NormalizedPoint& p, const Path& at) {
    return {{"x", number(p.x, at.member("x"))}, {"y", number(p.y, at.member("y"))}};
}

Json rect(const NormalizedRect& r, const Path& at) {
    return {{"x", number(r.x, at.member("x"))},
            {"y", number(r.y, at.member("y"))},
            {"width", number(r.width, at.member("width"))},
            {"height", number(r.height, at.member("height"))}};
}

// An absent value leaves its key out, while an empty text is written as "", so the two stay
// distinct after reading back.
void putText(Json& object, const char* key, const std::optional<QString>& value) {
    if (value) object[key] = text(*value);
}

// The path is extended only when there is a rectangle, so an error names the member, such as
// "elementRect.width".
void putRect(Json& object, const char* key, const std::optional<NormalizedRect>& value, const Path& at) {
    if (value) object[key] = rect(*value, at.member(key));
}

// Optional members are left out when absent; the others are written even when they hold their
// default, so the file does not depend on what the reader's defaults are.
Json encodeClickContext(const ClickContext& c, const Path& at) {
    Json o = Json::object();
    o["appName"] = text(c.appName);
    putText(o, "appBundleIdentifier", c.appBundleIdentifier);
    putText(o, "windowTitle", c.windowTitle);
    putText(o, "elementRole", c.elementRole);
    putText(o, "elementSubrole", c.elementSubrole);
    putText(o, "elementTitle", c.elementTitle);
    putText(o, "elementDescription", c.elementDescription);
    o["isSecureField"] = c.isSecureField;
    putRect(o, "secureFieldRect", c.secureFieldRect, at);
    putRect(o, "elementRect", c.elementRect, at);
    // Begins as an array and not as null, so that having no modifiers is written as [].
    Json modifiers = Json::array();
    for (ModifierKey key : c.modifiers) modifiers.push_back(enumeration(key));
    o["modifiers"] = std::move(modifiers);
    o["actionKind"] = enumeration(c.actionKind);
    return o;
}

// Only the two ratios can fail on their own account, along with the numbers inside the rectangle;
// flags and the shape can always be written.
Json encodeAnnotation(const StepAnnotationConfig& a, const Path& at) {
    Json o = Json::object();
    o["showHighlightRing"] = a.showHighlightRing;
    o["highlightShape"] = enumeration(a.highlightShape);
    putRect(o, "detectedElementRect", a.detectedElementRect, at);
    o["showStepBadge"] = a.showStepBadge;
    o["showZoomCallout"] = a.showZoomCallout;
    o["ringRadiusRatio"] = number(a.ringRadiusRatio, at.member("ringRadiusRatio"));
    o["zoomScale"] = number(a.zoomScale, at.member("zoomScale"));
    return o;
}

Json encodeRedaction(const RedactionRegion& r, const Path& at) {
    Json o = Json::object();
    o["id"] = identifier(r.id);
    o["rect"] = rect(r.rect, at.member("rect"));
    o["category"] = enumeration(r.category);
    o["style"] = enumeration(r.style);
    o["isEnabled"] = r.isEnabled;
    putText(o, "matchedKeyword", r.matchedKeyword);
    return o;
}

Json encodeArrow(const ArrowAnnotation& a, const Path& at) {
    return {{"id", identifier(a.id)},
            {"start", point(a.start, at.member("start"))},
            {"end", point(a.end, at.member("end"))}};
}

Json encodeNote(const TextNoteAnnotation& n, const Path& at) {
    return {{"id", identifier(n.id)},
            {"position", point(n.position, at.member("position"))},
            {"text", text(n.text)},
            {"style", enumeration(n.style)},
            {"fontScale", number(n.fontScale, at.member("fontScale"))}};
}

// Keeps the order of the vector and gives each encoder the path of its element. An empty vector
// yields [], which the reader accepts as a list, whereas null would count as missing.
template <typename T, typename F>
Json list(const std::vector<T>& values, const Path& at, F encode) {
    Json array = Json::array();
    for (std::size_t i = 0; i < values.size(); ++i) array.push_back(encode(values[i], at.element(i)));
    return array;
}

// The stored index is the step's own field and is written unchanged. Error paths use the position
// in the vector instead, so the two numbers can differ.
Json encodeStep(const TutorialStep& s, const Path& at) {
    Json o = Json::object();
    o["id"] = identifier(s.id);
    o["index"] = s.index;
    o["timestamp"] = timeStamp(s.timestamp, at.member("timestamp"));
    o["title"] = text(s.title);
    o["detail"] = text(s.detail);
    o["imageFileName"] = text(s.imageFileName);
    o["imagePixelWidth"] = s.imagePixelWidth;
    o["imagePixelHeight"] = s.imagePixelHeight;
    // The key is absent for a step without a click point; there is no placeholder point such as
    // 0,0, which would read back as a real position.
    if (s.clickPoint) o["clickPoint"] = point(*s.clickPoint, at.member("clickPoint"));
    o["clickContext"] = encodeClickContext(s.clickContext, at.member("clickContext"));
    o["annotation"] = encodeAnnotation(s.annotation, at.member("annotation"));
    o["redactions"] = list(s.redactions, at.member("redactions"), encodeRedaction);
    o["arrows"] = list(s.arrows, at.member("arrows"), encodeArrow);
    o["notes"] = list(s.notes, at.member("notes"), encodeNote);
    return o;
}

// ---------------------------------------------------------------- decoding

[[noreturn]] void failDecoding(const std::string& detail) {
    // Every refusal on the reading side ends here, so callers of decodeManifest see one exception
    // type for malformed JSON and for well-formed JSON with unsuitable content.
    throw ManifestDecodingError(
        localizedString(StringTable::Models, "无法读取工程清单：%1", {QString::fromStdString(detail)})
            .toStdString());
}

// Does not return, which lets the readers go on after a check as though it had passed, and lets
// readInteger end without a return statement.
[[noreturn]] void fail(const Path& at, const char* reason) {
    failDecoding(at.text() + ": " + reason);
}

// The member's value, or null when the key is missing or holds null.
const Json* member(const Json& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end() || found->is_null()) return nullptr;
    return &*found;
}

// Called first in the readers of objects, so that a wrong kind of value is reported as such and
// not as a missing first member.
void expectObject(const Json& value, const Path& at) {
    if (!value.is_object()) fail(at, "expected an object");
}

// The reference avoids copying the string before it is converted. get_ref throws an exception of
// the JSON library on a wrong type, so the test has to come first.
QString readText(const Json& value, const Path& at) {
    if (!value.is_string()) fail(at, "expected a string");
    return fromUtf8(value.get_ref<const std::string&>());
}

// A whole number within the signed 64-bit range; 3.0 counts, 3.5 does not.
std::int64_t readInteger(const Json& value, const Path& at) {
    // Has to come before the signed test, since is_number_integer is true for unsigned values as
    // well. The parser stores non-negative literals as unsigned, and 9223372036854775808 would
    // wrap to a negative number if it were read as signed.
    if (value.is_number_unsigned()) {
        const std::uint64_t u = value.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            fail(at, "integer out of range");
        return static_cast<std::int64_t>(u);
    }
    if (value.is_number_integer()) return value.get<std::int64_t>();
    // Reached by literals with a fraction or an exponent, and by integers too long for 64 bits,
    // which the parser turns into floats. 1e3 therefore reads as 1000.
    if (value.is_number_float()) {
        const double d = value.get<double>();
        // Both bounds are exclusive: an integer literal just below −2^63 is
        // read as the float −2^63, and must not pass for the smallest integer.
        constexpr double kLimit = 9223372036854775808.0;  // 2^63
        // Infinity equals its own truncation, so it needs the separate finiteness test.
        if (!std::isfinite(d) || std::trunc(d) != d) fail(at, "expected a whole number");
        // The range test must precede the cast, because converting a float outside the target's
        // range is undefined behaviour. The smallest integer itself, written without a fraction,
        // arrives through the signed branch above and is accepted.
        if (d <= -kLimit || d >= kLimit) fail(at, "integer out of range");
        return static_cast<std::int64_t>(d);
    }
    fail(at, "expected an integer");
}

// Any JSON number. A literal too large for a 64-bit float is refused: it could
// never be written back.
double readFloat(const Json& value, const Path& at) {
    if (!value.is_number()) fail(at, "expected a number");
    const double d = value.get<double>();
    if (!std::isfinite(d)) fail(at, "number out of range");
    return d;
}

// Only the JSON literals pass; 0, 1 and "true" are refused.
bool readBool(const Json& value, const Path& at) {
    if (!value.is_boolean()) fail(at, "expected true or false");
    return value.get<bool>();
}

bool isHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// 36 characters: hexadecimal digits (either case) in groups of 8-4-4-4-12.
QUuid readIdentifier(const Json& value, const Path& at) {
    if (!value.is_string()) fail(at, "expected an identifier string");
    const std::string& s = value.get_ref<const std::string&>();
    bool valid = s.size() == 36;
    // The form is checked by hand because QUuid::fromString is more lenient, for example about
    // braces, and answers malformed text with a null identifier and not with an error. Testing the
    // flag in the loop condition stops at the first wrong character.
    for (std::size_t i = 0; valid && i < s.size(); ++i) {
        const bool hyphen = i == 8 || i == 13 || i == 18 || i == 23;
        valid = hyphen ? s[i] == '-' : isHexDigit(s[i]);
    }
    if (!valid) fail(at, "not an identifier");
    return QUuid::fromString(QLatin1String(s.data(), static_cast<qsizetype>(s.size())));
}

// Parses `count` decimal digits at `pos`.
std::optional<int> digits(std::string_view s, std::size_t pos, std::size_t count) {
    if (pos + count > s.size()) return std::nullopt;
    int n = 0;
    for (std::size_t i = pos; i < pos + count; ++i) {
        if (s[i] < '0' || s[i] > '9') return std::nullopt;
        n = n * 10 + (s[i] - '0');
    }
    return n;
}

// An internet date-time (RFC 3339): 2025-03-01T08:30:00Z, with optional
// fractions of a second (kept to the millisecond) and a Z or ±hh:mm offset.
std::optional<QDateTime> parseInternetDateTime(std::string_view s) {
    // The fields have fixed positions, so a shortened form such as 2025-3-1 fails at once.
    const auto year = digits(s, 0, 4), month = digits(s, 5, 2), day = digits(s, 8, 2);
    const auto hour = digits(s, 11, 2), minute = digits(s, 14, 2), second = digits(s, 17, 2);
    if (!year || !month || !day || !hour || !minute || !second) return std::nullopt;
    // Indexing is in bounds here only because the seconds were read: that proves at least 19
    // characters. The separators must not be tested before the digits.
    if (s[4] != '-' || s[7] != '-' || (s[10] != 'T' && s[10] != 't') || s[13] != ':' || s[16] != ':')
        return std::nullopt;
    std::size_t pos = 19;
    int millisecond = 0;
    if (pos < s.size() && s[pos] == '.') {
        ++pos;
        const std::size_t start = pos;
        while (pos < s.size() && s[pos] >= '0' && s[pos] <= '9') {
            // Digits beyond the third are passed over but not rounded, so .1239 gives 123 ms.
            if (pos - start < 3) millisecond = millisecond * 10 + (s[pos] - '0');
            ++pos;
        }
        if (pos == start) return std::nullopt;
        // Scales short fractions up: .5 is collected as 5 and multiplied by ten twice, giving 500
        // ms.
        for (std::size_t n = pos - start; n < 3; ++n) millisecond *= 10;
    }
    // A time without a zone is refused, since it would not name a definite instant.
    if (pos >= s.size()) return std::nullopt;
    int offsetSeconds = 0;
    if (s[pos] == 'Z' || s[pos] == 'z') {
        ++pos;
    } else if (s[pos] == '+' || s[pos] == '-') {
        const auto offsetHour = digits(s, pos + 1, 2), offsetMinute = digits(s, pos + 4, 2);
        // Having read the offset's minutes proves that the text reaches pos + 5, so looking at the
        // colon in between is within bounds.
        if (!offsetHour || !offsetMinute || s[pos + 3] != ':' || *offsetHour > 23 || *offsetMinute > 59)
            return std::nullopt;
        // The sign applies to hours and minutes together: −03:30 gives (3 × 60 + 30) × 60 × −1 =
        // −12600 seconds.
        offsetSeconds = (*offsetHour * 60 + *offsetMinute) * 60 * (s[pos] == '-' ? -1 : 1);
        pos += 6;
    } else {
        return std::nullopt;
    }
    // Refuses anything after the zone, including a blank.
    if (pos != s.size()) return std::nullopt;
    const QDate date(*year, *month, *day);
    const QTime time(*hour, *minute, *second, millisecond);
    // Catches what the digits alone let through, such as 30 February, hour 24 or second 60.
    if (!date.isValid() || !time.isValid()) return std::nullopt;
    // The offset is subtracted to reach UTC: 08:30:00+05:30 lies 19800 seconds ahead and becomes
    // 03:00:00Z.
    const QDateTime utc = QDateTime(date, time, Qt::UTC).addSecs(-offsetSeconds);
    // Only the years that the writer can express are accepted.
    if (utc.date().year() < 1 || utc.date().year() > 9999) return std::nullopt;
    return utc;
}

// The result is in UTC whatever offset the text had; the offset itself is not kept.
QDateTime readTimeStamp(const Json& value, const Path& at) {
    if (!value.is_string()) fail(at, "expected a time stamp string");
    const auto parsed = parseInternetDateTime(value.get_ref<const std::string&>());
    if (!parsed) fail(at, "not an ISO 8601 date-time");
    return *parsed;
}

// An unknown name fails the whole read, even for a member that has a default, because defaults
// stand in for missing keys only. A manifest using a newly added case is therefore refused by code
// that does not know it.
template <typename E>
E readEnum(const Json& value, const Path& at) {
    if (!value.is_string()) fail(at, "expected a string");
    const auto found = enumFromRawValue<E>(std::string_view(value.get_ref<const std::string&>()));
    if (!found) fail(at, "not an allowed value");
    return *found;
}

// Member access with the three rules: required, with a default, optional.
template <typename F>
auto required(const Json& object, const char* key, const Path& at, F read) {
    // Named, not temporary, because it serves both the failure message and the reader, whose own
    // paths point back to it.
    const Path path = at.member(key);
    const Json* value = member(object, key);
    if (!value) fail(path, "required value missing");
    return read(*value, path);
}

// The result type comes from the fallback, and what the reader returns is converted to it. A value
// that is present but of the wrong kind still fails; it is not replaced by the fallback.
template <typename T, typename F>
T withDefault(const Json& object, const char* key, const Path& at, T fallback, F read) {
    const Json* value = member(object, key);
    if (!value) return fallback;
    return read(*value, at.member(key));
}

// The call inside decltype is never run; it only tells the type the reader returns. The name is
// kept apart from the standard type by writing std:: in front of the latter.
template <typename F>
auto optional(const Json& object, const char* key, const Path& at, F read)
    -> std::optional<decltype(read(object, at))> {
    const Json* value = member(object, key);
    if (!value) return std::nullopt;
    return read(*value, at.member(key));
}

// One bad element refuses the whole list, with its position in the message, and elements are not
// skipped. An empty array gives an empty vector.
template <typename F>
auto readList(const Json& value, const Path& at, F read) {
    if (!value.is_array()) fail(at, "expected an array");
    std::vector<decltype(read(value, at))> result;
    result.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) result.push_back(read(value[i], at.element(i)));
    return result;
}

// Turns a reader of one element into a reader of an array, so that lists fit the access helpers
// like any other value. The reader is captured by copy, since the closure is used after this call
// has returned.
template <typename F>
auto listOf(F read) {
    return [read](const Json& value, const Path& at) { return readList(value, at, read); };
}

NormalizedPoint readPoint(const Json& value, const Path& at) {
    expectObject(value, at);
    // Braces evaluate from left to right, so when both coordinates are missing it is x that gets
    // reported.
    return {required(value, "x", at, readFloat), required(value, "y", at, readFloat)};
}

// All four numbers are required once the rectangle is present; a partial one is refused and not
// filled up with zeros. The values are passed on as read, without clamping.
NormalizedRect readRect(const Json& value, const Path& at) {
    expectObject(value, at);
    NormalizedRect r;
    r.x = required(value, "x", at, readFloat);
    r.y = required(value, "y", at, readFloat);
    r.width = required(value, "width", at, readFloat);
    r.height = required(value, "height", at, readFloat);
    return r;
}

// Only appName has to be there. A missing actionKind reads as a left click, and missing modifiers
// as none.
ClickContext readClickContext(const Json& value, const Path& at) {
    expectObject(value, at);
    ClickContext c;
    c.appName = required(value, "appName", at, readText);
    c.appBundleIdentifier = optional(value, "appBundleIdentifier", at, readText);
    c.windowTitle = optional(value, "windowTitle", at, readText);
    c.elementRole = optional(value, "elementRole", at, readText);
    c.elementSubrole = optional(value, "elementSubrole", at, readText);
    c.elementTitle = optional(value, "elementTitle", at, readText);
    c.elementDescription = optional(value, "elementDescription", at, readText);
    c.isSecureField = withDefault(value, "isSecureField", at, false, readBool);
    c.secureFieldRect = optional(value, "secureFieldRect", at, readRect);
    c.elementRect = optional(value, "elementRect", at, readRect);
    // The fallback has to be a typed empty vector, because the result type is deduced from it and
    // a bare {} would give nothing to deduce from.
    c.modifiers =
        withDefault(value, "modifiers", at, std::vector<ModifierKey>{}, listOf(readEnum<ModifierKey>));
    c.actionKind =
        withDefault(value, "actionKind", at, ClickActionKind::leftClick, readEnum<ClickActionKind>);
    return c;
}

StepAnnotationConfig readAnnotation(const Json& value, const Path& at) {
    expectObject(value, at);
    // The fallbacks are taken from a default-built configuration, so changing a default in that
    // type also changes how manifests without the key are read.
    const StepAnnotationConfig defaults;
    StepAnnotationConfig a;
    a.showHighlightRing = withDefault(value, "showHighlightRing", at, defaults.showHighlightRing, readBool);
    a.highlightShape =
        withDefault(value, "highlightShape", at, defaults.highlightShape, readEnum<HighlightShape>);
    a.detectedElementRect = optional(value, "detectedElementRect", at, readRect);
    a.showStepBadge = withDefault(value, "showStepBadge", at, defaults.showStepBadge, readBool);
    a.showZoomCallout = withDefault(value, "showZoomCallout", at, defaults.showZoomCallout, readBool);
    a.ringRadiusRatio = withDefault(value, "ringRadiusRatio", at, defaults.ringRadiusRatio, readFloat);
    a.zoomScale = withDefault(value, "zoomScale", at, defaults.zoomScale, readFloat);
    return a;
}

RedactionRegion readRedaction(const Json& value, const Path& at) {
    expectObject(value, at);
    RedactionRegion r;
    r.id = required(value, "id", at, readIdentifier);
    r.rect = required(value, "rect", at, readRect);
    r.category = required(value, "category", at, readEnum<RedactionCategory>);
    // A missing style reads as pixelate for every category; defaultStyle is not consulted here. A
    // missing isEnabled leaves the region switched on.
    r.style = withDefault(value, "style", at, RedactionStyle::pixelate, readEnum<RedactionStyle>);
    r.isEnabled = withDefault(value, "isEnabled", at, true, readBool);
    r.matchedKeyword = optional(value, "matchedKeyword", at, readText);
    return r;
}

// An arrow has no defaults: without its identifier or either end the manifest is refused.
ArrowAnnotation readArrow(const Json& value, const Path& at) {
    expectObject(value, at);
    ArrowAnnotation a;
    a.id = required(value, "id", at, readIdentifier);
    a.start = required(value, "start", at, readPoint);
    a.end = required(value, "end", at, readPoint);
    return a;
}

// Identifier, position and text are required, while a note without style or scale becomes a dark
// pill at scale 1.
TextNoteAnnotation readNote(const Json& value, const Path& at) {
    expectObject(value, at);
    TextNoteAnnotation n;
    n.id = required(value, "id", at, readIdentifier);
    n.position = required(value, "position", at, readPoint);
    n.text = required(value, "text", at, readText);
    n.style = withDefault(value, "style", at, TextNoteStyle::darkPill, readEnum<TextNoteStyle>);
    n.fontScale = withDefault(value, "fontScale", at, 1.0, readFloat);
    return n;
}

TutorialStep readStep(const Json& value, const Path& at) {
    expectObject(value, at);
    TutorialStep s;
    s.id = required(value, "id", at, readIdentifier);
    // Taken as stored. It is not compared with the step's place in the array, nor checked for
    // duplicates.
    s.index = required(value, "index", at, readInteger);
    s.timestamp = required(value, "timestamp", at, readTimeStamp);
    s.title = required(value, "title", at, readText);
    s.detail = withDefault(value, "detail", at, QString(), readText);
    s.imageFileName = withDefault(value, "imageFileName", at, QString(), readText);
    // The zero is typed because the fallback sets the result type: a plain 0 would squeeze the
    // 64-bit value through an int.
    s.imagePixelWidth = withDefault(value, "imagePixelWidth", at, std::int64_t{0}, readInteger);
    s.imagePixelHeight = withDefault(value, "imagePixelHeight", at, std::int64_t{0}, readInteger);
    s.clickPoint = optional(value, "clickPoint", at, readPoint);
    s.clickContext = required(value, "clickContext", at, readClickContext);
    // A missing annotation object gives the same configuration as an empty one, since the members
    // inside fall back to the same defaults.
    s.annotation = withDefault(value, "annotation", at, StepAnnotationConfig{}, readAnnotation);
    s.redactions =
        withDefault(value, "redactions", at, std::vector<RedactionRegion>{}, listOf(readRedaction));
    s.arrows = withDefault(value, "arrows", at, std::vector<ArrowAnnotation>{}, listOf(readArrow));
    s.notes = withDefault(value, "notes", at, std::vector<TextNoteAnnotation>{}, listOf(readNote));
    return s;
}

DocumentMetadata readMetadata(const Json& value, const Path& at) {
    expectObject(value, at);
    DocumentMetadata m;
    m.osVersion = required(value, "osVersion", at, readText);
    m.appVersion = required(value, "appVersion", at, readText);
    m.deviceArchitecture = required(value, "deviceArchitecture", at, readText);
    return m;
}

// Each member read here is required, including the list of steps, which may be empty but not
// absent. Members are read one after another, so the first problem in this order is the one
// reported. Unknown keys are ignored, and as the document has no place for them they are gone
// after the next encoding.
TutorialDocument readDocument(const Json& value, const Path& at) {
    expectObject(value, at);
    TutorialDocument d;
    d.id = required(value, "id", at, readIdentifier);
    d.title = required(value, "title", at, readText);
    d.subtitle = required(value, "subtitle", at, readText);
    d.createdAt = required(value, "createdAt", at, readTimeStamp);
    d.updatedAt = required(value, "updatedAt", at, readTimeStamp);
    d.tone = required(value, "tone", at, readEnum<CopyTone>);
    d.language = required(value, "language", at, readEnum<CopyLanguage>);
    d.metadata = required(value, "metadata", at, readMetadata);
    d.steps = required(value, "steps", at, listOf(readStep));
    return d;
}

}  // namespace

QByteArray encodeManifest(const TutorialDocument& document) {
    // A Path without a parent is the root. It must outlive the calls below, whose paths point to
    // it.
    const Path root;
    Json o = Json::object();
    o["id"] = identifier(document.id);
    o["title"] = text(document.title);
    o["subtitle"] = text(document.subtitle);
    o["createdAt"] = timeStamp(document.createdAt, root.member("createdAt"));
    o["updatedAt"] = timeStamp(document.updatedAt, root.member("updatedAt"));
    o["tone"] = enumeration(document.tone);
    o["language"] = enumeration(document.language);
    o["metadata"] = {{"osVersion", text(document.metadata.osVersion)},
                     {"appVersion", text(document.metadata.appVersion)},
                     {"deviceArchitecture", text(document.metadata.deviceArchitecture)}};
    o["steps"] = list(document.steps, root.member("steps"), encodeStep);
    // Indents by two spaces and leaves non-ASCII characters as UTF-8. With the keys sorted, equal
    // documents give equal bytes.
    const std::string bytes = o.dump(2);
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

TutorialDocument decodeManifest(const QByteArray& bytes) {
    Json value;
    try {
        // Covers the whole buffer by length, so a NUL inside does not end the input early. Empty
        // input and text after the top-level value are parse errors.
        value = Json::parse(bytes.constData(), bytes.constData() + bytes.size());
    } catch (const Json::exception& error) {
        // Replaces the library's exception with the codec's own. The try block covers parsing
        // alone, as the readers below already throw the right type.
        failDecoding(std::string("malformed JSON: ") + error.what());
    }
    // The temporary root lives until the full expression ends, hence through the entire walk. A
    // top-level value that is not an object is reported as "manifest: expected an object".
    return readDocument(value, Path{});
}

}  // namespace veltrana
