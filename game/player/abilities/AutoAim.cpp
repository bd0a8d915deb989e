/*
 * Chooses what an auto-aim shot will hit and keeps the screen markers over those choices. Search
 * drops stale entries from listTarget, then fills the open places by distance; every change is
 * passed on to the crosshair widgets, which count as free while their myTarget is null.
 * FireDoneAutoAim does no searching of its own: it reads listTarget as the last search left it and
 * draws a body part for each projectile. Widgets made by AddTargetCrosshair live in a separate map
 * keyed by uuid and are not touched by the search.
 */
#include "game/player/abilities/AutoAim.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/pool/SpawnPool.h"
#include "engine/random/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "game/battle/KEnvironment.h"
#include "game/battle/fx/ControlDynamicObject.h"
#include "game/core/Current.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/data/ConfigUpgradeWeapon.h"
#include "game/enemies/OBThrowByZombie.h"
#include "game/enemies/ZombieBase.h"
#include "game/enemies/ZombiePartDetectOnHit.h"
#include "game/enemies/ZombiePoolManager.h"
#include "game/enemies/kinds/ZombieBoss1.h"
#include "game/enemies/kinds/ZombieBossButcher.h"
#include "game/player/FastCollider.h"
#include "game/player/GunController.h"
#include "game/player/MainUIEvent.h"
#include "game/player/PlayerController.h"

using engine::Vector3;

SP_REGISTER_COMPONENT(AutoTargetCrosshair, "AutoTargetCrosshair",
                      engine::Field("crosshair", &AutoTargetCrosshair::crosshair));
SP_REGISTER_COMPONENT(AutoAimTargeting, "AutoAimTargeting",
                      engine::Field("autoTargetCrosshair", &AutoAimTargeting::autoTargetCrosshair),
                      engine::Field("targetCrosshairTemplate", &AutoAimTargeting::targetCrosshairTemplate),
                      engine::Field("targetCrosshairParent", &AutoAimTargeting::targetCrosshairParent));

namespace {

// Falls back in order: the player's camera, the engine's main camera, the player's own transform.
// Null is returned only when there is neither a camera nor a player, so callers must test for it.
engine::Transform* MainCamera()
{
    PlayerController* player = Player();
    if (player && player->mainCamera)
        return player->mainCamera->transform();
    if (engine::Camera* main = engine::Camera::main())
        return main->transform();
    return player ? player->transform() : nullptr;
}

// The thrown object a capsule set hangs under, or the movable scene object it is on, has been
// destroyed.
bool ObjectDestroyed(FastCollider& set)
{
    // Only the direct parent is checked for a thrown object, while the movable scene object is
    // looked up with GetComponentInParent. A thrown object that is still whole does not end the
    // test; the second check then decides.
    if (engine::Transform* parent = set.transform()->parent())
        if (OBThrowByZombie* thrown = parent->gameObject()->GetComponent<OBThrowByZombie>();
            thrown && thrown->Destroyed())
            return true;
    ControlDynamicObject* item = set.GetComponentInParent<ControlDynamicObject>();
    return item && item->Destroyed();
}

// Null covers two cases, a set without a part component and a part without a zombie, such as an
// item. Callers must not read null as a dead zombie.
ZombieBase* ZombieOfSet(FastCollider& set)
{
    ZombiePartDetectOnHit* part = set.GetComponent<ZombiePartDetectOnHit>();
    return part ? part->Zombie() : nullptr;
}

} // namespace

// --- the crosshair widget

void AutoTargetCrosshair::OnFirstFrame()
{
    if (engine::GameObject* marker = crosshair.Get())
        marker->SetActive(false);
    myTarget = nullptr;
}

void AutoTargetCrosshair::FrameUpdate()
{
    // Runs before myTarget is read, so a target that died is already released and the early return
    // below keeps its marker from being switched on again.
    AutoDisable();
    FastCollider* target = myTarget.Get();
    engine::GameObject* marker = crosshair.Get();
    PlayerController* player = Player();
    if (!target || !marker || !player)
        return;
    // In the player's local space a positive z means ahead. The length test keeps a target exactly
    // at the player's position from being normalised as a zero vector; it counts as not in front.
    const Vector3 local = player->transform()->InverseTransformPoint(target->transform()->position());
    const bool inFront = local.sqrMagnitude() > 0.0f && local.normalized().z > 0.0f;
    if (marker->activeSelf() != inFront)
        marker->SetActive(inFront);
}

