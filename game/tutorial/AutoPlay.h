#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

namespace engine {
class GameObject;
class Transform;
} // namespace engine
class TutorialNode;
class ZombieBase;
struct ZombieSpawned;

// A bot that plays the game by itself for testing. With `isAutoProcessMission` it drives the
// screens one decision at a time, 1.5 s of real time apart: it taps through the tutorial, hides
// message boxes, starts missions from the world map, passes the loading and preview screens and
// leaves the results. With `isAutoPlayBattle` it fights: each battle frame it picks a target (a
// zombie's head, or a stone of the stone-throwing boss), turns the view towards it at a fixed
// rate, holds fire once the aim is within 1 degree, reloads, buys ammunition and uses rage when
// the player is in danger. It acts only through what the player's touches reach: the running
// battle HUD's buttons, the player's view and the screens' own taps.
class AutoPlay
{
public:
    static constexpr float kDecisionPause = 1.5f;
    static constexpr float kLongestBurst = 1.0f;
    static constexpr float kAimTolerance = 1.0f;
    static constexpr float kDistanceWeight = 10.0f;
    static constexpr float kAngleWeight = 0.25f;
    static constexpr int kCrossbowGunId = 18;
    // The view turns by a look rotation about the world's up, which cannot face straight up or
    // down: a target whose aim direction is steeper than this (the y of the unit direction) is
    // out of the bot's reach.
    static constexpr float kSteepestAim = 0.97f;

    // The screen manager's frame: the central object's bot takes its decision step and, while the
    // player can fight in a running battle, its fighting step.
    static void ScreenFrame();

    AutoPlay();

    bool isAutoPlayBattle = false;
    bool isAutoProcessMission = false;
    engine::Ref<ZombieBase> curtargetzombie;
    engine::Ref<engine::GameObject> stone;
    float RotateSpeed = 0.0f;
    bool isShot = false;
    float timestartshot = 0.0f;
    bool needchecknewaction = false;
    double timenewaction = 0.0;
    engine::Ref<engine::GameObject> TutorNPC;

    void CheckNewAction();
    void FrameUpdate();
    bool UpdateAutoTutorial();
    void UpdateAutoProcessMission();
    bool canProcessTutorialNPC() const;
    bool isInLoadingScene() const;
    void UpdateAutoInBattle();
    void CheckForBuyBullet();
    void CheckForRage();
    void CheckRemoveIfTargetDie();
    void CheckFindTarget();
    void FindTargetZombie();
    void FindStone();
    void CheckForReload();
    void RotateTowardsTarget();
    void AutoShotWhenRage(const ZombieSpawned* record, engine::GameObject* stoneTarget);

    // The aim point of a zombie (its head's first capsule) or of a stone, and the aim error in
    // degrees between the aim direction and the view's forward.
    static bool AimPoint(ZombieBase& zombie, engine::Vector3& point);
    static bool AimPoint(engine::GameObject& stoneObject, engine::Vector3& point);
    float AimError(const engine::Vector3& aimPoint, const engine::Transform& view) const;
    // Score of a target: distance × 10 + aim error × 0.25.
    static float Score(float distance, float aimError) { return distance * kDistanceWeight + aimError * kAngleWeight; }
    // Where to look from `origin` for an arrow launched at `speed` under `gravity` to fall on
    // `target`: above the target by the drop of the flatter of the two arcs that meet it, or
    // 45 degrees up toward it when no arc reaches that far.
    static engine::Vector3 LookForDrop(const engine::Vector3& origin, const engine::Vector3& target, float speed,
                                       float gravity);
    // The aim direction can be reached by the view's look rotation.
    static bool WithinReach(const engine::Vector3& aimDirection);
    // Turns `forward` towards `target` by at most `maxRadians`, keeping its length.
    static engine::Vector3 RotateTowards(const engine::Vector3& forward, const engine::Vector3& target,
                                         float maxRadians);
    // The showing node of the running tutorial, in its registry's order.
    static TutorialNode* ShowingNode();

    // How often the bot was woken, how many bursts of fire it started and how many decisions
    // it made.
    int actionChecks = 0;
    int firePresses = 0;
    int decisions = 0;

private:
    void ScheduleNext();
    double Now() const;
    engine::Vector3 AimOrigin(const engine::Transform& view) const;
    // The point to look at for `aim`: the crossbow's arrows fall along their arc, so with it in
    // hand the view is raised by the drop.
    engine::Vector3 Looking(const engine::Vector3& aim, const engine::Transform& view) const;

    int64_t lastBattleFrame_ = -1;
};
