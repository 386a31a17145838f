// Property tests of the manifest decoder: malformed, truncated and mutated
// manifests never crash it and never give a partial document.
#include "DocumentFixtures.h"

#include "Models/ManifestCodec.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace veltrana {
namespace {

using Json = nlohmann::json;
using testing::encodedJson;
using Pointer = Json::json_pointer;

// The manifest's shape, written out independently of the decoder: for every
// kind of object, each key's rule (required, optional, or a default) and the
// kind of its value.
enum class Kind { document, metadata, step, context, annotation, redaction, arrow, note, point, rect, leaf };

// The rule for one key. A required key must be present and not null. An optional one may be
// missing or null and is then absent when the document is encoded again. A defaulted one is filled
// with defaultValue, which the other two leave unused. schema() fills the members by position, so
// their order matters.
struct KeyRule {
    enum Presence { required, optional, defaulted } presence;
    Json defaultValue = nullptr;
    Kind kind = Kind::leaf;  // for objects, or the elements of a list
    bool freeText = false;   // any string is allowed
};

// What a step without an annotation decodes to, in encoded form. detectedElementRect is not listed
// because it is optional, so no key is expected for it when it has no value.
Json defaultAnnotation() {
    return {{"showHighlightRing", true}, {"highlightShape", "smartContour"}, {"showStepBadge", true},
            {"showZoomCallout", true},   {"ringRadiusRatio", 0.032},         {"zoomScale", 2.2}};
}

const std::map<Kind, std::map<std::string, KeyRule>>& schema() {
    using R = KeyRule;
    const R req{R::required};
    const R text{R::required, nullptr, Kind::leaf, true};
    const R optText{R::optional, nullptr, Kind::leaf, true};
    // Static, so the table is built once and its entries keep their addresses: the slots made by
    // collect() point to rules in here.
    static const std::map<Kind, std::map<std::string, KeyRule>> rules = {
        {Kind::document,
         {{"id", req},
          {"title", text},
          {"subtitle", text},
          {"createdAt", req},
          {"updatedAt", req},
          {"tone", req},
          {"language", req},
          {"metadata", {R::required, nullptr, Kind::metadata}},
          {"steps", {R::required, nullptr, Kind::step}}}},
        {Kind::metadata, {{"osVersion", text}, {"appVersion", text}, {"deviceArchitecture", text}}},
        {Kind::step,
         {{"id", req},
          {"index", req},
          {"timestamp", req},
          {"title", text},
          {"detail", {R::defaulted, "", Kind::leaf, true}},
          {"imageFileName", {R::defaulted, "", Kind::leaf, true}},
          {"imagePixelWidth", {R::defaulted, 0}},
          {"imagePixelHeight", {R::defaulted, 0}},
          {"clickPoint", {R::optional, nullptr, Kind::point}},
          {"clickContext", {R::required, nullptr, Kind::context}},
          {"annotation", {R::defaulted, defaultAnnotation(), Kind::annotation}},
          {"redactions", {R::defaulted, Json::array(), Kind::redaction}},
          {"arrows", {R::defaulted, Json::array(), Kind::arrow}},
          {"notes", {R::defaulted, Json::array(), Kind::note}}}},
        {Kind::context,
         {{"appName", text},
          {"appBundleIdentifier", optText},
          {"windowTitle", optText},
          {"elementRole", optText},
          {"elementSubrole", optText},
          {"elementTitle", optText},
          {"elementDescription", optText},
          {"isSecureField", {R::defaulted, false}},
          {"secureFieldRect", {R::optional, nullptr, Kind::rect}},
          {"elementRect", {R::optional, nullptr, Kind::rect}},
          {"modifiers", {R::defaulted, Json::array()}},
          {"actionKind", {R::defaulted, "leftClick"}}}},
        {Kind::annotation,
         {{"showHighlightRing", {R::defaulted, true}},
          {"highlightShape", {R::defaulted, "smartContour"}},
          {"detectedElementRect", {R::optional, nullptr, Kind::rect}},
          {"showStepBadge", {R::defaulted, true}},
          {"showZoomCallout", {R::defaulted, true}},
          {"ringRadiusRatio", {R::defaulted, 0.032}},
          {"zoomScale", {R::defaulted, 2.2}}}},
        {Kind::redaction,
         {{"id", req},
          {"rect", {R::required, nullptr, Kind::rect}},
          {"category", req},
          {"style", {R::defaulted, "pixelate"}},
          {"isEnabled", {R::defaulted, true}},
          {"matchedKeyword", optText}}},
        {Kind::arrow,
         {{"id", req},
          {"start", {R::required, nullptr, Kind::point}},
          {"end", {R::required, nullptr, Kind::point}}}},
        {Kind::note,
         {{"id", req},
          {"position", {R::required, nullptr, Kind::point}},
          {"text", text},
          {"style", {R::defaulted, "darkPill"}},
          {"fontScale", {R::defaulted, 1.0}}}},
        {Kind::point, {{"x", req}, {"y", req}}},
        {Kind::rect, {{"x", req}, {"y", req}, {"width", req}, {"height", req}}},
    };
    return rules;
}

// A place in the manifest: a member of an object (with its rule) or an element of a list.
struct Slot {
    Pointer pointer;
    Kind objectKind = Kind::leaf;  // the object holding it, when it is a member
    std::string key;               // empty for list elements
    const KeyRule* rule = nullptr;
};

// Walks value depth first, guided by schema(), and appends a slot for each known key that is
// present and for each list element, parents before children. Keys the manifest lacks give no
// slot, so a mutation starts from something that exists. Elements of a list of leaves are recorded
// too, but the walk goes no deeper.
void collect(const Json& value, Kind kind, const Pointer& at, std::vector<Slot>& places) {
    if (kind == Kind::leaf || !value.is_object()) return;
    // Must bind by reference: &rule below has to be the address inside the static table, as a
    // pointer to a copy would dangle after the loop step.
    for (const auto& [key, rule] : schema().at(kind)) {
        if (!value.contains(key)) continue;
        const Pointer member = at / key;
        places.push_back({member, kind, key, &rule});
        const Json& child = value.at(key);
        if (child.is_array()) {
            // An element has no key of its own, so its slot carries no rule. Element 1 of a step's
            // notes, for instance, gets a pointer such as /steps/0/notes/1, and its members follow
            // as /steps/0/notes/1/text.
            for (std::size_t i = 0; i < child.size(); ++i) {
                places.push_back({member / i, Kind::leaf, "", nullptr});
                collect(child[i], rule.kind, member / i, places);
            }
        } else {
            collect(child, rule.kind, member, places);
        }
    }
}

QByteArray toBytes(const Json& json) {
    return QByteArray::fromStdString(json.dump(2));
}

// A JSON value of a different kind than `value` (no number for a number, so
// an integer never stands in for a float or the reverse).
Json wrongType(const Json& value, std::mt19937& random) {
    // A value has at most one of these kinds, so at least four candidates remain and the modulo
    // never divides by zero. For a string the choice is 0.5, true, [1] or {}.
    std::vector<Json> candidates;
    if (!value.is_string()) candidates.push_back("text");
    if (!value.is_number()) candidates.push_back(0.5);
    if (!value.is_boolean()) candidates.push_back(true);
    if (!value.is_array()) candidates.push_back(Json::array({1}));
    if (!value.is_object()) candidates.push_back(Json::object());
    return candidates[random() % candidates.size()];
}

class ManifestFuzz : public ::testing::Test {
protected:
    void SetUp() override {
        TutorialDocument doc = testing::fullDocument();
        TutorialStep third = doc.steps[0];
        third.id = QUuid::fromString(QLatin1String("00000000-0000-0000-0000-0000000000a3"));
        third.index = 3;
        doc.steps.push_back(third);
        original = doc;
        base = encodedJson(doc);
        collect(base, Kind::document, Pointer(), places);
        // collect() silently skips keys it cannot find, so this catches a table that no longer
        // matches the encoder and would leave the tests little to mutate.
        ASSERT_GT(places.size(), 150u);
    }

