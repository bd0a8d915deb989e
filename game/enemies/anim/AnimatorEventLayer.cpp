/*
 * Turns parallel lists of hashes and names into look-up maps; MakeDictionaries has to run first,
 * as the two getters answer from the maps alone.
 */
#include "game/enemies/anim/AnimatorEventLayer.h"

#include <algorithm>

#include "engine/scene/ComponentRegistry.h"

namespace {

void Fill(std::unordered_map<int32_t, std::string>& into, std::vector<int32_t>& keys, std::vector<std::string>& names)
{
    // Surplus entries of the longer list are dropped: 5 keys and 3 names give 3 pairs to insert.
    const size_t n = std::min(keys.size(), names.size());
    for (size_t i = 0; i < n; ++i)
        into.try_emplace(keys[i], names[i]);
    // With both lists emptied, a second call adds nothing.
    keys.clear();
    names.clear();
}

std::string Look(const std::unordered_map<int32_t, std::string>& map, int32_t hash)
{
    auto it = map.find(hash);
    return it == map.end() ? std::string() : it->second;
}

} // namespace

void AnimatorEventLayer::MakeDictionaries()
{
    Fill(stateNames, _stateKeys, _stateNames);
    Fill(transitionNames, _transitionKeys, _transitionNames);
}

std::string AnimatorEventLayer::GetStateName(int32_t hash) const
{
    return Look(stateNames, hash);
}

std::string AnimatorEventLayer::GetTransitionName(int32_t hash) const
{
    return Look(transitionNames, hash);
}

SP_REGISTER_COMPONENT(AnimatorEvents, "AnimatorEvents");
