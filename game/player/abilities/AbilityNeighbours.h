#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/Hook.h"

#include "engine/math/Vector.h"
#include "game/player/abilities/SkillTypes.h"

class FastCollider;
class SpAb;
class ZombieBase;
struct SkillSpAbConfig;

// What the abilities, grenades and aid kits reach of the player's statistics, the zombies' skill
// effects, the camera and the progress counters through hooks; each owner fills in its part. An
// empty hook does nothing, and a question to it is answered with the neutral value beside it.
struct AbilityNeighbours
{
    static AbilityNeighbours& instance();

    // --- The last sniper shot's camera (CameraMoveLastShot on the main camera): started with its
    // range and speeds when the bullet leaves, following the zombie once the bullet arrives.
    Hook<std::function<void()>> cameraStartLastShot{"cameraStartLastShot"};
    Hook<std::function<void(ZombieBase& zombie)>> cameraFollowZombie{"cameraFollowZombie"};

    // --- The HUD: the scope picture (MainUIEvent.ShowZoomSniperUI) and the whole HUD shown or
    // hidden (MainUIEvent.VisibleAll).
    Hook<std::function<void(bool show)>> showZoomSniperUI{"showZoomSniperUI"};
    Hook<std::function<void(bool show)>> visibleAllHUD{"visibleAllHUD"};
    // The sniper tutorial is on (KTutorialManager.isActiveTutorial3 when unset), and its
    // completion (KTutorialManager.CompleteTutorialSniper).
    Hook<std::function<void()>> completeTutorialSniper{"completeTutorialSniper"};

    // --- The battle flow: a cut scene plays (CutSceneManager.isPlayingCutScene); false.
    Hook<std::function<bool()>> isPlayingCutScene{"isPlayingCutScene"};

    // --- The zombies
    // The ability's hit, then its lasting effect, on one zombie: ApplySpAbOnZombie (the zombie's
    // ZombieSbApEffControl.InitializeSpAb, or the hit alone for a zombie without one), filled by
    // AbilityLinks.cpp; a test may observe the hits in its place.
    Hook<std::function<void(ZombieBase& zombie, const SkillSpAbConfig& stats, const engine::Vector3& pointHit,
                            Skill_Type type, bool isRagdoll, float freezeTime)>>
        initializeSpAb{"initializeSpAb"};
    // GunSkinManager.GetFreezeTime of the gun; 0 (the ability's own time).
    Hook<std::function<float(int32_t gunId)>> freezeTime{"freezeTime"};

    // --- Progress and services: a counter of the quests, daily tasks, achievements or the
    // social captures by the name of its type ("KillingFree_ByGrenades", "UseGrenade", ...),
    // with its amount (-1 where the counter takes none).
    Hook<std::function<void(std::string_view counter, int32_t amount)>> progressCounter{"progressCounter"};
    // GetSocialManager.CaptureTriggerBoost (the boost's name and the zombies reached) and
    // CaptureTriggerZombieDead (kills, and two further counts).
    Hook<std::function<void(std::string_view boost, int32_t count)>> CaptureTriggerBoost{"CaptureTriggerBoost"};
    Hook<std::function<void(int32_t kills, int32_t a, int32_t b)>> CaptureTriggerZombieDead{"CaptureTriggerZombieDead"};
    // TrackingManager and DeltaDNATrackingMng events by name ("GrenadeUsed", "UseGrenade",
    // "AidKitUsed", "UseAidKit").
    Hook<std::function<void(std::string_view event)>> tracking{"tracking"};
};
