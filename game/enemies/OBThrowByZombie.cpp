/*
 * Flies a thrown object along an arc made of separate tweens and ends the flight by arrival or by
 * gunfire. Create readies it in the hand with its collider off, then ZombieThrow turns the
 * collider on and launches it. One tween moves the object in a straight line, while a chain of
 * rise, hold and fall overwrites the height of the visible body through the shared tempYRecord.
 * Arrival goes through ReachPlayer and shots go through Behit; both end in OBDead, where cankill
 * decides between removing the object and telling the thrower.
 */
#include "game/enemies/OBThrowByZombie.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/pool/SpawnPool.h"
#include "engine/random/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tweens.h"
#include "game/battle/EffectPoolManager.h"
#include "game/battle/fx/EffectID.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/enemies/ZombieBase.h"
#include "game/enemies/ZombieBattle.h"
#include "game/player/FastCollider.h"
#include "game/player/PlayerController.h"
#include "game/ui/GuiManager.h"

// Takes over the settings alone. Tweens, thrower, health and flight flags keep their default
// values, so two copies never drive the same tween.
OBThrowByZombie::OBThrowByZombie(const OBThrowByZombie& other)
    : engine::Component(other), damage(other.damage), amountY(other.amountY), amouttYDown(other.amouttYDown),
      speed(other.speed), obThrow(other.obThrow), posEffect(other.posEffect),
      nameEffectDestroyed(other.nameEffectDestroyed), type(other.type), forceDrop(other.forceDrop),
      forceDrop2(other.forceDrop2)
{}

OBThrowByZombie::~OBThrowByZombie()
{
    KillTweens(false);
}

// A rigid body on the object itself wins over one on obThrow. The result is null when neither has
// one, so callers test it.
engine::Rigidbody* OBThrowByZombie::Body() const
{
    if (engine::Rigidbody* own = GetComponent<engine::Rigidbody>())
        return own;
    engine::GameObject* body = obThrow.Get();
    return body ? body->GetComponent<engine::Rigidbody>() : nullptr;
}

void OBThrowByZombie::ShowMarker(bool show)
{
    if (engine::Transform* marker = markpoint.Get())
        marker->gameObject()->SetActive(show);
}

// Changes the world height alone, leaving x and z to the movement of the parent. A missing or
// hidden body is skipped.
void OBThrowByZombie::SetBodyHeight(float y)
{
    engine::GameObject* body = obThrow.Get();
    if (!body || !body->activeInHierarchy())
        return;
    engine::Vector3 at = body->transform()->position();
    at.y = y;
    body->transform()->position(at);
}

// The pointers stay set afterwards, so a later call or FrameUpdate still reaches the same tweens
// until new ones are assigned.
void OBThrowByZombie::KillTweens(bool complete)
{
    for (std::shared_ptr<engine::Tween>* t : {&tweener1, &tweener2, &tweener3, &tweener4}) {
        if (*t) {
            if (complete)
                (*t)->Complete();
            else
                (*t)->Kill();
        }
    }
}

void OBThrowByZombie::OnFirstFrame()
{
    // DeadImmediate puts the body back to this place after a flight has shifted it.
    if (engine::GameObject* body = obThrow.Get())
        localPos = body->transform()->localPosition();
    speedTweener = 1.0f;
    // Create writes its hit points to health as well, so a first frame that follows Create keeps
    // them.
    currentHealth = health;
    if (engine::Transform* marker = transform()->Find("markpoint")) {
        markpoint = marker;
        marker->gameObject()->SetActive(false);
    }
}

void OBThrowByZombie::FrameUpdate()
{
    for (std::shared_ptr<engine::Tween>* t : {&tweener1, &tweener2, &tweener3, &tweener4}) {
        // Written every frame because the height chain makes new tweens in mid-flight, and these
        // must run at the same slowed pace. A factor of 0.5 stretches a 2 second flight to 4.
        if (*t)
            (*t)->timeScale = speedTweener;
    }
    engine::Transform* marker = markpoint.Get();
    FastCollider* collider = fast.Get();
    if (!marker || !collider)
        return;
    // With a marker and a collider present, isActive decides here each frame whether the marker
    // shows, whatever ShowMarker set before.
    marker->gameObject()->SetActive(isActive);
    if (!collider->colliderNodes.empty())
        marker->position(collider->colliderNodes.front().GetWorldCenter());
    // Taking the camera's rotation keeps the marker flat to the screen.
    if (engine::Camera* camera = engine::Camera::main())
        marker->rotation(camera->transform()->rotation());
}

