/*
 * Supplies the interface's wording for feedback categories and errors, and gathers diagnostics
 * under the locale the interface runs in. The two text functions depend only on their arguments
 * and the language lookup, and keep no state here.
 */
#include "UI/Feedback/FeedbackTexts.h"

#include "App/AppLanguage.h"
#include "UI/Common/UiText.h"

#include <QLocale>

namespace veltrana {

QString feedbackCategoryTitle(FeedbackCategory category) {
    switch (category) {
        case FeedbackCategory::bug:
            return uiText("问题反馈");
        case FeedbackCategory::feature:
            return uiText("功能建议");
        case FeedbackCategory::question:
            return uiText("使用咨询");
    }
    // Reached only by a value outside the enumerators. With no default case, a compiler can warn
    // when a new category has no title.
    return QString();
}

QString feedbackErrorDescription(const FeedbackSubmissionError& error, const QString& supportAddress) {
    switch (error.kind) {
        case FeedbackSubmissionError::serverRejected:
            // The server's own words are returned as they are, without a lookup in the interface
            // language.
            return error.serverMessage;
        case FeedbackSubmissionError::messageTooShort:
            return uiText("请至少输入 5 个字描述你的反馈内容。");
        case FeedbackSubmissionError::invalidEmail:
            return uiText("联系邮箱格式不太正确，请检查或留空。");
        case FeedbackSubmissionError::rateLimited:
            return uiText("提交过于频繁，请稍后再试，或直接发邮件至 %1。", {supportAddress});
        case FeedbackSubmissionError::networkFailure:
            return uiText("当前网络不可用，请检查联网状态，或直接发邮件至 %1。", {supportAddress});
        case FeedbackSubmissionError::serverError:
            return uiText("反馈服务器暂时无法处理（HTTP %1），请稍后再试，或直接发邮件至 %2。",
                          {QString::number(error.httpStatus), supportAddress});
        case FeedbackSubmissionError::invalidEndpoint:
            return uiText("反馈服务器地址设置无效，请直接发邮件至 %1。", {supportAddress});
    }
    return QString();
}

FeedbackDiagnostics collectFeedbackDiagnostics() {
    // The running localization wins when there is one; otherwise the default QLocale's name stands
    // in, so a locale is passed either way.
    return FeedbackDiagnostics::collectDiagnostics(runningLocalization().value_or(QLocale().bcp47Name()));
}

}  // namespace veltrana