    TutorialDocument original;
    Json base;
    std::vector<Slot> places;
    // A fixed seed, and a generator whose output the C++ standard defines, so a failing round
    // comes back in the next run. Each test has its own fixture object and starts from the same
    // state.
    std::mt19937 random{20250301};
};

TEST_F(ManifestFuzz, StructuredMutationsFollowEachKeysRule) {
    int decoded = 0, refused = 0;
    for (int round = 0; round < 3000; ++round) {
        const Slot& slot = places[random() % places.size()];
        Json mutated = base;
        const int mutation = static_cast<int>(random() % 4);
        SCOPED_TRACE(slot.pointer.to_string() + " mutation " + std::to_string(mutation));
        if (mutation == 0 || mutation == 1) {
            // Remove the key, or set it to null: a list element must never be dropped or nulled.
            if (slot.rule == nullptr) {
                // Both mutations set the element to null here: erasing it would only leave a
                // shorter list that may be valid in itself.
                mutated[slot.pointer] = nullptr;
                EXPECT_THROW(decodeManifest(toBytes(mutated)), ManifestDecodingError);
                ++refused;
                continue;
            }
            if (mutation == 0)
                mutated[slot.pointer.parent_pointer()].erase(slot.key);
            else
                mutated[slot.pointer] = nullptr;
            if (slot.rule->presence == KeyRule::required) {
                EXPECT_THROW(decodeManifest(toBytes(mutated)), ManifestDecodingError);
                ++refused;
                continue;
            }
            // The prediction starts from the damaged JSON and repairs it by the rule. Without
            // /steps/0/notes it expects an empty list there, since assigning through the pointer
            // creates the missing key. With /steps/0/clickPoint missing or null it expects no key
            // at all.
            Json expected = mutated;
            if (slot.rule->presence == KeyRule::defaulted)
                expected[slot.pointer] = slot.rule->defaultValue;
            else
                expected[slot.pointer.parent_pointer()].erase(slot.key);
            TutorialDocument doc;
            ASSERT_NO_THROW(doc = decodeManifest(toBytes(mutated)));
            EXPECT_EQ(encodedJson(doc), expected);
            ++decoded;
        } else if (mutation == 2) {
            // A value of the wrong type, or a word that is not allowed where only fixed forms are.
            const Json& current = base[slot.pointer];
            // List elements have no rule, so a string element counts as a fixed form here. The
            // coin toss leaves the other half of these rounds, and all other slots, to
            // wrongType().
            if (current.is_string() && !(slot.rule && slot.rule->freeText) && random() % 2 == 0)
                mutated[slot.pointer] = "bogus";
            else
                mutated[slot.pointer] = wrongType(current, random);
            EXPECT_THROW(decodeManifest(toBytes(mutated)), ManifestDecodingError);
            ++refused;
        } else {
            // An unknown key inside the object that holds this slot: ignored.
            Pointer holder = slot.pointer;
            while (!base[holder].is_object()) holder = holder.parent_pointer();
            // A slot that is an object is its own holder. Otherwise the loop has climbed, as from
            // /steps/0/clickContext/modifiers/0 past the list to clickContext, and it ends at the
            // root at the latest. The round number is part of the key, and no such key is in
            // schema().
            mutated[holder]["unknownKey" + std::to_string(round)] = Json::array({nullptr, "x"});
            TutorialDocument doc;
            ASSERT_NO_THROW(doc = decodeManifest(toBytes(mutated)));
            EXPECT_EQ(doc, original);
            ++decoded;
        }
        if (HasFailure()) return;
    }
    // Mutation 2 expects a refusal and mutation 3 a document, each in about 750 of the 3000
    // rounds, so both limits are well within reach and show that neither outcome was left out.
    EXPECT_GT(decoded, 500);
    EXPECT_GT(refused, 500);
}

TEST_F(ManifestFuzz, TruncatedManifestsAlwaysFail) {
    const std::string text = base.dump(2);
    // The last closing brace ends the root object, so each prefix shorter than this index is
    // incomplete JSON. Length 0 covers empty input, and strides of 1 to 7 bytes spread the cuts
    // over keys, values and punctuation without trying every length.
    const std::size_t closing = text.rfind('}');
    for (std::size_t length = 0; length < closing; length += 1 + random() % 7) {
        EXPECT_THROW(decodeManifest(QByteArray::fromStdString(text.substr(0, length))), ManifestDecodingError)
            << "length " << length;
        if (HasFailure()) return;
    }
}

// Counts of every list, as the JSON itself holds them.
std::vector<std::size_t> listLengths(const Json& manifest) {
    // The step count comes first, then three counts for each step, so three steps give 1 + 3 * 3 =
    // 10 numbers. The overload for documents must keep the same order, as the two vectors are
    // compared whole. A missing or null list counts as 0, the length of its default.
    std::vector<std::size_t> lengths{manifest.at("steps").size()};
    for (const Json& step : manifest.at("steps"))
        for (const char* key : {"redactions", "arrows", "notes"})
            lengths.push_back(step.contains(key) && step[key].is_array() ? step[key].size() : 0);
    return lengths;
}

std::vector<std::size_t> listLengths(const TutorialDocument& doc) {
    std::vector<std::size_t> lengths{doc.steps.size()};
    for (const TutorialStep& step : doc.steps) {
        lengths.push_back(step.redactions.size());
        lengths.push_back(step.arrows.size());
        lengths.push_back(step.notes.size());
    }
    return lengths;
}

TEST_F(ManifestFuzz, ByteMutationsNeverYieldAPartialDocument) {
    const std::string text = base.dump(2);
    // Mostly characters with a meaning in JSON, so that edits often hit the structure, plus bytes
    // above 0x7f that break UTF-8 when they stand alone; 0xff occurs in no valid UTF-8.
    const std::string alphabet = "{}[]\",:0123456789.-eE tnfulrsa\\\xe2\x8c\x98\xff";
    int decoded = 0;
    for (int round = 0; round < 3000; ++round) {
        std::string bytes = text;
        const int edits = 1 + static_cast<int>(random() % 3);
        // Deletions could empty the text, and the modulo below needs a size above zero.
        for (int e = 0; e < edits && !bytes.empty(); ++e) {
            const std::size_t at = random() % bytes.size();
            const char c = alphabet[random() % alphabet.size()];
            switch (random() % 3) {
                case 0:
                    bytes[at] = c;
                    break;
                case 1:
                    bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(at), c);
                    break;
                default:
                    bytes.erase(at, 1 + random() % 4);
                    break;
            }
        }
        TutorialDocument doc;
        try {
            // Only ManifestDecodingError counts as a refusal. Any other exception leaves the loop
            // and fails the test.
            doc = decodeManifest(QByteArray::fromStdString(bytes));
        } catch (const ManifestDecodingError&) {
            continue;
        }
        ++decoded;
        SCOPED_TRACE(bytes);
        // Whatever was read is whole: every list as long as in the file, and
        // writing it and reading it again gives the same document.
        EXPECT_EQ(listLengths(doc), listLengths(Json::parse(bytes)));
        TutorialDocument again;
        ASSERT_NO_THROW(again = decodeManifest(encodeManifest(doc)));
        // Compared with doc and not with original, because an edit inside a title can still decode
        // but gives another document.
        EXPECT_EQ(again, doc);
        if (HasFailure()) return;
    }
    // Keeps the checks after the catch from passing merely because nothing reached them.
    EXPECT_GT(decoded, 50);
}

}  // namespace
}  // namespace veltrana
