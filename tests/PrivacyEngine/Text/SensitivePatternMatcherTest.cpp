#include "TestSupport.h"

#include "PrivacyEngine/SensitivePatternMatcher.h"

#include <gtest/gtest.h>

#include <QThreadPool>
#include <QtConcurrent/QtConcurrent>

#include <vector>

namespace veltrana {
namespace {

using C = RedactionCategory;

struct Found {
    C category;
    QString text;
    friend bool operator==(const Found&, const Found&) = default;
};

void PrintTo(const Found& f, std::ostream* os) {
    *os << rawValueUtf8(f.category) << ":\"" << f.text.toStdString() << "\"";
}

std::vector<Found> found(const QString& text,
                         const SensitiveDetectionConfig& config = SensitiveDetectionConfig::standard()) {
    std::vector<Found> out;
    for (const SensitiveMatch& m : SensitivePatternMatcher(config).findMatches(text)) {
        // Every range indexes the searched text itself.
        EXPECT_EQ(text.mid(m.range().start, m.range().length()), m.matchedText());
        out.push_back({m.category(), m.matchedText()});
    }
    return out;
}

using test::u;

struct Case {
    const char* name;
    QString text;
    std::vector<Found> expected;
};

// One true and one false case (at least) per key format and pattern.
const std::vector<Case>& ruleCases() {
    static const std::vector<Case> cases = {
        {"openai plain", u("key=sk-AbCdEfGhIjKlMnOp"), {{C::apiKey, u("sk-AbCdEfGhIjKlMnOp")}}},
        {"openai project",
         u("sk-proj-Ab3dEf6hIj9kLm2nOp5q end"),
         {{C::apiKey, u("sk-proj-Ab3dEf6hIj9kLm2nOp5q")}}},
        {"anthropic",
         u("(sk-ant-api03-AbCdEfGhIjKlMnOpQr)"),
         {{C::apiKey, u("sk-ant-api03-AbCdEfGhIjKlMnOpQr")}}},
        {"openai too short", u("sk-AbCdEfGhIjKlMnO"), {}},
        {"openai inside a word", u("task-AbCdEfGhIjKlMnOp12"), {}},
        {"github classic", u("token ghp_A1b2C3d4E5f6G7h8I9j0"), {{C::apiKey, u("ghp_A1b2C3d4E5f6G7h8I9j0")}}},
        {"github inside a word",
         u("xgho_A1b2C3d4E5f6G7h8I9j0K."),
         {{C::apiKey, u("gho_A1b2C3d4E5f6G7h8I9j0K")}}},
        {"github unknown type", u("ghq_A1b2C3d4E5f6G7h8I9j0"), {}},
        {"github too short", u("ghp_A1b2C3d4E5f6G7h8I9j"), {}},
        {"github fine-grained",
         u("github_pat_11AAAAAAA0abcdefghij_KLMNOP"),
         {{C::apiKey, u("github_pat_11AAAAAAA0abcdefghij_KLMNOP")}}},
        {"github fine-grained short", u("github_pat_short_value"), {}},
        {"aws", u("AWS AKIAIOSFODNN7EXAMPLE ok"), {{C::apiKey, u("AKIAIOSFODNN7EXAMPLE")}}},
        {"aws lower case", u("AKIAiosfodnn7example"), {}},
        {"aws fifteen", u("AKIAIOSFODNN7EXAMP"), {}},
        {"google",
         u("AIzaSyA-1234567890abcdefghijklmnopq"),
         {{C::apiKey, u("AIzaSyA-1234567890abcdefghijklmnopq")}}},
        {"google short", u("AIzaSyA12345"), {}},
        {"slack", u("xoxb-1234567890-abcdefgh"), {{C::apiKey, u("xoxb-1234567890-abcdefgh")}}},
        {"slack unknown type", u("xoxq-1234567890-abcdefgh"), {}},
        {"slack short", u("xoxb-12345678901"), {}},
        {"stripe secret",
         u("sk_live_4eC39HqLyjWDarjtT1zdp7dc"),
         {{C::apiKey, u("sk_live_4eC39HqLyjWDarjtT1zdp7dc")}}},
        {"stripe publishable",
         u("pk_test_TYooMQauvdEDq54NiTphI7jx"),
         {{C::apiKey, u("pk_test_TYooMQauvdEDq54NiTphI7jx")}}},
        {"stripe unknown mode", u("sk_prod_4eC39HqLyjWDarjtT1zdp7dc"), {}},
        {"stripe inside a word", u("desk_live_4eC39HqLyjWDarjtT1zdp7dc"), {}},
        {"jwt",
         u("t=eyJhbGciOiJIUzI1NiJ9.eyJzdWIiOiIxMjM0NTY3ODkwIn0.sig_nat-ure"),
         {{C::secretToken, u("eyJhbGciOiJIUzI1NiJ9.eyJzdWIiOiIxMjM0NTY3ODkwIn0.sig_nat-ure")}}},
        {"bearer",
         u("Authorization: Bearer abc.DEF~12+/x=="),
         {{C::secretToken, u("Bearer abc.DEF~12+/x==")}}},
        {"jwt too short", u("eyJhbGciOi"), {}},
        {"email", u("mail john.doe+x@mail.example.com."), {{C::email, u("john.doe+x@mail.example.com")}}},
        {"email without domain", u("john@localhost"), {}},
        {"cn mobile", u("call 138 1234 5678"), {{C::phone, u("138 1234 5678")}}},
        {"cn mobile with country code", u("+86-13812345678"), {{C::phone, u("+86-13812345678")}}},
        {"cn mobile twelve digits", u("138123456789"), {}},
        {"cn mobile bad second digit", u("12812345678"), {}},
        {"us number", u("tel (415) 555-2671"), {{C::phone, u("(415) 555-2671")}}},
        {"us number with country code", u("+1 415.555.2671"), {{C::phone, u("+1 415.555.2671")}}},
        {"us number runs on", u("415-555-26710"), {}},
        {"identity number", u("ID 11010519491231002x"), {{C::cardOrID, u("11010519491231002x")}}},
        {"identity number month 13", u("110105194913310021"), {}},
        {"grouped card without checksum",
         u("4111 1111 1111 1112"),
         {{C::cardOrID, u("4111 1111 1111 1112")}}},
        {"grouped card with hyphens", u("4111-1111-1111-1111"), {{C::cardOrID, u("4111-1111-1111-1111")}}},
        {"amex grouped", u("3782 822463 10005"), {{C::cardOrID, u("3782 822463 10005")}}},
        {"plain card luhn valid", u("card 4111111111111111"), {{C::cardOrID, u("4111111111111111")}}},
        {"plain card luhn invalid", u("4111111111111112"), {}},
        {"plain card unknown issuer", u("9111111111111111"), {}},
        {"twenty digits", u("41111111111111111111"), {}},
        {"ip not enabled", u("host 192.168.1.10"), {}},
    };
    return cases;
}

TEST(SensitivePatternMatcherRules, TableOfTrueAndFalseCases) {
    for (const Case& c : ruleCases()) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(found(c.text), c.expected);
    }
}

TEST(SensitivePatternMatcherRules, IpAddressOnlyWhenEnabled) {
    SensitiveDetectionConfig withIp = SensitiveDetectionConfig::standard();
    withIp.enabledCategories.insert(C::ipAddress);
    EXPECT_EQ(found(u("host 192.168.1.10:80"), withIp),
              (std::vector<Found>{{C::ipAddress, u("192.168.1.10")}}));
    EXPECT_EQ(found(u("256.1.1.1 and 10.0.0.1234"), withIp), std::vector<Found>{});
}

// Unicode digits count for \d, so full-width digits take part in the digit
// classes and look-arounds, but never in the checksum.
TEST(SensitivePatternMatcherRules, FullWidthDigitsAreDigitsButFailTheChecksum) {
    EXPECT_EQ(found(u("１２３４ ５６７８ ９０１２ ３４５６")),
              (std::vector<Found>{{C::cardOrID, u("１２３４ ５６７８ ９０１２ ３４５６")}}));
    EXPECT_EQ(found(u("138１２３４５６７８")), (std::vector<Found>{{C::phone, u("138１２３４５６７８")}}));
    // A full-width digit right after the number makes it "touch another digit".
    EXPECT_EQ(found(u("13812345678９")), std::vector<Found>{});
    // Rule 6 matches "41" + fourteen full-width ones; the checksum rejects it.
    EXPECT_EQ(found(u("41１１１１１１１１１１１１１１")), std::vector<Found>{});
    // Ideographic space is white space.
    EXPECT_EQ(found(u("138　1234　5678")), (std::vector<Found>{{C::phone, u("138　1234　5678")}}));
}

TEST(SensitivePatternMatcherRules, EarlierRulesClaimCharactersAndOrderIsByRule) {
    // An e-mail made of digits is one e-mail, not also a phone number.
    EXPECT_EQ(found(u("13812345678@qq.com")), (std::vector<Found>{{C::email, u("13812345678@qq.com")}}));
    // Digits inside a key are not a phone number.
    EXPECT_EQ(found(u("sk-proj-13812345678abcdefgh")),
              (std::vector<Found>{{C::apiKey, u("sk-proj-13812345678abcdefgh")}}));
    // Rule order first, position second.
    EXPECT_EQ(
        found(u("call 13812345678 or a.b@c.io, 4111111111111111")),
        (std::vector<Found>{
            {C::email, u("a.b@c.io")}, {C::phone, u("13812345678")}, {C::cardOrID, u("4111111111111111")}}));
    // A grouped card number is claimed by the card rule only.
    EXPECT_EQ(found(u("1381 2345 6789 0123")), (std::vector<Found>{{C::cardOrID, u("1381 2345 6789 0123")}}));
}

TEST(SensitivePatternMatcherRules, RangesAreUtf16PositionsOfTheSearchedText) {
    const QString text = u("😀 x@y.io");
    const auto matches = SensitivePatternMatcher(SensitiveDetectionConfig::standard()).findMatches(text);
    ASSERT_EQ(matches.size(), 1u);
    EXPECT_EQ(matches[0].range(), (TextRange{3, 9}));
}

TEST(SensitivePatternMatcherRules, AnUnpairedSurrogateSilencesNoPattern) {
    const QString key = u("sk-abcdefghijklmnopqrstu");
    const QChar high(0xD83D), low(0xDE00);
    const struct {
        const char* name;
        QString before;  // put before the secrets
        QString after;   // put after them
    } cases[] = {
        {"lone high at the start", QString(high), QString()},
        {"lone low at the end", QString(), QString(low)},
        {"swapped pair in between", QString(low) + high, QString(low) + high},
        {"high before a letter", QString(high) + u("x"), QString(high)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString text = c.before + u(" mail a.b@c.io key ") + key + u(" OTP 123456 ") + c.after;
        EXPECT_EQ(found(text), (std::vector<Found>{{C::apiKey, key}, {C::email, u("a.b@c.io")}}));
        const auto matches = SensitivePatternMatcher(SensitiveDetectionConfig::standard()).findMatches(text);
        ASSERT_EQ(matches.size(), 2u);
        EXPECT_EQ(matches[1].range().start, text.indexOf(u("a.b@c.io")));

        const auto replaced = [](QString part) {
            for (QChar& ch : part) {
                if (ch.isSurrogate()) ch = QChar::ReplacementCharacter;
            }
            return part;
        };
        EXPECT_EQ(
            SensitivePatternMatcher(SensitiveDetectionConfig::standard()).sanitize(text, CopyLanguage::en),
            replaced(c.before) + u(" mail [redacted] key [redacted] [code redacted] ") + replaced(c.after));
    }
}

TEST(SensitivePatternMatcherRules, EmptyTextOrNoCategoriesFindNothing) {
    EXPECT_TRUE(found(QString()).empty());
    EXPECT_TRUE(found(u("a@b.co 13812345678"), SensitiveDetectionConfig{}).empty());
}

TEST(LuhnCheck, ValidatesOnlyThirteenOrMoreAsciiDigits) {
    const struct {
        const char* text;
        bool valid;
    } cases[] = {
        {"4111111111111111", true},
        {"4111111111111112", false},
        {"0000000000000", true},
        {"000000000000", false},
        {"4111 1111 1111 1111", false},
        {"4111-1111-1111-1111", false},
        {"", false},
        {"４１１１１１１１１１１１１１１１", false},
        {"0079927398713", true},
        {"0079927398714", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(luhnCheck(u(c.text)), c.valid);
    }
}

TEST(SensitivePatternMatcherSanitize, PlaceholdersInEveryLanguage) {
    const QString text = u("Mail a@b.co. Your verification code is 123456");
    const struct {
        CopyLanguage language;
        const char* expected;
    } cases[] = {
        {CopyLanguage::zhHans, "Mail [已脱敏]. Your [验证码已脱敏]"},
        {CopyLanguage::zhHant, "Mail [已去識別化]. Your [驗證碼已遮蔽]"},
        {CopyLanguage::en, "Mail [redacted]. Your [code redacted]"},
        {CopyLanguage::ja, "Mail [マスク済み]. Your [確認コード非表示]"},
        {CopyLanguage::ko, "Mail [가려짐]. Your [인증번호 가려짐]"},
        {CopyLanguage::de, "Mail [geschwärzt]. Your [Code geschwärzt]"},
        {CopyLanguage::fr, "Mail [masqué]. Your [code masqué]"},
        {CopyLanguage::es, "Mail [oculto]. Your [código oculto]"},
        {CopyLanguage::pt, "Mail [ocultado]. Your [código ocultado]"},
        {CopyLanguage::it, "Mail [oscurato]. Your [codice oscurato]"},
    };
    ASSERT_EQ(std::size(cases), allCases<CopyLanguage>().size());
    const SensitivePatternMatcher matcher(SensitiveDetectionConfig::standard());
    for (const auto& c : cases) {
        SCOPED_TRACE(rawValueUtf8(c.language));
        EXPECT_EQ(matcher.sanitize(text, c.language), u(c.expected));
    }
}

TEST(SensitivePatternMatcherSanitize, OneTimeCodeAlternatives) {
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"Your verification code is 123456", "Your [code redacted]"},
        {"Use 482913 as your otp today", "Use [code redacted] as your otp today"},
        {"482913 is your Acme login code", "[code redacted] is your Acme login code"},
        {"Passcode:\t 7788", "[code redacted]"},
        {"the code: 99887766 expires", "the [code redacted] expires"},
        {"code is 123", "code is 123"},
        {"Order 123456 shipped", "Order 123456 shipped"},
        // The line end stops the look-ahead of the first alternative.
        {"1234\nverification", "1234\nverification"},
    };
    const SensitivePatternMatcher matcher(SensitiveDetectionConfig::standard());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(matcher.sanitize(u(c.text), CopyLanguage::en), u(c.expected));
    }
    EXPECT_EQ(matcher.sanitize(u("您的验证码是123456"), CopyLanguage::zhHans), u("您的[验证码已脱敏]"));
    EXPECT_EQ(matcher.sanitize(u("动态码：８８６６１１，请勿泄露"), CopyLanguage::zhHans),
              u("[验证码已脱敏]，请勿泄露"));
}

