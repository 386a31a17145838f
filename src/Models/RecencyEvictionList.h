#pragma once

#include <QHashFunctions>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace veltrana {

// Hashes a key with std::hash where the standard library offers it, else with
// Qt's qHash (QUuid, QString, ...).
template <typename Key>
struct RecencyKeyHash {
    std::size_t operator()(const Key& key) const {
        if constexpr (requires { std::hash<Key>{}(key); }) {
            return std::hash<Key>{}(key);
        } else {
            return static_cast<std::size_t>(qHash(key));
        }
    }
};

// Least-recently-recorded bookkeeping of keys with a cost each, a total cost
// limit and keys the caller protects. It holds no payload: record() answers
// which keys the owner should drop. The owner calls remove() when it drops a
// payload for another reason. A plain value: copies are independent, nothing
// locks.
template <typename Key, typename Hash = RecencyKeyHash<Key>>
class RecencyEvictionList {
public:
    using KeySet = std::unordered_set<Key, Hash>;

    explicit RecencyEvictionList(std::int64_t costLimit) : costLimit_(costLimit) {}

    std::int64_t costLimit() const { return costLimit_; }
    // Least recently recorded first; no key twice.
    const std::vector<Key>& keys() const { return keys_; }
    std::int64_t totalCost() const { return totalCost_; }
    const std::unordered_map<Key, std::int64_t, Hash>& costs() const { return costs_; }

    // Makes `key` the most recently recorded one with `cost` (0 when not
    // positive), then, while the total exceeds the limit, evicts the oldest
    // keys that are neither `key` nor in `protectedKeys` (any container with
    // contains()). Returns the evicted keys, oldest first. The list may stay
    // above its limit when nothing else can be evicted.
    template <typename Protected = KeySet>
    std::vector<Key> record(const Key& key, std::int64_t cost, const Protected& protectedKeys = Protected{}) {
        remove(key);
        keys_.push_back(key);
        const std::int64_t counted = cost > 0 ? cost : 0;
        costs_[key] = counted;
        totalCost_ += counted;

        std::vector<Key> evicted;
        while (totalCost_ > costLimit_) {
            const auto victim = std::find_if(keys_.begin(), keys_.end(), [&](const Key& candidate) {
                return !(candidate == key) && !protectedKeys.contains(candidate);
            });
            if (victim == keys_.end()) break;
            Key evictedKey = *victim;
            keys_.erase(victim);
            totalCost_ -= takeCost(evictedKey);
            evicted.push_back(std::move(evictedKey));
        }
        return evicted;
    }

    // Forgets `key` and its cost; nothing happens when it is not recorded.
    void remove(const Key& key) {
        const auto found = std::find(keys_.begin(), keys_.end(), key);
        if (found == keys_.end()) return;
        keys_.erase(found);
        totalCost_ -= takeCost(key);
    }

    void removeAll() {
        keys_.clear();
        costs_.clear();
        totalCost_ = 0;
    }

private:
    std::int64_t takeCost(const Key& key) {
        const auto entry = costs_.find(key);
        if (entry == costs_.end()) return 0;
        const std::int64_t cost = entry->second;
        costs_.erase(entry);
        return cost;
    }

    std::int64_t costLimit_;
    std::vector<Key> keys_;
    std::int64_t totalCost_ = 0;
    std::unordered_map<Key, std::int64_t, Hash> costs_;
};

}  // namespace veltrana
