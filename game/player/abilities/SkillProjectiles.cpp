/*
 * Flies the fire ability's shot and shows the pooled effects that abilities leave between and on
 * zombies. FireSpAb picks a target, spawns the flying effect at the camera and starts a tween on a
 * separate guide object. That tween's updates drive the hit tests and re-aim the effect at the
 * guide, and its end reports a miss or arrival to the ability. Link and body-part effects share
 * the same route: a table lookup for the path, then a spawn from the effect pool.
 */
#include "game/player/abilities/SkillProjectiles.h"

#include <limits>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/routine/Routine.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tweens.h"
#include "game/battle/EffectPoolManager.h"
#include "game/battle/SoundManager.h"
#include "game/core/KUtil.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigSkillSpAbEff.h"
#include "game/enemies/ZombiePoolManager.h"
#include "game/player/FastCollider.h"
#include "game/player/PlayerController.h"
#include "game/player/abilities/SpAb.h"

using engine::Vector3;

SP_REGISTER_COMPONENT(ControlSkillBullet, "ControlSkillBullet");
SP_REGISTER_COMPONENT(EffectSkillOnLine, "EffectSkillOnLine");
SP_REGISTER_COMPONENT(EffectSkillOnPart, "EffectSkillOnPart");

namespace {

// Used as 1 << 14, because the raycast takes a layer mask; just this layer can stop the aiming
// ray.
constexpr int32_t kWallLayer = 14;

// Gives empty text when there is no table, which SpawnPooled turns into a null object, so callers
// need one check for both cases.
std::string StepPath(Skill_Type type, StepSkill step)
{
    ConfigSkillSpAbEff* table = ConfigManager::instance().configSkillSpAbEff();
    return table ? table->GetSkillSpAbEff(static_cast<int32_t>(type), static_cast<int32_t>(step)) : std::string();
}

engine::GameObject* SpawnPooled(const std::string& path)
{
    if (path.empty())
        return nullptr;
    EffectPoolManager* effects = EffectPoolManager::instance();
    return effects ? effects->SpawnEff(path) : nullptr;
}

// Tries the player's own camera, then the main camera, then the player's transform. The result is
// null only with no player and no main camera.
engine::Transform* CameraTransform(PlayerController* player)
{
    if (player && player->mainCamera)
        return player->mainCamera->transform();
    if (engine::Camera* main = engine::Camera::main())
        return main->transform();
    return player ? player->transform() : nullptr;
}

} // namespace

// --- the fire ability's projectile

void ControlSkillBullet::FireSpAb(SpAb* ability, PlayerController* player)
{
    if (SoundManager* sounds = SoundManager::instance())
        sounds->SkillFire(nullptr);
    // Must be stored before FindTarget runs, since it reads the player from this field. The
    // ability is kept as a raw pointer and has to outlive the flight.
    playerController = player;
    spAb = ability;
    FindTarget();
    engine::Transform* cam = CameraTransform(player);
    if (!cam || !ability) {
        Finish();
        return;
    }
    const Vector3 o = cam->position();
    engine::RaycastHit wall;
    if (!engine::Physics::Raycast(o, cam->forward(), wall, engine::Physics::kInfinity, 1 << kWallLayer)) {
        Finish();
        return;
    }
    Vector3 target = wall.point;
    // Without a target the guide tweens from the wall point to the same point, so the tween serves
    // as a timer: a wall 40 units away at speed 10 gives 4 seconds. With a target, the length
    // becomes the guide's path from the wall to the capsule.
    float l = (o - wall.point).magnitude();
    if (FastCollider* fc = fastTarget.Get()) {
        target = fc->transform()->position();
        l = (wall.point - target).magnitude();
    }
    engine::GameObject* flying = SpawnPooled(StepPath(ability->skilltype, StepSkill::Step2));
    if (!flying) {
        Finish();
        return;
    }
    bulletSkill = flying;
    flying->transform()->position(o);
    lastPos = o;
    // The guide is static, so it is created on first use and kept for later shots; Finish leaves
    // it alone. It starts at the wall point and slides to the target, which bends the shot's path
    // from the view line toward the zombie.
    if (!goTemp)
        goTemp = engine::GameObject::Create("goTemp");
    goTemp->transform()->position(wall.point);
    const float speed = player && player->speedSkill > 0.0f ? player->speedSkill : 10.0f;
    tweener2 = engine::Tweens::DOMove(goTemp->transform(), target, l / speed);
    // The callbacks capture a bare this, which is why the tweens are killed both in Finish and in
    // OnDestroyed.
    tweener2->SetEase(engine::Ease::Linear).OnUpdate([this] { OnUpdateParam1(); }).OnComplete([this] {
        OnComplete1();
    });
}

