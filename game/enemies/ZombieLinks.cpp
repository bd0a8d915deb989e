// The zombies' side of the hooks that the gun and the shot tests reach them through.

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/battle/EffectPoolManager.h"
#include "game/battle/GPWave.h"
#include "game/battle/SoundManager.h"
#include "game/core/Current.h"
#include "game/core/KSystem.h"
#include "game/data/ConfigUpgradeWeapon.h"
#include "game/enemies/Victim.h"
#include "game/enemies/ZombieBase.h"
#include "game/enemies/ZombieLinks.h"
#include "game/enemies/ZombieModelData.h"
#include "game/enemies/ZombiePartDetectOnHit.h"
#include "game/enemies/ZombiePoolManager.h"
#include "game/player/BulletHit.h"
#include "game/player/GunController.h"
#include "game/player/GunNeighbours.h"
#include "game/player/PlayerController.h"
#include <algorithm>

namespace {

// Looks on the bone itself and not on its parents, so a bone without a detector of its own gives
// null, which the hooks below must handle.
ZombiePartDetectOnHit* PartOn(engine::Transform& bone)
{
    return bone.gameObject()->GetComponent<ZombiePartDetectOnHit>();
}

// Parts and zombie types cross the table as int32_t and are cast here, so the hook signatures name
// no zombie enum.
void InstallGunHooks()
{
    GunNeighbours& g = gunNeighbours();
    g.zombieIsBulletHit = [](engine::GameObject& object, const engine::Vector3& lineStart,
                             const engine::Vector3& lineEnd, float radius, std::vector<BulletHit>& bulletHits,
                             int32_t penetrateLimit, bool isArmorPiercing, int32_t& count) {
        ZombieBase* z = object.GetComponent<ZombieBase>();
        // The object may be a child of the zombie, so its parents are searched next. The result
        // true says that the test was run, not that the bullet struck.
        if (!z)
            z = object.GetComponentInParent<ZombieBase>();
        if (!z)
            return false;
        z->IsBulletHit(lineStart, lineEnd, radius, bulletHits, penetrateLimit, isArmorPiercing, count);
        return true;
    };
    g.partOf = [](engine::Transform& bone) {
        ZombiePartDetectOnHit* part = PartOn(bone);
        // A bone without a detector gives 0, which the caller cannot tell from a part whose value
        // is 0.
        return part ? static_cast<int32_t>(part->part) : 0;
    };
    g.zombieRootOf = [](engine::Transform& bone) -> engine::GameObject* {
        ZombiePartDetectOnHit* part = PartOn(bone);
        return part ? part->zombieRoot.Get() : nullptr;
    };
    g.partBeHit = [](engine::Transform& bone, const engine::Vector3& point, const engine::Vector3& dir, bool freeze) {
        ZombiePartDetectOnHit* part = PartOn(bone);
        // A bone without a detector answers true without anything being hit.
        return part ? part->BeHit(point, dir, freeze) : true;
    };
    g.zombieState = [](engine::GameObject& root) {
        GunNeighbours::ZombieState state;
        // For a root without a ZombieBase the state goes back with its defaults.
        if (ZombieBase* z = root.GetComponent<ZombieBase>()) {
            state.exists = true;
            state.isDeadAlready = z->isDeadAlready;
            state.isDead = z->isDead();
            state.zombieType = static_cast<int32_t>(z->ZOMBIE_TYPE());
            state.isTroll = z->ZOMBIE_TYPE() == ZombieModel::Troll;
        }
        return state;
    };
    g.isExplore = [](engine::GameObject& root, int32_t part) {
        ZombieBase* z = root.GetComponent<ZombieBase>();
        return z && z->isExplore(static_cast<ZombiePart>(part));
    };
    g.removeAllArrowOnPart = [](engine::GameObject& root, int32_t part) {
        if (ZombieBase* z = root.GetComponent<ZombieBase>())
            z->RemoveAllArrowOnPart(static_cast<ZombiePart>(part));
    };
    g.createArrow = [](engine::GameObject& root, int32_t part, engine::Transform& arrow, const BulletHit& hit) {
        if (ZombieBase* z = root.GetComponent<ZombieBase>())
            if (ZombiePartDetectOnHit* detector = z->ActiveHitZone(static_cast<ZombiePart>(part)))
                z->CreateArrow(detector, &arrow, hit);
    };
    g.listColliderLighting = [](engine::Transform& bone, int32_t count, float range) {
        std::vector<engine::Transform*> chain;
        ZombiePoolManager* pool = ZombiePoolManager::Current();
        ZombiePartDetectOnHit* first = PartOn(bone);
        // Without a pool, or when the bone has no detector to start from, the chain is empty.
        if (!pool || !first)
            return chain;
        // The pool works with detectors and the gun with transforms; the order of the pool's list
        // is kept.
        for (ZombiePartDetectOnHit* part : pool->GetListColliderLighting(first, count, range))
            chain.push_back(part->transform());
        return chain;
    };
}

// The value itself carries nothing: initializing this constant is what runs InstallGunHooks along
// with the program's other statics.
const bool installed = [] {
    InstallGunHooks();
    return true;
}();

} // namespace

// The game's zombie hooks, installed again (a test that cleared the hooks calls it).
void InstallZombieLinks()
{
    (void)installed;
    // Calling this again is harmless to the table, since each hook is assigned over the old one
    // and not added to a list.
    InstallGunHooks();
}
