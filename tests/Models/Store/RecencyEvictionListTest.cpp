/*
 * Checks the bookkeeping of RecencyEvictionList, which holds keys from oldest to newest with a
 * cost each and evicts old ones when the total exceeds a limit. A table of recordings covers which
 * keys go, in which order, and when eviction stops. Separate tests cover removal and the use of
 * QUuid keys with a QSet of protected ones.
 */
#include "Models/RecencyEvictionList.h"

#include <QSet>
#include <QUuid>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace veltrana {
namespace {

using Keys = std::vector<std::string>;

// The arguments of one record() call. Protection holds for that call only and has to be passed
// again with the next.
struct Recording {
    std::string key;
    std::int64_t cost;
    Keys protectedKeys;
};

struct EvictionCase {
    const char* name;
    std::int64_t costLimit;
    std::vector<Recording> recordings;
    Keys lastEvicted;  // what the last recording returns
    // Ordered from the least to the most recently recorded key, so the order is checked as well as
    // the content.
    Keys keys;
    std::int64_t totalCost;
};

TEST(RecencyEvictionList, RecordingEvictsTheOldestUnprotectedKeys) {
    const EvictionCase cases[] = {
        {"over the limit evicts the oldest", 100, {{"a", 60, {}}, {"b", 60, {}}}, {"a"}, {"b"}, 60},
        {"protected keys stay, the list stays over",
         100,
         {{"a", 60, {}}, {"b", 60, {"a"}}},
         {},
         {"a", "b"},
         120},
        {"recording again moves and re-costs",
         100,
         {{"a", 30, {}}, {"b", 30, {}}, {"a", 50, {}}},
         {},
         {"b", "a"},
         80},
        {"negative cost counts as 0", 100, {{"a", 100, {}}, {"b", -10, {}}}, {}, {"a", "b"}, 100},
        {"a key above the limit evicts everything else, oldest first",
         100,
         {{"a", 10, {}}, {"b", 20, {}}, {"c", 30, {}}, {"d", 150, {}}},
         {"a", "b", "c"},
         {"d"},
         150},
        {"the evicting key skips protected ones",
         100,
         {{"a", 10, {}}, {"b", 20, {}}, {"c", 30, {}}, {"d", 150, {"b"}}},
         {"a", "c"},
         {"b", "d"},
         170},
        {"a total equal to the limit evicts nothing",
         100,
         {{"a", 40, {}}, {"b", 60, {}}},
         {},
         {"a", "b"},
         100},
        {"limit 0 with cost 0 evicts nothing", 0, {{"a", 0, {}}, {"b", 0, {}}}, {}, {"a", "b"}, 0},
        {"limit 0 with a positive cost evicts the rest",
         0,
         {{"a", 0, {}}, {"b", 0, {}}, {"c", 0, {"a"}}, {"d", 1, {"a"}}},
         {"b", "c"},
         {"a", "d"},
         1},
        {"stops evicting once within the limit",
         100,
         {{"a", 40, {}}, {"b", 40, {}}, {"c", 20, {}}, {"d", 30, {}}},
         {"a"},
         {"b", "c", "d"},
         90},
    };
    for (const EvictionCase& c : cases) {
        SCOPED_TRACE(c.name);
        RecencyEvictionList<std::string> list(c.costLimit);
        Keys evicted;
        for (const Recording& r : c.recordings) {
            const RecencyEvictionList<std::string>::KeySet protectedKeys(r.protectedKeys.begin(),
                                                                         r.protectedKeys.end());
            // Overwritten on each pass, so only the last call's result is compared. In these cases
            // no earlier recording goes over the limit.
            evicted = list.record(r.key, r.cost, protectedKeys);
        }
        EXPECT_EQ(evicted, c.lastEvicted);
        EXPECT_EQ(list.keys(), c.keys);
        EXPECT_EQ(list.totalCost(), c.totalCost);
        EXPECT_EQ(list.costs().size(), list.keys().size());
    }
}

TEST(RecencyEvictionList, RemoveForgetsTheKeyAndItsCost) {
    RecencyEvictionList<std::string> list(100);
    list.record("a", 30);
    list.record("b", -10);
    list.record("c", 50);
    EXPECT_EQ(list.costs().at("b"), 0);

    // Removing an unknown key changes nothing. The total stays at 30 + 0 + 50 = 80, with b's
    // negative cost counted as 0.
    list.remove("x");
    EXPECT_EQ(list.keys(), (Keys{"a", "b", "c"}));
    EXPECT_EQ(list.totalCost(), 80);

    list.remove("a");
    EXPECT_EQ(list.keys(), (Keys{"b", "c"}));
    EXPECT_EQ(list.totalCost(), 50);
    EXPECT_FALSE(list.costs().contains("a"));

    // A removed key no longer counts: 50 more now fits exactly.
    EXPECT_TRUE(list.record("d", 50).empty());

    list.removeAll();
    EXPECT_TRUE(list.keys().empty());
    EXPECT_TRUE(list.costs().empty());
    EXPECT_EQ(list.totalCost(), 0);
    // Clearing drops keys and costs but keeps the limit, so the list can be used again.
    EXPECT_EQ(list.costLimit(), 100);
}

TEST(RecencyEvictionList, WorksOverStepIdentifiersWithAQtSet) {
    // The render cache's use: identifiers as keys, the shown steps protected.
    const QUuid a = QUuid::createUuid(), b = QUuid::createUuid(), c = QUuid::createUuid();
    RecencyEvictionList<QUuid> list(838'860'800);
    list.record(a, 500'000'000);
    list.record(b, 300'000'000);
    // The third cost raises the total from 800'000'000 to 900'000'000, over the limit. The oldest
    // key a is protected, so b goes and 600'000'000 remain.
    const std::vector<QUuid> evicted = list.record(c, 100'000'000, QSet<QUuid>{a});
    EXPECT_EQ(evicted, std::vector<QUuid>{b});
    EXPECT_EQ(list.keys(), (std::vector<QUuid>{a, c}));
    EXPECT_EQ(list.totalCost(), 600'000'000);
}

}  // namespace
}  // namespace veltrana
