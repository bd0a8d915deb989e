#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Message.h"
#include "engine/core/Ref.h"
#include "game/core/StateMachine.h"

class Rope;
class ZombieBase;
namespace engine {
class MeshRenderer;
class Renderer;
class Transform;
} // namespace engine

// The root the Queen boss fights from ("queen_root"): a visible root part and a rope whose head
// follows the Queen's body. Idle, charging while the Queen's regenerating armour is up (the root
// glows red, the armour is multiplied and a shot message on the root hurts the Queen through it),
// broken for good once the Queen is down to a third of its hit points.
class QueenRootBase : public engine::Component
{
public:
    static constexpr int32_t STATE_IDLE = 0;
    static constexpr int32_t STATE_CHARGING = 1;
    static constexpr int32_t STATE_BROKEN = 2;

    engine::Ref<engine::Transform> flyBox;
    engine::Ref<engine::Renderer> part;
    int32_t rootArmorMul = 10;
    engine::Ref<Rope> rope;
    float timer = 0.0f;
    // The hit flash: 1 right after a hit, decaying to 0.
    float dam = 0.0f;

    ZombieBase* zombie() const { return zombie_.Get(); }
    void zombie(ZombieBase* value);
    StateMachine* sm() const { return sm_.get(); }

    void AttachZombie(ZombieBase* z);
    // The message "OnBulletHit" with a BulletHitEvent.
    void OnBulletHit(const engine::MessageArg& e);

    void OnCreated() override;
    void OnFirstFrame() override;
    void FrameUpdate() override;

private:
    void StateIdle(StateMachine& m, StateMachine::Phase phase);
    void StateCharging(StateMachine& m, StateMachine::Phase phase);
    void StateBroken(StateMachine& m, StateMachine::Phase phase);
    void FollowQueen();
    void SetEmission(bool red);
    void ShowRopeHolder(bool value);

    engine::Ref<ZombieBase> zombie_;
    std::unique_ptr<StateMachine> sm_;
};
