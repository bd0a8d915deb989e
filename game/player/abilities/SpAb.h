#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "game/data/ConfigSkillSpAb.h"
#include "game/player/abilities/SkillTypes.h"

namespace engine {
class GameObject;
}
class ZombieBase;

// One zombie reached by an ability, with its distance from the ability's centre.
struct ZombieSkillAffect
{
    float distance = 0.0f;
    engine::Ref<ZombieBase> zombie;
};

// The finished call-back of one use: run once, with the zombies the use reached, when the use
// has been applied.
using OnfinishedUserSpAb = std::function<void()>;

// A special ability: an area effect on zombies owned by the player. The statistics are the
// summed rows of the ability's branch in the skill table, taken once at Initialize.
// An ability's hit on one zombie: the hit and its lasting effect through the zombie's effect
// holder, or the hit alone (BeHitSkill with the total damage) for a zombie without one.
void ApplySpAbOnZombie(ZombieBase& zombie, const SkillSpAbConfig& stats, const engine::Vector3& pointHit,
                       Skill_Type type, bool isRagdoll, float freezeTime);

class SpAb
{
public:
    virtual ~SpAb() = default;

    virtual void Initialize() = 0;
    virtual void FindZombies(engine::GameObject* behitZombie, const engine::Vector3& pointHit) = 0;
    virtual void OnFirstHit(engine::GameObject* zombie, const engine::Vector3& pointHit) = 0;
    virtual void OnFirstHit() = 0;
    virtual void OnUpdate(float deltaTime);
    virtual void OnLastHit() {}
    virtual bool isEnoughMana(int32_t /*curMana*/) const { return true; }

    std::vector<ZombieSkillAffect>& GetListZombieAffected() { return zombiesAffected; }

    const SkillSpAbConfig& fireSpABConfig() const { return fireSpABConfig_; }
    void fireSpABConfig(const SkillSpAbConfig& value) { fireSpABConfig_ = value; }
    int32_t timeCooldown() const { return timeCooldown_; }
    void timeCooldown(int32_t value) { timeCooldown_ = value; }

    // The finished call-back of the current use. A use passes its own call-back (or none), so a
    // call-back given to one road never runs for a later use that took another road.
    OnfinishedUserSpAb onfinishedUserSpAb;
    Skill_Type skilltype = Skill_Type::None;
    std::vector<ZombieSkillAffect> zombiesAffected;
    SpAbStatus status = SpAbStatus::Ready;
    float timeElapsed = 0.0f;

protected:
    // Takes the statistics of the kind's branch, then resets the status and cooldown.
    void TakeStatistics();
    // Runs the current use's finished call-back once and lets it go.
    void RunFinished();
    // The player's position (the centre of an argument-less use); the origin without a player.
    static engine::Vector3 PlayerPosition();

    SkillSpAbConfig fireSpABConfig_;
    int32_t timeCooldown_ = 0;
};

// Fire blasts: the fire ability, exploding fuel tanks, grenades and mini-grenades, a boss's final
// explosion.
class SpAbArea : public SpAb
{
public:
    void Initialize(Skill_Type type);
    void Initialize() override;
    void FindZombies(engine::GameObject* behitObject, const engine::Vector3& pointHit) override;
    void OnFirstHit(engine::GameObject* behitObject, const engine::Vector3& pointHit) override;
    void OnFirstHit() override;
};

// The frost nova.
class SpAbIce : public SpAb
{
public:
    void Initialize(Skill_Type type);
    void Initialize() override;
    void FindZombies(engine::GameObject* behitObject, const engine::Vector3& pointHit) override;
    void OnFirstHit(engine::GameObject* behitObject, const engine::Vector3& pointHit) override;
    // The frost button's nova is centred on the player, as the other abilities' button uses are.
    void OnFirstHit() override;
};

// The chain lightning: the zombies nearest the player, each struck once.
class SpAbLightning : public SpAb
{
public:
    void Initialize() override;
    void FindZombies(engine::GameObject* behitObject, const engine::Vector3& pointHit) override;
    void OnFirstHit(engine::GameObject* behitObject, const engine::Vector3& pointHit) override;
    void OnFirstHit() override;
};

// An ability object owned by the player; a copy of the player (a template instance) starts
// without one and makes its own on its first frame.
template <typename T> class SpAbOwned
{
public:
    SpAbOwned() = default;
    SpAbOwned(const SpAbOwned&) {}
    SpAbOwned& operator=(const SpAbOwned&) { return *this; }
    SpAbOwned& operator=(std::unique_ptr<T> value)
    {
        ptr_ = std::move(value);
        return *this;
    }
    T* get() const { return ptr_.get(); }
    T* operator->() const { return ptr_.get(); }
    explicit operator bool() const { return static_cast<bool>(ptr_); }

private:
    std::unique_ptr<T> ptr_;
};