// Frees the widget once its zombie is dead. Targets without a zombie are left alone here; the
// search lets go of those through Release.
void AutoTargetCrosshair::AutoDisable()
{
    FastCollider* target = myTarget.Get();
    if (!target)
        return;
    if (ZombieBase* z = ZombieOfSet(*target); z && z->isDead())
        DisableTarget(target);
}

void AutoTargetCrosshair::SetTarget(FastCollider* target, int32_t order)
{
    // A widget in use refuses a new target, so DisableTarget has to come first. Calling again with
    // the same target is also ignored and does not restart the animation.
    if (!isFree() || !target)
        return;
    myTarget = target;
    zOrder = order;
    // Placed before the marker is switched on, so it doesn't show for a moment at the previous
    // target's position.
    UpdateTargetPosition();
    if (tweener1)
        tweener1->Kill();
    engine::GameObject* marker = crosshair.Get();
    if (!marker)
        return;
    // The marker pops up from a tenth of its size to full size in a quarter of a second. The old
    // tween is killed above, otherwise two tweens would write the same scale.
    marker->transform()->localScale(Vector3(0.1f, 0.1f, 0.1f));
    marker->SetActive(true);
    tweener1 = engine::Tweens::DOScale(marker->transform(), Vector3(1.0f, 1.0f, 1.0f), 0.25f);
    tweener1->SetEase(engine::Ease::InQuad);
}

void AutoTargetCrosshair::DisableTarget(FastCollider* target)
{
    // Ignores any target but its own, which lets Release offer the same set to every widget
    // without disturbing the others.
    if (!target || myTarget.Get() != target)
        return;
    if (tweener1)
        tweener1->Kill();
    myTarget = nullptr;
    if (engine::GameObject* marker = crosshair.Get())
        marker->SetActive(false);
}

void AutoTargetCrosshair::UpdateTargetPosition()
{
    FastCollider* target = myTarget.Get();
    if (!target)
        return;
    Vector3 world = target->transform()->position();
    // The centre of the first collider node is preferred to the transform's position, which serves
    // only when the set has no nodes.
    if (!target->colliderNodes.empty())
        world = target->colliderNodes.front().GetWorldCenter();
    Vector3 placed = world;
    engine::Camera* main = engine::Camera::main();
    engine::Camera* ui = nullptr;
    // Takes an orthographic camera other than the main one as the UI camera; when several match,
    // the last one enumerated is used.
    for (engine::Camera* cam : engine::FindObjectsOfType<engine::Camera>(false))
        if (cam != main && cam->orthographic)
            ui = cam;
    // Goes from world to screen through the main camera, then from screen to the UI camera's
    // world. If either camera is missing, the target's world position is used as it is.
    if (main && ui)
        placed = ui->ScreenToWorldPoint(main->WorldToScreenPoint(world));
    // The projected depth is thrown away and z comes from the order alone, so overlapping markers
    // get distinct depths: order 0 gives 0, order 2 gives 0.00002.
    transform()->position(Vector3(placed.x, placed.y, static_cast<float>(zOrder) * 0.00001f));
}

// Switches the marker off and stops its tween. Unlike DisableTarget it keeps myTarget, so isFree()
// does not change.
void AutoTargetCrosshair::Visible()
{
    if (tweener1)
        tweener1->Kill();
    if (engine::GameObject* marker = crosshair.Get())
        marker->SetActive(false);
}

// --- the search

AutoAimTargeting* AutoAimTargeting::Of(MainUIEvent& hud)
{
    // Looks for an existing component first, so repeated calls for one HUD share the same target
    // list.
    AutoAimTargeting* targeting = hud.GetComponent<AutoAimTargeting>();
    if (!targeting)
        targeting = hud.gameObject()->AddComponent<AutoAimTargeting>();
    return targeting;
}

MainUIEvent* AutoAimTargeting::Hud() const
{
    return GetComponent<MainUIEvent>();
}

void AutoAimTargeting::FrameUpdate()
{
    UpdateAutoAim();
}

