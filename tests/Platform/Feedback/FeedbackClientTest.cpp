// The feedback client: categories, diagnostics, validation, the request on
// the wire against a local HTTPS server, the outcomes, and the mail link.
#include "FeedbackTestServer.h"

#include "App/AppLanguage.h"
#include "Models/Localization.h"
#include "Platform/Feedback/FeedbackAddresses.h"
#include "Platform/Feedback/FeedbackClient.h"
#include "Platform/Feedback/FeedbackText.h"
#include "Platform/Settings/InMemorySettingsStore.h"
#include "Models/UnicodeText.h"
#include "UI/Feedback/FeedbackTexts.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QSysInfo>

#include <gtest/gtest.h>

namespace veltrana {
namespace {

using test::awaitOutcome;
using test::FeedbackTestServer;

// Sets the interface language for a block. The destructor clears the override and does not restore
// an earlier one, so after an inner scope ends inside an outer one, the outer language is no
// longer in force.
struct LanguageScope {
    explicit LanguageScope(CopyLanguage language) { setInterfaceLanguageOverride(language); }
    ~LanguageScope() { setInterfaceLanguageOverride(std::nullopt); }
};

// One visible character made of five code points: 18 bytes in UTF-8 and 8 UTF-16 units. Counting
// by QString::size() or by code points gives a different answer from counting characters, which is
// what the limits below are about.
const QString kFamily =
    QString::fromUtf8("\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7");

// Builds the expected value for a comparison with a whole outcome; the fields other than kind keep
// their defaults. Tests that care about serverMessage or httpStatus read those fields separately.
FeedbackSubmissionError error(FeedbackSubmissionError::Kind kind) {
    FeedbackSubmissionError e;
    e.kind = kind;
    return e;
}

TEST(FeedbackCategory, RawValuesTitlesAndOrder) {
    struct Case {
        FeedbackCategory category;
        const char* raw;
        const char* zh;
        const char* en;
    };
    const Case cases[] = {{FeedbackCategory::bug, "bug", "问题反馈", "Bug Report"},
                          {FeedbackCategory::feature, "feature", "功能建议", "Feature Request"},
                          {FeedbackCategory::question, "question", "使用咨询", "Question"}};
    // Fatal on a mismatch, because the loop below indexes the category list with the positions of
    // this table.
    ASSERT_EQ(allFeedbackCategories().size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        EXPECT_EQ(allFeedbackCategories()[i], c.category);
        EXPECT_EQ(feedbackCategoryRawValue(c.category), QString::fromUtf8(c.raw));
        EXPECT_EQ(feedbackCategoryFromRawValue(QString::fromUtf8(c.raw)), c.category);
        {
            // The inner braces end the Chinese override before the English one is set.
            LanguageScope zh(CopyLanguage::zhHans);
            EXPECT_EQ(feedbackCategoryTitle(c.category), QString::fromUtf8(c.zh));
        }
        LanguageScope en(CopyLanguage::en);
        EXPECT_EQ(feedbackCategoryTitle(c.category), QString::fromUtf8(c.en));
    }
    // The reverse lookup is exact: another letter case, a leading space, an empty text or a
    // displayed title gives no category.
    for (const char* other : {"Bug", "", " bug", "问题反馈"})
        EXPECT_FALSE(feedbackCategoryFromRawValue(QString::fromUtf8(other))) << other;
}

TEST(FeedbackDiagnostics, NamesTheRealSystemAndVersion) {
    struct Case {
        const char* product;
        const char* arch;
        const char* expected;
    };
    // "Linux " goes in front only when the product name does not already contain it, so Ubuntu
    // gains the word and Debian GNU/Linux stays as it is. With no product name, "Linux" stands
    // alone.
    const Case cases[] = {
        {"Debian GNU/Linux 12 (bookworm)", "x86_64", "Debian GNU/Linux 12 (bookworm) (x86_64)"},
        {"Ubuntu 24.04.1 LTS", "arm64", "Linux Ubuntu 24.04.1 LTS (arm64)"},
        {"Fedora Linux 40 (Workstation Edition)", "x86_64", "Fedora Linux 40 (Workstation Edition) (x86_64)"},
        {"", "i386", "Linux (i386)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FeedbackDiagnostics::osVersionText(QString::fromUtf8(c.product), QString::fromUtf8(c.arch)),
                  QString::fromUtf8(c.expected));
    EXPECT_EQ(FeedbackDiagnostics::appVersionText("", ""), "0.0.0 (0)");
    EXPECT_EQ(FeedbackDiagnostics::appVersionText("1.2.3", "45"), "1.2.3 (45)");

    // The collected locale comes from the running localization, so it has to be installed before
    // collecting. It is reset straight away so that the later tests in this process do not inherit
    // it.
    installRunningLocalization(QStringLiteral("en"));
    const FeedbackDiagnostics d = collectFeedbackDiagnostics();
    resetRunningLocalization();
    EXPECT_EQ(d.locale, "en");
    EXPECT_FALSE(d.osVersion.contains("macOS"));
    EXPECT_TRUE(d.osVersion.endsWith(" (" + QSysInfo::currentCpuArchitecture() + ")"))
        << d.osVersion.toStdString();
    EXPECT_TRUE(d.osVersion.contains("Linux")) << d.osVersion.toStdString();
    EXPECT_EQ(d.appVersion, FeedbackDiagnostics::appVersionText(QCoreApplication::applicationVersion(),
                                                                feedbackBuildNumber()));
    // The summary joins version and system only; the locale is collected and posted but not shown
    // here.
    EXPECT_EQ(d.summary(), "Veltrana " + d.appVersion + QString::fromUtf8(" · ") + d.osVersion);
    EXPECT_FALSE(d.summary().contains("en"));
}

// validate() returns an empty outcome when both texts are acceptable and otherwise the first error
// found. The last case has both faults and must report the message.
TEST(FeedbackClient, ValidatesMessageFirstThenAddress) {
    using K = FeedbackSubmissionError::Kind;
    struct Case {
        const char* what;
        QString message;
        QString email;
        std::optional<K> expected;
    };
    const QString five = QStringLiteral("abcde");
    // Length is counted in characters after trimming Unicode white space at both ends; white space
    // inside still counts, so "ab\ncd" is 5 and passes. An address is trimmed the same way, and
    // one that is blank after that counts as not given. The overlong address has 250 + 6 = 256
    // characters, over the limit of 254.
    const Case cases[] = {
        {"four letters amid spaces and a line break", QStringLiteral("  abcd \n"), "", K::messageTooShort},
        {"four letters amid wide and no-break spaces", QStringLiteral("\u3000\u00A0abcd\u2028"), "",
         K::messageTooShort},
        {"five letters", QStringLiteral(" abcde\n"), "", std::nullopt},
        {"a line break inside counts", QStringLiteral("\nab\ncd\n"), "", std::nullopt},
        {"a family emoji is one character (5)", QStringLiteral("abcd") + kFamily, "", std::nullopt},
        {"a family emoji is one character (4)", QStringLiteral("abc") + kFamily, "", K::messageTooShort},
        {"an address of spaces is none", five, QStringLiteral("   \u3000"), std::nullopt},
        {"an address trimmed", five, QStringLiteral("  a@b.co \n"), std::nullopt},
        {"several full stops", five, QStringLiteral("first.last@mail.example.co.uk"), std::nullopt},
        {"two full stops in a row", five, QStringLiteral("a@b..c"), std::nullopt},
        {"no full stop after the at sign", five, QStringLiteral("a@example"), K::invalidEmail},
        {"nothing between at sign and full stop", five, QStringLiteral("a@.com"), K::invalidEmail},
        {"a space inside", five, QStringLiteral("a b@c.com"), K::invalidEmail},
        {"a wide space inside", five, QStringLiteral("a\u3000b@c.com"), K::invalidEmail},
        {"a no-break space inside", five, QStringLiteral("a@c\u00A0d.com"), K::invalidEmail},
        {"two at signs", five, QStringLiteral("a@b@c.com"), K::invalidEmail},
        {"angle brackets", five, QStringLiteral("<a@b.com>"), K::invalidEmail},
        {"quotation marks", five, QStringLiteral("\"a\"@b.com"), K::invalidEmail},
        {"an apostrophe", five, QStringLiteral("o'neil@b.com"), K::invalidEmail},
        {"over 254 characters", five, QString(250, u'a') + QStringLiteral("@b.com"), K::invalidEmail},
        {"short message and bad address", QStringLiteral("abc"), QStringLiteral("nope"), K::messageTooShort},
    };
    for (const Case& c : cases) {
        const FeedbackOutcome outcome = FeedbackClient::validate(c.message, c.email);
        if (c.expected)
            EXPECT_EQ(outcome, error(*c.expected)) << c.what;
        else
            EXPECT_FALSE(outcome) << c.what;
    }
}

// Text that is not a JSON object yields an empty object, so a broken payload shows up as missing
// values in the expectations and not as a parse error.
QJsonObject payloadOf(const QByteArray& json) {
    return QJsonDocument::fromJson(json).object();
}

TEST(FeedbackClient, PayloadCutsTheMessageByCharactersAndBytes) {
    // 4500 characters go out as their first 4000.
    QString long4500;
    // The letters run through the alphabet, so keeping the wrong 4000 characters, such as the last
    // ones, would give a different text and fail.
    for (int i = 0; i < 4500; ++i) long4500 += QChar(u'a' + i % 26);
    const QJsonObject cut =
        payloadOf(FeedbackClient::payloadJson(FeedbackCategory::feature, long4500, "", {}));
    EXPECT_EQ(cut.value("message").toString(), long4500.left(4000));

    // An emoji of several code points is one of the 4000.
    const QString emojis = QString(3999, u'x') + kFamily + kFamily;
    // 3999 letters and one emoji make 4000 characters, so only the second emoji is dropped. In
    // UTF-16 units the kept text is 4007 long, which a cut by QString length would break.
    EXPECT_EQ(payloadOf(FeedbackClient::payloadJson(FeedbackCategory::bug, emojis, "", {})).value("message"),
              QString(3999, u'x') + kFamily);

    // 4000 characters of ten combining marks each (21 bytes) stay within
    // 16,000 bytes, cut between two whole characters.
    QString marked;
    // One byte for the letter and two for each of the ten marks make 21 bytes, so all 4000
    // characters would take 84,000 bytes and the byte limit applies before the character limit.
    for (int i = 0; i < 4000; ++i) marked += QStringLiteral("e") + QString(10, QChar(0x0301));
    const QString sent = payloadOf(FeedbackClient::payloadJson(FeedbackCategory::bug, marked, "", {}))
                             .value("message")
                             .toString();
    EXPECT_LE(sent.toUtf8().size(), 16000);
    // 16000 / 21 is 761 whole characters, or 15,981 bytes. The 19 bytes left over are too few for
    // another, and must stay unused instead of taking a letter with part of its marks.
    EXPECT_EQ(sent.toUtf8().size(), (16000 / 21) * 21);
    EXPECT_EQ(graphemeCount(sent), 16000 / 21);
}

TEST(FeedbackText, ServerTextIsMadePlainAndShort) {
    // Direction controls and other control characters vanish, while a line break or tab becomes a
    // space, so words on separate lines do not run together.
    EXPECT_EQ(displayableServerText(QStringLiteral("a\u202Eb\u2066c\x01\x7F\nd\te"), 300), "abc d e");
    const QString thousand = QString(1000, u'z');
    EXPECT_EQ(displayableServerText(thousand, 300), QString(300, u'z'));
    // Never cut inside a character.
    EXPECT_EQ(displayableServerText(QString(299, u'z') + kFamily + "tail", 300),
              QString(299, u'z') + kFamily);
}

// ---- On the wire --------------------------------------------------------

class FeedbackWire : public ::testing::Test {
protected:
    // The session trusts the test server's own certificate; without that the TLS handshake fails,
    // as the network failure test shows. Tests that wait for a time-out pass a short one.
    FeedbackClient client(std::chrono::milliseconds timeout = std::chrono::seconds(15)) {
        return FeedbackClient(server.url("/v1/feedback"), server.trustingSession(timeout));
    }
    // The result has two layers. The outer optional is empty when no outcome arrived; the inner
    // one is empty when the post succeeded and holds the error otherwise. Hence the tests check
    // the outer one before they dereference it. The spaces around message and address are
    // deliberate: the wire test expects them trimmed.
    std::optional<FeedbackOutcome> send(const FeedbackClient& c,
                                        std::optional<FeedbackDiagnostics> diagnostics = std::nullopt) {
        return awaitOutcome(c.submit(FeedbackCategory::question, QStringLiteral("  Hello there\n"),
                                     QStringLiteral(" me@example.com "), diagnostics));
    }

    // GoogleTest builds a new fixture for each test, so the request list starts empty in each but
    // grows across the loops inside one.
    FeedbackTestServer server;
};

TEST_F(FeedbackWire, OnePostWithFixedHeadersAndSixTexts) {
    const FeedbackDiagnostics diagnostics{QStringLiteral("9.8.7 (65)"), QStringLiteral("Debian (x86_64)"),
                                          QStringLiteral("de")};
    for (const bool withDiagnostics : {true, false}) {
        SCOPED_TRACE(withDiagnostics);
        // Requests from the earlier pass are still recorded, so the check is for exactly one more.
        const int before = static_cast<int>(server.requests().size());
        server.respond(200, "{}");
        const auto outcome = send(client(), withDiagnostics ? std::optional(diagnostics) : std::nullopt);
        ASSERT_TRUE(outcome);
        EXPECT_FALSE(*outcome);
        ASSERT_EQ(server.requests().size(), before + 1);
        const test::RecordedRequest& r = server.requests().back();
        EXPECT_EQ(r.method, "POST");
        EXPECT_EQ(r.path, "/v1/feedback");
        QList<QByteArray> names;
        for (const auto& header : r.headers) names.append(header.first);
        // Sorting makes the check independent of header order. The full list is compared, so an
        // additional header, such as a cookie, fails the test too.
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, (QList<QByteArray>{"accept-encoding", "accept-language", "connection",
                                            "content-length", "content-type", "host", "user-agent"}));
        EXPECT_EQ(r.header("content-type"), "application/json");
        EXPECT_EQ(r.header("accept-language"), "*");
        EXPECT_EQ(r.header("user-agent"), "Veltrana");
        // Compact JSON, six texts, nothing else.
        EXPECT_FALSE(r.body.contains('\n'));
        // None of the values sent here holds a colon followed by a space, so a match could come
        // only from JSON formatted with spaces.
        EXPECT_FALSE(r.body.contains(": "));
        const QJsonObject body = payloadOf(r.body);
        // QJsonObject returns its keys sorted, so the list is alphabetical whatever order they
        // were written in.
        EXPECT_EQ(body.keys(),
                  (QStringList{"appVersion", "category", "email", "locale", "message", "osVersion"}));
        for (const QString& key : body.keys()) EXPECT_TRUE(body.value(key).isString()) << key.toStdString();
        EXPECT_EQ(body.value("category"), "question");
        EXPECT_EQ(body.value("message"), "Hello there");
        EXPECT_EQ(body.value("email"), "me@example.com");
        // Without diagnostics the three keys are still sent, with empty texts, so the server sees
        // the same shape either way.
        EXPECT_EQ(body.value("appVersion"), withDiagnostics ? "9.8.7 (65)" : "");
        EXPECT_EQ(body.value("osVersion"), withDiagnostics ? "Debian (x86_64)" : "");
        EXPECT_EQ(body.value("locale"), withDiagnostics ? "de" : "");
    }
}

TEST_F(FeedbackWire, OutcomesOfTheServersAnswers) {
    using K = FeedbackSubmissionError::Kind;
    const QString rich = QStringLiteral("<b>Bold</b> &amp; <a href='x'>link</a>\u202E") + QString(1000, u'y');
    // The markup stays as literal text and the direction control is removed. The visible start is
    // 38 characters long, so 262 of the 1000 letters fill up the limit of 300.
    const QString richShown =
        QStringLiteral("<b>Bold</b> &amp; <a href='x'>link</a>") + QString(300 - 38, u'y');
    struct Case {
        const char* what;
        int status;
        QByteArray body;
        // Size handed to respond() for the two 10 MB answers, whose body above is empty; 0
        // elsewhere.
        qsizetype bodyBytes;
        // Empty means that the post counts as a success.
        std::optional<K> kind;
        // Compared only for serverRejected.
        QString shown;
    };
    // The status decides first: 200 to 299 is a success whatever the body holds, and 429 is
    // rateLimited even when it carries a text. For the other statuses, a non-empty string under
    // "error" gives serverRejected with that text; an empty, null, numeric or missing one, or a
    // body that is not a JSON object, gives serverError with the status.
    const Case cases[] = {
        {"200", 200, "", 0, std::nullopt, {}},
        {"201", 201, "{\"error\":\"ignored\"}", 0, std::nullopt, {}},
        {"299", 299, "not json", 0, std::nullopt, {}},
        {"200 with 10 MB", 200, "", 10 * 1024 * 1024, std::nullopt, {}},
        {"429 with text", 429, "{\"error\":\"slow down\"}", 0, K::rateLimited, {}},
        {"429 empty", 429, "", 0, K::rateLimited, {}},
        {"400 with text", 400, "{\"error\":\"消息被拒绝\",\"code\":7}", 0, K::serverRejected, "消息被拒绝"},
        {"500 with text", 500, "{\"error\":\"down for upkeep\"}", 0, K::serverRejected, "down for upkeep"},
        {"empty error", 400, "{\"error\":\"\"}", 0, K::serverError, {}},
        {"null error", 400, "{\"error\":null}", 0, K::serverError, {}},
        {"missing error", 503, "{\"message\":\"x\"}", 0, K::serverError, {}},
        {"numeric error", 400, "{\"error\":42}", 0, K::serverError, {}},
        {"an HTML page", 502, "<html><body>Bad gateway</body></html>", 0, K::serverError, {}},
        {"a JSON array", 400, "[\"error\"]", 0, K::serverError, {}},
        {"10 MB body", 500, "", 10 * 1024 * 1024, K::serverError, {}},
        {"rich text, controls, 1000 characters", 400,
         QJsonDocument(QJsonObject{{"error", rich}}).toJson(QJsonDocument::Compact), 0, K::serverRejected,
         richShown},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        server.respond(c.status, c.body, {}, c.bodyBytes);
        const auto outcome = send(client());
        ASSERT_TRUE(outcome) << "no outcome";
        // A success has no error to inspect, so the checks below would dereference an empty
        // optional.
        if (!c.kind) {
            EXPECT_FALSE(*outcome);
            continue;
        }
        ASSERT_TRUE(*outcome);
        EXPECT_EQ((*outcome)->kind, *c.kind);
        if (c.kind == K::serverRejected) {
            EXPECT_EQ((*outcome)->serverMessage, c.shown);
        }
        if (c.kind == K::serverError) {
            EXPECT_EQ((*outcome)->httpStatus, c.status);
        }
    }
    // One request for each case also shows that a failed post, such as a 500 or a 429, is not sent
    // again.
    EXPECT_EQ(server.requests().size(), std::size(cases));
}

TEST_F(FeedbackWire, RedirectsAreFailuresAndNeverFollowed) {
    for (const int status : {300, 302, 307, 308}) {
        SCOPED_TRACE(status);
        const int before = static_cast<int>(server.requests().size());
        // The target is on the same server, so a redirect that was followed would be recorded
        // there as a second request.
        server.respond(status, "", {{"Location", server.url("/elsewhere").toEncoded()}});
        const auto outcome = send(client());
        ASSERT_TRUE(outcome);
        ASSERT_TRUE(*outcome);
        EXPECT_EQ((*outcome)->kind, FeedbackSubmissionError::serverError);
        EXPECT_EQ((*outcome)->httpStatus, status);
        // Leaves time for a late request to arrive before the count is checked.
        test::spin(100);
        ASSERT_EQ(server.requests().size(), before + 1);
        EXPECT_EQ(server.requests().back().path, "/v1/feedback");
    }
}

TEST_F(FeedbackWire, NoAnswerIsANetworkFailure) {
    using namespace std::chrono_literals;
    // A server that holds its answer past the time-out.
    server.hold();
    // The short time-out keeps the wait brief. The request did reach the server, as the count
    // below shows, yet the outcome is the same as for a failed connection.
    auto outcome = send(client(400ms));
    ASSERT_TRUE(outcome);
    EXPECT_EQ(*outcome, error(FeedbackSubmissionError::networkFailure));
    EXPECT_EQ(server.requests().size(), 1);
    server.respond(200, "");

    // A closed port.
    quint16 closedPort = 0;
    {
        // Port 0 lets the system choose a free port. The number has to be read while the socket
        // listens; leaving the block closes it, so the connection is then refused.
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
        closedPort = probe.serverPort();
    }
    const FeedbackClient closed(QUrl(QStringLiteral("https://127.0.0.1:%1/v1/feedback").arg(closedPort)),
                                server.trustingSession());
    outcome = send(closed);
    ASSERT_TRUE(outcome);
    EXPECT_EQ(*outcome, error(FeedbackSubmissionError::networkFailure));

    // A host that does not resolve (the built-in default).
    const FeedbackClient unresolvable(QUrl(defaultFeedbackEndpointText()), server.trustingSession(5s));
    // Names under .invalid are reserved and do not resolve, so this needs no outside server.
    outcome = send(unresolvable);
    ASSERT_TRUE(outcome);
    EXPECT_EQ(*outcome, error(FeedbackSubmissionError::networkFailure));

    // The server without its certificate in the trusted list: nothing is sent.
    // (A manager keeps the TLS set-up of its first connection to a host, so
    // each trust list has its own manager.)
    QNetworkAccessManager systemNetwork;
    auto systemTrust = std::make_shared<FeedbackSession>();
    // The session holds a plain pointer, so the manager has to outlive it; declaring the manager
    // first ensures that, as locals are destroyed in reverse order.
    systemTrust->network = &systemNetwork;
    outcome = send(FeedbackClient(server.url("/v1/feedback"), systemTrust));
    ASSERT_TRUE(outcome);
    EXPECT_EQ(*outcome, error(FeedbackSubmissionError::networkFailure));
    // Still the one request from the time-out step: a failed certificate check ends the connection
    // before any HTTP is sent, so the message does not leave the client.
    EXPECT_EQ(server.requests().size(), 1);
}

TEST_F(FeedbackWire, UnusableEndpointFailsBeforeAnyConnection) {
    test::CountingListener listener;
    const QString plain = QStringLiteral("http://127.0.0.1:%1/v1/feedback").arg(listener.port());
    // Each one breaks a different condition: an unencrypted scheme, no scheme or host, https
    // without a host, a scheme other than HTTP, and an empty address.
    for (const QString& endpoint :
         {plain, QStringLiteral("/v1/feedback"), QStringLiteral("https:///v1/feedback"),
          QStringLiteral("ftp://127.0.0.1/v1/feedback"), QString()}) {
        SCOPED_TRACE(endpoint.toStdString());
        const auto outcome = send(FeedbackClient(QUrl(endpoint), server.trustingSession()));
        ASSERT_TRUE(outcome);
        EXPECT_EQ(*outcome, error(FeedbackSubmissionError::invalidEndpoint));
    }
    test::spin(100);
    // The listener sits at the port of the plain http address, so even an attempt that was dropped
    // later would be counted.
    EXPECT_EQ(listener.connections(), 0);
    EXPECT_EQ(server.connections(), 0);
    // Validation comes first.
    const auto tooShort = awaitOutcome(FeedbackClient(QUrl(plain), server.trustingSession())
                                           .submit(FeedbackCategory::bug, "abc", "", std::nullopt));
    ASSERT_TRUE(tooShort);
    // The endpoint is unusable as well, so this result shows that the message is checked before
    // the address of the server.
    EXPECT_EQ(*tooShort, error(FeedbackSubmissionError::messageTooShort));
}

TEST(FeedbackClient, ErrorMessagesNameTheSupportAddress) {
    LanguageScope zh(CopyLanguage::zhHans);
    const QString address = QStringLiteral("help@example.org");
    FeedbackSubmissionError rejected = error(FeedbackSubmissionError::serverRejected);
    // The %1 shows that server text is not used as a format: a later arg() call on it would put
    // the support address there.
    rejected.serverMessage = QStringLiteral("<b>no</b> %1");
    FeedbackSubmissionError status = error(FeedbackSubmissionError::serverError);
    status.httpStatus = 503;
    // The server's own words are shown as they are, with no support address added.
    EXPECT_EQ(feedbackErrorDescription(rejected, address), "<b>no</b> %1");
    EXPECT_EQ(feedbackErrorDescription(error(FeedbackSubmissionError::messageTooShort), address),
              "请至少输入 5 个字描述你的反馈内容。");
    EXPECT_EQ(feedbackErrorDescription(error(FeedbackSubmissionError::invalidEmail), address),
              "联系邮箱格式不太正确，请检查或留空。");
    EXPECT_EQ(feedbackErrorDescription(error(FeedbackSubmissionError::rateLimited), address),
              "提交过于频繁，请稍后再试，或直接发邮件至 help@example.org。");
    EXPECT_EQ(feedbackErrorDescription(error(FeedbackSubmissionError::networkFailure), address),
              "当前网络不可用，请检查联网状态，或直接发邮件至 help@example.org。");
    EXPECT_EQ(feedbackErrorDescription(status, address),
              "反馈服务器暂时无法处理（HTTP 503），请稍后再试，或直接发邮件至 help@example.org。");
    EXPECT_EQ(feedbackErrorDescription(error(FeedbackSubmissionError::invalidEndpoint), address),
              "反馈服务器地址设置无效，请直接发邮件至 help@example.org。");
    // Replaces the Chinese override, although that scope is still alive; both clear the override
    // when the test ends.
    LanguageScope en(CopyLanguage::en);
    EXPECT_TRUE(
        feedbackErrorDescription(error(FeedbackSubmissionError::rateLimited), address).contains(address));
    EXPECT_TRUE(feedbackErrorDescription(status, address).contains("503"));
}

TEST(FeedbackAddresses, SettingsOverTheBuiltInDefaults) {
    InMemorySettingsStore settings;
    EXPECT_EQ(defaultFeedbackEndpointText(), "https://feedback.veltrana.invalid/v1/feedback");
    EXPECT_EQ(defaultSupportEmailAddress(), "support@veltrana.invalid");
    EXPECT_EQ(feedbackEndpointSetting(settings), defaultFeedbackEndpointText());
    EXPECT_EQ(supportEmailAddress(settings), defaultSupportEmailAddress());
    settings.setValue(kFeedbackEndpointKey, "https://api.example.com/v1/feedback");
    // A stored value that is not a text is ignored in favour of the default, and is not turned
    // into "12".
    settings.setValue(kSupportEmailAddressKey, 12);
    EXPECT_EQ(feedbackEndpointSetting(settings), "https://api.example.com/v1/feedback");
    EXPECT_EQ(supportEmailAddress(settings), defaultSupportEmailAddress());
    // Read once per process: a later change is not seen.
    const QUrl first = FeedbackClient::defaultEndpoint(settings);
    // The first call in the process fixes the value, so this holds only if nothing has called
    // defaultEndpoint() earlier in the same run.
    EXPECT_EQ(first, QUrl("https://api.example.com/v1/feedback"));
    settings.setValue(kFeedbackEndpointKey, "https://other.example.com/v1/feedback");
    EXPECT_EQ(FeedbackClient::defaultEndpoint(settings), first);
}

// ---- The mail link ------------------------------------------------------

QByteArray queryOf(const std::optional<QUrl>& url) {
    EXPECT_TRUE(url);
    // ASSERT macros cannot be used in a function that returns a value, and EXPECT carries on after
    // a failure, so this return keeps the dereference below from touching an empty optional.
    if (!url) return {};
    // The encoded form keeps the percent escapes exactly as a mail program receives them, which is
    // what these tests compare.
    const QByteArray encoded = url->toEncoded();
    EXPECT_TRUE(encoded.startsWith("mailto:support@veltrana.invalid?")) << encoded.toStdString();
    return encoded.mid(encoded.indexOf('?') + 1);
}

TEST(FeedbackMailLink, ExactEncoding) {
    LanguageScope zh(CopyLanguage::zhHans);
    const QString address = QStringLiteral("support@veltrana.invalid");
    const FeedbackDiagnostics d{QStringLiteral("1.0 (2)"), QStringLiteral("Debian (x86_64)"),
                                QStringLiteral("en")};
    // Spaces are %20 and not "+", which mail programs may show as a literal plus sign.
    const QByteArray subject = "subject=%5BVeltrana%5D%20%E9%97%AE%E9%A2%98%E5%8F%8D%E9%A6%88";
    const QByteArray summary = "Veltrana%201.0%20%282%29%20%C2%B7%20Debian%20%28x86_64%29";

    // Characters with a meaning in a link (+, &, =, # and %) must be escaped, or "&" would start a
    // new field and "#" would end the query. The CRLF already in the message stays a single line
    // break and is not doubled.
    EXPECT_EQ(
        queryOf(FeedbackClient::mailtoURL(feedbackCategoryTitle(FeedbackCategory::bug),
                                          QStringLiteral("Hi+there & a=b #1 100%\r\nline2"), {}, address)),
        subject + "&body=Hi%2Bthere%20%26%20a%3Db%20%231%20100%25%0D%0Aline2");
    // A bare line feed becomes CRLF. An empty line and a "---" line separate the message from the
    // diagnostics.
    EXPECT_EQ(queryOf(FeedbackClient::mailtoURL(feedbackCategoryTitle(FeedbackCategory::bug),
                                                QStringLiteral("a\nb"), d, address)),
              subject + "&body=a%0D%0Ab%0D%0A%0D%0A---%0D%0A" + summary);
    // A message of white space alone counts as empty, so one line break remains before the
    // separator and leaves room to type.
    EXPECT_EQ(queryOf(FeedbackClient::mailtoURL(feedbackCategoryTitle(FeedbackCategory::bug),
                                                QStringLiteral("  \n "), d, address)),
              subject + "&body=%0D%0A---%0D%0A" + summary);
    // The body field is present even with nothing to put in it.
    EXPECT_EQ(queryOf(FeedbackClient::mailtoURL(feedbackCategoryTitle(FeedbackCategory::bug), QString(), {},
                                                address)),
              subject + "&body=");

    // The whole message, not the 4000 of a post.
    const QString long4500(4500, u'q');
    EXPECT_EQ(queryOf(FeedbackClient::mailtoURL(feedbackCategoryTitle(FeedbackCategory::bug), long4500, {},
                                                address)),
              subject + "&body=" + QByteArray(4500, 'q'));

    // Over 64 KiB: the message is cut on a character boundary, the summary kept.
    QString huge;
    // 20,000 characters come to 180,000 encoded bytes, far over the limit of 65,536.
    for (int i = 0; i < 20000; ++i) huge += QStringLiteral("中");  // 9 bytes each, encoded
    const std::optional<QUrl> cut =
        FeedbackClient::mailtoURL(feedbackCategoryTitle(FeedbackCategory::bug), huge, d, address);
    ASSERT_TRUE(cut);
    const QByteArray encoded = cut->toEncoded();
    EXPECT_LE(encoded.size(), 64 * 1024);
    // The limit covers the whole link, address and subject included. Being less than 9 bytes below
    // it means that not one more character would have fitted, so no more was cut than needed.
    EXPECT_GT(encoded.size(), 64 * 1024 - 9);
    EXPECT_TRUE(encoded.endsWith("%0D%0A%0D%0A---%0D%0A" + summary));
    // Skips the six characters of "&body=". A cut inside a character would leave an incomplete
    // UTF-8 sequence, which decodes to the replacement character checked for below.
    const QString body = QUrl::fromPercentEncoding(encoded.mid(encoded.indexOf("&body=") + 6));
    EXPECT_TRUE(body.startsWith(QStringLiteral("中中中")));
    EXPECT_FALSE(body.contains(QChar::ReplacementCharacter));

    // The subject in the interface language of the moment.
    LanguageScope en(CopyLanguage::en);
    EXPECT_TRUE(
        queryOf(FeedbackClient::mailtoURL(feedbackCategoryTitle(FeedbackCategory::bug), "x", {}, address))
            .startsWith("subject=%5BVeltrana%5D%20Bug%20Report&body="));
    // A blank support address gives no link at all, instead of a mailto without a recipient.
    EXPECT_FALSE(FeedbackClient::mailtoURL(feedbackCategoryTitle(FeedbackCategory::bug), "x", {},
                                           QStringLiteral("  ")));
}

}  // namespace
}  // namespace veltrana
