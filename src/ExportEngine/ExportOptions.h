#pragma once

#include "Models/Enums.h"

#include <cstddef>

namespace veltrana {

// The user's choices for one export.
struct ExportOptions {
    bool includeWatermark;       // brand footer or brand line
    bool includeMetadataHeader;  // environment and statistics header
    SocialTheme socialTheme;     // colours of the long image and the cards

    // The export sheet's starting choices: metadata header on, watermark off,
    // the warm editorial theme.
    static ExportOptions sheetDefaults() { return {false, true, SocialTheme::warmEditorial}; }

    friend bool operator==(const ExportOptions&, const ExportOptions&) = default;
};

// The two flags, then the theme's string value.
std::size_t hashValue(const ExportOptions& options);

}  // namespace veltrana

template <>
struct std::hash<veltrana::ExportOptions> {
    std::size_t operator()(const veltrana::ExportOptions& options) const {
        return veltrana::hashValue(options);
    }
};
