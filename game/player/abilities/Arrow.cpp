/*
 * Flies a crossbow arrow along the path the aim line had at the shot, resolves what it strikes and
 * leaves stuck arrows behind. Init has to run for every shot, since it clears what the previous
 * flight left in the pooled object and copies the path. FrameUpdate then advances one path point
 * per frame. Hits arrive from trigger contacts, or from a ray in the crossbow event missions, and
 * both ways meet in HandleHit. End closes the flight once and gives the arrow back to the pool,
 * while a stuck arrow counts down its own life and returns itself.
 */
#include "game/player/abilities/Arrow.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/fx/LineRenderer.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/pool/SpawnPool.h"
#include "engine/random/Random.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"
#include "game/analytics/DeltaDNATrackingManager.h"
#include "game/analytics/TrackingManager.h"
#include "game/battle/EffectPoolManager.h"
#include "game/battle/fx/ControlDynamicObject.h"
#include "game/battle/fx/ControlEffectObject.h"
#include "game/battle/fx/EffectID.h"
#include "game/core/KSystem.h"
#include "game/data/ConfigUpgradeWeapon.h"
#include "game/enemies/ZombieBase.h"
#include "game/event_modes/TargetObject.h"
#include "game/events/EventGunTrial.h"
#include "game/player/GunController.h"
#include "game/player/GunStats.h"
#include "game/player/MainUIEvent.h"
#include "game/player/PlayerController.h"
#include "game/player/ShotTargets.h"
#include "game/player/TargetPanel.h"
#include "game/profile/EventStatics.h"
#include "game/profile/Guns.h"

using engine::Vector3;

SP_REGISTER_COMPONENT(Arrow, "Arrow", engine::Field("lifeTime", &Arrow::lifeTime),
                      engine::Field("trail", &Arrow::trail), engine::Field("mark1", &Arrow::mark1),
                      engine::Field("mark2", &Arrow::mark2));
SP_REGISTER_COMPONENT(ArrowInEnv, "ArrowInEnv", engine::Field("lifeTime", &ArrowInEnv::lifeTime),
                      engine::Field("effects", &ArrowInEnv::effects));

namespace {

// Null as soon as the system, the player or the gun is missing, so callers have to test the
// result.
GunController* HeldGun()
{
    KSystem* system = KSystem::instance();
    PlayerController* player = system ? system->player.Get() : nullptr;
    return player ? player->gun.Get() : nullptr;
}

// Prefers the reference held by the gun and searches the scene only when there is none.
MainUIEvent* Hud()
{
    GunController* gun = HeldGun();
    if (gun && gun->mainUIEvent)
        return gun->mainUIEvent.Get();
    return engine::FindObjectOfType<MainUIEvent>(false);
}

// The arrows are modelled in units of 1/300 metre: their trigger volume is 135 units long and the
// flight stretches it by 300 units for every metre of a frame's step. An arrow scaled 1 in the
// space of the pool that holds it is drawn at that size whatever the pool's own scale.
constexpr float kArrowUnit = 1.0f / 300.0f;

// Divides by the parent's world scale to cancel it: under a parent scaled 2 the local scale is
// 1/600, which is drawn at 1/300. Only x is read, so the parent is taken to be scaled evenly. A
// scale of zero or less is not divided by.
float UnitScaleUnder(const engine::Transform* parent)
{
    const float parentScale = parent ? parent->lossyScale().x : 1.0f;
    return parentScale > 0.0f ? kArrowUnit / parentScale : kArrowUnit;
}

// A missing gun or a size that is not positive counts as 1, so an unset row cannot shrink the
// arrow to nothing.
float ArrowSize()
{
    KSystem* system = KSystem::instance();
    const UpgradeWeaponRecord* gun = system ? GetCurEquipedGun(*system, 0) : nullptr;
    return gun && gun->arrowSize > 0.0f ? gun->arrowSize : 1.0f;
}

MissionType Mission()
{
    KSystem* system = KSystem::instance();
    return system ? system->missiontype : MissionType::Normal;
}

std::string StuckArrowPath()
{
    GunController* gun = HeldGun();
    return gun && !gun->strEffectArrowInEnv.empty() ? gun->strEffectArrowInEnv : std::string("Effects/Arrow");
}

// A bullseye-mission shot's result, to both analytics services, with the event's log name and
// code number, the mini event's form and the event week.
void LogFBLazyEventBulleyesShotTarget(const std::string& result)
{
    TrackingManager::LogFBLazyEventBulleyesShotTarget(EventStatics::currentMonkeyEventLogName,
                                                      EventStatics::currentMonkeyEventCodeNumer,
                                                      EventGunTrial::CurrentForm(), EventGunTrial::curEventWeek, result);
    DeltaDNATrackingMng::LazyEventBulleyesShotTarget(EventStatics::currentMonkeyEventLogName,
                                                     EventStatics::currentMonkeyEventCodeNumer,
                                                     EventGunTrial::curEventWeek, result);
}

} // namespace