void OBThrowByZombie::Create(ZombieBase* attacker, int32_t hp)
{
    isActive = true;
    isDead = false;
    lastPointBeHit = engine::Vector3{};
    // Drop and DestroyByPhysic leave the body to the physics; a reused object has to be kinematic
    // again to follow the hand.
    if (engine::Rigidbody* body = Body())
        body->isKinematic = true;
    zombie = attacker;
    model = attacker ? static_cast<ZombieModel>(attacker->zombieConfig.zombieType) : ZombieModel::None;
    health = currentHealth = hp;
    // Without an attacker the damage from the template stays.
    if (attacker)
        damage = attacker->damage;
    // Marks the object as still held, which sends OBDead to the thrower instead of to
    // DeadImmediate.
    cankill = false;
    reach = false;
    engine::GameObject* body = obThrow.Get();
    fast = body ? body->GetComponent<FastCollider>() : nullptr;
    // No shot can hit the capsules until ZombieThrow switches them on.
    if (FastCollider* collider = fast.Get())
        collider->isActive = false;
    gameObject()->SetActive(true);
    // Inactive children are included, so this also turns on the marker; it must be hidden after
    // the loop.
    for (engine::Transform* child : gameObject()->GetComponentsInChildren<engine::Transform>(true))
        child->gameObject()->SetActive(true);
    ShowMarker(false);
}

// Makes the object a target without moving it. cankill is left as it is, so an object that Create
// has just readied still counts as held when it is shot.
void OBThrowByZombie::ZombieThrow()
{
    isActive = true;
    isDead = false;
    engine::GameObject* body = obThrow.Get();
    fast = body ? body->GetComponent<FastCollider>() : nullptr;
    if (FastCollider* collider = fast.Get())
        collider->isActive = true;
    ShowMarker(true);
}

void OBThrowByZombie::ZombieThrow(engine::Vector3 fromPoint, engine::Vector3 toPoint)
{
    ZombieThrow();
    cankill = true;
    // The height at which the body's fall ends: a target at 1.5 with amouttYDown 0.5 gives 1.0.
    desP.y = toPoint.y - amouttYDown;
    KillTweens(true);

    KSystem* system = KSystem::instance();
    engine::Component* pool = system ? system->zombilePool.Get() : nullptr;
    // Leaves the hand but keeps its world pose, so the thrower's later movements no longer carry
    // it along.
    transform()->SetParent(pool ? pool->transform() : nullptr, true);
    transform()->position(fromPoint);
    saveY = fromPoint.y;

    const float d = engine::Vector3::Distance(fromPoint, toPoint);
    // Objects scaled to 5 or more fly twice as fast. A distance of 12 at speed 6 takes 2 seconds,
    // or 1 second for such a large one; a speed of 0 gives a flight time of 0.
    const float v = transform()->localScale().x >= 5.0f ? speed * 2.0f : speed;
    timeThrow = time1 = v > 0.0f ? d / v : 0.0f;
    float rise = 0.0f;
    if (type == ObjectThrowType::Stone || type == ObjectThrowType::Container) {
        // A quarter of the time rising, a quarter holding and the remaining half falling. The rise
        // grows with the distance: 20 units with amountY 5 give 20 * 5 / 50 = 2.
        timeUp = timeStill = 0.25f * timeThrow;
        rise = d * amountY / 50.0f;
    } else {
        timeUp = 0.2f * timeThrow;
        timeStill = 0.0f;
        rise = amountY;
        // A start less than 2.5 above the target needs a higher arc. From height 1 to 1.5, with
        // amountY 1 and 10 units of ground distance, the rise is 0.5 + 1 + 1 = 2.5.
        if (fromPoint.y - toPoint.y < 2.5f) {
            const float h = std::hypot(fromPoint.x - toPoint.x, fromPoint.z - toPoint.z);
            timeUp = 0.35f * timeThrow;
            rise = (toPoint.y - fromPoint.y) + amountY + 0.1f * h;
        }
    }
    timeDown = timeThrow - timeUp - timeStill;

    // The callbacks hold a Ref and test it before use, because the object can be gone by the time
    // a tween runs.
    engine::Ref<OBThrowByZombie> self(this);
    auto alive = [self] { return static_cast<bool>(self); };
    tweener1 = engine::Tweens::DOMove(transform(), toPoint, time1);
    tweener1->SetEase(engine::Ease::Linear).SetLink(alive).OnComplete([self] {
        if (OBThrowByZombie* o = self.Get())
            o->ReachPlayer();
    });

    // The rise counts from 0, as an offset on saveY.
    tempYRecord = 0.0f;
    tweener2 = engine::Tweens::To<float>([self] { return self ? self->tempYRecord : 0.0f; },
                                         [self](float y) {
                                             if (OBThrowByZombie* o = self.Get())
                                                 o->tempYRecord = y;
                                         },
                                         rise, timeUp);
    tweener2->SetEase(engine::Ease::Linear)
        .SetLink(alive)
        .OnUpdate([self] {
            if (OBThrowByZombie* o = self.Get())
                o->OnUpdateParam1();
        })
        .OnComplete([self] {
            if (OBThrowByZombie* o = self.Get())
                o->OnComplete1();
        });

    if (engine::GameObject* body = obThrow.Get()) {
        body->transform()->localRotation(engine::Quaternion::identity());
        // One full turn over the whole flight, started from the identity set just before.
        tweener4 = engine::Tweens::DOLocalRotate(body->transform(), engine::Vector3{0.0f, 360.0f, 0.0f}, time1);
        tweener4->SetEase(engine::Ease::Linear).SetLink(alive);
    }
}

