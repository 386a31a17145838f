/*
 * Derives from a click the short texts that fill the sentence patterns. The functions keep no
 * state and read the context as given, so a window's own title stays out of the label only if
 * withoutWindowAsControl was applied first.
 */
#include "IntelligenceEngine/TemplatePlaceholders.h"

#include "PrivacyEngine/SensitivePatternMatcher.h"

#include <QStringList>

namespace veltrana::templates {

ClickContext withoutWindowAsControl(const ClickContext& context) {
    // An absent role also compares unequal, so such a context comes back unchanged.
    if (context.elementRole != QStringLiteral("AXWindow")) return context;
    ClickContext result = context;
    // The window title, rectangles and modifiers stay. Afterwards roleIdentifier yields
    // "UIElement" and sanitizedLabel yields nothing.
    result.elementRole.reset();
    result.elementSubrole.reset();
    result.elementTitle.reset();
    result.elementDescription.reset();
    return result;
}

QString verbFor(ClickActionKind kind, const char* leftClick, const char* rightClick,
                const char* doubleClick) {
    switch (kind) {
        case ClickActionKind::rightClick:
            return QString::fromUtf8(rightClick);
        case ClickActionKind::doubleClick:
            return QString::fromUtf8(doubleClick);
        case ClickActionKind::leftClick:
        case ClickActionKind::manualNote:
            break;
    }
    return QString::fromUtf8(leftClick);
}

QString modifierKeys(const ClickContext& context) {
    QStringList symbols;
    symbols.reserve(static_cast<qsizetype>(context.modifiers.size()));
    for (ModifierKey key : context.modifiers) symbols.append(rawValue(key));
    // No modifiers give an empty string, and a single one gets no "+".
    return symbols.join(QLatin1Char('+'));
}

std::optional<QString> sanitizedLabel(const ClickContext& context, const SensitivePatternMatcher& sanitizer,
                                      CopyLanguage language) {
    const std::optional<QString> label = context.elementLabel();
    if (!label) return std::nullopt;
    return sanitizer.sanitize(*label, language);
}

QString stepNumberText(std::int64_t stepNumber) {
    return QString::number(stepNumber);
}

QString roleIdentifier(const ClickContext& context) {
    return context.elementRole.value_or(QStringLiteral("UIElement"));
}

QString bundleIdentifier(const ClickContext& context) {
    return context.appBundleIdentifier.value_or(QStringLiteral("unknown"));
}

QString windowPart(const ClickContext& context) {
    if (!context.windowTitle) return {};
    const QString trimmed = context.windowTitle->trimmed();
    // A blank title would otherwise show as " ()". The title "  Inbox " becomes " (Inbox)", its
    // leading space included, so a pattern can put it straight after a word.
    if (trimmed.isEmpty()) return {};
    return QStringLiteral(" (") + trimmed + QStringLiteral(")");
}

QString windowName(const ClickContext& context) {
    // Only an absent title becomes "Main"; an empty one stays empty, whereas windowPart treats
    // both alike.
    return context.windowTitle.value_or(QStringLiteral("Main"));
}

}  // namespace veltrana::templates
