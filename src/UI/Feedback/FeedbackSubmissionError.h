#pragma once

// How a feedback submission ends without success, and its message.
//
//   FeedbackSubmissionError e{FeedbackSubmissionError::rateLimited};
//   e.errorDescription(supportAddress);   // "提交过于频繁，… support@…。"

#include <QString>

namespace veltrana {

struct FeedbackSubmissionError {
    enum Kind {
        // A failure status with a usable "error" text: that text is the message.
        serverRejected,
        // The trimmed message has fewer than 5 characters.
        messageTooShort,
        // The reply address is not one.
        invalidEmail,
        // Status 429.
        rateLimited,
        // No answer: no network, a time-out, a refused or untrusted connection.
        networkFailure,
        // Any other failure status without a usable "error" text.
        serverError,
        // The endpoint setting is no absolute https address; nothing was sent.
        invalidEndpoint,
    };

    Kind kind = networkFailure;
    // serverRejected: the server's text, already made plain and short.
    QString serverMessage;
    // serverError: the HTTP status.
    int httpStatus = 0;

    bool operator==(const FeedbackSubmissionError&) const = default;

    // The message shown to the user, in the interface language; texts that
    // point the user to mail name `supportAddress`. Always present.
    QString errorDescription(const QString& supportAddress) const;
};

}  // namespace veltrana