// Chooses how hits are found: by a ray in FrameUpdate when true, by the trigger box and
// OnContactEnter when false. Init, FrameUpdate and OnContactEnter all have to agree on it, or a
// hit could be handled twice or not at all.
bool Arrow::IsArrowEventMission()
{
    const MissionType m = Mission();
    return m == MissionType::CrossbowEventTrialTarget || m == MissionType::CrossbowEventTrialBullseye;
}

void Arrow::Init(const Vector3& des, int32_t dam, bool crit, bool freezebyskin)
{
    GunController* gun = HeldGun();
    engine::GameObject* aim = gun ? gun->directionLineForCrossbow.Get() : nullptr;
    fromPoint = aim ? aim->transform()->position() : transform()->position();
    toPoint = des;
    direction = des - transform()->position();
    damage = dam;
    isCrit = crit;
    // The object is reused, so the counters and flags of the last flight are cleared. If ended_
    // stayed true, FrameUpdate and HandleHit would return at once.
    hitcounter = 0;
    kills = 0;
    currentTime = lifeTime;
    c = 0;
    ended_ = false;

    pos.clear();
    directionLine = engine::Ref<DirectionLine>(aim ? aim->GetComponent<DirectionLine>() : nullptr);
    lineRenderer = engine::Ref<engine::LineRenderer>(aim ? aim->GetComponent<engine::LineRenderer>() : nullptr);
    if (DirectionLine* line = directionLine.Get()) {
        // The points are local to the aim line and are turned into world space once, here. The
        // arrow so keeps its course while the line goes on turning with the player.
        engine::Transform* space = lineRenderer ? lineRenderer->transform() : line->transform();
        for (const Vector3& p : line->points)
            pos.push_back(space->TransformPoint(p));
    }

    // FrameUpdate adds the differences between path points to the position, so the arrow has to
    // start where the path starts. Any offset here would last for the whole flight.
    if (aim)
        transform()->position(aim->transform()->position());
    KSystem* system = KSystem::instance();
    if (PlayerController* player = system ? system->player.Get() : nullptr)
        transform()->rotation(player->transform()->rotation());
    transform()->localScale(pos.empty() ? Vector3() : Vector3(1.0f, 1.0f, 1.0f));

    freezeBySkin = freezebyskin;
    if (!boxCollider)
        boxCollider = engine::Ref<engine::BoxCollider>(GetComponent<engine::BoxCollider>());
    if (engine::BoxCollider* box = boxCollider.Get()) {
        // The last flight may have stretched the box, so its resting shape is restored. In the
        // event missions it is switched off, because the ray finds the hits there.
        box->center(Vector3(0.0f, 0.0f, 60.0f));
        box->size(Vector3(50.0f, 50.0f, 135.0f));
        box->enabled(!IsArrowEventMission());
    }
    const UpgradeWeaponRecord* first = system ? GetCurEquipedGun(*system, 0) : nullptr;
    // Multiplies the scale set a few lines above, so that assignment has to come first; otherwise
    // a reused arrow would shrink with every shot. A size of 1.5 under a parent of scale 1 gives
    // 0.005.
    transform()->localScale(transform()->localScale() * ArrowSize() * UnitScaleUnder(transform()->parent()));
    if (engine::TrailRenderer* t = trail.Get())
        t->startWidth = t->endWidth = (first ? first->arrowTrailSize : 1.0f) * 0.2f;
    if (length == 0.0f && mark1 && mark2)
        length = (mark1->position() - mark2->position()).magnitude();
}

