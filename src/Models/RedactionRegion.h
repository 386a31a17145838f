/*
 * Declares the value type for one redaction box, with equality and a hash over the same fields.
 */
#pragma once

#include "Models/Enums.h"
#include "Models/NormalizedRect.h"

#include <QString>
#include <QUuid>

#include <cstddef>
#include <optional>

namespace veltrana {

// One redaction box on a step image.
struct RedactionRegion {
    QUuid id;
    NormalizedRect rect;
    RedactionCategory category = RedactionCategory::manual;
    RedactionStyle style = RedactionStyle::pixelate;
    bool isEnabled = true;
    std::optional<QString> matchedKeyword;

    // Boxes alike in everything but id are unequal.
    friend bool operator==(const RedactionRegion&, const RedactionRegion&) = default;
};

std::size_t hashValue(const RedactionRegion& value);

}  // namespace veltrana
