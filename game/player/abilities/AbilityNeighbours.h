#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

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
    std::function<void()> cameraStartLastShot;
    std::function<void(ZombieBase& zombie)> cameraFollowZombie;

    // --- The HUD: the scope picture (MainUIEvent.ShowZoomSniperUI) and the whole HUD shown or
    // hidden (MainUIEvent.VisibleAll).
    std::function<void(bool show)> showZoomSniperUI;
    std::function<void(bool show)> visibleAllHUD;
    // The sniper tutorial is on (KTutorialManager.isActiveTutorial3 when unset), and its
    // completion (KTutorialManager.CompleteTutorialSniper).
    std::function<void()> completeTutorialSniper;

    // --- The battle flow: a cut scene plays (CutSceneManager.isPlayingCutScene); false.
    std::function<bool()> isPlayingCutScene;

    // --- The zombies
    // In place of the zombie's own ZombieSbApEffControl.InitializeSpAb (the ability's hit, then
    // its lasting effect). Unset: the zombie's controller, or the hit alone (BeHitSkill with the
    // total damage) for a zombie without one.
    std::function<void(ZombieBase& zombie, const SkillSpAbConfig& stats, const engine::Vector3& pointHit,
                       Skill_Type type, bool isRagdoll, float freezeTime)>
        initializeSpAb;
    // GunSkinManager.GetFreezeTime of the gun; 0 (the ability's own time).
    std::function<float(int32_t gunId)> freezeTime;

    // --- Progress and services: a counter of the quests, daily tasks, achievements or the
    // social captures by the name of its type ("KillingFree_ByGrenades", "UseGrenade", ...),
    // with its amount (-1 where the counter takes none).
    std::function<void(std::string_view counter, int32_t amount)> progressCounter;
    // GetSocialManager.CaptureTriggerBoost (the boost's name and the zombies reached) and
    // CaptureTriggerZombieDead (kills, and two further counts).
    std::function<void(std::string_view boost, int32_t count)> CaptureTriggerBoost;
    std::function<void(int32_t kills, int32_t a, int32_t b)> CaptureTriggerZombieDead;
    // TrackingManager and DeltaDNATrackingMng events by name ("GrenadeUsed", "UseGrenade",
    // "AidKitUsed", "UseAidKit").
    std::function<void(std::string_view event)> tracking;
};
