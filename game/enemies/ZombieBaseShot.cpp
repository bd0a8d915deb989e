/*
 * Tests one shot, given as a segment with an optional radius, against a zombie's shield, hat, head
 * and body, and records what it struck in the caller's hit list. RefreshFastColliders gathers the
 * collider sets that the later tests read, so it has to run before a shot can find a body part.
 * IsBulletHit then drives the shield, head and body tests in that order, each adding entries and
 * raising a shared local count. Finally it turns that count into the caller's running penetration
 * total and cuts the list to match.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "game/core/KUtil.h"
#include "game/enemies/ZombieBase.h"
#include "game/enemies/ZombieBattle.h"
#include "game/enemies/ZombieEquipment.h"
#include "game/enemies/ZombiePartDetectOnHit.h"
#include "game/player/BulletHit.h"
#include "game/player/FastCollider.h"

namespace {

// The layer of hat and shield objects: a normal shot stops at them.
int EquipmentLayer()
{
    const int named = engine::LayerMask::NameToLayer("Equipment");
    // Layer 0 is a valid result, so only a negative lookup falls back to 15.
    return named >= 0 ? named : 15;
}

// The capsule set's crossing point and its distance from the shot's start.
bool Crosses(FastCollider& set, const engine::Vector3& from, const engine::Vector3& to, float radius,
             engine::Vector3& point)
{
    // A radius of zero or less tests the bare segment; the axis point from the thick test is
    // discarded.
    if (radius > 0.0f) {
        engine::Vector3 onAxis;
        return set.IsCylindricalIntersect(from, to, radius, point, onAxis);
    }
    return set.IsLineSegmentIntersect(from, to, point);
}

} // namespace

void ZombieBase::RefreshFastColliders()
{
    HitZonesChanged();
    fastColliders.clear();
    // Sampled before the walk: a head collider that is already set is kept, otherwise the first
    // set marked as Head is taken.
    const bool findHead = !headCollider;
    gameObject()->ForEachComponentInChildren<FastCollider>(
        [&](FastCollider* set) {
            fastColliders.push_back(set);
            if (findHead && !headCollider) {
                ZombiePartDetectOnHit* part = set->GetComponent<ZombiePartDetectOnHit>();
                if (part && part->part == ZombiePart::Head)
                    headCollider = set;
            }
        },
        true);
}

bool ZombieBase::IsBulletHit(engine::Vector3 fromPoint, engine::Vector3 toPoint, float radius,
                             std::vector<BulletHit>& bulletHits, int32_t penetrateLimit, bool isArmorPiercing,
                             int32_t& penetrateCount)
{
    // A shot with no penetration left returns before any test, leaving the hit list and isHeadshot
    // untouched.
    if (penetrateCount >= penetrateLimit)
        return false;
    int32_t local = 0;
    bool shieldHit = false;
    if (zombieEquipment && zombieEquipment->hasShield() &&
        zombiebattle::ShieldShotTest(*this, fromPoint, toPoint, radius, bulletHits)) {
        local = 1;
        shieldHit = true;
    }
    // With no head collider known, the sets are searched for one marked Head instead. The body
    // test below runs whether or not this one hits.
    const bool headHit =
        headCollider ? CheckHeadShot(fromPoint, toPoint, radius, bulletHits, isArmorPiercing, local)
                     : CheckBodyShot(fromPoint, toPoint, radius, bulletHits, isArmorPiercing, local, ZombiePart::Head);
    const bool bodyHit =
        CheckBodyShot(fromPoint, toPoint, radius, bulletHits, isArmorPiercing, local, ZombiePart::None);
    // A piercing shot counts every new hit. Otherwise counting ends with the first hit on the
    // equipment layer: if the new entries are hat, head, body and the total was 0, a piercing shot
    // reaches 3 and a normal one stops at 1.
    if (isArmorPiercing) {
        penetrateCount += local;
    } else {
        const int equipment = EquipmentLayer();
        for (int32_t i = 0; i < local && static_cast<size_t>(penetrateCount) < bulletHits.size(); ++i) {
            const engine::Transform* hit = bulletHits[static_cast<size_t>(penetrateCount)].hitObject;
            ++penetrateCount;
            if (hit && hit->gameObject()->layer() == equipment)
                break;
        }
    }
    if (penetrateCount > penetrateLimit)
        penetrateCount = penetrateLimit;
    // Entries past the total are dropped, so the normal shot above keeps just the hat. The return
    // value can still be true for a hit that was trimmed here.
    if (static_cast<size_t>(penetrateCount) < bulletHits.size())
        bulletHits.resize(static_cast<size_t>(penetrateCount));
    return shieldHit || headHit || bodyHit;
}

bool ZombieBase::CheckHeadShot(engine::Vector3 fromPoint, engine::Vector3 toPoint, float radius,
                               std::vector<BulletHit>& bulletHits, bool /*isArmorPiercing*/, int32_t& localPenetrate)
{
    FastCollider* head = headCollider.Get();
    engine::Vector3 point;
    const bool hit = head && Crosses(*head, fromPoint, toPoint, radius, point);
    if (hit) {
        const float distance = engine::Vector3::Distance(fromPoint, point);
        ZombieEquipment* equipment = zombieEquipment.Get();
        if (equipment && equipment->hasHat()) {
            // Only a hat this zombie wears stands in front of its head.
            engine::GameObject* hat = equipment->HatObject();
            if (hat && hat->transform()->IsChildOf(transform())) {
                KUtil::AddBulletHit(BulletHit{hat->transform(), point, distance}, bulletHits);
                ++localPenetrate;
            }
        }
        // Hat and head share one point and distance, so distance alone cannot order them; the hat
        // is added first. Together they raise the local count by 2.
        KUtil::AddBulletHit(BulletHit{head->transform(), point, distance}, bulletHits);
        ++localPenetrate;
        zombiebattle::CountHeadShotAtOneShot();
    }
    // Written on a miss too, so a head hit from an earlier shot does not linger.
    isHeadshot = hit;
    return hit;
}

bool ZombieBase::CheckBodyShot(engine::Vector3 fromPoint, engine::Vector3 toPoint, float radius,
                               std::vector<BulletHit>& bulletHits, bool /*isArmorPiercing*/, int32_t& localPenetrate,
                               ZombiePart part)
{
    for (const engine::Ref<FastCollider>& ref : fastColliders) {
        // The list holds references that can be empty by now, so each is checked before use.
        FastCollider* set = ref.Get();
        if (!set)
            continue;
        ZombiePartDetectOnHit* detector = set->GetComponent<ZombiePartDetectOnHit>();
        if (part != ZombiePart::None) {
            if (!detector || detector->part != part)
                continue;
        } else if (set == headCollider.Get() || (detector && detector->part == ZombiePart::Head)) {
            // The head has had its own test: the body test finds the one body part behind it,
            // else a shot through the head would land on it twice (twice the head-shot count,
            // cash and damage for a pellet that hit it once).
            continue;
        }
        engine::Vector3 point;
        if (!Crosses(*set, fromPoint, toPoint, radius, point))
            continue;
        KUtil::AddBulletHit(BulletHit{set->transform(), point, engine::Vector3::Distance(fromPoint, point)},
                            bulletHits);
        ++localPenetrate;
        // At most one hit per call: the first crossed set in list order ends the search, with no
        // comparison of distances.
        return true;
    }
    return false;
}