void OBThrowByZombie::OnUpdateParam1()
{
    // During the rise tempYRecord is an offset above the launch height; in OnUpdateParam2 it is
    // already a world height.
    SetBodyHeight(saveY + tempYRecord);
}

void OBThrowByZombie::OnComplete1()
{
    engine::Ref<OBThrowByZombie> self(this);
    // The hold keeps the body at its offset from the moving object: nothing is written meanwhile.
    tweener2 = engine::Tweens::To<float>([self] { return self ? self->tempYRecord : 0.0f; },
                                         [self](float y) {
                                             if (OBThrowByZombie* o = self.Get())
                                                 o->tempYRecord = y;
                                         },
                                         0.0f, timeStill);
    // This tween serves as a timer: its value reaches nothing visible, and OnComplete1_1
    // overwrites it. With timeStill 0 the fall follows without a pause.
    tweener2->SetEase(engine::Ease::Linear).SetLink([self] { return static_cast<bool>(self); }).OnComplete([self] {
        if (OBThrowByZombie* o = self.Get())
            o->OnComplete1_1();
    });
}

void OBThrowByZombie::OnComplete1_1()
{
    engine::GameObject* body = obThrow.Get();
    // The body moved along with the object during the hold, so its present height is read again;
    // starting from the old value would make it jump.
    tempYRecord = body ? body->transform()->position().y : transform()->position().y;
    engine::Ref<OBThrowByZombie> self(this);
    tweener3 = engine::Tweens::To<float>([self] { return self ? self->tempYRecord : 0.0f; },
                                         [self](float y) {
                                             if (OBThrowByZombie* o = self.Get())
                                                 o->tempYRecord = y;
                                         },
                                         desP.y, timeDown);
    // InSine starts slowly and gains speed, like a real fall.
    tweener3->SetEase(engine::Ease::InSine).SetLink([self] { return static_cast<bool>(self); }).OnUpdate([self] {
        if (OBThrowByZombie* o = self.Get())
            o->OnUpdateParam2();
    });
}

void OBThrowByZombie::OnUpdateParam2()
{
    SetBodyHeight(tempYRecord);
}

void OBThrowByZombie::HurtPlayer()
{
    KSystem* system = KSystem::instance();
    ZombieBase* thrower = zombie.Get();
    // No damage is dealt once the thrower is gone, since the hit has to name it.
    if (system && system->player && thrower)
        zombiebattle::HitPlayer(damage, model, *thrower);
}

void OBThrowByZombie::ReachPlayer()
{
    HurtPlayer();
    // Set before OBDead, because DeadImmediate shows the destruction effect only while reach is
    // false.
    reach = true;
    OBDead();
}

// Deals the same damage as ReachPlayer but leaves the object visible and its tweens running; it
// merely stops being a target.
void OBThrowByZombie::ReachPlayerAndMakeDamage()
{
    HurtPlayer();
    reach = true;
    isActive = false;
    isDead = true;
    ShowMarker(false);
}

void OBThrowByZombie::Behit(engine::Vector3 pointHitFast, int32_t dmg, bool isCrit)
{
    // Further bullets of the same burst are ignored once the object has ended.
    if (!isActive)
        return;
    if (GuiManager* gui = GuiManager::Existing())
        gui->ShowDamage(dmg, isCrit, pointHitFast);
    // DestroyByPhysic pushes a container at this point.
    lastPointBeHit = pointHitFast;
    if (type == ObjectThrowType::Stone || type == ObjectThrowType::Container) {
        const EffectID id = type == ObjectThrowType::Stone ? EffectID::GunHitGround : EffectID::GunHitIron;
        if (EffectPoolManager* effects = EffectPoolManager::instance()) {
            if (engine::GameObject* eff = effects->SpawnEff(KUtil::GetPathEffByID(static_cast<int32_t>(id))))
                eff->transform()->position(pointHitFast);
        }
    }
    currentHealth -= dmg;
    // Held at 0: with 30 left, a hit of 45 gives -15, which is stored as 0 and makes Destroyed
    // true.
    if (currentHealth < 1) {
        currentHealth = 0;
        OBDead();
    }
}