void AutoAimTargeting::UpdateAutoAim()
{
    MainUIEvent* hud = Hud();
    KSystem* system = KSystem::instance();
    const UpgradeWeaponRecord* row = hud ? hud->gunConfigCur : nullptr;
    // With another gun type, or before the game has started, neither the timer nor the crosshairs
    // advance.
    if (!row || row->gunType != static_cast<uint8_t>(GunType::AutoAim) || !system || !system->isGameStarted)
        return;
    myTime += engine::Time::deltaTime();
    if (myTime >= 0.1f) {
        // The timer restarts from zero and drops the excess. With frames of 0.04 s it reads 0.04,
        // 0.08, 0.12, so the search runs on every third frame.
        myTime = 0.0f;
        Search();
    }
    // Done each frame, not just after a search, so the markers follow moving targets and camera
    // turns between searches.
    for (const engine::Ref<AutoTargetCrosshair>& c : autoTargetCrosshair)
        if (AutoTargetCrosshair* crosshairWidget = c.Get())
            crosshairWidget->UpdateTargetPosition();
}

void AutoAimTargeting::Release(FastCollider* target)
{
    for (const engine::Ref<AutoTargetCrosshair>& c : autoTargetCrosshair)
        if (AutoTargetCrosshair* crosshairWidget = c.Get())
            crosshairWidget->DisableTarget(target);
}

