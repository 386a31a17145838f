/*
 * Sends feedback as one HTTPS POST whose outcome arrives through a future, or packs it into a
 * mailto link. submit settles the future at once when the input, endpoint or session rules out a
 * request; otherwise it posts and hands the promise to a ReplyReader owned by the reply. The
 * reader works from the reply's signals, deciding by status as early as it can and keeping a
 * bounded part of the body only for other failures. The percent-encoding helpers serve the mail
 * link alone.
 */
#include "Platform/Feedback/FeedbackClient.h"

#include "Platform/Feedback/FeedbackAddresses.h"
#include "Models/UnicodeText.h"
#include "Platform/Feedback/FeedbackText.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPromise>
#include <QRegularExpression>
#include <QTextBoundaryFinder>

#include <limits>
#include <mutex>

namespace veltrana {

namespace {

FeedbackSubmissionError errorOf(FeedbackSubmissionError::Kind kind) {
    FeedbackSubmissionError error;
    error.kind = kind;
    return error;
}

// The outcome of a failure status from the first bytes of its body.
FeedbackSubmissionError failureFromBody(int status, const QByteArray& body, bool complete) {
    // Result for each body that yields no usable text; it keeps the status, so a 500 with an HTML
    // page becomes serverError with httpStatus 500.
    FeedbackSubmissionError fallback = errorOf(FeedbackSubmissionError::serverError);
    fallback.httpStatus = status;
    // A body cut off at the size limit is not parsed, whatever its first bytes hold.
    if (!complete) return fallback;
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(body, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject()) return fallback;
    const QJsonValue text = document.object().value(QStringLiteral("error"));
    if (!text.isString()) return fallback;
    const QString shown =
        displayableServerText(text.toString(), FeedbackClient::kMaximumServerTextCharacters);
    // Text that is blank once made displayable counts as missing. {"error":"Too long"} gives
    // serverRejected with that text, while {"error":" "} or {"error":5} gives serverError.
    if (shown.trimmed().isEmpty()) return fallback;
    FeedbackSubmissionError rejected = errorOf(FeedbackSubmissionError::serverRejected);
    rejected.serverMessage = shown;
    return rejected;
}

// Follows one reply and ends the promise exactly once. A child of the reply:
// should the reply go away unfinished (its manager deleted), the promise ends
// with a network failure.
class ReplyReader final : public QObject {
public:
    // The reply is the QObject parent, so the reader needs no other owner and is destroyed with
    // it. The promise is shared because submit's own reference ends when submit returns.
    ReplyReader(QNetworkReply* reply, std::shared_ptr<QPromise<FeedbackOutcome>> promise)
        : QObject(reply), reply_(reply), promise_(std::move(promise)) {
        connect(reply, &QNetworkReply::metaDataChanged, this, &ReplyReader::headersArrived);
        connect(reply, &QIODevice::readyRead, this, &ReplyReader::bodyArrived);
        connect(reply, &QNetworkReply::finished, this, &ReplyReader::replyFinished);
    }

    // Runs while the reply is being destroyed, so it calls end, which touches only the promise,
    // and not endAndDrop, which would use reply_.
    ~ReplyReader() override {
        if (!done_) end(errorOf(FeedbackSubmissionError::networkFailure));
    }

private:
    // Nothing until a status line has arrived, and still nothing at the finish when the connection
    // failed before any answer.
    std::optional<int> status() const {
        const QVariant value = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        if (!value.isValid()) return std::nullopt;
        return value.toInt();
    }

    // Later calls do nothing, so the handlers may overlap. The result goes in before finish, since
    // a finished promise accepts no more results.
    void end(FeedbackOutcome outcome) {
        if (done_) return;
        done_ = true;
        promise_->addResult(std::move(outcome));
        promise_->finish();
    }

