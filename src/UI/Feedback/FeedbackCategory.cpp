/*
 * Maps each category to its wire text and its title, and reads wire text back by searching the
 * first mapping, so the two directions cannot disagree.
 */
#include "UI/Feedback/FeedbackCategory.h"

#include "UI/Common/UiText.h"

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
    // The comparison is exact, case included: "feature" matches on the second pass, while
    // "Feature" fails all three and yields nothing.
    for (FeedbackCategory category : allFeedbackCategories())
        if (feedbackCategoryRawValue(category) == raw) return category;
    return std::nullopt;
}

QString feedbackCategoryTitle(FeedbackCategory category) {
    switch (category) {
        case FeedbackCategory::bug:
            return uiText("问题反馈");
        case FeedbackCategory::feature:
            return uiText("功能建议");
        case FeedbackCategory::question:
            return uiText("使用咨询");
    }
    return QString();
}

}  // namespace veltrana