TEST(SensitivePatternMatcherSanitize, RebuildsInPositionOrderAndRunsCodesWithoutCategories) {
    const SensitivePatternMatcher matcher(SensitiveDetectionConfig::standard());
    EXPECT_EQ(matcher.sanitize(u("call 13812345678 or a.b@c.io"), CopyLanguage::en),
              u("call [redacted] or [redacted]"));
    EXPECT_EQ(matcher.sanitize(QString(), CopyLanguage::en), QString());
    const SensitivePatternMatcher none(SensitiveDetectionConfig{});
    EXPECT_EQ(none.sanitize(u("a@b.co, OTP 123456"), CopyLanguage::en), u("a@b.co, [code redacted]"));
}

TEST(SensitivePatternMatcherSanitize, SharedTablesAreSafeFromManyThreads) {
    const SensitivePatternMatcher matcher(SensitiveDetectionConfig::standard());
    QList<int> inputs(64);
    std::iota(inputs.begin(), inputs.end(), 0);
    const QList<QString> results = QtConcurrent::blockingMapped(inputs, [&](int i) {
        return matcher.sanitize(u("n%1 a@b.co code: 123456").arg(i), CopyLanguage::en);
    });
    for (int i = 0; i < inputs.size(); ++i) EXPECT_EQ(results[i], u("n%1 [redacted] [code redacted]").arg(i));
}

}  // namespace
}  // namespace veltrana
