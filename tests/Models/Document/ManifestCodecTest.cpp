/*
 * Pins the manifest format by reading and writing it. Decoding tests start from the smallest
 * readable manifest, change it in one or more places and expect either a document or a
 * ManifestDecodingError. Encoding tests start from fullDocument and examine the bytes, the parsed
 * JSON, the key order and the document read back. Between them they fix which keys are required,
 * which defaults fill gaps, how strictly types are matched and how times are written.
 */
#include "DocumentFixtures.h"

#include "Models/Localization.h"
#include "Models/ManifestCodec.h"
#include "NonFiniteValues.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace veltrana {
namespace {

using testing::encodedJson;
using testing::fullDocument;
using testing::utc;
using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

// A document with only the required keys: one step with id, index,
// timestamp, title and a click context holding only appName.
Json minimalManifest() {
    // Parsed anew on each call, so a test may change its copy freely. The identifiers are in lower
    // case here, while the writer uses upper case, which other tests rely on to show the
    // difference.
    return Json::parse(R"({
        "id": "6f1c2a3b-4d5e-4f60-8172-93a4b5c6d7e8",
        "title": "Minimal",
        "subtitle": "",
        "createdAt": "2025-03-01T08:30:00Z",
        "updatedAt": "2025-03-01T09:00:00Z",
        "tone": "sop",
        "language": "en",
        "metadata": {"osVersion": "Debian 12", "appVersion": "0.1.0", "deviceArchitecture": "x86_64"},
        "steps": [{
            "id": "00000000-0000-0000-0000-0000000000a1",
            "index": 1,
            "timestamp": "2025-03-01T08:31:00Z",
            "title": "Open",
            "clickContext": {"appName": "Files"}
        }]
    })");
}

