#pragma once

// Posts one piece of feedback to the feedback server as JSON, and forms the
// mail link that hands the same message to the user's mail application.
//
//   FeedbackClient client(FeedbackClient::defaultEndpoint(settings), FeedbackSession::shared());
//   QFuture<FeedbackOutcome> done = client.submit(FeedbackCategory::bug, message, replyAddress,
//                                                 FeedbackDiagnostics::collectDiagnostics(locale));
//   guarded(done).whenFinished(context, [](QFuture<FeedbackOutcome> f) { /* f.result(): nothing = sent */ });
//
// No widgets: the texts the interface shows for categories and errors are
// UI/Feedback/FeedbackTexts.h.
//
// A submission checks the message (at least 5 characters once trimmed) and the
// reply address first, then sends one POST with "Content-Type:
// application/json" and a compact JSON object of six texts ("category",
// "message" cut to 4000 characters and 16,000 UTF-8 bytes, "email",
// "appVersion", "osVersion", "locale"; the last three empty without
// diagnostics). Only an absolute https endpoint with a host is used; TLS is
// verified against the session's certificate list and never waived. Statuses:
// 2xx sent (the body is not read); 429 rateLimited; anything else, redirects
// included (they are not followed), serverRejected with the body's "error"
// text or serverError without one. Accept-Language and User-Agent are fixed,
// so the request names neither the user's language nor the program's version
// unless diagnostics are attached.

#include "Platform/Feedback/FeedbackCategory.h"
#include "Platform/Feedback/FeedbackDiagnostics.h"
#include "Platform/Feedback/FeedbackSubmissionError.h"

#include <QFuture>
#include <QPointer>
#include <QSslConfiguration>
#include <QUrl>

#include <chrono>
#include <memory>
#include <optional>

class QNetworkAccessManager;

namespace veltrana {

class SettingsStore;

// Nothing: the feedback was accepted. An error: why it was not.
using FeedbackOutcome = std::optional<FeedbackSubmissionError>;

// What a submission goes through: the network access manager (its thread is
// the thread that submits and receives the outcome), the TLS configuration
// whose certificate list decides whom to trust, and the transfer time-out.
// A manager reuses its connections to a host with the TLS set-up they were
// opened with, so a manager serves one TLS configuration only.
struct FeedbackSession {
    QPointer<QNetworkAccessManager> network;
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    std::chrono::milliseconds timeout{15000};

    // The program's one session: a manager owned by the application object,
    // the system's TLS configuration, 15 s. Main thread.
    static std::shared_ptr<FeedbackSession> shared();
};

class FeedbackClient {
public:
    FeedbackClient(QUrl endpoint, std::shared_ptr<FeedbackSession> session);

    const QUrl& endpoint() const { return endpoint_; }

    // The endpoint setting read and parsed once per process, on first use
    // (thread-safe); later calls return the same address whatever `settings`.
    static QUrl defaultEndpoint(const SettingsStore& settings);

    // Whether `endpoint` may be posted to: a valid, absolute "https" address with a host.
    static bool isUsableEndpoint(const QUrl& endpoint);

    // The validation errors of a message and reply address as typed, in
    // order (message first); nothing when both pass.
    static FeedbackOutcome validate(const QString& message, const QString& replyEmail);

    // The request body of valid input (see validate).
    static QByteArray payloadJson(FeedbackCategory category, const QString& message,
                                  const QString& replyEmail,
                                  const std::optional<FeedbackDiagnostics>& diagnostics);

    // Validates, then posts once. Call on the session manager's thread; the
    // future ends there, always with a result.
    QFuture<FeedbackOutcome> submit(FeedbackCategory category, const QString& message,
                                    const QString& replyEmail,
                                    const std::optional<FeedbackDiagnostics>& diagnostics) const;

    // "mailto:<supportAddress>?subject=…&body=…": the subject "[Veltrana] "
    // and `categoryTitle` (the category's title as shown); the body the trimmed message (not cut to 4000
    // characters), then with diagnostics an empty line, "---" and the
    // summary. Every byte outside A–Z a–z 0–9 "-._~" is percent-encoded in
    // upper-case hex and every line break is "%0D%0A". A link that would pass
    // 64 KiB has its message cut on a character boundary; the summary stays.
    // Nothing when the support address is empty.
    static std::optional<QUrl> mailtoURL(const QString& categoryTitle, const QString& message,
                                         const std::optional<FeedbackDiagnostics>& diagnostics,
                                         const QString& supportAddress);

    // The limits above.
    static constexpr qsizetype kMinimumMessageCharacters = 5;
    static constexpr qsizetype kMaximumMessageCharacters = 4000;
    static constexpr qsizetype kMaximumMessageUtf8Bytes = 16000;
    static constexpr qsizetype kMaximumEmailCharacters = 254;
    static constexpr qsizetype kMaximumReplyBytes = 64 * 1024;
    static constexpr qsizetype kMaximumServerTextCharacters = 300;
    static constexpr qsizetype kMaximumMailLinkBytes = 64 * 1024;

    // The fixed values of the two headers Qt would otherwise fill itself.
    static constexpr char kAcceptLanguage[] = "*";
    static constexpr char kUserAgent[] = "Veltrana";

private:
    QUrl endpoint_;
    std::shared_ptr<FeedbackSession> session_;
};

}  // namespace veltrana
