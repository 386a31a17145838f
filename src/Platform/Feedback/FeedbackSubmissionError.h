#pragma once

// How a feedback submission ends without success (the message the interface
// shows for it is feedbackErrorDescription, UI/Feedback/FeedbackTexts.h).
//
//   FeedbackSubmissionError e{FeedbackSubmissionError::serverError, {}, 503};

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
};

}  // namespace veltrana