    // Ends with `outcome` and drops the rest of the answer unread. The reply
    // is aborted from the event loop: aborting inside its own signal makes it
    // report the failure twice.
    void endAndDrop(FeedbackOutcome outcome) {
        end(std::move(outcome));
        // Limits what the reply buffers of the unwanted body until the queued abort runs.
        reply_->setReadBufferSize(1);
        QMetaObject::invokeMethod(
            reply_,
            [reply = reply_] {
                // The reply may have finished between queuing and running. As it is also the
                // context object, its destruction cancels the call.
                if (reply->isRunning()) reply->abort();
            },
            Qt::QueuedConnection);
    }

    // Settles the outcomes that need no body: 2xx and 429. Any other status, such as 302 or 500,
    // leaves the promise open for bodyArrived and replyFinished, which look at the error text.
    void headersArrived() {
        if (done_) return;
        const std::optional<int> code = status();
        if (!code) return;
        if (*code >= 200 && *code <= 299)
            endAndDrop(std::nullopt);
        else if (*code == 429)
            endAndDrop(errorOf(FeedbackSubmissionError::rateLimited));
    }

    void bodyArrived() {
        // Data still arriving after the outcome is settled is read only to be thrown away.
        if (done_) {
            reply_->readAll();
            return;
        }
        const std::optional<int> code = status();
        if (!code) return;
        // Checks the status again before storing anything, so the body of a 2xx or 429 answer
        // never enters body_, even if no header signal has settled it yet.
        headersArrived();
        if (done_) return;
        // Asks for one byte more than the limit, so that too long can be told from exactly full.
        // With 65,536 bytes held, one more may be read; if it comes, the size is 65,537 and the
        // answer ends as incomplete. The count asked for stays at least 1, because passing the
        // limit ends the reading.
        body_ += reply_->read(FeedbackClient::kMaximumReplyBytes + 1 - body_.size());
        if (body_.size() > FeedbackClient::kMaximumReplyBytes)
            endAndDrop(failureFromBody(*code, body_, false));
    }

    void replyFinished() {
        // Frees the reply and, as its child, this reader once control is back in the event loop;
        // both must outlive this handler. It stands before the done_ check so that aborted replies
        // are freed too.
        reply_->deleteLater();
        if (done_) return;
        const std::optional<int> code = status();
        // No HTTP answer came, for example after a time-out, a failed host lookup or a refused
        // certificate.
        if (!code || *code < 100) {
            end(errorOf(FeedbackSubmissionError::networkFailure));
            return;
        }
        // Repeats the decisions of headersArrived for a reply that finishes with its outcome still
        // open.
        if (*code >= 200 && *code <= 299) {
            end(std::nullopt);
            return;
        }
        if (*code == 429) {
            end(errorOf(FeedbackSubmissionError::rateLimited));
            return;
        }
        // Collects what is left since the last readyRead, under the same one-byte-over limit.
        body_ += reply_->read(FeedbackClient::kMaximumReplyBytes + 1 - body_.size());
        end(failureFromBody(*code, body_, body_.size() <= FeedbackClient::kMaximumReplyBytes));
    }

    QNetworkReply* reply_;
    std::shared_ptr<QPromise<FeedbackOutcome>> promise_;
    QByteArray body_;
    bool done_ = false;
};

bool isUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

// Every line break (CR LF, CR, LF, NEL, LS, PS) as CR LF.
QString withCrLf(const QString& text) {
    QString out;
    out.reserve(text.size() + 16);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\r') {
            // Steps over the LF of a CR LF pair, which would otherwise become a second break:
            // "a\r\nb\n" turns into "a\r\nb\r\n", not "a\r\n\r\nb\r\n".
            if (i + 1 < text.size() && text[i + 1] == u'\n') ++i;
            out += QStringLiteral("\r\n");
        } else if (c == u'\n' || c == QChar(0x0085) || c == QChar(0x2028) || c == QChar(0x2029)) {
            out += QStringLiteral("\r\n");
        } else {
            out += c;
        }
    }
    return out;
}

QByteArray percentEncoded(const QString& text) {
    static const char hex[] = "0123456789ABCDEF";
    const QByteArray utf8 = text.toUtf8();
    QByteArray out;
    out.reserve(utf8.size() * 3);
    for (char ch : utf8) {
        // Plain char may be signed; bytes from 0x80 up would then be negative and index outside
        // the digit table. "é" is the bytes C3 A9 and becomes "%C3%A9": 0xC3 >> 4 is 12, the digit
        // C, and 0xC3 & 0xF is 3.
        const auto c = static_cast<unsigned char>(ch);
        if (isUnreserved(c)) {
            out += ch;
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 0xF];
        }
    }
    return out;
}