void Arrow::FrameUpdate()
{
    if (ended_)
        return;
    // The size is made signed before 1 is subtracted, so an empty path gives -1. Then no step is
    // taken and the first update ends the flight.
    const int32_t last = static_cast<int32_t>(pos.size()) - 1;
    if (c < last) {
        const Vector3 step = pos[static_cast<size_t>(c + 1)] - pos[static_cast<size_t>(c)];
        transform()->position(transform()->position() + step);
        // Two equal points give no direction to face, so the arrow keeps its rotation.
        if (step.sqrMagnitude() > 0.0f)
            transform()->rotation(engine::Quaternion::LookRotation(step));
        if (IsArrowEventMission()) {
            // The ray runs from the start of the path to the next point, not just over the current
            // step.
            const Vector3 ray = pos[static_cast<size_t>(c + 1)] - pos[0];
            engine::RaycastHit hit;
            if (ray.sqrMagnitude() > 0.0f && engine::Physics::Raycast(pos[0], ray.normalized(), hit, ray.magnitude()) &&
                hit.collider) {
                // Returning here skips the increment at the end of the block, so the point is
                // counted first.
                ++c;
                HandleHit(*hit.collider, hit.point);
                return;
            }
        } else if (engine::BoxCollider* box = boxCollider.Get()) {
            // The step in arrow units. A step of 1 metre gives a box 300 long centered at -22.5,
            // whose front stays at 127.5 as for the resting box (60 + 67.5). The box grows only
            // backwards, covering the gap since the last frame so that thin colliders are not
            // skipped. Steps up to 0.45 metres keep the resting size.
            const float l = 300.0f * step.magnitude();
            box->center(Vector3(box->center().x, box->center().y, l > 135.0f ? 60.0f - 0.5f * (l - 135.0f) : 60.0f));
            box->size(Vector3(box->size().x, box->size().y, l > 135.0f ? l : 135.0f));
        }
        ++c;
    }
    if (ended_)
        return;
    // The flight goes on while both time and path points remain. Reaching the last point ends it
    // in the same frame.
    if (currentTime > 0.0f && c < last) {
        currentTime -= engine::Time::deltaTime();
        return;
    }
    End();
}

void Arrow::OnContactEnter(engine::Collider& other)
{
    if (ended_ || IsArrowEventMission())
        return;
    const Vector3 here = transform()->position();
    const Vector3 ray = here - fromPoint;
    Vector3 point;
    engine::RaycastHit hit;
    if (ray.sqrMagnitude() > 0.0f &&
        other.Raycast(engine::Ray(fromPoint, ray.normalized()), hit, 2.0f * ray.magnitude()))
        point = hit.point;
    HandleHit(other, point);
}

