#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

class ZombieBase;
struct SkillSpAbConfig;
enum class AnimSkill : int32_t;
enum class BonePartName : int32_t;
enum class Skill_Type : int32_t;
namespace engine {
class Transform;
}

// The holder, on a zombie's own object, of the lasting effect of the player's last special
// ability on it: burning, the freeze or the lightning slow-down. It deals the ability's opening
// hit, shows the ability's particles on the body-part holders, and ticks damage once a second
// until the life time runs out, when it undoes the freeze or the slow-down.
class ZombieSbApEffControl : public engine::Component
{
public:
    // One body-part holder of the ability particles (an EffectSkillOnPart of the abilities).
    struct Holder
    {
        engine::Ref<engine::GameObject> part;
        bool isCanEffIce = false;
    };

    ZombieSbApEffControl() = default;
    // A pooled copy starts with no zombie, no holders and no running effect: it finds its own.
    ZombieSbApEffControl(const ZombieSbApEffControl& other) : engine::Component(other) {}
    ZombieSbApEffControl& operator=(const ZombieSbApEffControl&) = delete;

    void OnFirstFrame() override;
    void FrameUpdate() override;
    void OnDestroyed() override;

    // Subscribes to the zombie's spawn and despawn (each at most once) and finds or adds the
    // holders; the zombie's set-up runs it at every spawn.
    void Setup();
    void InitializeSpAb(const SkillSpAbConfig& fireSpABConfig, engine::Vector3 pointHit, Skill_Type _Skill_Type,
                        bool isRagdoll, uint8_t freezeTime);
    void ActiveEffect(Skill_Type type);
    void ActiveEffect();
    // By the kind's number; the Ice number is a gun skin's freeze (ZombieBase::FreezeBySkin).
    void ActiveEffect(int32_t skillType);
    void UpdateSpAbPerSecond();
    void DeActiveEffect();
    void DeActiveEffect(Skill_Type kind);
    void OnZombieInit();
    void OnZombieDestroyed();
    void AddScriptEffectOnZombie(ZombieBase* z);
    // The bone of the part below tran that gets a holder, or nullptr when the rig lacks it.
    static engine::Transform* AddScriptEffectTo(engine::Transform* tran, BonePartName partBone);

    ZombieBase* zombie = nullptr;
    int32_t totalDam = 0;
    int32_t damPerSecond = 0;
    float timeAlive = 0.0f;
    float specialEff = 0.0f;
    AnimSkill animSkill{};
    Skill_Type skilltype{};
    float elapsedTime = 0.0f;
    bool IsUpdateSpab = false;
    std::vector<Holder> holders;

private:
    void Clear();
    static bool IsActive(const Holder& h);

    engine::Subscription initSub_;
    engine::Subscription destroyedSub_;
};
