/*
 * Turns the bones and root objects kept in a shot's hit record into calls on the zombie components
 * they carry. It keeps no state: a bone leads to its detector through DetectorOf, a root leads to
 * its ZombieBase, and both are looked up afresh on every call. A missing component is an ordinary
 * outcome, answered with a neutral value or by doing nothing, so callers need not test for it
 * first.
 */
#include "game/player/ShotTargets.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/enemies/OBThrowByZombie.h"
#include "game/enemies/ZombieBase.h"
#include "game/enemies/ZombiePartDetectOnHit.h"
#include "game/enemies/ZombiePoolManager.h"

namespace {

// Looks on the bone's own object and not on its parents. A null bone, or a bone without an object,
// gives null just as a missing detector does, so PartOf and RootOf can take a null bone.
ZombiePartDetectOnHit* DetectorOf(engine::Transform* bone)
{
    return bone && bone->gameObject() ? bone->gameObject()->GetComponent<ZombiePartDetectOnHit>() : nullptr;
}

} // namespace

bool ShotTargets::ZombieIsBulletHit(engine::GameObject& object, const engine::Vector3& lineStart,
                                    const engine::Vector3& lineEnd, float radius, std::vector<BulletHit>& bulletHits,
                                    int32_t penetrateLimit, bool isArmorPiercing, int32_t& count)
{
    ZombieBase* zombie = object.GetComponent<ZombieBase>();
    // The collider may sit on a child of the zombie, so the parents are searched when the object
    // itself has no ZombieBase.
    if (!zombie)
        zombie = object.GetComponentInParent<ZombieBase>();
    if (!zombie)
        return false;
    zombie->IsBulletHit(lineStart, lineEnd, radius, bulletHits, penetrateLimit, isArmorPiercing, count);
    // True means only that a zombie was found. Whether one of its parts was struck has to be read
    // from count and bulletHits.
    return true;
}

int32_t ShotTargets::PartOf(engine::Transform* bone)
{
    ZombiePartDetectOnHit* detector = DetectorOf(bone);
    return detector ? static_cast<int32_t>(detector->part) : 0;
}

engine::GameObject* ShotTargets::RootOf(engine::Transform* bone)
{
    ZombiePartDetectOnHit* detector = DetectorOf(bone);
    return detector ? detector->zombieRoot.Get() : nullptr;
}

bool ShotTargets::PartBeHit(engine::Transform& bone, const engine::Vector3& point, const engine::Vector3& dir,
                            bool freeze)
{
    ZombiePartDetectOnHit* detector = DetectorOf(&bone);
    return detector && detector->BeHit(point, dir, freeze);
}

ShotTargets::ZombieState ShotTargets::StateOf(engine::GameObject& root)
{
    ZombieState state;
    if (ZombieBase* zombie = root.GetComponent<ZombieBase>()) {
        state.exists = true;
        state.isDeadAlready = zombie->isDeadAlready;
        state.isDead = zombie->isDead();
        state.zombieType = static_cast<int32_t>(zombie->ZOMBIE_TYPE());
        state.isTroll = zombie->ZOMBIE_TYPE() == ZombieModel::Troll;
    }
    return state;
}

void ShotTargets::StickArrow(engine::GameObject& root, int32_t part, engine::Transform& arrow, const BulletHit& hit)
{
    ZombieBase* zombie = root.GetComponent<ZombieBase>();
    if (!zombie)
        return;
    // The cast is unchecked, so part should be a number that came from PartOf.
    const auto zombiePart = static_cast<ZombiePart>(part);
    // The blown-off test comes first, so such a part loses its arrows and gets no new one. A part
    // that is still whole but has no active hit zone takes no arrow either.
    if (zombie->isExplore(zombiePart))
        zombie->RemoveAllArrowOnPart(zombiePart);
    else if (ZombiePartDetectOnHit* detector = zombie->ActiveHitZone(zombiePart))
        zombie->CreateArrow(detector, &arrow, hit);
}

std::vector<engine::Transform*> ShotTargets::LightningChain(engine::Transform& first, int32_t count, float range)
{
    std::vector<engine::Transform*> chain;
    ZombiePoolManager* pool = ZombiePoolManager::Current();
    ZombiePartDetectOnHit* detector = DetectorOf(&first);
    // The pool needs a detector to start from. Without one the struck bone is still returned, so
    // the caller has a link to work on.
    if (!pool || !detector) {
        chain.push_back(&first);
        return chain;
    }
    for (ZombiePartDetectOnHit* part : pool->GetListColliderLighting(detector, count, range))
        chain.push_back(part->transform());
    return chain;
}

bool ShotTargets::HitThrownObject(engine::Transform& part, const engine::Vector3& point, int32_t damage, bool isCrit)
{
    engine::GameObject* object = part.gameObject();
    OBThrowByZombie* thrown = object ? object->GetComponentInParent<OBThrowByZombie>() : nullptr;
    if (!thrown)
        return false;
    // The result of Behit is not passed on: true tells the caller that a thrown object was there,
    // not how much damage it took.
    thrown->Behit(point, damage, isCrit);
    return true;
}