void Arrow::HandleHit(engine::Collider& collider, const Vector3& hitPoint)
{
    if (ended_)
        return;
    MainUIEvent* hud = Hud();
    const UpgradeWeaponRecord* row = hud ? hud->gunConfigCur : nullptr;
    // How many zombies the arrow may strike before it stops; 1 when no gun row is known.
    const int32_t limit = row ? GunStats::penetrateLimit_(*row) : 1;
    if (hitcounter >= limit)
        return;
    const Vector3 p = transform()->position();
    if (collider.gameObject()->GetComponentInParent<ZombieBase>()) {
        // Extends the line of flight past the arrow by twice the distance flown: after 10 metres
        // it ends 30 metres from the start.
        const Vector3 to = p + (p - fromPoint) * 2.0f;
        // Only the last permitted hit hands over the arrow itself. With a limit of 3, the first
        // two hits pass null and the third passes the transform.
        engine::Transform* leave = hitcounter < limit - 1 ? nullptr : transform();
        bool isHitFastCollider = false;
        if (hud)
            hud->FireDoneArrow(fromPoint, to, isHitFastCollider, GunType::Crossbow, freezeBySkin, leave);
        // The contact was only with the zombie's collider and FireDoneArrow reported no hit, or
        // there was no HUD to ask. The arrow flies on and the contact does not use up its limit.
        if (!isHitFastCollider)
            return;
        ++hitcounter;
        ++kills;
        if (hitcounter >= limit)
            End();
        return;
    }
    engine::GameObject* object = collider.gameObject();
    if (Mission() == MissionType::CrossbowEventTrialBullseye && !object->name().starts_with("Target_Bullseye"))
        LogFBLazyEventBulleyesShotTarget("GoodLuckNextTime");
    // The kinds are tried in order and at most one is handled. The thrown-object test applies the
    // damage itself while it is evaluated, which is why its branch is empty.
    if (TargetObject* target = object->GetComponent<TargetObject>()) {
        target->Behit(hitPoint);
        // The target becomes the parent, so the stuck arrow moves with it. Its scale is already
        // given in arrow units, since Init converts only arrows left directly under the pool.
        CreateArrowInEnv(gameObject(), nullptr, hitPoint, target->transform(), false,
                         Vector3(0.00333f, 0.00333f, 0.00333f), false);
    } else if (ControlDynamicObject* dynamic = object->GetComponent<ControlDynamicObject>()) {
        dynamic->BeHit(Vector3(), GunType::Lightning);
    } else if (ShotTargets::HitThrownObject(*collider.transform(), Vector3(), damage, isCrit)) {
    } else if (ControlEffectObject* surface = object->GetComponent<ControlEffectObject>();
               surface && surface->effectType != EffectType::None) {
        if (hud)
            hud->BulletFreeHit(fromPoint, p - fromPoint, GunType::Crossbow, row ? row->trailSize : 0.0f, 0);
        CreateArrowInEnv(gameObject(), nullptr, hitPoint, nullptr, true, Vector3(1.0f, 1.0f, 1.0f), false);
    }
    // Anything that is not a zombie stops the arrow, even an object that none of the branches
    // recognised.
    End();
}

void Arrow::End()
{
    if (ended_)
        return;
    // Set before the calls below, so a further hit or a timeout cannot report the kills or despawn
    // the arrow a second time.
    ended_ = true;
    if (MainUIEvent* hud = Hud())
        hud->CheckMultiKill(kills);
    // Has to stay last: from here on the object belongs to the pool and may be used for another
    // shot.
    EffectPoolManager::DeSpawnEff(transform());
}

engine::GameObject* Arrow::CreateArrowInEnv(engine::GameObject* arrow, engine::Collider* /*collider*/,
                                            const Vector3& hitPoint, engine::Transform* parent, bool showEffect,
                                            const Vector3& scale, bool isZombie)
{
    EffectPoolManager* effects = EffectPoolManager::instance();
    engine::GameObject* stuck = effects ? effects->SpawnEff(StuckArrowPath()) : nullptr;
    // Without the effect pool or a spawned object there is no stuck arrow, and the caller gets
    // null.
    if (!stuck)
        return nullptr;
    // The parent is set before the world position and rotation, and also before Init, which looks
    // at the parent to choose the scale.
    if (parent)
        stuck->transform()->SetParent(parent, true);
    stuck->transform()->position(hitPoint);
    engine::Quaternion rotation = arrow ? arrow->transform()->rotation() : engine::Quaternion();
    if (!isZombie) {
        // A small random tilt keeps arrows in the scene from standing exactly parallel. Changing
        // the parts separately breaks the quaternion's unit length, so it is normalized
        // afterwards. An arrow in a zombie keeps the rotation of its flight.
        rotation.x += engine::Random::Range(-0.05f, 0.05f);
        rotation.y += engine::Random::Range(-0.05f, 0.05f);
        rotation.z += engine::Random::Range(-0.05f, 0.05f);
        rotation.w += engine::Random::Range(-0.05f, 0.05f);
        rotation = rotation.normalized();
    }
    stuck->transform()->rotation(rotation);
    ArrowInEnv* env = stuck->GetComponent<ArrowInEnv>();
    if (!env)
        env = stuck->AddComponent<ArrowInEnv>();
    env->Init(showEffect, scale);
    EffectPoolManager::arrows.push_back(engine::Ref<engine::GameObject>(stuck));
    return stuck;
}