// The longest start of `text` (whole characters) whose encoding fits `budget` bytes.
QByteArray encodedPrefix(const QString& text, qsizetype budget) {
    QByteArray out;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    qsizetype boundary;
    while ((boundary = finder.toNextBoundary()) != -1) {
        const QByteArray piece = percentEncoded(text.mid(start, boundary - start));
        // Stops at the first character that does not fit, so no escape or character is split. A
        // Chinese character of three UTF-8 bytes takes nine here, so a budget of 20 holds two. CR
        // LF is a single grapheme, so a break also stays whole.
        if (out.size() + piece.size() > budget) break;
        out += piece;
        start = boundary;
    }
    return out;
}

}  // namespace

std::shared_ptr<FeedbackSession> FeedbackSession::shared() {
    static std::shared_ptr<FeedbackSession> session;
    // The QPointer turns null when the manager is deleted along with its application object; the
    // next call then builds a new session. Holders of the old one keep a null manager, which
    // submit reports as networkFailure.
    if (!session || !session->network) {
        session = std::make_shared<FeedbackSession>();
        session->network = new QNetworkAccessManager(QCoreApplication::instance());
    }
    return session;
}

FeedbackClient::FeedbackClient(QUrl endpoint, std::shared_ptr<FeedbackSession> session)
    : endpoint_(std::move(endpoint)), session_(std::move(session)) {}

QUrl FeedbackClient::defaultEndpoint(const SettingsStore& settings) {
    static std::once_flag once;
    static QUrl endpoint;
    // Strict parsing leaves a malformed setting as an invalid URL, which isUsableEndpoint later
    // turns down.
    std::call_once(once,
                   [&settings] { endpoint = QUrl(feedbackEndpointSetting(settings), QUrl::StrictMode); });
    return endpoint;
}

bool FeedbackClient::isUsableEndpoint(const QUrl& endpoint) {
    return endpoint.isValid() && !endpoint.isRelative() && endpoint.scheme() == QLatin1String("https") &&
           !endpoint.host().isEmpty() && endpoint.userInfo().isEmpty();
}

FeedbackOutcome FeedbackClient::validate(const QString& message, const QString& replyEmail) {
    if (graphemeCount(trimmedFeedbackText(message)) < kMinimumMessageCharacters)
        return errorOf(FeedbackSubmissionError::messageTooShort);
    const QString email = trimmedFeedbackText(replyEmail);
    // The reply address is optional; blank input passes.
    if (email.isEmpty()) return std::nullopt;
    static const QRegularExpression pattern(QStringLiteral(R"(^[^\s@<>"']+@[^\s@<>"']+\.[^\s@<>"']+$)"),
                                            QRegularExpression::UseUnicodePropertiesOption);
    if (email.toUcs4().size() > kMaximumEmailCharacters || !pattern.match(email).hasMatch())
        return errorOf(FeedbackSubmissionError::invalidEmail);
    return std::nullopt;
}

QByteArray FeedbackClient::payloadJson(FeedbackCategory category, const QString& message,
                                       const QString& replyEmail,
                                       const std::optional<FeedbackDiagnostics>& diagnostics) {
    // Does no validation itself; it trims as validate does, so what is sent is the text that was
    // checked. All six keys are present even without diagnostics.
    QJsonObject payload;
    payload.insert(QStringLiteral("category"), feedbackCategoryRawValue(category));
    payload.insert(
        QStringLiteral("message"),
        graphemePrefix(trimmedFeedbackText(message), kMaximumMessageCharacters, kMaximumMessageUtf8Bytes));
    payload.insert(QStringLiteral("email"), trimmedFeedbackText(replyEmail));
    payload.insert(QStringLiteral("appVersion"), diagnostics ? diagnostics->appVersion : QString());
    payload.insert(QStringLiteral("osVersion"), diagnostics ? diagnostics->osVersion : QString());
    payload.insert(QStringLiteral("locale"), diagnostics ? diagnostics->locale : QString());
    return QJsonDocument(payload).toJson(QJsonDocument::Compact);
}

