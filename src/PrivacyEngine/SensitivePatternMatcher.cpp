/*
 * Finds sensitive substrings with a table of regular expressions and replaces them by
 * placeholders. findMatches tries the rules in table order and keeps a hit only when it overlaps
 * nothing accepted before, so an earlier rule wins. sanitize sorts those hits by position,
 * rebuilds the text around them and then searches the rebuilt text for one-time codes. Both work
 * on a copy whose unpaired surrogates are replaced, with positions equal to the input's. The
 * expressions are built on first use and shared from then on.
 */
#include "PrivacyEngine/SensitivePatternMatcher.h"

#include <QRegularExpression>

#include <algorithm>
#include <functional>

namespace veltrana {

namespace {

struct SensitivePatternRule {
    RedactionCategory category;
    QRegularExpression expression;
    // Sees the matched text and can veto the hit; null means that the pattern alone decides.
    bool (*validator)(const QString&) = nullptr;
};

// \d, \s and \b follow Unicode (any decimal digit, any white space, Unicode
// word characters), as ICU does.
constexpr QRegularExpression::PatternOptions kBaseOptions = QRegularExpression::UseUnicodePropertiesOption;

// The lookbehind before sk- keeps the end of a word from starting a key: in "task-" followed by a
// long slug, the letter before "sk-" refuses the match.
const char* const kApiKeyPattern = R"((?:(?<![A-Za-z0-9])sk-(?:proj-|ant-)?[A-Za-z0-9_\-]{16,})"
                                   R"(|gh[pousr]_[A-Za-z0-9]{20,})"
                                   R"(|github_pat_[A-Za-z0-9_]{20,})"
                                   R"(|AKIA[A-Z0-9]{16})"
                                   R"(|AIza[A-Za-z0-9_\-]{30,})"
                                   R"(|xox[baprs]-[A-Za-z0-9\-]{12,})"
                                   R"(|(?<![A-Za-z0-9])(?:sk|pk|rk)_(?:live|test)_[A-Za-z0-9]{16,}))";

// A dotted token needs at least 10 characters after eyJ in each of its first two parts; without a
// dot, 30 are required.
const char* const kSecretTokenPattern =
    R"((?:eyJ[A-Za-z0-9_\-]{10,}\.eyJ[A-Za-z0-9_\-]{10,}(?:\.[A-Za-z0-9_\-]+)?|(?<![A-Za-z0-9_\-])eyJ[A-Za-z0-9_\-]{30,}|Bearer\s+[A-Za-z0-9\-._~+/]+=*))";

const char* const kEmailPattern = R"([A-Za-z0-9._%+\-]+@[A-Za-z0-9.\-]+\.[A-Za-z]{2,})";

// The second form demands a separator between its groups, so a bare 5551234567 is not taken for a
// phone number.
const char* const kPhonePattern =
    R"((?:(?<!\d)(?:\+?86[\s\-]?)?1[3-9]\d[\s\-]?\d{4}[\s\-]?\d{4}(?!\d)|(?<![\d\-.])(?:\+?1[\s\-.]?)?\(?\d{3}\)?[\s\-.]\d{3}[\s\-.]\d{4}(?!\d)))";

// The first form has 18 characters: six digits, a date, three digits and a final digit or X.
// 19900131 passes as the date, 19901331 does not, there being no month 13. The other forms require
// separators.
const char* const kGroupedCardOrIdPattern =
    R"((?:(?<!\d)[1-9]\d{5}(?:19|20)\d{2}(?:0[1-9]|1[0-2])(?:0[1-9]|[12]\d|3[01])\d{3}[\dXx](?!\d)|(?<!\d)(?:\d{4}[\s\-]){3}\d{4}(?!\d)|(?<!\d)3[47]\d{2}[\s\-]\d{6}[\s\-]\d{5}(?!\d)))";

// Two leading digits and 13 to 17 more make 15 to 19 in total. Many ordinary numbers fit that,
// hence the checksum validator in the table.
const char* const kPlainCardPattern = R"((?<!\d)(?:2[2-7]|3[47]|4\d|5[1-5]|6[25])\d{13,17}(?!\d))";

const char* const kIpv4Pattern =
    R"((?<!\d)(?:(?:25[0-5]|2[0-4]\d|1\d\d|[1-9]?\d)\.){3}(?:25[0-5]|2[0-4]\d|1\d\d|[1-9]?\d)(?!\d))";

// (*ANY): the dot stops at every Unicode line end (CR, LF, VT, FF, NEL, LS,
// PS), not only at LF, as ICU's does.
const char* const kOneTimeCodePattern =
    R"((*ANY)(?:\b\d{4,8}\b(?=.{0,28}\b(?:OTP|verification|verify|passcode|one-time)\b)|\b\d{4,8}\b(?=\s+is\s+your\b[^.\n]{0,24}\bcode\b)|\b(?:OTP|verification\s+code|security\s+code|login\s+code|passcode|one-time\s+(?:pass)?code|your\s+code)\b[^0-9\n]{0,16}?\b\d{4,8}\b|\bcode\s*(?:is|:)\s*\d{4,8}\b|(?:验证码|校验码|动态码|安全码)[\s：:是为]*\d{4,8}))";

const std::vector<SensitivePatternRule>& patternTable() {
    // Built once, race-free (magic static); a pattern that does not compile
    // is left out and the others keep their order.
    static const std::vector<SensitivePatternRule> table = [] {
        // Row order is precedence. An 18-digit number starting with 44 that fits both card rows is
        // taken by the first, without a Luhn check.
        const struct {
            RedactionCategory category;
            const char* pattern;
            bool (*validator)(const QString&);
        } rows[] = {
            {RedactionCategory::apiKey, kApiKeyPattern, nullptr},
            {RedactionCategory::secretToken, kSecretTokenPattern, nullptr},
            {RedactionCategory::email, kEmailPattern, nullptr},
            {RedactionCategory::phone, kPhonePattern, nullptr},
            {RedactionCategory::cardOrID, kGroupedCardOrIdPattern, nullptr},
            {RedactionCategory::cardOrID, kPlainCardPattern, &luhnCheck},
            {RedactionCategory::ipAddress, kIpv4Pattern, nullptr},
        };
        std::vector<SensitivePatternRule> rules;
        for (const auto& row : rows) {
            QRegularExpression expression(QString::fromUtf8(row.pattern), kBaseOptions);
            if (!expression.isValid()) continue;
            expression.optimize();
            rules.push_back({row.category, std::move(expression), row.validator});
        }
        return rules;
    }();
    return table;
}

// Absent when it does not compile: the one-time-code step is then skipped.
const QRegularExpression* oneTimeCodeExpression() {
    static const QRegularExpression expression = [] {
        // Unlike the table's expressions this one ignores case, so "otp" and "Code" count as well.
        QRegularExpression e(QString::fromUtf8(kOneTimeCodePattern),
                             kBaseOptions | QRegularExpression::CaseInsensitiveOption);
        if (e.isValid()) e.optimize();
        return e;
    }();
    // Points at a function-local static: callers must not delete it.
    return expression.isValid() ? &expression : nullptr;
}

// A position that does not split a surrogate pair.
bool isCharacterBoundary(const QString& text, qsizetype position) {
    // Both ends of the text count as boundaries, and the early return keeps the two at() calls
    // below within range.
    if (position <= 0 || position >= text.size()) return position >= 0 && position <= text.size();
    return !(text.at(position).isLowSurrogate() && text.at(position - 1).isHighSurrogate());
}

// `text` with every unpaired surrogate replaced by U+FFFD, so that the
// expressions, which refuse text that is not valid UTF-16, can read it. Each
// replacement is one code unit for one: positions stay the same.
QString withPairedSurrogates(const QString& text) {
    // The copy shares its data until the first replacement; reading through at() does not detach
    // it.
    QString result = text;
    const qsizetype size = result.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = result.at(i);
        if (c.isHighSurrogate() && i + 1 < size && result.at(i + 1).isLowSurrogate()) {
            // Skips the low half of a valid pair, which the next turn would otherwise see alone
            // and replace.
            ++i;
        } else if (c.isSurrogate()) {
            result[i] = QChar::ReplacementCharacter;
        }
    }
    return result;
}

}  // namespace

