#pragma once

#include <QHashFunctions>
#include <QUuid>

#include <cstddef>
#include <unordered_map>

namespace veltrana {

struct StepIdHash {
    std::size_t operator()(const QUuid& id) const noexcept { return qHash(id); }
};

// What the step list keeps per card, by step id.
template <typename T>
using StepIdMap = std::unordered_map<QUuid, T, StepIdHash>;

}  // namespace veltrana
