#pragma once

#include <cstdint>
#include <map>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class MyProgressBar;

// The wear bar of the gun in hand on the battle screen (the wear of every equipped gun is read
// once when the battle starts, and the bar shows the gun in hand's), and of a gun in the shop.
class OverHeatUIControl : public engine::Component
{
public:
    // Reads the wear level and damage factor of every equipped gun.
    void GetDataIngame();
    // The bar shows the gun's wear.
    void RefreshInGame(int32_t gunId);
    // The gun's damage factor from its wear, 1 when unknown.
    float GetPercentDamageIngame(int32_t gunId) const;

    // The shop's panel: shows the gun's wear (the shop rows and slots keep it hidden).
    void SetData(int32_t gunId);
    void ForceRefreshView();
    int32_t gunID = 0;

    engine::Ref<MyProgressBar> bar;
    // Gun id -> damage percent of its wear level (100: unworn).
    std::map<int32_t, int32_t> damagePercentIngame;
};
