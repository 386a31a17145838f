#pragma once

// What a piece of feedback is about. The raw value goes on the wire; the
// title is shown, looked up in the interface language at each call.
//
//   for (FeedbackCategory c : allFeedbackCategories()) picker->addItem(feedbackCategoryTitle(c));

#include <QString>

#include <array>
#include <optional>

namespace veltrana {

enum class FeedbackCategory { bug, feature, question };

// Every category, in the order every list shows them.
constexpr std::array<FeedbackCategory, 3> allFeedbackCategories() {
    return {FeedbackCategory::bug, FeedbackCategory::feature, FeedbackCategory::question};
}

// "bug", "feature", "question".
QString feedbackCategoryRawValue(FeedbackCategory category);
// The category of a raw value; nothing for any other text.
std::optional<FeedbackCategory> feedbackCategoryFromRawValue(const QString& raw);
// "问题反馈", "功能建议", "使用咨询" in the interface language.
QString feedbackCategoryTitle(FeedbackCategory category);

}  // namespace veltrana
