/*
 * Hashes the three strings that equality compares, so a field added later belongs here too.
 */
#include "Models/DocumentMetadata.h"

#include "Models/Hashing.h"

namespace veltrana {

std::size_t hashValue(const DocumentMetadata& value) {
    Hasher h;
    h.add(value.osVersion);
    h.add(value.appVersion);
    h.add(value.deviceArchitecture);
    return h.value();
}

}  // namespace veltrana