QByteArray bytes(const Json& json) {
    // dump throws on strings that are not valid UTF-8, so this helper serves only well-formed
    // input; the malformed cases build their bytes themselves.
    const std::string text = json.dump();
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

TutorialDocument decode(const Json& json) {
    return decodeManifest(bytes(json));
}

TEST(ManifestDecoding, RequiredKeysAloneReadWithEveryDefault) {
    const TutorialDocument doc = decode(minimalManifest());
    // Fatal, because the next line takes a reference to the first step.
    ASSERT_EQ(doc.steps.size(), 1u);
    const TutorialStep& step = doc.steps[0];
    EXPECT_EQ(step.detail, "");
    EXPECT_EQ(step.imageFileName, "");
    EXPECT_EQ(step.imagePixelWidth, 0);
    EXPECT_EQ(step.imagePixelHeight, 0);
    EXPECT_FALSE(step.clickPoint.has_value());
    // Shows that a missing annotation object equals a default-constructed one. The literal values
    // below are still needed: without them a changed default in the struct would pass unnoticed.
    EXPECT_EQ(step.annotation, StepAnnotationConfig{});
    EXPECT_TRUE(step.annotation.showHighlightRing);
    EXPECT_EQ(step.annotation.highlightShape, HighlightShape::smartContour);
    EXPECT_FALSE(step.annotation.detectedElementRect.has_value());
    EXPECT_TRUE(step.annotation.showStepBadge);
    EXPECT_TRUE(step.annotation.showZoomCallout);
    EXPECT_EQ(step.annotation.ringRadiusRatio, 0.032);
    EXPECT_EQ(step.annotation.zoomScale, 2.2);
    EXPECT_TRUE(step.redactions.empty());
    EXPECT_TRUE(step.arrows.empty());
    EXPECT_TRUE(step.notes.empty());
    // With only appName set, the comparison covers the remaining context fields at their defaults.
    ClickContext expectedContext;
    expectedContext.appName = QStringLiteral("Files");
    EXPECT_EQ(step.clickContext, expectedContext);
    EXPECT_EQ(step.clickContext.actionKind, ClickActionKind::leftClick);
    EXPECT_EQ(doc.createdAt, utc(2025, 3, 1, 8, 30, 0));
}

TEST(ManifestDecoding, DefaultsAreWrittenBackExplicitly) {
    // Reading and writing back is not neutral for a sparse manifest: keys with a default appear
    // with their values. Optionals without one, such as clickPoint and windowTitle, stay absent
    // and are not written as null.
    const Json written = encodedJson(decode(minimalManifest()));
    const Json& step = written["steps"][0];
    // Comparing Json values ignores the order of keys; KeysAreSortedInEveryObject covers that.
    EXPECT_EQ(step, Json::parse(R"({
        "id": "00000000-0000-0000-0000-0000000000A1",
        "index": 1,
        "timestamp": "2025-03-01T08:31:00Z",
        "title": "Open",
        "detail": "",
        "imageFileName": "",
        "imagePixelWidth": 0,
        "imagePixelHeight": 0,
        "clickContext": {"appName": "Files", "isSecureField": false, "modifiers": [], "actionKind": "leftClick"},
        "annotation": {"showHighlightRing": true, "highlightShape": "smartContour", "showStepBadge": true,
                       "showZoomCallout": true, "ringRadiusRatio": 0.032, "zoomScale": 2.2},
        "redactions": [],
        "arrows": [],
        "notes": []
    })"));
    // nlohmann compares numbers by value, so 0 equals 0.0 and the comparison above cannot tell an
    // integer from a float. The stored type therefore needs its own check.
    EXPECT_TRUE(step["annotation"]["zoomScale"].is_number_float());
    EXPECT_TRUE(step["imagePixelWidth"].is_number_integer());
    EXPECT_EQ(written["id"], "6F1C2A3B-4D5E-4F60-8172-93A4B5C6D7E8");
}

// One row of the table. With readable false, a ManifestDecodingError is expected and check is not
// used; with readable true, check may stay empty when a successful read is all that matters.
struct DecodingCase {
    const char* name;
    std::function<void(Json&)> change;
    bool readable;
    std::function<void(const TutorialDocument&)> check = nullptr;
};

// Returns a reference into the manifest, so an assignment through it changes the caller's copy.
Json& step0(Json& m) {
    return m["steps"][0];
}

// Leaves out style, isEnabled and matchedKeyword, so a case sees their defaults unless it adds
// them.
Json redaction(const char* category) {
    // nlohmann turns a braced list into an object when each element is a pair starting with a
    // string; otherwise it becomes an array.
    return {{"id", "00000000-0000-0000-0000-0000000000b1"},
            {"rect", {{"x", 0.1}, {"y", 0.1}, {"width", 0.2}, {"height", 0.1}}},
            {"category", category}};
}

// Leaves out fontScale and style for the same purpose.
Json note() {
    return {{"id", "00000000-0000-0000-0000-0000000000d1"},
            {"position", {{"x", 0.5}, {"y", 0.5}}},
            {"text", "n"}};
}

// Each case changes the minimal manifest in one place. Unreadable means the
// whole manifest fails: no step or list element is dropped, and no default
// replaces a value of the wrong type.
const std::vector<DecodingCase>& decodingCases() {
    // Null counts as absent where a key has a default or is optional, but fails for a required key
    // such as tone. Timestamps need a T between date and time, a zone, a real calendar date and
    // nothing after the zone. An offset is converted, so 08:30 at +08:00 reads as 00:30 UTC, and a
    // fraction of .25 is kept as 250 milliseconds.
    static const std::vector<DecodingCase> cases = {
        {"no subtitle", [](Json& m) { m.erase("subtitle"); }, false},
        {"no metadata", [](Json& m) { m.erase("metadata"); }, false},
        {"metadata without appVersion", [](Json& m) { m["metadata"].erase("appVersion"); }, false},
        {"tone null", [](Json& m) { m["tone"] = nullptr; }, false},
        {"no steps", [](Json& m) { m.erase("steps"); }, false},
        {"steps empty", [](Json& m) { m["steps"] = Json::array(); }, true,
         [](const TutorialDocument& d) { EXPECT_TRUE(d.steps.empty()); }},
        {"steps an object", [](Json& m) { m["steps"] = Json::object(); }, false},
        {"step without clickContext", [](Json& m) { step0(m).erase("clickContext"); }, false},
        {"clickContext without appName", [](Json& m) { step0(m)["clickContext"].erase("appName"); }, false},
        {"annotation with only circle",
         [](Json& m) {
             step0(m)["annotation"] = {{"highlightShape", "circle"}};
         },
         true,
         [](const TutorialDocument& d) {
             // Defaults apply key by key: a partly filled annotation keeps its one given value and
             // takes the rest from the struct.
             StepAnnotationConfig expected;
             expected.highlightShape = HighlightShape::circle;
             EXPECT_EQ(d.steps[0].annotation, expected);
         }},
        {"annotation null", [](Json& m) { step0(m)["annotation"] = nullptr; }, true,
         [](const TutorialDocument& d) { EXPECT_EQ(d.steps[0].annotation, StepAnnotationConfig{}); }},
        {"highlightShape Circle",
         [](Json& m) {
             // Enumeration words are matched with their exact capitals; "circle" is accepted in
             // the case above.
             step0(m)["annotation"] = {{"highlightShape", "Circle"}};
         },
         false},
        {"highlightShape unknown word",
         [](Json& m) {
             step0(m)["annotation"] = {{"highlightShape", "ring"}};
         },
         false},
        {"modifier case name command",
         [](Json& m) {
             // The first element is a valid symbol, the second a case name. One bad element fails
             // the whole list.
             step0(m)["clickContext"]["modifiers"] = {"\u2318", "command"};
         },
         false},
        {"modifier symbols in order",
         [](Json& m) {
             // The symbols are control, command, shift and option. They are kept in the order of
             // the file, neither sorted nor merged into a set.
             step0(m)["clickContext"]["modifiers"] = {"\u2303", "\u2318", "\u21E7", "\u2325"};
         },
         true,
         [](const TutorialDocument& d) {
             EXPECT_EQ(d.steps[0].clickContext.modifiers,
                       (std::vector<ModifierKey>{ModifierKey::control, ModifierKey::command,
                                                 ModifierKey::shift, ModifierKey::option}));
         }},
        {"modifier null element", [](Json& m) { step0(m)["clickContext"]["modifiers"] = {nullptr}; }, false},
        {"actionKind with other capitals",
         [](Json& m) { step0(m)["clickContext"]["actionKind"] = "LeftClick"; }, false},
        {"tone in capitals", [](Json& m) { m["tone"] = "SOP"; }, false},
        {"language with a region", [](Json& m) { m["language"] = "en-US"; }, false},
        {"apiKey region without style keeps pixelate",
         [](Json& m) {
             Json r = redaction("apiKey");
             // Null on a key with a default, so the region is expected to come out enabled.
             r["isEnabled"] = nullptr;
             step0(m)["redactions"] = {r};
         },
         true,
         [](const TutorialDocument& d) {
             const RedactionRegion& r = d.steps[0].redactions.at(0);
             // The reader does not consult the category: defaultStyle gives solidBlock for apiKey,
             // but a region stored without a style reads as pixelate.
             EXPECT_EQ(r.style, RedactionStyle::pixelate);
             EXPECT_TRUE(r.isEnabled);
             EXPECT_FALSE(r.matchedKeyword.has_value());
         }},
        {"region without id in second place",
         [](Json& m) {
             // The first region is valid, so a reader that skipped bad elements would return one
             // region here instead of failing.
             Json bad = redaction("email");
             bad.erase("id");
             step0(m)["redactions"] = {redaction("email"), bad};
         },
         false},
        {"region category manual cased", [](Json& m) { step0(m)["redactions"] = {redaction("Manual")}; },
         false},
        {"note without fontScale", [](Json& m) { step0(m)["notes"] = {note()}; }, true,
         [](const TutorialDocument& d) {
             EXPECT_EQ(d.steps[0].notes.at(0).fontScale, 1.0);
             EXPECT_EQ(d.steps[0].notes.at(0).style, TextNoteStyle::darkPill);
         }},
        {"note fontScale as a string",
         [](Json& m) {
             Json n = note();
             n["fontScale"] = "1.5";
             step0(m)["notes"] = {n};
         },
         false},
        {"note fontScale as an integer",
         [](Json& m) {
             Json n = note();
             // An integer literal is accepted where a float is wanted. The other direction holds
             // only for whole values: an index of 3.0 reads as 3, while 3.5 fails.
             n["fontScale"] = 2;
             step0(m)["notes"] = {n};
         },
         true, [](const TutorialDocument& d) { EXPECT_EQ(d.steps[0].notes.at(0).fontScale, 2.0); }},
        {"index a fraction", [](Json& m) { step0(m)["index"] = 3.5; }, false},
        {"index whole float", [](Json& m) { step0(m)["index"] = 3.0; }, true,
         [](const TutorialDocument& d) { EXPECT_EQ(d.steps[0].index, 3); }},
        {"index as a string", [](Json& m) { step0(m)["index"] = "1"; }, false},
        {"index above int64", [](Json& m) { step0(m)["index"] = std::uint64_t{9223372036854775808ULL}; },
         false},
        {"index at int64 minimum",
         [](Json& m) { step0(m)["index"] = std::numeric_limits<std::int64_t>::min(); }, true,
         [](const TutorialDocument& d) {
             // The lowest value is itself in range. The case before it uses 9223372036854775808,
             // one more than the highest int64.
             EXPECT_EQ(d.steps[0].index, std::numeric_limits<std::int64_t>::min());
         }},
        {"pixel width a Boolean", [](Json& m) { step0(m)["imagePixelWidth"] = true; }, false},
        {"isSecureField as 0", [](Json& m) { step0(m)["clickContext"]["isSecureField"] = 0; }, false},
        {"detail null takes the default", [](Json& m) { step0(m)["detail"] = nullptr; }, true,
         [](const TutorialDocument& d) { EXPECT_EQ(d.steps[0].detail, ""); }},
        {"detail a number", [](Json& m) { step0(m)["detail"] = 1; }, false},
        {"optional windowTitle null is absent",
         [](Json& m) { step0(m)["clickContext"]["windowTitle"] = nullptr; }, true,
         [](const TutorialDocument& d) { EXPECT_FALSE(d.steps[0].clickContext.windowTitle.has_value()); }},
        {"optional windowTitle a number", [](Json& m) { step0(m)["clickContext"]["windowTitle"] = 5; },
         false},
        {"identifier in braces", [](Json& m) { m["id"] = "{6f1c2a3b-4d5e-4f60-8172-93a4b5c6d7e8}"; }, false},
        {"identifier without hyphens", [](Json& m) { m["id"] = "6f1c2a3b4d5e4f60817293a4b5c6d7e8"; }, false},
        {"identifier with a non-hex digit", [](Json& m) { m["id"] = "6f1c2a3b-4d5e-4f60-8172-93a4b5c6d7eg"; },
         false},
        {"timestamp with an offset", [](Json& m) { step0(m)["timestamp"] = "2025-03-01T08:30:00+08:00"; },
         true, [](const TutorialDocument& d) { EXPECT_EQ(d.steps[0].timestamp, utc(2025, 3, 1, 0, 30, 0)); }},
        {"timestamp with fractions", [](Json& m) { step0(m)["timestamp"] = "2025-03-01T08:30:00.25Z"; }, true,
         [](const TutorialDocument& d) { EXPECT_EQ(d.steps[0].timestamp, utc(2025, 3, 1, 8, 30, 0, 250)); }},
        {"timestamp with a space", [](Json& m) { step0(m)["timestamp"] = "2025-03-01 08:30:00Z"; }, false},
        {"timestamp without zone", [](Json& m) { step0(m)["timestamp"] = "2025-03-01T08:30:00"; }, false},
        {"timestamp on 30 February", [](Json& m) { step0(m)["timestamp"] = "2025-02-30T08:30:00Z"; }, false},
        {"timestamp as seconds", [](Json& m) { step0(m)["timestamp"] = 1740817800; }, false},
        {"timestamp with trailing text", [](Json& m) { m["createdAt"] = "2025-03-01T08:30:00Zjunk"; }, false},
        {"point missing y",
         [](Json& m) {
             // A point is read whole or not at all; the missing coordinate does not become zero.
             step0(m)["clickPoint"] = {{"x", 0.5}};
         },
         false},
        {"point with an extra key outside the image",
         [](Json& m) {
             // Coordinates are not clamped to the range 0 to 1: -3 and 7 come through unchanged.
             // Integers are accepted, and the unknown z is ignored.
             step0(m)["clickPoint"] = {{"x", -3}, {"y", 7}, {"z", 1}};
         },
         true,
         [](const TutorialDocument& d) {
             EXPECT_EQ(d.steps[0].clickPoint, (NormalizedPoint{-3, 7}));
         }},
        {"rect with a string width",
         [](Json& m) {
             step0(m)["clickContext"]["elementRect"] = {{"x", 0}, {"y", 0}, {"width", "1"}, {"height", 1}};
         },
         false},
        {"second step broken",
         [](Json& m) {
             // A copy, so the first step stays valid and the failure can come only from the
             // second.
             Json second = step0(m);
             second["annotation"] = {{"highlightShape", "Circle"}};
             m["steps"].push_back(second);
         },
         false},
    };
    return cases;
}

TEST(ManifestDecoding, EachKeyFollowsItsRule) {
    for (const DecodingCase& c : decodingCases()) {
        SCOPED_TRACE(c.name);
        // Built afresh for each row, so one change cannot affect the next case.
        Json manifest = minimalManifest();
        c.change(manifest);
        if (!c.readable) {
            EXPECT_THROW(decode(manifest), ManifestDecodingError);
            continue;
        }
        TutorialDocument doc;
        // Fatal, since check may index into steps, which would be empty after a failed read. It
        // ends the test, so the rows after it do not run. The document is declared outside the
        // macro to remain usable afterwards.
        ASSERT_NO_THROW(doc = decode(manifest));
        // An empty std::function would throw if called.
        if (c.check) c.check(doc);
    }
}

TEST(ManifestDecoding, IdentifiersReadInEitherCase) {
    Json manifest = minimalManifest();
    // The same identifier as in the minimal manifest, in upper case; the parsed values are
    // compared, so letter case has no part in it.
    manifest["id"] = "6F1C2A3B-4D5E-4F60-8172-93A4B5C6D7E8";
    EXPECT_EQ(decode(manifest).id, decode(minimalManifest()).id);
}

TEST(ManifestDecoding, MalformedBytesFail) {
    const std::string minimal = minimalManifest().dump();
    // The inputs fall into groups: nothing to parse, valid JSON whose top level is not an object,
    // text that is cut short or continues after the end, and bad UTF-8. Each must surface as
    // ManifestDecodingError and not as an exception of the JSON library.
    const std::vector<std::string> inputs = {
        "",
        "   ",
        "null",
        "[]",
        "\"text\"",
        "{",
        minimal + "}",
        minimal + " x",
        minimal.substr(0, minimal.size() - 1),
        // Invalid UTF-8 inside a string.
        "{\"title\": \"\xff\"}",
    };
    for (const std::string& input : inputs) {
        // Some inputs hold a whole manifest, so the trace shows only the first 60 bytes.
        SCOPED_TRACE(input.substr(0, 60));
        EXPECT_THROW(decodeManifest(QByteArray(input.data(), static_cast<qsizetype>(input.size()))),
                     ManifestDecodingError);
    }
}

TEST(ManifestDecoding, NumbersBeyondTheFloatRangeFail) {
    Json manifest = minimalManifest();
    // 12345.5 is a marker that is easy to find in the text. The real value cannot be set through
    // Json, because no double can hold 1e400.
    step0(manifest)["annotation"] = {{"zoomScale", 12345.5}};
    std::string text = manifest.dump();
    const auto at = text.find("12345.5");
    ASSERT_NE(at, std::string::npos);
    // 7 is the length of the marker. The largest finite double is about 1.8e308, so the new
    // literal overflows.
    text.replace(at, 7, "1e400");
    EXPECT_THROW(decodeManifest(QByteArray::fromStdString(text)), ManifestDecodingError);
}

TEST(ManifestDecoding, IntegerLiteralsOutsideTheRangeFail) {
    const std::string text = minimalManifest().dump();
    // The compact dump puts no space after the colon, and the match is 9 characters long, which is
    // the count replaced below.
    const auto at = text.find("\"index\":1");
    ASSERT_NE(at, std::string::npos);
    // The first two lie one below and one above the int64 range, the third is two to the power of
    // 64, and the last is a whole number in float notation. As a double, -9223372036854775809
    // rounds to exactly the int64 minimum, so a range check on the rounded value alone would let
    // it pass.
    for (const char* literal :
         {"-9223372036854775809", "9223372036854775808", "18446744073709551616", "1e19"}) {
        std::string changed = text;
        changed.replace(at, 9, std::string("\"index\":") + literal);
        EXPECT_THROW(decodeManifest(QByteArray::fromStdString(changed)), ManifestDecodingError) << literal;
    }
    std::string smallest = text;
    // The counterpart to the failures above: the limit itself must be read without loss.
    smallest.replace(at, 9, "\"index\":-9223372036854775808");
    EXPECT_EQ(decodeManifest(QByteArray::fromStdString(smallest)).steps[0].index,
              std::numeric_limits<std::int64_t>::min());
}

TEST(ManifestDecoding, UnknownKeysAreIgnoredAndNotWrittenBack) {
    const TutorialDocument plain = decode(minimalManifest());
    Json manifest = minimalManifest();
    // Unknown keys are placed at several levels, from the top object down to a point and a note,
    // since each object is read separately.
    manifest["extra"] = {{"nested", true}};
    manifest["metadata"]["extra"] = 1;
    step0(manifest)["extra"] = Json::array();
    step0(manifest)["clickContext"]["extra"] = "x";
    // An annotation holding nothing but an unknown key reads as the defaults, which the comparison
    // with plain relies on.
    step0(manifest)["annotation"] = {{"extra", nullptr}};
    step0(manifest)["clickPoint"] = {{"x", 0.5}, {"y", 0.5}, {"extra", "x"}};
    step0(manifest)["notes"] = {note()};
    step0(manifest)["notes"][0]["extra"] = 3;
    step0(manifest)["Title"] = "case differs: unknown too";

    TutorialDocument doc = decode(manifest);
    EXPECT_EQ(doc.steps[0].clickPoint, (NormalizedPoint{0.5, 0.5}));
    EXPECT_EQ(doc.steps[0].title, "Open");
    // The click point and the note were added only to carry an unknown key. With them removed, the
    // rest must equal the document read without extras.
    doc.steps[0].clickPoint.reset();
    doc.steps[0].notes.clear();
    EXPECT_EQ(doc, plain);
    // Decoded again because doc has been altered by now; this way the point and the note are
    // written too.
    const QByteArray written = encodeManifest(decode(manifest));
    EXPECT_FALSE(written.contains("extra"));
    EXPECT_FALSE(written.contains("\"Title\""));
}

TEST(ManifestDecoding, FailureNamesThePlaceInTheInterfaceLanguage) {
    // The message is translated, so the language is fixed before its wording can be compared.
    setInterfaceLanguageOverride(CopyLanguage::en);
    Json manifest = minimalManifest();
    step0(manifest)["annotation"] = {{"highlightShape", "Circle"}};
    try {
        decode(manifest);
        // Without this line the test would pass when nothing is thrown.
        ADD_FAILURE() << "decoding succeeded";
    } catch (const ManifestDecodingError& error) {
        const std::string message = error.what();
        // rfind with position 0 can match only at the start, so this tests for a prefix.
        EXPECT_EQ(message.rfind("Couldn\u2019t read the project manifest: ", 0), 0u) << message;
        // The place is given as a path, with dots between object keys and a zero-based index in
        // brackets for list elements.
        EXPECT_NE(message.find("steps[0].annotation.highlightShape"), std::string::npos) << message;
    }
    // There is no fixture here to clear the override, so it is done by hand. The checks above are
    // non-fatal, so a failed one still reaches this line.
    setInterfaceLanguageOverride(std::nullopt);
}

TEST(ManifestEncoding, FullDocumentRoundTrips) {
    const TutorialDocument doc = fullDocument();
    const TutorialDocument back = decodeManifest(encodeManifest(doc));
    EXPECT_EQ(back, doc);
    // Equal documents must have equal hashes, including after a trip through the file.
    EXPECT_EQ(hashValue(back), hashValue(doc));
    // Writing what was read gives the same bytes.
    EXPECT_EQ(encodeManifest(back), encodeManifest(doc));
}

TEST(ManifestEncoding, WritesTheFormat) {
    const QByteArray out = encodeManifest(fullDocument());
    const std::string text = out.toStdString();

    // Pretty-printed, one member per line, non-ASCII as is, no null anywhere.
    EXPECT_NE(text.find("\n  \"createdAt\": \"2025-03-01T08:30:00Z\",\n"), std::string::npos);
    EXPECT_NE(text.find("设置"), std::string::npos);
    // Searches the whole text, so the texts in fullDocument must not contain this word themselves.
    EXPECT_EQ(text.find("null"), std::string::npos);
    EXPECT_EQ(text.find("\\u"), std::string::npos);

    const Json json = Json::parse(text);
    const Json& step = json["steps"][0];
    EXPECT_EQ(step["clickContext"]["modifiers"], Json::parse(R"(["⌃", "⌘", "⇧", "⌥"])"));
    EXPECT_EQ(step["redactions"][0]["id"], "00000000-0000-0000-0000-0000000000B1");
    EXPECT_EQ(step["redactions"][0]["category"], "apiKey");
    // The second region has no matched keyword, so its key is left out; the first region has one.
    EXPECT_FALSE(step["redactions"][1].contains("matchedKeyword"));
    EXPECT_EQ(step["annotation"]["zoomScale"], 3.0);

    // Absent optionals are left out; empty lists are written.
    const Json& textOnly = json["steps"][1];
    for (const char* key : {"clickPoint"}) EXPECT_FALSE(textOnly.contains(key)) << key;
    for (const char* key : {"appBundleIdentifier", "windowTitle", "elementRole", "elementSubrole",
                            "elementTitle", "elementDescription", "secureFieldRect", "elementRect"})
        EXPECT_FALSE(textOnly["clickContext"].contains(key)) << key;
    EXPECT_FALSE(textOnly["annotation"].contains("detectedElementRect"));
    EXPECT_EQ(textOnly["redactions"], Json::array());
    EXPECT_EQ(textOnly["arrows"], Json::array());
    EXPECT_EQ(textOnly["notes"], Json::array());
}

// Needs the ordered variant: plain nlohmann::json keeps its keys sorted and would report a sorted
// list whatever the file held.
std::vector<std::string> keysInFileOrder(const OrderedJson& object) {
    std::vector<std::string> keys;
    for (const auto& item : object.items()) keys.push_back(item.key());
    return keys;
}

TEST(ManifestEncoding, KeysAreSortedInEveryObject) {
    using Keys = std::vector<std::string>;
    const QByteArray out = encodeManifest(fullDocument());
    // Parses a pointer range, so the length comes from the byte array.
    const OrderedJson json = OrderedJson::parse(out.constData(), out.constData() + out.size());
    const OrderedJson& step = json["steps"][0];
    EXPECT_EQ(keysInFileOrder(json), (Keys{"createdAt", "id", "language", "metadata", "steps", "subtitle",
                                           "title", "tone", "updatedAt"}));
    EXPECT_EQ(keysInFileOrder(json["metadata"]), (Keys{"appVersion", "deviceArchitecture", "osVersion"}));
    EXPECT_EQ(keysInFileOrder(step), (Keys{"annotation", "arrows", "clickContext", "clickPoint", "detail",
                                           "id", "imageFileName", "imagePixelHeight", "imagePixelWidth",
                                           "index", "notes", "redactions", "timestamp", "title"}));
    // The complete list depends on the first step of fullDocument having its optional context
    // fields set. Clearing one there would remove its key here.
    EXPECT_EQ(keysInFileOrder(step["clickContext"]),
              (Keys{"actionKind", "appBundleIdentifier", "appName", "elementDescription", "elementRect",
                    "elementRole", "elementSubrole", "elementTitle", "isSecureField", "modifiers",
                    "secureFieldRect", "windowTitle"}));
    EXPECT_EQ(keysInFileOrder(step["annotation"]),
              (Keys{"detectedElementRect", "highlightShape", "ringRadiusRatio", "showHighlightRing",
                    "showStepBadge", "showZoomCallout", "zoomScale"}));
    // Likewise relies on the first region having a matched keyword.
    EXPECT_EQ(keysInFileOrder(step["redactions"][0]),
              (Keys{"category", "id", "isEnabled", "matchedKeyword", "rect", "style"}));
    EXPECT_EQ(keysInFileOrder(step["arrows"][0]), (Keys{"end", "id", "start"}));
    EXPECT_EQ(keysInFileOrder(step["notes"][0]), (Keys{"fontScale", "id", "position", "style", "text"}));
    EXPECT_EQ(keysInFileOrder(step["clickPoint"]), (Keys{"x", "y"}));
    EXPECT_EQ(keysInFileOrder(step["clickContext"]["elementRect"]), (Keys{"height", "width", "x", "y"}));
}

TEST(ManifestEncoding, FractionsOfSecondsAreCut) {
    TutorialDocument doc = fullDocument();
    // 999 milliseconds are dropped, not rounded up to the next second.
    doc.createdAt = utc(2025, 3, 1, 8, 30, 0, 999);
    // Half a second before 1970 is -500 milliseconds. Division that rounds toward zero would give
    // 1970-01-01T00:00:00, while cutting the fraction has to give 23:59:59 of the day before.
    doc.updatedAt = QDateTime(QDate(1969, 12, 31), QTime(23, 59, 59, 500), Qt::UTC);
    doc.steps[0].timestamp = utc(2025, 3, 1, 8, 31, 5, 1);
    // A time given in another zone is written in UTC.
    doc.steps[1].timestamp = QDateTime(QDate(2025, 3, 1), QTime(10, 0, 0, 400), QTimeZone(3600 * 2));

    const Json json = encodedJson(doc);
    EXPECT_EQ(json["createdAt"], "2025-03-01T08:30:00Z");
    EXPECT_EQ(json["updatedAt"], "1969-12-31T23:59:59Z");
    EXPECT_EQ(json["steps"][0]["timestamp"], "2025-03-01T08:31:05Z");
    EXPECT_EQ(json["steps"][1]["timestamp"], "2025-03-01T08:00:00Z");

    const TutorialDocument back = decodeManifest(encodeManifest(doc));
    // Times finer than a second do not survive the round trip, so the document read back differs
    // until the expected copy is cut in the same way.
    EXPECT_NE(back, doc);
    TutorialDocument expected = doc;
    expected.createdAt = utc(2025, 3, 1, 8, 30, 0);
    expected.updatedAt = utc(1969, 12, 31, 23, 59, 59);
    expected.steps[0].timestamp = utc(2025, 3, 1, 8, 31, 5);
    expected.steps[1].timestamp = utc(2025, 3, 1, 8, 0, 0);
    EXPECT_EQ(back, expected);
}

TEST(ManifestEncoding, NonFiniteFloatsCannotBeEncoded) {
    // JSON has no form for NaN or infinity, and nlohmann would write them as null, losing the
    // value. The cases cover plain ratios, points, rectangles and list elements. Those using an
    // arrow on an optional rectangle need it to be set in fullDocument.
    const std::vector<std::pair<const char*, std::function<void(TutorialDocument&)>>> cases = {
        {"NaN zoomScale", [](TutorialDocument& d) { d.steps[1].annotation.zoomScale = kNaN; }},
        {"infinite ringRadiusRatio",
         [](TutorialDocument& d) { d.steps[0].annotation.ringRadiusRatio = kInf; }},
        {"NaN click point",
         [](TutorialDocument& d) {
             d.steps[0].clickPoint = NormalizedPoint{kNaN, 0.5};
         }},
        {"NaN element rect", [](TutorialDocument& d) { d.steps[0].clickContext.elementRect->height = kNaN; }},
        {"NaN detected rect",
         [](TutorialDocument& d) { d.steps[0].annotation.detectedElementRect->x = kNaN; }},
        {"NaN redaction rect", [](TutorialDocument& d) { d.steps[0].redactions[1].rect.width = kNaN; }},
        {"infinite arrow end", [](TutorialDocument& d) { d.steps[0].arrows[0].end.y = -kInf; }},
        {"NaN note position", [](TutorialDocument& d) { d.steps[0].notes[0].position.x = kNaN; }},
        {"infinite fontScale", [](TutorialDocument& d) { d.steps[0].notes[0].fontScale = kInf; }},
    };
    for (const auto& [name, change] : cases) {
        SCOPED_TRACE(name);
        // A fresh document each time, so the single changed value is what causes the refusal.
        TutorialDocument doc = fullDocument();
        change(doc);
        EXPECT_THROW(encodeManifest(doc), ManifestEncodingError);
    }
}

TEST(ManifestEncoding, TimesThatCouldNotBeReadBackAreRefused) {
    TutorialDocument invalid = fullDocument();
    // A default-constructed QDateTime is invalid and has no date to write.
    invalid.createdAt = QDateTime();
    EXPECT_THROW(encodeManifest(invalid), ManifestEncodingError);
    TutorialDocument farFuture = fullDocument();
    // The year 10000 needs five digits, one more than the four-digit years of the written format.
    farFuture.steps[0].timestamp = utc(10000, 1, 1, 0, 0, 0);
    EXPECT_THROW(encodeManifest(farFuture), ManifestEncodingError);
}

}  // namespace
}  // namespace veltrana
