#pragma once

#include "Models/Enums.h"
#include "Models/NormalizedRect.h"

#include <QString>

#include <cstddef>
#include <optional>
#include <vector>

namespace veltrana {

// What a click hit: the application, window and accessibility element.
struct ClickContext {
    QString appName;
    std::optional<QString> appBundleIdentifier;
    std::optional<QString> windowTitle;
    std::optional<QString> elementRole;
    std::optional<QString> elementSubrole;
    std::optional<QString> elementTitle;
    std::optional<QString> elementDescription;
    bool isSecureField = false;
    std::optional<NormalizedRect> secureFieldRect;
    std::optional<NormalizedRect> elementRect;
    std::vector<ModifierKey> modifiers;
    ClickActionKind actionKind = ClickActionKind::leftClick;

    // The short label of the clicked element: the trimmed title, else the
    // trimmed description, cut to 80 user-perceived characters.
    std::optional<QString> elementLabel() const;

    friend bool operator==(const ClickContext&, const ClickContext&) = default;
};

std::size_t hashValue(const ClickContext& value);

}  // namespace veltrana
