// The values chosen when the program is configured (see src/Platform/CMakeLists.txt).
#include "Platform/Feedback/FeedbackAddresses.h"
#include "Platform/Feedback/FeedbackDiagnostics.h"

namespace veltrana {

QString defaultFeedbackEndpointText() {
    return QStringLiteral(VELTRANA_FEEDBACK_ENDPOINT);
}

QString defaultSupportEmailAddress() {
    return QStringLiteral(VELTRANA_SUPPORT_EMAIL);
}

QString feedbackBuildNumber() {
    return QStringLiteral(VELTRANA_BUILD_NUMBER);
}

}  // namespace veltrana
