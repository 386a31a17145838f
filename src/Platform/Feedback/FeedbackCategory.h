#pragma once

// What a piece of feedback is about; its raw value goes on the wire (the
// title the interface shows is feedbackCategoryTitle, UI/Feedback/FeedbackTexts.h).
//
//   for (FeedbackCategory c : allFeedbackCategories()) payload["category"] = feedbackCategoryRawValue(c);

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

}  // namespace veltrana