void AutoAimTargeting::Search()
{
    MainUIEvent* hud = Hud();
    PlayerController* player = Player();
    engine::Transform* cam = MainCamera();
    const UpgradeWeaponRecord* row = hud ? hud->gunConfigCur : nullptr;
    if (!hud || !player || !cam || !row)
        return;
    const float a = static_cast<float>(row->angle);
    const Vector3 forward = player->transform()->forward();
    // The sweep starts 2 units ahead of the camera but runs along the player's forward. With
    // lenghtTest 50 it ends 52 units from the camera.
    const Vector3 start = cam->position() + forward * 2.0f;
    const Vector3 end = start + forward * hud->lenghtTest;

    headParts.clear();
    std::vector<FastCollider*> candidates;
    if (ZombiePoolManager* pool = ZombiePoolManager::Current())
        for (const engine::Ref<ZombieBase>& ref : pool->zombiesSpawned) {
            ZombieBase* z = ref.Get();
            // Each living zombie offers one set, that of its body part. Which part a projectile
            // really goes to is drawn later, in DrawPart.
            if (!z || z->isDead() || !z->bodyPart)
                continue;
            if (FastCollider* set = z->bodyPart->fastCollider.Get())
                candidates.push_back(set);
        }
    if (KEnvironment::IsInstanceValid())
        if (engine::SpawnPool* items = KEnvironment::instance()->environmentPool.Get())
            for (engine::GameObject* item : items->Spawned())
                if (FastCollider* set = item->GetComponentInChildren<FastCollider>(false))
                    candidates.push_back(set);
    // The current boss's thrown objects: the first boss's stones and the butcher's poisons.
    auto addActive = [&candidates](const std::vector<engine::Ref<engine::GameObject>>& objects) {
        // Inactive objects are skipped, so a stone or poison that is switched off can't become a
        // target.
        for (const engine::Ref<engine::GameObject>& object : objects)
            if (engine::GameObject* go = object.Get(); go && go->activeInHierarchy())
                if (FastCollider* set = go->GetComponentInChildren<FastCollider>(false))
                    candidates.push_back(set);
    };
    if (ZombiePoolManager* pool = ZombiePoolManager::Current())
        for (const engine::Ref<ZombieBase>& ref : pool->zombiesSpawned) {
            if (auto* rocky = dynamic_cast<ZombieBoss1*>(ref.Get()))
                addActive(rocky->stones);
            else if (auto* butcher = dynamic_cast<ZombieBossButcher*>(ref.Get()))
                addActive(butcher->goPoisons);
        }
    for (FastCollider* set : candidates)
        headParts.push_back(engine::Ref<FastCollider>(set));

    std::vector<Vector3> points;
    std::vector<FastCollider*> hitSets;
    // When the sweep finds nothing, all targets are dropped at once, and a shot fired before the
    // next successful search takes the free-hit path in FireDoneAutoAim.
    if (!KUtil::GetColForGun(start, end, candidates, row->radius_Cast(), points, hitSets)) {
        listTarget.clear();
        autoTarget = nullptr;
        VisibleAllTarget();
        return;
    }
    auto wasHit = [&hitSets](FastCollider* set) {
        return std::find(hitSets.begin(), hitSets.end(), set) != hitSets.end();
    };
    // First pass: clears out old targets before new ones are chosen. erase returns the next
    // iterator, so the loop advances by hand only when an entry is kept.
    for (auto it = listTarget.begin(); it != listTarget.end();) {
        FastCollider* set = it->Get();
        if (!set) {
            it = listTarget.erase(it);
            continue;
        }
        ZombiePartDetectOnHit* part = set->GetComponent<ZombiePartDetectOnHit>();
        if (!part) {
            ++it;
            continue;
        }
        ZombieBase* z = part->Zombie();
        // A target stays only while this sweep still hits it. z is null for items and thrown
        // objects, which is why their destruction is tested separately.
        const bool gone = (z && z->isDead()) || ObjectDestroyed(*set) || !wasHit(set);
        if (gone) {
            // Release comes with the erase so that the widget is free again when the filling loop
            // below looks for one.
            Release(set);
            it = listTarget.erase(it);
        } else {
            ++it;
        }
    }

    dicIndexDistance.clear();
    // Keeps the sets in sweep order. The map is sorted by pointer, so walking it instead would let
    // memory addresses settle equal distances.
    std::vector<FastCollider*> order;
    for (FastCollider* set : hitSets) {
        ZombiePartDetectOnHit* part = set->GetComponent<ZombiePartDetectOnHit>();
        if (!part)
            continue;
        // Other parts are passed over, so head or limb sets never enter the list as targets of
        // their own.
        if (part->part != ZombiePart::BodyUpper && part->part != ZombiePart::Stone &&
            part->part != ZombiePart::Enviroment)
            continue;
        ZombieBase* z = part->Zombie();
        if (z && z->isDead())
            continue;
        const Vector3 toSet = set->transform()->position() - cam->position();
        const float angle = Vector3::Angle(cam->forward(), toSet);
        // The limit is measured from the camera's forward to either side: with angle 10, a set 10
        // degrees off is accepted and one 11 degrees off is released if it was a target.
        if (angle <= a) {
            if (!dicIndexDistance.contains(set))
                order.push_back(set);
            dicIndexDistance[set] = toSet.magnitude();
        } else {
            auto found = std::find_if(listTarget.begin(), listTarget.end(),
                                      [set](const engine::Ref<FastCollider>& t) { return t.Get() == set; });
            if (found != listTarget.end()) {
                Release(set);
                listTarget.erase(found);
            }
        }
    }
    const size_t wanted = row->bulletCount;
    // Only open places are filled, so a kept target is not replaced by a nearer newcomer. With
    // bulletCount 3, one kept target and new sets at 4, 9 and 7, those at 4 and 7 are added.
    while (listTarget.size() < wanted) {
        FastCollider* best = nullptr;
        float bestDistance = 0.0f;
        for (FastCollider* set : order) {
            const bool taken = std::any_of(listTarget.begin(), listTarget.end(),
                                           [set](const engine::Ref<FastCollider>& t) { return t.Get() == set; });
            if (taken)
                continue;
            const float d = dicIndexDistance[set];
            // On equal distances the one enumerated later wins.
            if (!best || d <= bestDistance) {
                best = set;
                bestDistance = d;
            }
        }
        // Fewer candidates than bullets: without this exit the loop would never end.
        if (!best)
            break;
        listTarget.push_back(engine::Ref<FastCollider>(best));
        for (const engine::Ref<AutoTargetCrosshair>& c : autoTargetCrosshair)
            if (AutoTargetCrosshair* crosshairWidget = c.Get(); crosshairWidget && crosshairWidget->isFree()) {
                // The order is the target's index in the list, 0 for the first. If no widget is
                // free, the target is still kept and shot at, just without a marker.
                crosshairWidget->SetTarget(best, static_cast<int32_t>(listTarget.size() - 1));
                break;
            }
    }
}

void AutoAimTargeting::VisibleAllTarget()
{
    for (const engine::Ref<AutoTargetCrosshair>& c : autoTargetCrosshair)
        if (AutoTargetCrosshair* crosshairWidget = c.Get())
            crosshairWidget->Visible();
}

