/*
 * Gives the rest of the game plain functions for acting on the battle scene, so that callers need
 * not know the managers behind them. Each call looks up its target afresh and keeps no state here.
 * When the target is absent, an action does nothing and a query gives a fallback answer, so
 * callers need no null checks of their own.
 */
#include "game/battle/BattleScene.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/battle/BattleEquip.h"
#include "game/battle/EffectPoolManager.h"
#include "game/battle/KEnvironment.h"
#include "game/battle/SoundManager.h"
#include "game/battle/fx/EffectID.h"
#include "game/battle/fx/HoleManager.h"
#include "game/core/Current.h"
#include "game/core/KSystem.h"
#include "game/data/ConfigSkillSpAb.h"
#include "game/enemies/ZombieBase.h"
#include "game/enemies/body/KRoute.h"
#include "game/enemies/kinds/ZombieBoss1.h"
#include "game/map/ARScoreUI.h"
#include "game/map/Missions.h"
#include "game/player/GunController.h"
#include "game/player/PlayerController.h"
#include "game/player/abilities/SpAb.h"

namespace battlescene {

// Model 0 makes no sound; any other number is cast to ZombieModel without a range check.
void ZombieAppearSound(int32_t model)
{
    if (SoundManager* sound = SoundManager::instance(); sound && model != 0)
        sound->ZombieAppear(static_cast<ZombieModel>(model));
}

void PlaySound2D(int32_t effectId, float delay, float volume)
{
    if (SoundManager* sound = SoundManager::instance())
        sound->PlayAudio2D(static_cast<EffectID>(effectId), delay, volume);
}

void SpawnEffect(const std::string& path, const engine::Vector3& position)
{
    EffectPoolManager* effects = EffectPoolManager::instance();
    if (engine::GameObject* effect = effects ? effects->SpawnEff(path) : nullptr)
        effect->transform()->position(position);
}

void PrepareEffect(const std::string& path)
{
    // Asks IsInstanceValid before touching instance(), unlike SpawnEffect, so nothing is prepared
    // while there is no valid pool.
    if (EffectPoolManager* effects = EffectPoolManager::IsInstanceValid() ? EffectPoolManager::instance() : nullptr)
        effects->InitEff(path);
}

void CreateEnvironment(int32_t count)
{
    if (KEnvironment* environment = KEnvironment::instance()) {
        // A count of zero or less creates nothing.
        for (int32_t i = 0; i < count; ++i)
            environment->CreateEnvironment();
    }
}

void CreateEventObject()
{
    if (KEnvironment* environment = KEnvironment::instance())
        environment->CreateEventObject();
}

bool EnvironmentLeft()
{
    KEnvironment* environment = KEnvironment::instance();
    // Without an environment the answer is false, the same as when no object is left on the map.
    return environment && environment->StillHaveObjectOnMap();
}

void InitHoles()
{
    if (HoleManager* holes = HoleManager::instance())
        holes->Init();
}

void DeactivateEquipScreen()
{
    for (BattleEquip* equip : engine::FindObjectsOfType<BattleEquip>())
        equip->gameObject()->SetActive(false);
}

// Replaces the total damage of the player's fire ability, with negative values raised to 0. The
// settings are edited in a local copy, so they take effect only once they are handed back through
// the setter.
void SetFireDamage(float damage)
{
    PlayerController* player = Player();
    if (SpAb* fire = player ? player->spAbFireEnvir.get() : nullptr) {
        SkillSpAbConfig stats = fire->fireSpABConfig();
        stats.totalDam = static_cast<decltype(stats.totalDam)>(std::max(0.0f, damage));
        fire->fireSpABConfig(stats);
    }
}

void AddFireDamage(float damage)
{
    PlayerController* player = Player();
    if (SpAb* fire = player ? player->spAbFireEnvir.get() : nullptr) {
        SkillSpAbConfig stats = fire->fireSpABConfig();
        // The sum is clamped, not the change, so a negative change can lower the damage but not
        // below 0: 30 with -50 added gives 0, not -20.
        stats.totalDam = static_cast<decltype(stats.totalDam)>(std::max(0.0f, stats.totalDam + damage));
        fire->fireSpABConfig(stats);
    }
}

void DestroyAllStones()
{
    KSystem* system = KSystem::instance();
    // The cast gives null for a boss of another kind as well as for no boss, so the call does
    // nothing in either case.
    if (auto* rocky = system ? dynamic_cast<ZombieBoss1*>(system->boss.Get()) : nullptr)
        rocky->DestroyAllStones();
}

// Tries the crossbow's direction line first, then the player's own position, and last a default
// vector. The caller can't tell from the result which one was used.
engine::Vector3 AimOrigin()
{
    GunController* gun = Gun();
    if (engine::GameObject* line = gun ? gun->directionLineForCrossbow.Get() : nullptr)
        return line->transform()->position();
    PlayerController* player = Player();
    return player ? player->transform()->position() : engine::Vector3{};
}

void RemoveAfterEndMission(int32_t position)
{
    if (KSystem* system = KSystem::instance())
        ::RemoveAfterEndMission(*system, position);
}

void SetARScoreMultiplier(int32_t multiplier)
{
    if (ARScoreUI* score = ARScoreUI::Instance)
        score->SetMulti(multiplier);
}

// On false, point keeps the value it had, so the caller must test the result before using it.
bool ButcherAppearPoint(engine::Vector3& point)
{
    ButcherPositionManager* places = ButcherPositionManager::instance();
    engine::Transform* appear = places ? places->AppearPos.Get() : nullptr;
    if (!appear)
        return false;
    point = appear->position();
    return true;
}

} // namespace battlescene
