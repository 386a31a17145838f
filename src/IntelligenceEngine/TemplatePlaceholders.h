#pragma once

// The placeholder values shared by the template builders of TemplateCopyProvider.

#include "Models/ClickContext.h"
#include "Models/Enums.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace veltrana {

class SensitivePatternMatcher;

namespace templates {

// The context as the copy sees it: a window is not a control, so a click
// whose element is the window itself (a step recorded before such clicks
// were given no element) has no element role, title or description.
ClickContext withoutWindowAsControl(const ClickContext& context);

// VERB: the word for the click kind; a note (which uses no verb) gets the left-click word.
QString verbFor(ClickActionKind kind, const char* leftClick, const char* rightClick, const char* doubleClick);

// KEYS: the modifier symbols in list order joined with "+".
QString modifierKeys(const ClickContext& context);

// LABEL: the element label sanitized in `language`; absent when the element has no label.
std::optional<QString> sanitizedLabel(const ClickContext& context, const SensitivePatternMatcher& sanitizer,
                                      CopyLanguage language);

// N: the step number in decimal.
QString stepNumberText(std::int64_t stepNumber);

// ROLEID: the element role unchanged, or "UIElement".
QString roleIdentifier(const ClickContext& context);

// BUNDLE: the bundle identifier unchanged, or "unknown".
QString bundleIdentifier(const ClickContext& context);

// WINDOWPART: " (" + trimmed window title + ")", or empty when the title is absent or blank.
QString windowPart(const ClickContext& context);

// WINDOWNAME: the window title unchanged, or "Main" when absent.
QString windowName(const ClickContext& context);

}  // namespace templates
}  // namespace veltrana
