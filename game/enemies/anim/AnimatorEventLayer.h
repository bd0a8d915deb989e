#pragma once

// Support for an engine state-machine animator: the authored state and transition name hashes
// turned into look-up maps, and the animator's previous and current state records.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"

class AnimatorEventLayer
{
public:
    // One animator state as last seen: its name hash and normalised time.
    struct StateRecord
    {
        int32_t nameHash = 0;
        float normalizedTime = 0.0f;
    };

    // Fills the maps from the authored pairs (a repeated hash keeps its first name), then drops
    // the pairs.
    void MakeDictionaries();
    // The name of a hash, or empty.
    std::string GetStateName(int32_t hash) const;
    std::string GetTransitionName(int32_t hash) const;

    bool isListening = true;
    std::vector<int32_t> _stateKeys;
    std::vector<std::string> _stateNames;
    std::vector<int32_t> _transitionKeys;
    std::vector<std::string> _transitionNames;
    StateRecord previousState;
    StateRecord currentState;
    std::unordered_map<int32_t, std::string> stateNames;
    std::unordered_map<int32_t, std::string> transitionNames;
};

// The scene component that animator events are routed through; it has no fields or behaviour.
class AnimatorEvents : public engine::Component
{};
