#pragma once

#include <cstdint>
#include <unordered_set>
#include <utility>
#include <vector>

// The zombie instances whose death the battle counted (Gameplay's deadReported_) come and go with
// every death and every spawn: a key taken out leaves its node in a stock that the next key put
// in takes, so that a counted death allocates nothing once a zombie has been spawned again.
namespace deathkeys {

using Set = std::unordered_set<uint64_t>;

inline std::vector<Set::node_type>& Stock()
{
    static std::vector<Set::node_type> stock;
    return stock;
}

// Puts the key in; false when it was in already.
inline bool Insert(Set& set, uint64_t key)
{
    std::vector<Set::node_type>& stock = Stock();
    if (stock.empty())
        return set.insert(key).second;
    if (set.contains(key))
        return false;
    Set::node_type node = std::move(stock.back());
    stock.pop_back();
    node.value() = key;
    set.insert(std::move(node));
    return true;
}

inline void Erase(Set& set, uint64_t key)
{
    if (Set::node_type node = set.extract(key))
        Stock().push_back(std::move(node));
}

} // namespace deathkeys
