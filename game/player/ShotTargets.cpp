#include "game/player/ShotTargets.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/enemies/OBThrowByZombie.h"
#include "game/enemies/ZombieBase.h"
#include "game/enemies/ZombiePartDetectOnHit.h"

namespace {

ZombiePartDetectOnHit* DetectorOf(engine::Transform* bone)
{
    return bone && bone->gameObject() ? bone->gameObject()->GetComponent<ZombiePartDetectOnHit>() : nullptr;
}

} // namespace

int32_t ShotTargets::PartOf(engine::Transform* bone)
{
    if (!bone)
        return 0;
    if (gunNeighbours().partOf)
        return gunNeighbours().partOf(*bone);
    ZombiePartDetectOnHit* detector = DetectorOf(bone);
    return detector ? static_cast<int32_t>(detector->part) : 0;
}

engine::GameObject* ShotTargets::RootOf(engine::Transform* bone)
{
    if (!bone)
        return nullptr;
    if (gunNeighbours().zombieRootOf)
        return gunNeighbours().zombieRootOf(*bone);
    ZombiePartDetectOnHit* detector = DetectorOf(bone);
    return detector ? detector->zombieRoot.Get() : nullptr;
}

bool ShotTargets::PartBeHit(engine::Transform& bone, const engine::Vector3& point, const engine::Vector3& dir,
                            bool freeze)
{
    if (gunNeighbours().partBeHit)
        return gunNeighbours().partBeHit(bone, point, dir, freeze);
    ZombiePartDetectOnHit* detector = DetectorOf(&bone);
    return detector && detector->BeHit(point, dir, freeze);
}

GunNeighbours::ZombieState ShotTargets::StateOf(engine::GameObject& root)
{
    if (gunNeighbours().zombieState)
        return gunNeighbours().zombieState(root);
    GunNeighbours::ZombieState state;
    if (ZombieBase* zombie = root.GetComponent<ZombieBase>()) {
        state.exists = true;
        state.isDeadAlready = zombie->isDeadAlready;
        state.isDead = zombie->isDead();
        state.zombieType = zombie->zombieConfig.zombieType;
        state.isTroll = zombie->zombieConfig.zombieType == static_cast<int32_t>(ZombieModel::Troll);
    }
    return state;
}

void ShotTargets::StickArrow(engine::GameObject& root, int32_t part, engine::Transform& arrow, const BulletHit& hit)
{
    GunNeighbours& hooks = gunNeighbours();
    ZombieBase* zombie = root.GetComponent<ZombieBase>();
    const bool exploded =
        hooks.isExplore ? hooks.isExplore(root, part) : zombie && zombie->isExplore(static_cast<ZombiePart>(part));
    if (exploded) {
        if (hooks.removeAllArrowOnPart)
            hooks.removeAllArrowOnPart(root, part);
        else if (zombie)
            zombie->RemoveAllArrowOnPart(static_cast<ZombiePart>(part));
    } else if (hooks.createArrow) {
        hooks.createArrow(root, part, arrow, hit);
    } else if (zombie) {
        zombie->CreateArrow(DetectorOf(hit.hitObject), &arrow, hit);
    }
}

bool ShotTargets::HitThrownObject(engine::Transform& part, const engine::Vector3& point, int32_t damage, bool isCrit)
{
    engine::GameObject* object = part.gameObject();
    OBThrowByZombie* thrown = object ? object->GetComponentInParent<OBThrowByZombie>() : nullptr;
    if (!thrown)
        return false;
    thrown->Behit(point, damage, isCrit);
    return true;
}
