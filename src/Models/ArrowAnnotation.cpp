/*
 * Hashes the same three fields that equality compares, tail before head.
 */
#include "Models/ArrowAnnotation.h"

#include "Models/Hashing.h"

namespace veltrana {

std::size_t hashValue(const ArrowAnnotation& value) {
    Hasher h;
    h.add(value.id);
    h.add(value.start);
    h.add(value.end);
    return h.value();
}

}  // namespace veltrana
