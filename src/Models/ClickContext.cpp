/*
 * Chooses the label of a clicked element and hashes a whole click over the same fields that
 * equality compares.
 */
#include "Models/ClickContext.h"

#include "Models/Hashing.h"
#include "Models/UnicodeText.h"

namespace veltrana {

namespace {

constexpr int kMaximumLabelCharacters = 80;

}  // namespace

std::optional<QString> ClickContext::elementLabel() const {
    // The order sets the precedence: the description counts only when the title is absent or
    // blank.
    for (const std::optional<QString>* candidate : {&elementTitle, &elementDescription}) {
        if (!candidate->has_value()) continue;
        const QString trimmed = (*candidate)->trimmed();
        // Trimming comes before the cut, so leading spaces use up none of the 80 characters.
        if (!trimmed.isEmpty()) return graphemePrefix(trimmed, kMaximumLabelCharacters);
    }
    return std::nullopt;
}

std::size_t hashValue(const ClickContext& value) {
    Hasher h;
    h.add(value.appName);
    h.add(value.appBundleIdentifier);
    h.add(value.windowTitle);
    h.add(value.elementRole);
    h.add(value.elementSubrole);
    h.add(value.elementTitle);
    h.add(value.elementDescription);
    h.add(value.isSecureField);
    h.add(value.secureFieldRect);
    h.add(value.elementRect);
    h.add(value.modifiers);
    h.add(value.actionKind);
    return h.value();
}

}  // namespace veltrana