void OBThrowByZombie::OBDead()
{
    isActive = false;
    isDead = true;
    // A launched object is removed at once. One still in the hand is left in place, and its
    // thrower learns that the weapon is lost.
    if (cankill) {
        DeadImmediate();
        return;
    }
    if (ZombieBase* thrower = zombie.Get())
        thrower->OnWeaponCancel();
    ShowMarker(false);
}

// Ends the object without telling the thrower, hiding the body or stopping the tweens.
void OBThrowByZombie::OBDead2()
{
    isActive = false;
    isDead = true;
    ShowMarker(false);
}

void OBThrowByZombie::DeadImmediate()
{
    KillTweens(false);
    // A container stays visible and falls as a rigid body, so hiding, effect and reset are all
    // skipped for it.
    if (type == ObjectThrowType::Container) {
        DestroyByPhysic();
        return;
    }
    gameObject()->SetActive(false);
    engine::GameObject* previous = goEff.Get();
    // Only an object that did not arrive leaves an effect, and not while its previous one is still
    // showing.
    if (!reach && !nameEffectDestroyed.empty() && (!previous || !previous->activeInHierarchy())) {
        if (EffectPoolManager* effects = EffectPoolManager::instance()) {
            if (engine::GameObject* eff = effects->SpawnEff(nameEffectDestroyed)) {
                goEff = eff;
                // Dividing by about 1/300 gives a world scale of 0.01 an effect scale of 3.
                eff->transform()->localScale(transform()->lossyScale() / 0.003333333f);
                engine::Transform* at = posEffect.Get();
                eff->transform()->position(at ? at->position() : transform()->position());
            }
        }
    }
    if (engine::GameObject* body = obThrow.Get()) {
        body->transform()->localPosition(localPos);
        body->transform()->localRotation(engine::Quaternion::identity());
    }
    // A spit taken from the effect pool (the Venom's) goes back to it once spent; the objects the
    // other throwers own stay theirs, for the next throw.
    if (engine::SpawnPool* effects = EffectPoolManager::FindPool(); effects && effects->IsSpawned(gameObject()))
        EffectPoolManager::DeSpawnEff(transform());
}

void OBThrowByZombie::DestroyByPhysic()
{
    transform()->SetParent(nullptr, true);
    engine::Rigidbody* body = Body();
    if (!body)
        return;
    // A kinematic body ignores forces, so this has to come before the push.
    body->isKinematic = false;
    // A zero vector, as set by Create, means that no shot has hit. The push then acts at the
    // object's own position with forceDrop2.
    const bool noHit = lastPointBeHit == engine::Vector3{};
    const engine::Vector3 point = noHit ? transform()->position() : lastPointBeHit;
    const float strength = noHit ? forceDrop2 : forceDrop;
    KSystem* system = KSystem::instance();
    const engine::Vector3 from = system && system->player ? system->player->transform()->position() : engine::Vector3{};
    // Pushes away from the player, or from the world origin when there is none.
    body->AddForceAtPosition((point - from).normalized() * strength, point);
}

// Lets the object fall with a push along its own forward direction, independent of the player and
// of earlier hits.
void OBThrowByZombie::Drop()
{
    transform()->SetParent(nullptr, true);
    engine::Rigidbody* body = Body();
    if (!body)
        return;
    body->isKinematic = false;
    body->AddForceAtPosition(transform()->forward() * forceDrop, transform()->position());
}

void OBThrowByZombie::DestroyMe()
{
    KillTweens(false);
    gameObject()->world()->Destroy(gameObject());
}

engine::Vector3 OBThrowByZombie::RandomPos(engine::Vector3 target) const
{
    // The upper bound is excluded: a is 0 to 2 and b is -2 to 2. The point therefore lies 0 to 1
    // forward and up to 1 to either side, in steps of 0.5 along the world axes.
    const auto a = static_cast<float>(engine::Random::Range(0, 3));
    const auto b = static_cast<float>(engine::Random::Range(-2, 3));
    return target + engine::Vector3::forward() * (a * 0.5f) + engine::Vector3::right() * (b * 0.5f);
}

// These are the same fields the copy constructor takes over; a new setting belongs in both lists.
SP_REGISTER_COMPONENT(OBThrowByZombie, "OBThrowByZombie", engine::Field("damage", &OBThrowByZombie::damage),
                      engine::Field("amountY", &OBThrowByZombie::amountY),
                      engine::Field("amouttYDown", &OBThrowByZombie::amouttYDown),
                      engine::Field("speed", &OBThrowByZombie::speed),
                      engine::Field("obThrow", &OBThrowByZombie::obThrow),
                      engine::Field("posEffect", &OBThrowByZombie::posEffect),
                      engine::Field("nameEffectDestroyed", &OBThrowByZombie::nameEffectDestroyed),
                      engine::Field("type", &OBThrowByZombie::type),
                      engine::Field("forceDrop", &OBThrowByZombie::forceDrop),
                      engine::Field("forceDrop2", &OBThrowByZombie::forceDrop2));
