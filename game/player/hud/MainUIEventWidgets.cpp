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
    engine::UISprite* center = panel ? panel->Center.Get() : nullptr;
    // The splash is drawn with the battle screen, over the crosshair: it goes into the crosshair
    // panel's tree (the screen's units size it) and stands on the crosshair's centre.
    engine::GameObject* effect =
        effects ? effects->SpawnSceneEff(path, center ? panel->transform() : nullptr) : nullptr;
    if (!effect)
        return nullptr;
    effect->SetActive(false);
    if (center)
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
