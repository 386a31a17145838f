#include "Models/ClickContext.h"

#include "Models/Hashing.h"

#include <QTextBoundaryFinder>

namespace veltrana {

namespace {

constexpr int kMaximumLabelCharacters = 80;

// The first `count` user-perceived characters (grapheme clusters) of `text`,
// or the whole text when it is shorter.
QString leadingCharacters(const QString& text, int count) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype end = 0;
    for (int i = 0; i < count; ++i) {
        const qsizetype next = finder.toNextBoundary();
        if (next < 0) return text;
        end = next;
    }
    return text.left(end);
}

}  // namespace

std::optional<QString> ClickContext::elementLabel() const {
    for (const std::optional<QString>* candidate : {&elementTitle, &elementDescription}) {
        if (!candidate->has_value()) continue;
        const QString trimmed = (*candidate)->trimmed();
        if (!trimmed.isEmpty()) return leadingCharacters(trimmed, kMaximumLabelCharacters);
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