// With a root, only the arrows beneath it are returned to the pool; with a null root, all that the
// search finds.
void Arrow::RemoveAllArrowInEnv(engine::Transform* root, engine::Transform* parentPool)
{
    // Most limbs carry no arrow: they are found so without building a list.
    if (root && !root->gameObject()->GetComponentInChildren<ArrowInEnv>(true))
        return;
    std::vector<ArrowInEnv*> candidates;
    // The list is complete before any arrow is moved, so changing parents below does not disturb
    // the walk over the children.
    if (root)
        candidates = root->gameObject()->GetComponentsInChildren<ArrowInEnv>(true);
    else
        candidates = FindObjectsOfTypeAll<ArrowInEnv>(true);
    engine::SpawnPool* pool = EffectPoolManager::FindPool();
    for (ArrowInEnv* env : candidates) {
        engine::GameObject* go = env->gameObject();
        if (!go->name().starts_with("Arrow"))
            continue;
        // The arrow is taken off the limb before it is despawned, so it does not stay attached
        // there while it waits in the pool. Without a parentPool it keeps its parent.
        if (parentPool && go->transform()->parent() != parentPool)
            go->transform()->SetParent(parentPool, false);
        // The search includes inactive objects, so it can find arrows that were already returned.
        // The test keeps them from being despawned twice.
        if (pool && pool->IsSpawned(go))
            pool->Despawn(go);
    }
}

// --- stuck arrows

void ArrowInEnv::CaptureLifeTime()
{
    // Saves the original lifetime only once. Init overwrites lifeTime, with a huge value in the
    // bullseye mission, and a reused arrow would otherwise take that as its own.
    if (lifeCaptured_)
        return;
    lifeCaptured_ = true;
    tempLifeTime = lifeTime;
}

void ArrowInEnv::OnFirstFrame()
{
    CaptureLifeTime();
    // An arrow set up by Init before its first frame keeps its time and effects. One that was
    // never set up gets no time, so its next FrameUpdate tries to return it to the pool.
    if (initialised_)
        return;
    currentTime = 0.0f;
    if (engine::GameObject* fx = effects.Get())
        fx->SetActive(false);
}

void ArrowInEnv::Init(bool showEffects, const Vector3& scale)
{
    CaptureLifeTime();
    initialised_ = true;
    const float life =
        Mission() == MissionType::CrossbowEventTrialBullseye ? std::numeric_limits<float>::max() : tempLifeTime;
    lifeTime = life;
    currentTime = life;
    if (engine::GameObject* fx = effects.Get())
        fx->SetActive(showEffects);
    // Under a zombie part or a target the given scale is already in arrow units (0.00333); left
    // in the pool's space the stuck arrow takes the unit the flying arrow has there.
    engine::SpawnPool* pool = EffectPoolManager::FindPool();
    const bool inPool = pool && transform()->parent() == pool->transform();
    // Under a target, 0.00333 with an arrow size of 1.5 gives about 0.005. Directly under the pool
    // the given scale of 1 is first brought to arrow units, with the pool's own scale cancelled.
    transform()->localScale(scale * ArrowSize() * (inPool ? UnitScaleUnder(pool->transform()) : 1.0f));
}

void ArrowInEnv::FrameUpdate()
{
    if (currentTime > 0.0f) {
        currentTime -= engine::Time::deltaTime();
        // The frame in which the time runs out goes on to the despawn below instead of waiting for
        // another one.
        if (currentTime > 0.0f)
            return;
    }
    engine::SpawnPool* pool = EffectPoolManager::FindPool();
    if (pool && pool->IsSpawned(gameObject())) {
        pool->Despawn(gameObject());
        // An arrow that was stuck to something goes back under the pool, so it is not destroyed
        // together with its old parent. Its local scale is stale after that, and the next Init
        // sets it again.
        if (transform()->parent() != pool->transform())
            transform()->SetParent(pool->transform(), false);
    }
}
