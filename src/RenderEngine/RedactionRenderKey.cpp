/*
 * Builds keys that hold their own copies of the fields they compare, so a stored list can be
 * compared with one made from changed regions.
 */
#include "RenderEngine/RedactionRenderKey.h"

namespace veltrana {

RedactionRenderKey::RedactionRenderKey(const RedactionRegion& region)
    : rect_(region.rect), style_(region.style), isEnabled_(region.isEnabled) {}

std::vector<RedactionRenderKey> RedactionRenderKey::makeKeys(const std::vector<RedactionRegion>& regions) {
    std::vector<RedactionRenderKey> keys;
    keys.reserve(regions.size());
    for (const RedactionRegion& region : regions) keys.emplace_back(region);
    return keys;
}

}  // namespace veltrana
