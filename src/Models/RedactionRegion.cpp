/*
 * Hashes a redaction region from the same six fields that its defaulted equality compares, id
 * included.
 */
#include "Models/RedactionRegion.h"

#include "Models/Hashing.h"

namespace veltrana {

std::size_t hashValue(const RedactionRegion& value) {
    Hasher h;
    h.add(value.id);
    h.add(value.rect);
    h.add(value.category);
    h.add(value.style);
    h.add(value.isEnabled);
    h.add(value.matchedKeyword);
    return h.value();
}

}  // namespace veltrana
