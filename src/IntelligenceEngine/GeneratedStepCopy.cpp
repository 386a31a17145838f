/*
 * Hashes the same three fields that operator== compares, so equal copies have equal hashes.
 */
#include "IntelligenceEngine/GeneratedStepCopy.h"

#include "Models/Hashing.h"

namespace veltrana {

std::size_t hashValue(const GeneratedStepCopy& value) {
    Hasher hasher;
    hasher.add(value.title);
    hasher.add(value.detail);
    hasher.add(value.engine);
    return hasher.value();
}

}  // namespace veltrana
