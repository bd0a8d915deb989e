#include "game/shop/OverHeatUIControl.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/core/KSystem.h"
#include "game/ui/MyProgressBar.h"

SP_REGISTER_COMPONENT(OverHeatUIControl, "OverHeatUIControl", engine::Field("bar", &OverHeatUIControl::bar));

void OverHeatUIControl::GetDataIngame()
{
    damagePercentIngame.clear();
    KSystem* system = KSystem::instance();
    if (!system)
        return;
    for (const auto& [slot, gunId] : system->userData.equipedItems) {
        int32_t damagePercent = 100;
        system->GetOverHeatLevel(gunId, damagePercent);
        damagePercentIngame[gunId] = damagePercent;
    }
}

void OverHeatUIControl::RefreshInGame(int32_t gunId)
{
    MyProgressBar* shown = bar.Get();
    if (!shown)
        return;
    auto it = damagePercentIngame.find(gunId);
    const int32_t percent = it == damagePercentIngame.end() ? 100 : it->second;
    shown->value(static_cast<float>(percent) / 100.0f);
}

float OverHeatUIControl::GetPercentDamageIngame(int32_t gunId) const
{
    auto it = damagePercentIngame.find(gunId);
    return it == damagePercentIngame.end() ? 1.0f : static_cast<float>(it->second) / 100.0f;
}

void OverHeatUIControl::SetData(int32_t gunId)
{
    gunID = gunId;
    ForceRefreshView();
}

void OverHeatUIControl::ForceRefreshView()
{
    MyProgressBar* shown = bar.Get();
    KSystem* system = KSystem::instance();
    if (!shown || !system)
        return;
    int32_t damagePercent = 100;
    system->GetOverHeatLevel(gunID, damagePercent);
    shown->value(static_cast<float>(damagePercent) / 100.0f);
}
