#pragma once

// What the interface shows of the feedback client (Platform/Feedback): the
// categories' titles and the errors' messages, looked up in the interface
// language at each call, and the diagnostics of the running program.
//
//   picker->addItem(feedbackCategoryTitle(FeedbackCategory::bug));          // "问题反馈"
//   label->setText(feedbackErrorDescription(error, supportAddress));        // "提交过于频繁，… support@…。"

#include "Platform/Feedback/FeedbackCategory.h"
#include "Platform/Feedback/FeedbackDiagnostics.h"
#include "Platform/Feedback/FeedbackSubmissionError.h"

#include <QString>

namespace veltrana {

// "问题反馈", "功能建议", "使用咨询" in the interface language.
QString feedbackCategoryTitle(FeedbackCategory category);

// The message shown to the user, in the interface language; texts that point
// the user to mail name `supportAddress`. Always present.
QString feedbackErrorDescription(const FeedbackSubmissionError& error, const QString& supportAddress);

// The diagnostics of the running program, with the interface language it
// runs in as the locale. Main thread.
FeedbackDiagnostics collectFeedbackDiagnostics();

}  // namespace veltrana
