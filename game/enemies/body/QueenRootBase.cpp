/*
 * Drives a boss root through a state machine whose handlers read the attached Queen's hit points
 * and protector on each update. The machine is built in OnFirstFrame while the Queen arrives
 * through AttachZombie, and the two may come in either order. Idle and charging lead to each
 * other, and broken is entered from idle alone. Shots arrive as messages outside the machine:
 * OnBulletHit passes damage on to the Queen and sets dam, which the charging state then fades out
 * on the part's material.
 */
#include "game/enemies/body/QueenRootBase.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"
#include "game/battle/BuyArrowUI.h"
#include "game/battle/SoundManager.h"
#include "game/battle/fx/ControlEffectObject.h"
#include "game/battle/fx/EffectID.h"
#include "game/battle/fx/Rope.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/enemies/ZombieBase.h"
#include "game/enemies/ZombiePartDetectOnHit.h"
#include "game/player/GunController.h"
#include "game/player/PlayerController.h"

// Stores the reference and nothing more; AttachZombie is the call that also shows the rope holder
// and enters idle.
void QueenRootBase::zombie(ZombieBase* value)
{
    zombie_ = value;
}

void QueenRootBase::OnCreated()
{
    RegisterMessage<QueenRootBase>("OnBulletHit", &QueenRootBase::OnBulletHit);
}

void QueenRootBase::OnFirstFrame()
{
    sm_ = std::make_unique<StateMachine>(this);
    sm_->RegisterState(STATE_IDLE, [this](StateMachine& m, StateMachine::Phase p) { StateIdle(m, p); });
    sm_->RegisterState(STATE_CHARGING, [this](StateMachine& m, StateMachine::Phase p) { StateCharging(m, p); });
    sm_->RegisterState(STATE_BROKEN, [this](StateMachine& m, StateMachine::Phase p) { StateBroken(m, p); });
    ShowRopeHolder(false);
    if (engine::Renderer* r = part.Get())
        r->gameObject()->SetActive(false);
    // -1 is none of the ids registered above, so no handler belongs to it while the root waits for
    // a Queen.
    sm_->SwitchState(-1);
    // A Queen that entered before the root's first frame is taken up now.
    if (zombie_) {
        ShowRopeHolder(true);
        sm_->SwitchState(STATE_IDLE);
    }
}

// Before the first frame there is no state machine yet, so the Queen is only remembered and the
// rope shown; OnFirstFrame then makes the switch to idle.
void QueenRootBase::AttachZombie(ZombieBase* z)
{
    zombie_ = z;
    ShowRopeHolder(true);
    if (sm_)
        sm_->SwitchState(STATE_IDLE);
}

// Without a Queen the machine is not advanced, so the current state stays as it is until one is
// attached.
void QueenRootBase::FrameUpdate()
{
    if (zombie_ && sm_)
        sm_->FrameUpdate(engine::Time::deltaTime());
}

// Switches the rope's parent object, not the rope's own, so whatever else hangs below that holder
// appears and disappears with it.
void QueenRootBase::ShowRopeHolder(bool value)
{
    Rope* r = rope.Get();
    engine::Transform* holder = r ? r->transform()->parent() : nullptr;
    if (holder)
        holder->gameObject()->SetActive(value);
}

void QueenRootBase::SetEmission(bool red)
{
    if (engine::Renderer* r = part.Get()) {
        if (engine::Material* m = r->material())
            m->SetColor("_Emisstion_Color", red ? engine::Color::red() : engine::Color::black());
    }
}

void QueenRootBase::FollowQueen()
{
    ZombieBase* q = zombie_.Get();
    Rope* r = rope.Get();
    engine::Rigidbody* head = r ? r->Head() : nullptr;
    ZombiePartDetectOnHit* body = q ? q->bodyPart.Get() : nullptr;
    if (head && body)
        head->transform()->position(body->transform()->position());
}

void QueenRootBase::StateIdle(StateMachine& m, StateMachine::Phase phase)
{
    if (phase == StateMachine::Phase::Enter) {
        if (engine::Renderer* r = part.Get())
            r->gameObject()->SetActive(true);
        SetEmission(false);
        return;
    }
    if (phase != StateMachine::Phase::Update)
        return;
    ZombieBase* q = zombie_.Get();
    if (!q)
        return;
    FollowQueen();
    // Tested before charging, so a weakened Queen breaks the root even with its armour up. With
    // totalHP 900 the switch comes at 300 or less, since 900 >= 3 * 300. The 64-bit product cannot
    // overflow for large hit points.
    if (static_cast<int64_t>(q->totalHP) >= 3 * static_cast<int64_t>(q->curTotalHP()))
        m.SwitchState(STATE_BROKEN);
    else if (q->protector && q->protector->IsProtected() && !q->isImmune())
        m.SwitchState(STATE_CHARGING);
}

