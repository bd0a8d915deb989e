/*
 * Moves three kinds of pooled projectile and turns their arrival into damage. Flame and ShockWave
 * fly along a fixed vector and hit through collider contacts, whereas MyTrail homes in on a chosen
 * body part and reports its hit when its flight time is up. Each must be placed at its start
 * before Init, which reads the transform's position and resets the state left from an earlier use.
 * FrameUpdate then advances the flight and finally hands the object back for reuse.
 */
#include "game/player/abilities/Projectiles.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/random/Random.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"
#include "engine/ui/UIFieldCodecs.h"
#include "game/battle/EffectPoolManager.h"
#include "game/battle/fx/ControlDynamicObject.h"
#include "game/core/Current.h"
#include "game/data/ConfigUpgradeWeapon.h"
#include "game/enemies/ZombieBase.h"
#include "game/enemies/ZombieEquipment.h"
#include "game/enemies/ZombiePartDetectOnHit.h"
#include "game/player/FastCollider.h"
#include "game/player/GunController.h"
#include "game/player/ShotTargets.h"
#include "game/player/MainUIEvent.h"
#include "game/player/PlayerController.h"
#include "game/services/GetSocialManager.h"
#include "game/player/abilities/SkillTypes.h"

using engine::Vector3;

SP_REGISTER_COMPONENT(Flame, "Flame", engine::Field("lifeTime", &Flame::lifeTime),
                      engine::Field("speed", &Flame::speed));
SP_REGISTER_COMPONENT(ShockWave, "ShockWave", engine::Field("lifeTime", &ShockWave::lifeTime),
                      engine::Field("speed", &ShockWave::speed));
SP_REGISTER_COMPONENT(MyTrail, "MyTrail", engine::Field("speed", &MyTrail::speed),
                      engine::Field("curve", &MyTrail::curve), engine::Field("child", &MyTrail::child));

namespace {

// Prefers the HUD of the current gun and searches the scene only when there is none. The result
// may still be null.
MainUIEvent* Hud()
{
    GunController* gun = Gun();
    if (gun && gun->mainUIEvent)
        return gun->mainUIEvent.Get();
    return engine::FindObjectOfType<MainUIEvent>(false);
}

void CheckMultiKill(int32_t kills)
{
    if (MainUIEvent* hud = Hud())
        hud->CheckMultiKill(kills);
}

void BackToPool(engine::Component& self)
{
    EffectPoolManager::DeSpawnEff(self.transform());
}

// The zombie a projectile's collider belongs to: the collider's own object or one of its parents.
ZombieBase* ZombieOf(engine::Collider& collider)
{
    return collider.gameObject()->GetComponentInParent<ZombieBase>();
}

// A breakable scene object or an object thrown by a zombie, tried in that order; false when the
// collider is neither.
bool HitSceneObject(engine::Collider& collider, int32_t damage, bool isCrit)
{
    if (ControlDynamicObject* dynamic = collider.gameObject()->GetComponent<ControlDynamicObject>()) {
        // Breakable objects get neither the damage nor the crit, only an empty vector and a gun
        // type.
        dynamic->BeHit(Vector3(), GunType::Lightning);
        return true;
    }
    return ShotTargets::HitThrownObject(*collider.transform(), Vector3(), damage, isCrit);
}

} // namespace

// --- Flame

void Flame::Init(const Vector3& des, int32_t dam, bool crit, bool freezebyskin)
{
    fromPoint = transform()->position();
    toPoint = des;
    // Left unnormalised on purpose of the arithmetic in FrameUpdate: speed is a share of the whole
    // distance per second, not units. For a target 10 units away and speed 2, the flame covers 20
    // units a second and reaches it in 0.5 seconds, as it would at any other distance.
    direction = des - fromPoint;
    damage = dam;
    isCrit = crit;
    freezeBySkin = freezebyskin;
    hitcounter = 0;
    kills = 0;
    currentTime = lifeTime;
    // A target at the starting point gives no direction to look along, so the old rotation is
    // kept.
    if (direction.sqrMagnitude() > 0.0f)
        transform()->rotation(engine::Quaternion::LookRotation(direction));
    transform()->localScale(Vector3(1.0f, 1.0f, 1.0f));
}

void Flame::OnEnabled()
{
    // counted_ pairs each increment of the shared flameCounter with one decrement, so repeated
    // enable or disable calls can't make the total drift.
    if (!counted_) {
        counted_ = true;
        ++GunController::flameCounter;
    }
}

void Flame::OnDisabled()
{
    if (counted_) {
        counted_ = false;
        --GunController::flameCounter;
    }
}