// None of these strings contains a digit, so a placeholder inserted by sanitize's first pass
// cannot supply the digits of a one-time code in the second.
SanitizerPlaceholders sanitizerPlaceholders(CopyLanguage language) {
    switch (language) {
        case CopyLanguage::zhHans:
            return {QString::fromUtf8("[已脱敏]"), QString::fromUtf8("[验证码已脱敏]")};
        case CopyLanguage::zhHant:
            return {QString::fromUtf8("[已去識別化]"), QString::fromUtf8("[驗證碼已遮蔽]")};
        case CopyLanguage::en:
            return {QStringLiteral("[redacted]"), QStringLiteral("[code redacted]")};
        case CopyLanguage::ja:
            return {QString::fromUtf8("[マスク済み]"), QString::fromUtf8("[確認コード非表示]")};
        case CopyLanguage::ko:
            return {QString::fromUtf8("[가려짐]"), QString::fromUtf8("[인증번호 가려짐]")};
        case CopyLanguage::de:
            return {QString::fromUtf8("[geschwärzt]"), QString::fromUtf8("[Code geschwärzt]")};
        case CopyLanguage::fr:
            return {QString::fromUtf8("[masqué]"), QString::fromUtf8("[code masqué]")};
        case CopyLanguage::es:
            return {QStringLiteral("[oculto]"), QString::fromUtf8("[código oculto]")};
        case CopyLanguage::pt:
            return {QStringLiteral("[ocultado]"), QString::fromUtf8("[código ocultado]")};
        case CopyLanguage::it:
            return {QStringLiteral("[oscurato]"), QStringLiteral("[codice oscurato]")};
    }
    // Reached only for a value outside the enumerators above, since each case returns.
    return {QStringLiteral("[redacted]"), QStringLiteral("[code redacted]")};
}