void QueenRootBase::StateCharging(StateMachine& m, StateMachine::Phase phase)
{
    ZombieBase* q = zombie_.Get();
    switch (phase) {
    case StateMachine::Phase::Enter:
        // The larger maximum stays in force after charging ends; StateBroken is where it is set
        // back to the plain armour value.
        if (q && q->protector)
            q->protector->setMaxArmor(static_cast<float>(q->armor) * static_cast<float>(rootArmorMul));
        SetEmission(true);
        dam = 0.0f;
        break;
    case StateMachine::Phase::Update:
        FollowQueen();
        if (dam > 0.0f) {
            // Removes a share of the flash each frame: at a deltaTime of 0.02 the share is 0.1, so
            // 1 becomes 0.9, then 0.81. The cap at 1 keeps a frame longer than 0.2 seconds from
            // pushing the value below zero.
            dam += (0.0f - dam) * std::min(m.deltaTime * 5.0f, 1.0f);
            if (engine::Renderer* r = part.Get()) {
                if (engine::Material* mat = r->material())
                    mat->SetFloat("_Dmged", dam);
            }
        }
        if (!q || !q->protector || !q->protector->IsProtected())
            m.SwitchState(STATE_IDLE);
        break;
    case StateMachine::Phase::Exit:
        SetEmission(false);
        break;
    }
}

void QueenRootBase::StateBroken(StateMachine& /*m*/, StateMachine::Phase phase)
{
    if (phase != StateMachine::Phase::Enter)
        return;
    ZombieBase* q = zombie_.Get();
    if (q && q->protector)
        q->protector->setMaxArmor(static_cast<float>(q->armor));
    Rope* r = rope.Get();
    // FollowQueen is no longer called in this state, so the rope's head is handed over to the
    // physics simulation.
    if (engine::Rigidbody* head = r ? r->Head() : nullptr)
        head->isKinematic = false;
}

// Shots count only while the root is charging and the Queen's protector is up. An immune Queen
// answers with the effect and sound alone. Otherwise the gun's damage is multiplied by
// rootArmorMul, the factor also applied to the armour: a shot of 50 with a factor of 10 hits for
// 500.
void QueenRootBase::OnBulletHit(const engine::MessageArg& e)
{
    ZombieBase* q = zombie_.Get();
    if (!q || !q->protector || !q->protector->IsProtected() || !sm_ || !sm_->IsCurrentState(STATE_CHARGING))
        return;
    const BulletHitEvent* hit = engine::MessageValue<BulletHitEvent>(e);
    const engine::Vector3 posHit = hit ? hit->posHit : transform()->position();
    if (q->isImmune()) {
        if (ControlEffectObject* fx = ControlEffectObject::instance())
            fx->HitProtectedZombie(transform(), posHit);
        if (SoundManager* sound = SoundManager::instance())
            sound->PlayAudio2D(KUtil::GetPathEffByID(static_cast<int32_t>(EffectID::TrollProtected)));
        return;
    }
    KSystem* system = KSystem::instance();
    PlayerController* player = system ? system->player.Get() : nullptr;
    GunController* gun = player ? player->gun.Get() : nullptr;
    if (!gun)
        return;
    bool crit = false;
    const int32_t damage = gun->GetDamage(crit) * rootArmorMul;
    ZombiePartDetectOnHit* body = q->bodyPart.Get();
    const engine::Vector3 at = body ? body->transform()->position() : q->transform()->position();
    q->BeHit(damage, ZombiePart::BodyUpper, at, engine::Vector3::forward(), false, false, false, false);
    dam = 1.0f;
}

SP_REGISTER_COMPONENT(QueenRootBase, "QueenRootBase", engine::Field("flyBox", &QueenRootBase::flyBox),
                      engine::Field("part", &QueenRootBase::part),
                      engine::Field("rootArmorMul", &QueenRootBase::rootArmorMul),
                      engine::Field("rope", &QueenRootBase::rope));
