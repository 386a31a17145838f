#pragma once

// Sets and maps keyed by step identifier: the render cache's parts and the
// step list's per-card state.

#include "Models/RecencyEvictionList.h"

#include <QUuid>

#include <unordered_map>
#include <unordered_set>

namespace veltrana {

using StepIDHash = RecencyKeyHash<QUuid>;
using StepIDSet = std::unordered_set<QUuid, StepIDHash>;
template <typename Value>
using StepIDMap = std::unordered_map<QUuid, Value, StepIDHash>;

// The value held for `id`, null when there is none.
template <typename Map>
auto findValue(const Map& map, const QUuid& id) -> const typename Map::mapped_type* {
    const auto found = map.find(id);
    return found == map.end() ? nullptr : &found->second;
}

}  // namespace veltrana
