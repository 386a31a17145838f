/*
 * Hashes a match from its category, text and both range ends, the same state that operator==
 * compares.
 */
#include "PrivacyEngine/SensitiveMatch.h"

#include "Models/Hashing.h"

#include <cstdint>

namespace veltrana {

std::size_t hashValue(const SensitiveMatch& match) {
    Hasher h;
    h.add(match.category());
    h.add(match.matchedText());
    h.add(static_cast<std::int64_t>(match.range().start));
    h.add(static_cast<std::int64_t>(match.range().end));
    return h.value();
}

}  // namespace veltrana
