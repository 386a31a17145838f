/*
 * Resolves colour roles against a palette on each call, keeping no state. Roles read from the
 * palette use its Active group, Disabled aside, so colours don't shift when a window loses focus.
 * The fixed hues choose their variant through isDarkPalette.
 */
#include "UI/Common/SemanticColors.h"

#include <QGuiApplication>

#include <algorithm>

namespace veltrana {

bool isDarkPalette(const QPalette& palette) {
    return palette.color(QPalette::Active, QPalette::Window).lightnessF() < 0.5;
}

QColor withOpacity(QColor color, double opacity) {
    // Scales the alpha the colour already has: 0.5 at opacity 0.28 gives 0.14. The clamp keeps an
    // opacity above 1 or below 0 within the range setAlphaF accepts.
    color.setAlphaF(static_cast<float>(std::clamp(color.alphaF() * opacity, 0.0, 1.0)));
    return color;
}

QColor semanticColor(SemanticColor color, const QPalette& palette) {
    const bool dark = isDarkPalette(palette);
    const QColor primary = palette.color(QPalette::Active, QPalette::WindowText);
    switch (color) {
        case SemanticColor::Primary:
            return primary;
        case SemanticColor::Secondary:
            return withOpacity(primary, 0.55);
        case SemanticColor::Tertiary:
            return withOpacity(primary, 0.28);
        case SemanticColor::Accent:
            return palette.color(QPalette::Active, QPalette::Highlight);
        case SemanticColor::Red:
            return dark ? QColor(255, 69, 58) : QColor(255, 59, 48);
        case SemanticColor::Orange:
            return dark ? QColor(255, 159, 10) : QColor(255, 149, 0);
        case SemanticColor::Green:
            return dark ? QColor(48, 209, 88) : QColor(40, 180, 75);
        case SemanticColor::White:
            return QColor(Qt::white);
        case SemanticColor::ControlBackground:
            return palette.color(QPalette::Active, QPalette::Base);
        case SemanticColor::WindowBackground:
            return palette.color(QPalette::Active, QPalette::Window);
        case SemanticColor::Disabled:
            return palette.color(QPalette::Disabled, QPalette::WindowText);
    }
    // Reached only by a value outside the enumerators.
    return primary;
}

QColor semanticColor(SemanticColor color) {
    // Doesn't see a palette set on a single widget; pass that one explicitly.
    return semanticColor(color, QGuiApplication::palette());
}

}  // namespace veltrana