void Flame::FrameUpdate()
{
    const float dt = engine::Time::deltaTime();
    transform()->position(transform()->position() + direction * speed * dt);
    // The flame flies for lifeTime whatever it touches, as contacts don't end it. The kills are
    // reported once the timer has run down, before the object goes back to the pool.
    if (currentTime > 0.0f) {
        currentTime -= dt;
        return;
    }
    CheckMultiKill(kills);
    BackToPool(*this);
}

void Flame::OnContactEnter(engine::Collider& other)
{
    // Lets the first two contacts through and ignores the rest. Scenery uses up a contact just as
    // a zombie does.
    if (hitcounter > 1)
        return;
    ++hitcounter;
    const Vector3 at = transform()->position();
    if (ZombieBase* zombie = ZombieOf(other)) {
        bool head = false;
        if (FastCollider* headSet = zombie->headCollider.Get()) {
            MainUIEvent* hud = Hud();
            const float r = hud && hud->gunConfigCur ? hud->gunConfigCur->radius_Cast() : 0.0f;
            Vector3 p1, p2;
            // The head test uses the whole planned line from fromPoint to toPoint, widened by the
            // gun's cast radius, and not the point of contact. Without a HUD or gun config the
            // radius is 0.
            head = headSet->IsCylindricalIntersect(fromPoint, toPoint, r, p1, p2);
        }
        ZombieEquipment* equipment = zombie->zombieEquipment.Get();
        // A shield is tested first and takes the hit even when the line crosses the head.
        if (equipment && equipment->hasShield()) {
            zombie->BeHit(damage, ZombiePart::Shield, at, direction, isCrit, false, false, freezeBySkin);
            return;
        }
        // A hat takes every hit on the head line, with no chance roll. When the line misses the
        // head, the hit goes on to the burn below.
        if (equipment && equipment->hasHat()) {
            if (head) {
                zombie->BeHit(damage, ZombiePart::Hat, at, direction, isCrit, false, true, freezeBySkin);
                return;
            }
        } else if (head) {
            MainUIEvent* hud = Hud();
            const float chance = hud ? hud->percentFlameHitHead : 0.0f;
            // A bare head is hit only with the HUD's chance; a failed roll falls through to the
            // burn. Without a HUD the chance is 0.
            if (engine::Random::Range(0.0f, 1.0f) < chance) {
                zombie->BeHit(damage, ZombiePart::Head, at, direction, isCrit, false, true, freezeBySkin);
                return;
            }
        }
        const int32_t r = engine::Random::Range(1, 101);
        int32_t k = 0;
        // Picks one of three burn animations by cumulative thresholds, reading only the first two
        // entries. If those were 40 and 70, a roll of 55 would pass the first and stop at the
        // second, giving k = 1 and the animation after OnFire1.
        while (k < 2 && ONFIRE_ANIM_PERCENT[static_cast<size_t>(k)] < r)
            ++k;
        const AnimSkill kind = zombie->CanEffectByFlame()
                                   ? static_cast<AnimSkill>(static_cast<int32_t>(AnimSkill::OnFire1) + k)
                                   : AnimSkill::Fire;
        zombie->BeHitSkill(ZombiePart::None, kind, damage, at, zombie->transform()->position(), Skill_Type::FireEnvir,
                           false, nullptr, this, nullptr, freezeBySkin);
        return;
    }
    HitSceneObject(other, damage, isCrit);
}

// --- ShockWave

void ShockWave::Init(const Vector3& des, int32_t dam, bool crit, bool freezebyskin)
{
    // As with the flame, the full vector is kept, so speed is a share of the distance per second.
    move = des - transform()->position();
    state = eShockWave::Init;
    damage = dam;
    isCrit = crit;
    freezeBySkin = freezebyskin;
    kills = 0;
}

// The wave spends one frame in Init without moving, then moves until lifeTime is reached. The
// frame after that reports the kills and returns it to the pool.
void ShockWave::FrameUpdate()
{
    switch (state) {
    case eShockWave::Init:
        state = eShockWave::Move;
        currentTime = 0.0f;
        break;
    case eShockWave::Move:
        currentTime += engine::Time::deltaTime();
        if (currentTime >= lifeTime) {
            state = eShockWave::Destroy;
            break;
        }
        transform()->position(transform()->position() + move * speed * engine::Time::deltaTime());
        break;
    case eShockWave::Destroy: {
        // Set before the reports and the return to the pool, so that a further update does nothing
        // and the kills are reported once.
        state = eShockWave::None;
        CheckMultiKill(kills);
        GetSocialManager::Instance().CaptureTriggerZombieDead(kills, 0, false);
        BackToPool(*this);
        break;
    }
    case eShockWave::None:
        break;
    }
}

