// The poison splashes on the battle screen when the player is hit by venom or a toad.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/UISprite.h"
#include "game/battle/EffectPoolManager.h"
#include "game/player/MainUIEvent.h"
#include "game/player/TargetPanel.h"

namespace {

// A venom splash of this length stays until the effect ends by itself.
constexpr float kVenomKeeps = 5.0f;

engine::GameObject* Splash(const std::string& path, TargetPanel* panel)
{
    EffectPoolManager* effects = path.empty() ? nullptr : EffectPoolManager::instance();
    engine::GameObject* effect = effects ? effects->SpawnEff(path) : nullptr;
    if (!effect)
        return nullptr;
    effect->SetActive(false);
    if (panel)
        if (engine::UISprite* center = panel->Center.Get())
            effect->transform()->position(center->transform()->position());
    effect->SetActive(true);
    return effect;
}

} // namespace

void MainUIEvent::BehitVenom(float time)
{
    engine::GameObject* effect = Splash(effectBehitVenom, targetPanel.Get());
    if (effect && time != kVenomKeeps)
        if (EffectPoolManager* effects = EffectPoolManager::instance())
            effects->DeSpawnEffByTime(effect->transform(), time);
}

void MainUIEvent::BehitToad()
{
    Splash(effectBehitToad, targetPanel.Get());
}