void ControlSkillBullet::FindTarget()
{
    fastTarget = nullptr;
    PlayerController* player = playerController.Get();
    engine::Transform* cam = CameraTransform(player);
    ZombiePoolManager* pool = ZombiePoolManager::Current();
    if (!cam || !player || !pool)
        return;
    // The search cone starts one unit ahead of the camera but points along the player's forward,
    // not the camera's.
    const Vector3 forward = player->transform()->forward();
    const Vector3 from = cam->position() + forward;
    const Vector3 to = from + forward * 1000.0f;
    std::vector<Vector3> points;
    std::vector<FastCollider*> found;
    KUtil::GetColForShotGun(from, to, pool->GetActiveFastColliders(), player->radius, points, found, player->angle,
                            std::numeric_limits<int32_t>::max());
    float best = std::numeric_limits<float>::max();
    const Vector3 me = player->transform()->position();
    for (FastCollider* fc : found) {
        const float d = (fc->transform()->position() - me).magnitude();
        // Distances are measured from the player, not the camera. With rangeSkill 5 and capsules
        // at 3, 8 and 12, the one at 8 is kept; on equal distances the first found stays.
        if (d > player->rangeSkill && d < best) {
            best = d;
            fastTarget = fc;
        }
    }
}

void ControlSkillBullet::OnUpdateParam1()
{
    // Hits are tested on every tenth tween update. The test spans lastPos to the present position,
    // so the stretch covered during the nine skipped updates is included.
    if (++fame < 10)
        return;
    fame = 0;
    PlayerController* player = playerController.Get();
    engine::GameObject* flying = bulletSkill.Get();
    if (!player || !flying || !spAb) {
        Finish();
        return;
    }
    const Vector3 now = flying->transform()->position();
    if (player->UseSpAbCallBack(spAb, lastPos, now)) {
        if (SoundManager* sounds = SoundManager::instance())
            sounds->SkillHit(spAb->skilltype);
        Finish();
        return;
    }
    // Moved forward only after a test without a hit, so consecutive segments join end to end with
    // no gap.
    lastPos = now;
    // The old chase must stop before a new one starts, or two tweens would move the same
    // transform.
    if (tweener3)
        tweener3->Kill();
    const Vector3 guide = goTemp ? goTemp->transform()->position() : now;
    // With a target, the time is what the guide still needs to reach the capsule, so shot and
    // guide arrive together if the zombie stands still: 20 units left at speed 10 gives 2 seconds,
    // however far the shot lags behind. Without one, it is the shot's own distance to the guide.
    const float d = fastTarget ? (guide - fastTarget->transform()->position()).magnitude() : (guide - now).magnitude();
    const float speed = player->speedSkill > 0.0f ? player->speedSkill : 10.0f;
    tweener3 = engine::Tweens::DOMove(flying->transform(), guide, d / speed);
    tweener3->SetEase(engine::Ease::Linear);
}

// Runs when the guide's tween ends with no hit found on the way. The ability still gets its first
// hit, with a null collider and the shot's position, which must be read before Finish destroys the
// object.
void ControlSkillBullet::OnComplete1()
{
    engine::GameObject* flying = bulletSkill.Get();
    if (spAb && flying)
        spAb->OnFirstHit(nullptr, flying->transform()->position());
    Finish();
}

// Single exit for failure, hit and arrival. The tweens are killed before the objects they move are
// destroyed, and the component's own game object goes last.
void ControlSkillBullet::Finish()
{
    if (tweener2)
        tweener2->Kill();
    if (tweener3)
        tweener3->Kill();
    tweener2.reset();
    tweener3.reset();
    if (engine::GameObject* flying = bulletSkill.Get())
        Destroy(flying);
    bulletSkill = nullptr;
    Destroy(gameObject());
}

// Covers destruction from outside, where Finish has not run; a tween left running would call back
// into a dead component.
void ControlSkillBullet::OnDestroyed()
{
    if (tweener2)
        tweener2->Kill();
    if (tweener3)
        tweener3->Kill();
}

// --- lightning links