void ShockWave::OnContactEnter(engine::Collider& other)
{
    // Contacts count from Init onwards, before the first movement, but not once the wave is
    // ending.
    if (state != eShockWave::Move && state != eShockWave::Init)
        return;
    const Vector3 at = transform()->position();
    if (ZombieBase* zombie = ZombieOf(other)) {
        // Points from the wave to one unit above the zombie's position, then doubled. With the
        // zombie at (0, 0, 5) and the wave at (0, 0, 4), the push is (0, 2, 2).
        const Vector3 push = (zombie->transform()->position() + Vector3(0.0f, 1.0f, 0.0f) - at) * 2.0f;
        zombie->BeHitSkill(ZombiePart::None, AnimSkill::Fire, damage, at, push, Skill_Type::None, true, this, nullptr,
                           nullptr, freezeBySkin);
        return;
    }
    HitSceneObject(other, damage, isCrit);
}

// --- MyTrail

void MyTrail::Init(GunController* gun, ZombiePartDetectOnHit* target, const Vector3& des, bool freezebyskin)
{
    gunController = gun;
    part = target;
    const Vector3 from = transform()->position();
    const float distance = (des - from).magnitude();
    // The flight time is fixed here from the starting distance: 20 units at speed 40 give 0.5
    // seconds. A speed of zero or less gives 0, which makes the trail arrive on its first update.
    duration = speed > 0.0f ? distance / speed : 0.0f;
    if (distance > 0.0f) {
        const Vector3 forward = (des - from).normalized();
        const float roll = engine::Random::Range(0.0f, 360.0f);
        // The random roll turns the trail about its own flight axis. It still faces the target,
        // but the child's sideways arc leans a different way each time.
        transform()->rotation(engine::Quaternion::AngleAxis(roll, forward) * engine::Quaternion::LookRotation(forward));
    }
    currentState = TrailState::Start;
    freezeBySkin = freezebyskin;
    // The arc grows with the distance: 20 units give a height of 1.6, which scales the curve's
    // value.
    height = 0.08f * distance;
}

void MyTrail::FrameUpdate()
{
    const float dt = engine::Time::deltaTime();
    // The state is remembered so that a trail in Start also makes its first move in this same
    // frame.
    const TrailState atStart = currentState;
    if (currentState == TrailState::Start) {
        currentState = TrailState::Move;
        timeMove = 0.0f;
    }
    if (atStart == TrailState::Start || atStart == TrailState::Move) {
        timeMove += dt;
        // Arrival is decided by time alone, so the hit is reported even if a moving target isn't
        // quite reached. A target that no longer exists gets no hit.
        if (timeMove >= duration) {
            currentState = TrailState::Stop;
            timeMove = 0.0f;
            if (ZombiePartDetectOnHit* target = part.Get())
                if (MainUIEvent* hud = Hud())
                    hud->BulletHitZombie(GunType::AutoAim, target->transform(), nullptr, 0, freezeBySkin,
                                         target->transform()->position(), Vector3(), Vector3(), 0.0f);
        }
        // The zero-duration case is handled apart to avoid a division by zero.
        const float t = duration > 0.0f ? std::min(1.0f, timeMove / duration) : 1.0f;
        if (engine::Transform* visible = child.Get())
            visible->localPosition(Vector3(0.0f, curve.Evaluate(t) * height, 0.0f));
        const Vector3 here = transform()->position();
        if (ZombiePartDetectOnHit* target = part.Get()) {
            const Vector3 to = target->transform()->position() - here;
            const float step = speed * dt;
            // Follows the target's present position. When the rest of the way is no longer than
            // this frame's step, the trail lands exactly on it and doesn't overshoot; at speed 40
            // and 0.02 seconds that step is 0.8 units.
            transform()->position(to.magnitude() <= step ? target->transform()->position()
                                                         : here + to.normalized() * step);
        } else {
            // With the target gone, the trail flies straight on until its time is up.
            transform()->position(here + transform()->forward() * speed * dt);
        }
        return;
    }
    if (currentState == TrailState::Stop) {
        timeMove += dt;
        // Stays in place for a tenth of a second after arrival before it is returned.
        if (timeMove >= 0.1f) {
            currentState = TrailState::Finish;
            FinishMove();
        }
        return;
    }
    if (currentState == TrailState::Finish)
        FinishMove();
}

void MyTrail::FinishMove()
{
    // Cleared first, so that no later update returns the same object twice. The gun takes the
    // object back if it still exists; otherwise it goes directly to the effect pool.
    currentState = TrailState::None;
    if (GunController* gun = gunController.Get())
        gun->Despawn(gameObject());
    else
        EffectPoolManager::DeSpawnEff(transform());
}