// May return null, either because the set has no part component or because the zombie's head
// reference is empty, so the caller has to check.
ZombiePartDetectOnHit* AutoAimTargeting::DrawPart(FastCollider& target)
{
    MainUIEvent* hud = Hud();
    ZombiePartDetectOnHit* q = target.GetComponent<ZombiePartDetectOnHit>();
    if (!q)
        return nullptr;
    ZombieBase* z = q->Zombie();
    // Stones and parts without a zombie have no head to draw for and are hit directly.
    if (q->part == ZombiePart::Stone || !z)
        return q;
    const int32_t draw = engine::Random::Range(0, 100);
    const float headChance = hud ? hud->percentAutoAimHitHead : 0.0f;
    ZombiePartDetectOnHit* head = z->headPart.Get();
    // The comparison is strict: a chance of 30 sends draws 0 to 29 to the head, and a chance of 0
    // sends none.
    if (headChance > static_cast<float>(draw))
        return head;
    // Draw among the sets that are not the head; a zombie whose only set is its head is hit there.
    std::vector<ZombiePartDetectOnHit*> others;
    for (const engine::Ref<FastCollider>& ref : z->fastColliders)
        if (FastCollider* set = ref.Get())
            if (ZombiePartDetectOnHit* part = set->GetComponent<ZombiePartDetectOnHit>(); part && part != head)
                others.push_back(part);
    if (others.empty())
        return head;
    // The upper bound is the size itself, which relies on Range leaving it out for integers.
    return others[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(others.size())))];
}

void AutoAimTargeting::FireDoneAutoAim(const Vector3& fromPoint, const Vector3& toPoint, bool freezebyskin)
{
    MainUIEvent* hud = Hud();
    PlayerController* player = Player();
    if (!hud)
        return;
    if (player)
        player->lastAct = LastAction::FireAIM;
    const UpgradeWeaponRecord* row = hud->gunConfigCur;
    const Vector3 p = hud->RandomPoint(fromPoint, toPoint, row ? static_cast<float>(row->angle) : 0.0f);
    // Works on a copy of the list, so the loop below does not depend on listTarget staying
    // unchanged during the calls it makes.
    std::vector<FastCollider*> targets;
    for (const engine::Ref<FastCollider>& t : listTarget)
        targets.push_back(t.Get());
    if (targets.empty()) {
        // With no target the shot flies freely, in the direction of the random point drawn within
        // the gun's angle.
        hud->BulletFreeHit(fromPoint, p - fromPoint, GunType::AutoAim, row ? row->trailSize : 0.0f, 0);
        return;
    }
    GunController* gun = hud->Gun();
    const int32_t bulletCount = row ? row->bulletCount : 1;
    int32_t shots = 0;
    while (shots < bulletCount) {
        for (FastCollider* target : targets) {
            // Counted before the null test, so a target that has vanished uses up its projectile.
            // Otherwise a list of nothing but vanished targets would loop forever.
            ++shots;
            if (!target)
                continue;
            ZombiePartDetectOnHit* part = DrawPart(*target);
            hit = part;
            if (part && gun)
                gun->AutoAimEffectMove(part, part->transform()->position(), freezebyskin);
        }
    }
}

void AutoAimTargeting::AddTargetCrosshair(int32_t uuid, FastCollider* fc)
{
    // One widget is kept per uuid. A known uuid reuses its widget, and SetTarget takes the new set
    // only if that widget is free.
    if (auto it = zombieListWithTargetCrosshair.find(uuid); it != zombieListWithTargetCrosshair.end()) {
        if (AutoTargetCrosshair* c = it->second.Get())
            c->SetTarget(fc, 0);
        return;
    }
    engine::GameObject* original = targetCrosshairTemplate.Get();
    if (!original)
        return;
    engine::Transform* parent = targetCrosshairParent ? targetCrosshairParent->transform() : nullptr;
    engine::GameObject* copy = engine::Instantiate(*original, parent, false);
    if (!copy)
        return;
    // Switched on explicitly, so the template itself may stay inactive in the scene.
    copy->SetActive(true);
    copy->transform()->localPosition(original->transform()->localPosition());
    copy->transform()->localScale(original->transform()->localScale());
    AutoTargetCrosshair* c = copy->GetComponent<AutoTargetCrosshair>();
    if (!c)
        return;
    c->SetTarget(fc, 0);
    // Stored only after the copy proved to have the widget component, so the map never gains an
    // entry for a failed copy.
    zombieListWithTargetCrosshair[uuid] = engine::Ref<AutoTargetCrosshair>(c);
}
