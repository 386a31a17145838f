/*
 * Checks text cutting and display cleaning on strings where bytes, code points and visible
 * characters differ. Tables of named rows feed the counting and cutting functions, with the row
 * name printed on failure, while the display functions are compared with exact output. Characters
 * are counted as grapheme clusters and byte limits apply to UTF-8, although QString itself stores
 * UTF-16.
 */
#include "Models/UnicodeText.h"

#include <QByteArray>

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace veltrana {
namespace {

QString u(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// Stands for no limit, in characters or in bytes; rows that use it for bytes skip the size check
// below.
constexpr qsizetype kAny = std::numeric_limits<qsizetype>::max();

// Man, woman, girl, boy joined by ZERO WIDTH JOINER: 4 x 4 + 3 x 3 = 25 bytes.
const char* const kFamily = "\xF0\x9F\x91\xA8\u200D\xF0\x9F\x91\xA9\u200D\xF0\x9F\x91\xA7\u200D\xF0\x9F\x91\xA6";
// "a" with ten combining marks (each two bytes): 21 bytes.
const char* const kStackedA = "a\u0301\u0302\u0303\u0304\u0305\u0306\u0307\u0308\u0309\u030A";

TEST(UnicodeText, CountsWhatAReaderSeesAsOneCharacter) {
    struct Row {
        const char* name;
        QString text;
        qsizetype characters;
    };
    const std::vector<Row> rows = {
        {"empty", QString(), 0},
        {"ASCII", u("Save"), 4},
        {"combining acute", u("e\u0301"), 1},
        {"ten combining marks", u(kStackedA), 1},
        {"family emoji", u(kFamily), 1},
        {"flag", u("\U0001F1EF\U0001F1F5"), 1},
        {"emoji with skin tone", u("\U0001F44D\U0001F3FD"), 1},
        {"CJK", u("保存文件"), 4},
        {"Hangul jamo", u("\u1100\u1161\u11A8"), 1},
        {"Arabic", u("مرحبا"), 5},
        {"CR LF", u("a\r\nb"), 3},
    };
    for (const Row& row : rows) EXPECT_EQ(graphemeCount(row.text), row.characters) << row.name;
}

TEST(UnicodeText, CutsOnlyBetweenCharactersWithinBothLimits) {
    struct Row {
        const char* name;
        QString text;
        qsizetype maxCharacters;
        qsizetype maxBytes;
        QString kept;
    };
    const QString family = u(kFamily);
    // In the byte-limit rows each CJK character takes 3 bytes: a limit of 7 keeps two (6 bytes),
    // as a third would need 9. The mixed text of a, b and one CJK character is 1 + 1 + 3 = 5
    // bytes, so a limit of 4 stops after ab though three characters are allowed.
    const std::vector<Row> rows = {
        {"shorter than the limit", u("Save"), 10, kAny, u("Save")},
        {"character limit", u("Save"), 2, kAny, u("Sa")},
        {"no characters", u("Save"), 0, kAny, QString()},
        {"combining mark stays with its letter", u("e\u0301x"), 1, kAny, u("e\u0301")},
        {"emoji sequence is one character", family + u("x"), 1, kAny, family},
        {"CJK byte limit between characters", u("保存文件"), kAny, 7, u("保存")},
        {"CJK byte limit on a boundary", u("保存文件"), kAny, 6, u("保存")},
        {"never half a UTF-8 sequence", u("a\U0001F600"), kAny, 4, u("a")},
        {"never part of an emoji sequence", family, kAny, 24, QString()},
        {"whole emoji sequence at its size", family, kAny, 25, family},
        {"never part of a stacked letter", u(kStackedA) + u("b"), kAny, 20, QString()},
        {"characters reached before bytes", u("ab中"), 2, 100, u("ab")},
        {"bytes reached before characters", u("ab中"), 3, 4, u("ab")},
        {"right-to-left text", u("مرحبا"), 2, kAny, u("مر")},
    };
    for (const Row& row : rows) {
        const QString kept = graphemePrefix(row.text, row.maxCharacters, row.maxBytes);
        // QString compares a null and an empty string as equal, so the rows expecting QString()
        // accept either.
        EXPECT_EQ(kept, row.kept) << row.name;
        EXPECT_TRUE(row.text.startsWith(kept)) << row.name;
        if (row.maxBytes != kAny) {
            EXPECT_LE(kept.toUtf8().size(), row.maxBytes) << row.name;
        }
    }
    // The emoji takes 25 bytes and a the 26th, leaving no room for b.
    EXPECT_EQ(utf8Prefix(family + u("ab"), 26), family + u("a"));
    EXPECT_EQ(utf8Prefix(u("保存"), -1), QString());
}

TEST(UnicodeText, IsolatesTextFromOtherProgramsInsideASentence) {
    const QChar fsi(0x2068);
    const QChar pdi(0x2069);
    // A direction override stays inside the isolate; the text's own isolate
    // marks go, so none can close ours early or leave one open.
    EXPECT_EQ(bidiIsolated(u("Files")), fsi + u("Files") + pdi);
    EXPECT_EQ(bidiIsolated(u("\u202Eabc")), fsi + u("\u202Eabc") + pdi);
    // All four isolate marks, U+2066 to U+2069, are dropped, and only the letters stay between the
    // added pair.
    EXPECT_EQ(bidiIsolated(u("a\u2069b\u2066c\u2067d\u2068")), fsi + u("abcd") + pdi);
    EXPECT_EQ(bidiIsolated(QString()), QString(fsi) + pdi);

    // Control characters go from plain display text; markup and the
    // formatting characters stay as written.
    EXPECT_EQ(plainDisplayText(u("a\tb\nc\r\u0007d\u0085e")), u("abcde"));
    EXPECT_EQ(plainDisplayText(u("<b>x</b> &amp; \u202Ey")), u("<b>x</b> &amp; \u202Ey"));

    for (const char32_t c : {U'\u061C', U'\u200E', U'\u200F', U'\u202A', U'\u202E', U'\u2066', U'\u2069'})
        EXPECT_TRUE(isBidiControl(c)) << std::hex << static_cast<unsigned>(c);
    // Several of these border the accepted ranges: U+2029 and U+202F lie on either side of U+202A
    // to U+202E, U+2065 and U+206A on either side of U+2066 to U+2069. U+0645 is an Arabic letter,
    // right-to-left but no control.
    for (const char32_t c : {U'a', U'\u200D', U'\u2029', U'\u202F', U'\u2065', U'\u206A', U'\u0645'})
        EXPECT_FALSE(isBidiControl(c)) << std::hex << static_cast<unsigned>(c);
}

}  // namespace
}  // namespace veltrana
