/*
 * Turns the error's kind into one message, using the server's text or the HTTP status only for the
 * kind that carries it.
 */
#include "UI/Feedback/FeedbackSubmissionError.h"

#include "UI/Common/UiText.h"

namespace veltrana {

QString FeedbackSubmissionError::errorDescription(const QString& supportAddress) const {
    switch (kind) {
        case serverRejected:
            return serverMessage;
        case messageTooShort:
            return uiText("请至少输入 5 个字描述你的反馈内容。");
        case invalidEmail:
            return uiText("联系邮箱格式不太正确，请检查或留空。");
        case rateLimited:
            return uiText("提交过于频繁，请稍后再试，或直接发邮件至 %1。", {supportAddress});
        case networkFailure:
            return uiText("当前网络不可用，请检查联网状态，或直接发邮件至 %1。", {supportAddress});
        case serverError:
            // Argument order matters here: a status of 503 belongs to %1 and the address to %2,
            // whereas the other mail texts take the address as %1.
            return uiText("反馈服务器暂时无法处理（HTTP %1），请稍后再试，或直接发邮件至 %2。",
                          {QString::number(httpStatus), supportAddress});
        case invalidEndpoint:
            return uiText("反馈服务器地址设置无效，请直接发邮件至 %1。", {supportAddress});
    }
    return QString();
}

}  // namespace veltrana
