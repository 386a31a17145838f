/*
 * Hashes both flags and the theme, the same three fields operator== compares, so equal options
 * hash alike.
 */
#include "ExportEngine/ExportOptions.h"

#include "Models/Hashing.h"

namespace veltrana {

std::size_t hashValue(const ExportOptions& options) {
    Hasher hasher;
    hasher.add(options.includeWatermark);
    hasher.add(options.includeMetadataHeader);
    hasher.add(options.socialTheme);
    return hasher.value();
}

}  // namespace veltrana
