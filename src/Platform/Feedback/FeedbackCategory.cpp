/*
 * Maps categories to their wire texts and back; the reverse lookup runs the forward mapping, so
 * the texts stand in one place.
 */
#include "Platform/Feedback/FeedbackCategory.h"

namespace veltrana {

QString feedbackCategoryRawValue(FeedbackCategory category) {
    switch (category) {
        case FeedbackCategory::bug:
            return QStringLiteral("bug");
        case FeedbackCategory::feature:
            return QStringLiteral("feature");
        case FeedbackCategory::question:
            return QStringLiteral("question");
    }
    return QString();
}

std::optional<FeedbackCategory> feedbackCategoryFromRawValue(const QString& raw) {
    // The match is exact and case-sensitive: "bug" is found, "Bug" is not.
    for (FeedbackCategory category : allFeedbackCategories())
        if (feedbackCategoryRawValue(category) == raw) return category;
    return std::nullopt;
}

}  // namespace veltrana