void EffectSkillOnLine::PlayEffect(engine::GameObject* goStart, engine::GameObject* goEnd, float timeAlive)
{
    // A link with an end missing shows nothing and removes itself after one second.
    if (!goStart || !goEnd) {
        StartRoutine(DesTroyMe(1.0f));
        return;
    }
    goNode1 = goStart;
    goNode2 = goEnd;
    const std::string path = StepPath(Skill_Type::Lightning, StepSkill::Step5);
    if (path.empty())
        return;
    engine::GameObject* effect = SpawnPooled(path);
    if (!effect) {
        StartRoutine(DesTroyMe(1.0f));
        return;
    }
    listEff.push_back(engine::Ref<engine::GameObject>(effect));
    // Places the effect at once, so it isn't seen at its spawn position until the next frame
    // update.
    UpdatePos();
    StartRoutine(DesTroyMe(timeAlive));
}

void EffectSkillOnLine::UpdatePos()
{
    // Once either end is gone the effects stay at their last midpoint until the timer removes
    // them.
    if (!goNode1 || !goNode2 || listEff.empty())
        return;
    // Only the position follows the zombies, not rotation or scale: ends at (0, 0, 0) and (4, 0,
    // 2) put the effect at (2, 0, 1).
    const Vector3 mid = (goNode1->transform()->position() + goNode2->transform()->position()) * 0.5f;
    for (const engine::Ref<engine::GameObject>& eff : listEff)
        if (engine::GameObject* go = eff.Get())
            go->transform()->position(mid);
}

void EffectSkillOnLine::FrameUpdate()
{
    UpdatePos();
}

void EffectSkillOnLine::StopEffect()
{
    for (const engine::Ref<engine::GameObject>& eff : listEff)
        if (engine::GameObject* go = eff.Get())
            Destroy(go);
    listEff.clear();
}

engine::Routine EffectSkillOnLine::DesTroyMe(float timeAlive)
{
    co_await engine::WaitSeconds(timeAlive);
    StopEffect();
    Destroy(gameObject());
}

// --- effects on a body part

void EffectSkillOnPart::OnFirstFrame()
{
    // PlayEffect may run before the engine's first-frame call, so it calls this itself; the flag
    // makes the later call do nothing.
    if (started)
        return;
    started = true;
    static const char* const kIceParts[] = {"Bip001 Spine1",         "ZM_Eff_Fly",    "Boomer_FastCollider",
                                            "Desmodus_FastCollider", "Bip002 Spine2", "ToadHead_FastCollider"};
    isCanEffIce = false;
    // The whole object name must match, including case.
    for (const char* name : kIceParts)
        if (gameObject()->name() == name)
            isCanEffIce = true;
}

void EffectSkillOnPart::PlayEffect(Skill_Type animSkill, float size)
{
    OnFirstFrame();
    // Despite its name, isCanEffIce also gates three fire kinds. Other kinds, such as Lightning,
    // may show on any part.
    const bool partOnly = animSkill == Skill_Type::Fire || animSkill == Skill_Type::Ice ||
                          animSkill == Skill_Type::FireEnvir || animSkill == Skill_Type::FireMiniGrenade;
    if (partOnly && !isCanEffIce)
        return;
    const std::string path = StepPath(animSkill, StepSkill::Step4);
    if (path.empty())
        return;
    engine::GameObject* effect = nullptr;
    if (auto it = dicGOEff.find(animSkill); it != dicGOEff.end())
        effect = it->second.Get();
    // Each kind keeps one effect per part for reuse. A reference whose object has been destroyed
    // reads as null, and a fresh effect then replaces it in the map.
    if (!effect) {
        effect = SpawnPooled(path);
        if (!effect)
            return;
        dicGOEff[animSkill] = engine::Ref<engine::GameObject>(effect);
    }
    effect->transform()->SetParent(transform(), false);
    // Also brings back an effect that StopEffect moved far away, so replaying needs no new spawn.
    effect->transform()->localPosition(Vector3());
    effect->transform()->localScale(Vector3(1.0f, 1.0f, 1.0f));
    if (engine::ParticleSystem* particles = effect->GetComponent<engine::ParticleSystem>())
        particles->startSize = size;
    effect->SetActive(true);
}

// Hides the effect by moving it out of view; it stays active and in the map, ready for PlayEffect
// to reset its position.
void EffectSkillOnPart::StopEffect(Skill_Type animSkill)
{
    if (auto it = dicGOEff.find(animSkill); it != dicGOEff.end())
        if (engine::GameObject* go = it->second.Get())
            go->transform()->position(Vector3(99999.0f, 99999.0f, 99999.0f));
}

void EffectSkillOnPart::StopEffect()
{
    for (auto& [type, eff] : dicGOEff)
        if (engine::GameObject* go = eff.Get())
            go->transform()->position(Vector3(99999.0f, 99999.0f, 99999.0f));
}