QFuture<FeedbackOutcome> FeedbackClient::submit(FeedbackCategory category, const QString& message,
                                                const QString& replyEmail,
                                                const std::optional<FeedbackDiagnostics>& diagnostics) const {
    auto promise = std::make_shared<QPromise<FeedbackOutcome>>();
    // The future is taken before any early return, so callers get a finished future with its
    // result even when nothing is sent.
    promise->start();
    QFuture<FeedbackOutcome> future = promise->future();
    const auto endWith = [&promise](FeedbackOutcome outcome) {
        promise->addResult(std::move(outcome));
        promise->finish();
    };

    // Input errors come before endpoint and session errors, so the user hears first about what
    // they can correct.
    if (FeedbackOutcome invalid = validate(message, replyEmail)) {
        endWith(std::move(invalid));
        return future;
    }
    if (!isUsableEndpoint(endpoint_)) {
        endWith(errorOf(FeedbackSubmissionError::invalidEndpoint));
        return future;
    }
    QNetworkAccessManager* network = session_ ? session_->network.data() : nullptr;
    if (!network) {
        endWith(errorOf(FeedbackSubmissionError::networkFailure));
        return future;
    }

    QNetworkRequest request(endpoint_);
    // A redirect then reaches ReplyReader as an ordinary 3xx status and ends as a failure; the
    // feedback is not passed on to another address.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    request.setTransferTimeout(static_cast<int>(session_->timeout.count()));
    request.setSslConfiguration(session_->tls);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    request.setRawHeader(QByteArrayLiteral("Accept-Language"), QByteArray(kAcceptLanguage));
    request.setRawHeader(QByteArrayLiteral("User-Agent"), QByteArray(kUserAgent));

    QNetworkReply* reply = network->post(request, payloadJson(category, message, replyEmail, diagnostics));
    // Not a leak: the reader makes itself a child of the reply, which deletes itself after
    // finishing.
    new ReplyReader(reply, promise);
    return future;
}

std::optional<QUrl> FeedbackClient::mailtoURL(const QString& categoryTitle, const QString& message,
                                              const std::optional<FeedbackDiagnostics>& diagnostics,
                                              const QString& supportAddress) {
    const QString address = supportAddress.trimmed();
    if (address.isEmpty()) return std::nullopt;

    // The @ stays literal in the address, while everything else outside the unreserved set is
    // escaped, so a "?" or "&" cannot start a new part of the link.
    QByteArray head = QByteArrayLiteral("mailto:") + QUrl::toPercentEncoding(address, "@") +
                      QByteArrayLiteral("?subject=") +
                      percentEncoded(QStringLiteral("[Veltrana] ") + categoryTitle) +
                      QByteArrayLiteral("&body=");
    const QString text = trimmedFeedbackText(message);
    // Built before the message, because its size decides how much room the message gets. After a
    // message, the first break ends its last line and the second makes the empty line; without
    // one, a single break stands before "---".
    QByteArray tail;
    if (diagnostics)
        tail = percentEncoded(withCrLf((text.isEmpty() ? QString() : QStringLiteral("\n")) +
                                       QStringLiteral("\n---\n") + diagnostics->summary()));
    // Counted in encoded bytes: a head of 100 and a tail of 200 leave 65,236 for the message. At
    // zero or below, the message is left out.
    const qsizetype budget = kMaximumMailLinkBytes - head.size() - tail.size();
    const QByteArray body = budget > 0 ? encodedPrefix(withCrLf(text), budget) : QByteArray();
    // The parts are already encoded; fromEncoded takes them as they are, without escaping the
    // percent signs again.
    const QUrl url = QUrl::fromEncoded(head + body + tail, QUrl::StrictMode);
    if (!url.isValid()) return std::nullopt;
    return url;
}

}  // namespace veltrana