// Luhn checksum, counted from the right with every second digit doubled. For 4111111111111111 the
// plain digits give 8, the doubled ones 7 × 2 + 8 = 22; the sum 30 is divisible by 10, so it
// passes.
bool luhnCheck(const QString& text) {
    if (text.isEmpty()) return false;
    int sum = 0;
    qsizetype count = 0;
    for (qsizetype i = text.size() - 1; i >= 0; --i, ++count) {
        const char16_t c = text.at(i).unicode();
        // The pattern's \d also accepts non-ASCII decimal digits; they are refused here, as the
        // subtraction below gives a digit's value only for 0 to 9.
        if (c < u'0' || c > u'9') return false;
        int value = c - u'0';
        if (count % 2 == 1) {
            value *= 2;
            // Subtracting 9 adds the two digits of the product: 7 doubled is 14, and 1 + 4 = 14 -
            // 9 = 5.
            if (value > 9) value -= 9;
        }
        sum += value;
    }
    return count >= 13 && sum % 10 == 0;
}

std::vector<SensitiveMatch> SensitivePatternMatcher::findMatches(const QString& input) const {
    // Filled in rule order, and in text order within a rule, so callers that need positions
    // ascending must sort.
    std::vector<SensitiveMatch> accepted;
    if (input.isEmpty()) return accepted;
    const QString text = withPairedSurrogates(input);
    for (const SensitivePatternRule& rule : patternTable()) {
        if (!config_.isEnabled(rule.category)) continue;
        QRegularExpressionMatchIterator it = rule.expression.globalMatch(text);
        while (it.hasNext()) {
            const QRegularExpressionMatch match = it.next();
            const TextRange range{match.capturedStart(0), match.capturedEnd(0)};
            if (range.start < 0 || !isCharacterBoundary(text, range.start) ||
                !isCharacterBoundary(text, range.end))
                continue;
            QString matched = text.mid(range.start, range.length());
            // A vetoed hit is not recorded, so its text stays open to later rules.
            if (rule.validator && !rule.validator(matched)) continue;
            // Compares with every accepted hit, so the cost grows with the square of their number.
            // Touching ranges are both kept.
            const bool overlaps = std::any_of(accepted.begin(), accepted.end(), [&](const SensitiveMatch& m) {
                return m.range().overlaps(range);
            });
            if (overlaps) continue;
            accepted.emplace_back(rule.category, std::move(matched), range);
        }
    }
    return accepted;
}

QString SensitivePatternMatcher::sanitize(const QString& input, CopyLanguage language) const {
    if (input.isEmpty()) return input;
    const QString text = withPairedSurrogates(input);
    const SanitizerPlaceholders placeholders = sanitizerPlaceholders(language);

    std::vector<SensitiveMatch> matches = findMatches(text);
    std::stable_sort(matches.begin(), matches.end(), [](const SensitiveMatch& a, const SensitiveMatch& b) {
        return a.range().start < b.range().start;
    });
    QString rebuilt;
    rebuilt.reserve(text.size());
    qsizetype cursor = 0;
    for (const SensitiveMatch& match : matches) {
        // Keeps the cursor from moving backwards; findMatches returns no overlapping ranges, so
        // its results pass.
        if (match.range().start < cursor) continue;
        rebuilt.append(QStringView(text).mid(cursor, match.range().start - cursor));
        rebuilt.append(placeholders.match);
        cursor = match.range().end;
    }
    rebuilt.append(QStringView(text).mid(cursor));

    // This pass does not consult config_: codes are replaced even with no category enabled.
    const QRegularExpression* codes = oneTimeCodeExpression();
    if (!codes) return rebuilt;
    QString result;
    result.reserve(rebuilt.size());
    qsizetype last = 0;
    // Positions from here on index rebuilt, not the input. Digits already replaced above can no
    // longer be taken for a code.
    QRegularExpressionMatchIterator it = codes->globalMatch(rebuilt);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        result.append(QStringView(rebuilt).mid(last, match.capturedStart(0) - last));
        result.append(placeholders.code);
        last = match.capturedEnd(0);
    }
    // A code match contains at least four digits and so ends above 0; last is still 0 only when
    // nothing matched.
    if (last == 0) return rebuilt;
    result.append(QStringView(rebuilt).mid(last));
    return result;
}

}  // namespace veltrana
