#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "game/enemies/ZombieStateManager.h"
#include "game/enemies/ZombieWalkingBase.h"

// The Scientist's manager on the Scientist family: its throw is an attack, and a regular death
// plays the head death of a random variant whatever part killed it.
class ZombieScientistStateManager : public ZombieStateManager
{
public:
    void InitCurrentLayer() override;
    void Appear(AnimAppearType apType) override;
    void Throw(AnimAttackType atType) override;
    void Buff(AnimAttackType atType) override;
    void OnStateChanged(const AnimationInfo& previous, const AnimationInfo& current) override;
    void SetMoveSpeed(float speed) override;
    void SetMoveType() override;
    void Idle() override { RequestPlain(ZombieState::Idle); }
    void Move() override { RequestPlain(ZombieState::Move); }
    void Jump() override { RequestPlain(ZombieState::Jump); }
    void Attack(AnimAttackType atType) override { RequestAttack(ZombieState::Attack, atType); }
    void BeHit(ZombiePart part, AnimSkill skill, bool isExplode) override;
    void Dead(ZombiePart part, AnimSkill skill, AnimStrength strength) override;
    void ClimbUp() override;
    void ClimbDown() override;
    std::optional<AnimGlobalState> Family() const override { return AnimGlobalState::Scientist; }

    // A state name is the family's name when it is the name itself or its group (before the
    // full stop).
    static bool IsNamed(std::string_view state, std::string_view name);
};

// The Scientist: a walker that heads for the stand and fights from range. Once it has seen the
// player within its throw range it stops and throws a poison flask (readied in the left hand at the
// throw's first event, thrown at the second); a hit while it holds one drops it. Its death explodes
// 1.25 s in and leaves a half body.
class ZombieScientist : public ZombieWalkingBase
{
public:
    static constexpr const char* kPoisonPrefab = "Prefab/ObjectThrow/Z_Scientist_Poison";
    static constexpr int32_t NUMBER_OF_POISON = 2;
    static constexpr float MOVE_DELAY_PERIOD = 1.0f;
    static constexpr float STOP_DELAY_PERIOD = 0.5f;

    float distance = 12.0f;
    engine::Ref<engine::GameObject> leftHand;
    std::string boomExplore;
    std::string poisonExplore;
    engine::Ref<engine::GameObject> FullModel;
    engine::Ref<engine::GameObject> HalfModel;
    std::vector<engine::Ref<engine::GameObject>> goPoisons;
    int32_t indexPoison = 0;
    int32_t attackStep = 0;
    engine::Vector3 poisonPos{-0.14f, 0.139f, 0.0f};
    bool isSeePlayer = false;
    float moveDelay = 0.0f;
    float stopDelay = -3.4028235e38f;
    engine::Vector3 stopMarker;
    float lastTimeCheckSeePlayer = 0.0f;

    ZombieScientist() = default;
    ZombieScientist(const ZombieScientist& other);

    ZombieModel ZOMBIE_TYPE() const override { return ZombieModel::Scientist; }
    void UpdateInit() override;
    bool StartAction(AppearanceType appType, engine::Vector3 pos, float zombieRotate) override;
    void CacheStateManager() override;
    void AttackDone() override;
    bool CanThrow() const override;
    void SetSlowMotion(float speed) override;
    void ResumeSlowMotion() override;
    void SetMoveSpeed(float speed) override;
    void CallOnMissPartChange() override;
    float AGENT_HEIGHT() const override { return 2.0f; }
    float AGENT_RADIUS() const override { return 0.6f; }
    int32_t AGENT_PRIORITY() const override { return 25; }
    void InitNavigation() override;
    void ChooseDestination() override;
    void RotateTowardsPlayer(float deltaTime, bool useRigidbody) override;

    void OnPlayerReached();
    void ThrowPoison();
    void CheckSeePlayer(float unused = 0.0f);
    bool isBehindWall(float radius) const;
    bool IsStopable();
    void PreparePoison();
    void ShootPoison();
    void DropPoison();
    void HideAllPoisions();
    void Explose();
    void ExploseDelay(float seconds);

    void OnCreated() override;
    void FrameUpdate() override;
    void PhysicsUpdate() override;

private:
    void PoisonSpeed(float speed);
};
