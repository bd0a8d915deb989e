/*
 * Puts hats, shields and event items on zombies, lets hits wear them down, and takes them back for
 * reuse. Items are pooled by template path in lists shared by all zombies: Create takes an idle
 * item or makes a new one, and ReturnItem puts it to sleep again. An item whose HP runs out fires
 * OnDestroyed, on which its wearer forgets it and takes back any bonus; the item then falls and
 * returns to the pool after a delay. ZombieEffect, at the end, collects effect requests and plays
 * them together in FrameUpdate, at most one for each exact point.
 */
#include "game/enemies/ZombieEquipment.h"
#include "game/enemies/ZombieShieldStateManager.h"
#include "game/server/downloads/BundleUtil.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <tuple>

#include "engine/anim/Animation.h"
#include "engine/core/Transform.h"
#include "engine/device/DeviceSettings.h"
#include "engine/mesh/Mesh.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Template.h"
#include "engine/scene/TemplateInstance.h"
#include "game/battle/EffectPoolManager.h"
#include "game/battle/fx/EffectID.h"
#include "game/core/CDebug.h"
#include "game/core/KDefine.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/core/ParticleEffects.h"
#include "game/data/ConfigEff.h"
#include "game/data/ConfigEquipment.h"
#include "game/data/ConfigLazyEventZombieEquip.h"
#include "game/data/ConfigLazyEventZombieEquipDetail.h"
#include "game/data/ConfigManager.h"
#include "game/enemies/ZombieBase.h"
#include "game/enemies/ZombieBattle.h"
#include "game/enemies/ZombiePartDetectOnHit.h"
#include "game/enemies/ZombiePoolManager.h"
#include "game/enemies/ZombieWalkStateManager.h"
#include "game/enemies/body/SkinnedMeshPart.h"
#include "game/events/LazyEventController.h"
#include "game/player/BulletHit.h"
#include "game/player/FastCollider.h"
#include "game/player/PlayerController.h"
#include "game/quests/progress/EventQuestManager.h"
#include "game/quests/QuestManager.h"

// --- Equipment

bool Equipment::PlayerPosition(engine::Vector3& pos)
{
    const KSystem* system = KSystem::instance();
    const PlayerController* player = system ? system->player.Get() : nullptr;
    // pos is left untouched when there is no player, so callers have to test the result before
    // they use it.
    if (!player)
        return false;
    pos = player->transform()->position();
    return true;
}

void Equipment::Init(uint16_t id)
{
    equipId = id;
    const ConfigEquipment* table = ConfigManager::instance().configEquipment();
    if (const EquipmentItem* row = table ? table->GetEquipmentItem(id) : nullptr) {
        curHP = row->Hp;
        damage = row->Damage;
        // The full value is kept beside curHP, which hits will lower. When the table has no row,
        // the values the item already has stay in force; ids 9 and 14 may lack a row without a log
        // entry.
        totalHp = curHP;
    } else if (id != 9 && id != 14) {
        CDebug::Log("Equipment::Init Error with ID: " + std::to_string(id));
    }
    // The physics collider is off while the item is worn and comes on in OnBeHit or
    // DropAndDeactive, when the item falls.
    if (engine::Collider* c = rigidCollider.Get())
        c->enabled(false);
}

void Equipment::BeHit(int32_t dame)
{
    // An item with 30 HP hit for 20 is left with 10 and stays on; a second hit for 20 brings it to
    // -10, and everything below runs.
    curHP -= dame;
    if (curHP >= 1)
        return;
    // The wearer is told before the item is moved or returned. Its handler takes back the bonus
    // and clears its references, so later hits and ReturnWorn no longer reach an item that is
    // already falling.
    OnDestroyed.Invoke(gameObject());
    transform()->SetParent(nullptr, true);
    OnBeHit();
    // An item that falls from a hidden zombie is never seen flying: it goes back at once (a
    // routine would not run on it, and it would stay for good).
    if (gameObject()->activeInHierarchy())
        StartRoutine(WaitForDestroyed(2.0f));
    else
        ZombieEquipment::ReturnItem(*gameObject());
}

// Gives the item a working rigid body. ReturnItem disables the body of a pooled item rather than
// removing it, so a reused item usually has one that only needs switching on.
engine::Rigidbody& Equipment::FallingBody()
{
    auto* body = gameObject()->GetComponent<engine::Rigidbody>();
    if (!body)
        body = gameObject()->AddComponent<engine::Rigidbody>();
    else if (!body->enabled())
        body->enabled(true);
    return *body;
}

void Equipment::OnBeHit()
{
    if (engine::Collider* c = rigidCollider.Get())
        c->enabled(true);
    engine::Rigidbody& body = FallingBody();
    engine::Vector3 player;
    // The offset from the player is used as the speed without being normalised, so an item farther
    // away flies off faster. With the player at the origin and the item at (1, 2, 5) the velocity
    // is (1, 4, 5). Without a player only the upward 2 remains.
    const engine::Vector3 away = PlayerPosition(player) ? transform()->position() - player : engine::Vector3{};
    body.velocity(away + engine::Vector3::up() * 2.0f);
}

void Equipment::Destroy()
{
    // Hits the item for exactly what it has left, which gives 0 and so takes the same path as
    // being shot off, OnDestroyed included.
    BeHit(curHP);
}

// Lets the item go without firing OnDestroyed, so this call leaves the wearer's bonus and
// references alone. With force it is also thrown away from the player, up and back; without force
// it gets no starting speed here.
void Equipment::DropAndDeactive(bool force)
{
    transform()->SetParent(nullptr, true);
    if (engine::Collider* c = rigidCollider.Get())
        c->enabled(true);
    engine::Rigidbody& body = FallingBody();
    if (force) {
        engine::Vector3 player;
        const engine::Vector3 away = PlayerPosition(player) ? transform()->position() - player : engine::Vector3{};
        body.velocity(away + engine::Vector3::up() * 2.0f + engine::Vector3::back() * 4.0f);
    }
    if (gameObject()->activeInHierarchy())
        StartRoutine(WaitForDeactive(4.0f));
    else
        ZombieEquipment::ReturnItem(*gameObject());
}

engine::Routine Equipment::WaitForDestroyed(float time)
{
    co_await engine::WaitSeconds(time);
    ZombieEquipment::ReturnItem(*gameObject());
}

engine::Routine Equipment::WaitForDeactive(float time)
{
    co_await engine::WaitSeconds(time);
    ZombieEquipment::ReturnItem(*gameObject());
}

// --- ShieldEquipment

bool ShieldEquipment::IsBulletHit(const engine::Vector3& fromPoint, const engine::Vector3& toPoint, float radius,
                                  std::vector<BulletHit>& bulletHits)
{
    // The search ends at the first capsule hit in list order, so one shot adds at most one record
    // for the shield, even when it passes through several capsules.
    for (const engine::Ref<FastCollider>& ref : fastColliders) {
        FastCollider* capsule = ref.Get();
        if (!capsule)
            continue;
        engine::Vector3 hitPoint, onCapsule;
        // A radius above 0 tests the shot as a thick cylinder; 0 or less tests it as a thin line
        // between the two points, and onCapsule is then not filled.
        const bool hit = radius > 0.0f
                             ? capsule->IsCylindricalIntersect(fromPoint, toPoint, radius, hitPoint, onCapsule)
                             : capsule->IsLineSegmentIntersect(fromPoint, toPoint, hitPoint);
        if (!hit)
            continue;
        BulletHit record;
        record.hitObject = capsule->transform();
        record.hitPosition = hitPoint;
        // Measured from the start of the shot, so the record can be compared with other hits of
        // the same shot.
        record.distance = engine::Vector3::Distance(fromPoint, hitPoint);
        KUtil::AddBulletHit(record, bulletHits);
        return true;
    }
    return false;
}

void ShieldEquipment::BeHit(int32_t dame)
{
    Equipment::BeHit(dame);
    // Tested after the base call, which has lowered curHP. The item may already be back in the
    // pool by then, but ReturnItem leaves curHP alone, so the test still holds and a shield that
    // came off does not go on playing its clip.
    if (curHP < 1) {
        if (engine::Animation* a = animation.Get())
            a->Stop();
    }
}

void ShieldEquipment::OnBeHit()
{
    // A fixed throw, 3 up and 3 along z, that does not depend on where the player stands. Unlike
    // the base version it does not switch the collider on.
    FallingBody().velocity(engine::Vector3{0.0f, 3.0f, 3.0f});
}

void ShieldEquipment::PlayShieldAnimation(ShieldAnimation anim, float speed)
{
    engine::Animation* a = animation.Get();
    if (!a)
        return;
    const char* clip = nullptr;
    switch (anim) {
    case ShieldAnimation::AnimIdle:
        clip = "Zombie_0001_Idle_Shield_0001";
        break;
    case ShieldAnimation::AnimMove:
        clip = "Zombie_0001_WalkShield_0001";
        break;
    case ShieldAnimation::AnimAttack:
        clip = "Zombie_0001_Attack_Shield_0001";
        break;
    case ShieldAnimation::AnimBehit:
        clip = "Zombie_0001_Shield_Body_0001";
        break;
    // Death has no clip of its own: the shield's animation stops. Every other listed value sets
    // clip, so it is not null once the switch is passed.
    case ShieldAnimation::AnimDead:
        a->Stop();
        return;
    }
    // The speed belongs to the clip's state, and a clip the animation does not have gives no state
    // to set it on.
    if (engine::AnimationState* state = (*a)[clip])
        state->speed = speed;
    a->CrossFade(clip);
}

// --- ZombieEquipment

namespace {

// The path from `root` down to `point` ("" for the root itself); nothing when the point is not
// in the root's tree.
std::optional<std::string> PathBelow(const engine::Transform* root, const engine::Transform* point)
{
    if (!root || !point)
        return std::nullopt;
    std::string path;
    // Walks up from the point and puts each name in front of the path. For a Head under Spine
    // under the root it builds "Head", then "Spine/Head", and stops at the root, whose own name is
    // left out because the path is later looked up from there.
    for (const engine::Transform* t = point; t; t = t->parent()) {
        if (t == root)
            return path;
        path = path.empty() ? t->name() : t->name() + "/" + path;
    }
    return std::nullopt;
}

} // namespace

ZombieEquipment::ZombieEquipment(const ZombieEquipment& other)
    : engine::Component(other), Head(other.Head), RightHand(other.RightHand), leftHandPoint(other.leftHandPoint)
{
    // The references just copied still point into the other object's tree. Their paths are noted
    // here, and ResolveCopiedPoints later swaps them for the matching bones of this object.
    const engine::Transform* root = other.gameObject() ? other.gameObject()->transform() : nullptr;
    headPath_ = PathBelow(root, other.Head.Get());
    rightHandPath_ = PathBelow(root, other.RightHand.Get());
    leftHandPath_ = PathBelow(root, other.leftHandPoint.Get());
    // A copy comes in wearing a hat, a shield and the event's two items at most.
    subscriptions_.list.reserve(4);
}

void ZombieEquipment::ResolveCopiedPoints()
{
    const auto resolve = [this](std::optional<std::string>& path, engine::Ref<engine::Transform>& point) {
        // No path means that the point was outside the copied tree or has been resolved already,
        // so the reference stays as it is. Clearing the path afterwards makes a second call
        // harmless, which matters because both OnFirstFrame and InitEquipment call this.
        if (!path)
            return;
        point = path->empty() ? transform() : transform()->Find(*path);
        path.reset();
    };
    resolve(headPath_, Head);
    resolve(rightHandPath_, RightHand);
    resolve(leftHandPath_, leftHandPoint);
}

void ZombieEquipment::OnFirstFrame()
{
    ResolveCopiedPoints();
    if (!zombieRoot)
        zombieRoot = GetComponent<ZombieBase>();
}

// Needed once an item has come off, because its hit zones leave with it. The zombie is told first,
// then the pool manager caches the active colliders again.
void ZombieEquipment::CollidersChanged()
{
    if (ZombieBase* zombie = zombieRoot.Get())
        zombie->HitZonesChanged();
    if (ZombiePoolManager* pool = ZombiePoolManager::Current())
        pool->CacheActiveColliders();
}

void ZombieEquipment::InitEquipment(uint16_t hatId, uint16_t shieldId, uint16_t eventEquipId)
{
    // Whatever is still worn goes back first. ReturnWorn fires no OnDestroyed and so takes no
    // bonus back: the zombie's damage and speeds have to stand at their base values when this
    // runs, as the new items add theirs on top.
    ReturnWorn();
    subscriptions_.list.clear();
    hasEventHat_ = hasHat_ = hasShield_ = false;
    hatId_ = hatId;
    shieldId_ = shieldId;
    // The attachment points must be this zombie's own before anything is equipped, and
    // OnFirstFrame may not have run yet.
    ResolveCopiedPoints();
    if (!zombieRoot)
        zombieRoot = GetComponent<ZombieBase>();
    if (hatId_ != 0)
        EquipHat(hatId_);
    if (shieldId_ != 0)
        EquipShield(shieldId_);
    // A zombie wears at most one event item. The head test comes first, and an id that is neither
    // a head nor a hand item puts nothing on.
    if (IsEventHeadItem(eventEquipId)) {
        EquipEventHat(eventEquipId);
        eventEquiptId_ = eventEquipId;
    } else if (IsEventHandItem(eventEquipId)) {
        EquipEventHandEquip(eventEquipId);
        eventEquiptId_ = eventEquipId;
    }
}

namespace {

// An item's hit zones belong to the zombie that wears it, so that a shot on them wears the item
// down (the item is made before it is put on, so its zones cannot find the zombie themselves).
void TagWornZones(engine::GameObject& item, ZombieBase* zombie)
{
    if (!zombie)
        return;
    item.ForEachComponentInChildren<ZombiePartDetectOnHit>(
        [zombie](ZombiePartDetectOnHit* zone) { zone->zombieRoot = zombie->gameObject(); }, true);
    // Told after the tagging, so the zones already name this zombie when it takes note of the
    // change.
    zombie->HitZonesChanged();
}

} // namespace

// Gives an item for the path, reused or new, and enters it in itemsOut_. The game object comes
// back through object and its Equipment as the result, so a template without that component yields
// an object together with a null result; callers have to look at both.
Equipment* ZombieEquipment::Create(const std::string& path, engine::Ref<engine::GameObject>& object)
{
    if (path.empty())
        return nullptr;
    engine::GameObject* go = nullptr;
    Equipment* item = nullptr;
    if (auto idle = itemsIdle_.find(path); idle != itemsIdle_.end()) {
        // Idle items are taken from the end of the list, and references whose object no longer
        // exists are dropped on the way until a live one turns up.
        while (!go && !idle->second.empty()) {
            go = idle->second.back().Get();
            idle->second.pop_back();
        }
    }
    if (go) {
        // Taken again: as it was made, before the battle wore it down or threw it.
        item = go->GetComponent<Equipment>();
        if (item) {
            const Equipment::Made& made = item->made;
            item->damage = made.damage;
            item->curHP = made.curHP;
            item->totalHp = made.totalHp;
            item->attackSpeed = made.attackSpeed;
            item->moveSpeed = made.moveSpeed;
            go->transform()->localPosition(made.localPosition);
            go->transform()->localRotation(made.localRotation);
            go->transform()->localScale(made.localScale);
        }
        go->SetActive(true);
    } else {
        std::shared_ptr<const engine::Template> source = engine::Template::Load(path);
        go = source ? engine::Instantiate(source) : nullptr;
        if (!go)
            return nullptr;
        item = go->GetComponent<Equipment>();
        if (item) {
            // The path is the item's way home: ReturnItem files it under this key, and destroys an
            // object that has none.
            item->poolPath = path;
            // Taken before Init, parenting and battle change anything, so it describes the item as
            // its template made it. The values must keep the order of the fields in
            // Equipment::Made; scale comes before rotation.
            item->made = {item->damage,
                          item->curHP,
                          item->totalHp,
                          item->attackSpeed,
                          item->moveSpeed,
                          go->transform()->localPosition(),
                          go->transform()->localScale(),
                          go->transform()->localRotation()};
        }
    }
    // Remembers the wearer even after the item has fallen off, so that ReturnItems can find a
    // zombie's dropped items.
    if (item)
        item->wornBy = zombieRoot;
    itemsOut_.emplace_back(go);
    object = go;
    return item;
}

void ZombieEquipment::ReturnItem(engine::GameObject& go)
{
    Equipment* item = go.GetComponent<Equipment>();
    // Only pooled items can be reused; any other object is destroyed.
    if (!item || item->poolPath.empty()) {
        engine::Component::Destroy(&go);
        return;
    }
    // Asleep and out of the physics: its fall and its routines end with it.
    if (auto* body = go.GetComponent<engine::Rigidbody>()) {
        body->velocity(engine::Vector3{});
        body->angularVelocity(engine::Vector3{});
        body->enabled(false);
    }
    if (engine::Collider* c = item->rigidCollider.Get())
        c->enabled(false);
    go.SetActive(false);
    go.transform()->SetParent(nullptr, false);
    // Handlers of the last wearer must go before the item is reused, or its next destruction would
    // be reported to that zombie as well.
    item->OnDestroyed.Clear();
    item->wornBy = {};
    // Takes this object off the list together with every reference that has died, so the list can
    // shrink by more than one entry.
    std::erase_if(itemsOut_, [&go](const engine::Ref<engine::GameObject>& r) { return !r || r.Get() == &go; });
    auto [at, added] = itemsIdle_.try_emplace(item->poolPath);
    std::vector<engine::Ref<engine::GameObject>>& idle = at->second;
    if (added)
        idle.reserve(kIdleRoom);
    // An item returned twice is listed once. Listed twice, it could be given to two zombies at the
    // same time.
    if (std::find_if(idle.begin(), idle.end(), [&go](const auto& r) { return r.Get() == &go; }) == idle.end())
        idle.emplace_back(&go);
}

void ZombieEquipment::ReturnWorn()
{
    // The objects are noted in a local array and the members cleared before anything is returned,
    // so the zombie no longer refers to an item once it lies in the pool.
    engine::GameObject* worn[] = {hatObject_.Get(), shieldObject_.Get(), eventObject_.Get()};
    hatObject_ = {};
    shieldObject_ = {};
    eventObject_ = {};
    hatEquip_ = {};
    shieldEquip_ = {};
    eventEquip_ = {};
    hasHat_ = hasShield_ = hasEventHat_ = false;
    for (engine::GameObject* go : worn)
        if (go)
            ReturnItem(*go);
}

// Takes back what one zombie wears and what has already fallen from it, or every item that is out
// when zombie is null. The worn items go first through ReturnWorn, which also clears the zombie's
// references.
void ZombieEquipment::ReturnItems(const ZombieBase* zombie)
{
    if (zombie) {
        if (ZombieEquipment* equipment = zombie->zombieEquipment.Get())
            equipment->ReturnWorn();
    }
    // Given back from the end of the list, so that each return leaves the rest in place.
    for (size_t i = itemsOut_.size(); i-- > 0;) {
        // One return may remove dead entries too, leaving the index past the end. With 5 entries,
        // returning index 4 while the first two are dead leaves 2, so indexes 3 and 2 are skipped
        // and the loop goes on at 1.
        if (i >= itemsOut_.size())
            continue;
        engine::GameObject* go = itemsOut_[i].Get();
        if (!go) {
            itemsOut_.erase(itemsOut_.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        const Equipment* item = go->GetComponent<Equipment>();
        if (!zombie || !item || item->wornBy.Get() == zombie)
            ReturnItem(*go);
    }
}

void ZombieEquipment::ClearItems()
{
    // Items still out are put to sleep in the idle lists first, so the loop below destroys them
    // along with the rest.
    ReturnItems(nullptr);
    itemsOut_.clear();
    for (auto& [path, idle] : itemsIdle_) {
        for (const engine::Ref<engine::GameObject>& item : idle) {
            if (engine::GameObject* go = item.Get())
                engine::Component::DestroyImmediate(go);
        }
    }
    itemsIdle_.clear();
}

size_t ZombieEquipment::ItemsOut()
{
    size_t n = 0;
    // Counts live references only; an entry whose object is gone adds 0. ItemsIdle counts the same
    // way.
    for (const engine::Ref<engine::GameObject>& item : itemsOut_)
        n += item ? 1 : 0;
    return n;
}

size_t ZombieEquipment::ItemsIdle()
{
    size_t n = 0;
    for (const auto& [path, idle] : itemsIdle_) {
        for (const engine::Ref<engine::GameObject>& item : idle)
            n += item ? 1 : 0;
    }
    return n;
}

void ZombieEquipment::Attach(engine::GameObject& go, engine::Transform* point, bool keepRotation)
{
    TagWornZones(go, zombieRoot.Get());
    // Read before the parent changes and put back afterwards, so the item keeps the tilt its
    // template gave it. With keepRotation false it lines up with the bone instead.
    const engine::Quaternion rotation = go.transform()->localRotation();
    go.transform()->SetParent(point, false);
    go.transform()->localPosition(engine::Vector3{});
    go.transform()->localRotation(keepRotation ? rotation : engine::Quaternion::identity());
}

// Called with 1 when an item goes on and with -1 when it comes off. The two cancel out because
// hits lower only curHP: an item with damage 5 adds 5 and later takes the same 5 away.
void ZombieEquipment::AddBonus(const Equipment& item, int sign)
{
    ZombieBase* zombie = zombieRoot.Get();
    if (!zombie)
        return;
    zombie->damage += sign * item.damage;
    zombie->attackSpeed += sign * item.attackSpeed;
    zombie->moveSpeed += static_cast<float>(sign * item.moveSpeed);
}

const std::string& ZombieEquipment::SourcePathOf(uint16_t id)
{
    // Made again when the equipment table is loaded again (its paths may change with it). A deque
    // keeps the paths handed out in place while more are added.
    static const ConfigEquipment* madeFrom = nullptr;
    static std::deque<std::pair<uint16_t, std::string>> paths;
    const ConfigEquipment* table = ConfigManager::instance().configEquipment();
    // Clearing ends the references handed out earlier, so a caller should use the returned path at
    // once and not store it.
    if (table != madeFrom) {
        paths.clear();
        madeFrom = table;
    }
    for (const auto& [known, path] : paths)
        if (known == id)
            return path;
    return paths.emplace_back(id, KUtil::GetEquipmentSourcePath(id)).second;
}

void ZombieEquipment::EquipHat(uint16_t id)
{
    Equipment* item = Create(SourcePathOf(id), hatObject_);
    if (!item) {
        // An object without an Equipment component could be neither shot off nor pooled, so it is
        // destroyed and the zombie goes without a hat.
        if (engine::GameObject* go = hatObject_.Get())
            engine::Component::Destroy(go);
        hatObject_ = {};
        return;
    }
    hatEquip_ = item;
    // Init has to come before AddBonus, because it replaces the item's damage with the value from
    // the table. The other way round, DestroyHat would take off a different amount than was put
    // on.
    item->Init(id);
    // The handler captures this, so its subscription is kept in subscriptions_, which
    // InitEquipment empties before the zombie is dressed again.
    subscriptions_.list.push_back(item->OnDestroyed.Subscribe([this](engine::GameObject* go) { DestroyHat(go); }));
    hasHat_ = true;
    AddBonus(*item, 1);
    Attach(*hatObject_, Head.Get(), true);
}

void ZombieEquipment::EquipShield(uint16_t id)
{
    Equipment* item = Create(SourcePathOf(id), shieldObject_);
    if (!item) {
        if (engine::GameObject* go = shieldObject_.Get())
            engine::Component::Destroy(go);
        shieldObject_ = {};
        return;
    }
    shieldEquip_ = item;
    item->Init(id);
    subscriptions_.list.push_back(item->OnDestroyed.Subscribe([this](engine::GameObject* go) { DestroyShield(go); }));
    hasShield_ = true;
    AddBonus(*item, 1);
    // The shield is held at a fixed angle in the hand rather than at its template's rotation, so
    // Attach is not used and TagWornZones has to be called here in its place.
    engine::GameObject& go = *shieldObject_;
    go.transform()->SetParent(RightHand.Get(), false);
    go.transform()->localPosition(engine::Vector3{});
    go.transform()->localRotation(engine::Quaternion::Euler(84.46295f, 131.5299f, 129.6811f));
    TagWornZones(go, zombieRoot.Get());
}

void ZombieEquipment::DressEventItem(engine::GameObject& go, uint16_t id)
{
    // The collider, mesh and renderer of an event item sit on the first child; the root only
    // carries it. Without a child there is nothing to dress.
    engine::Transform* first = go.transform()->GetChild(0);
    if (!first)
        return;
    const ConfigLazyEventZombieEquipRecord* row = LazyEventController::GetZombieEventEquipById(id);
    if (!row)
        return;
    // The hit box is set before the looks, so it fits the item even when no mesh is found and the
    // function returns early.
    if (auto* box = first->gameObject()->GetComponent<engine::BoxCollider>()) {
        box->center(engine::Vector3{row->ColliderPosX, row->ColliderPosY, row->ColliderPosZ});
        box->size(engine::Vector3{row->ColliderSizeX, row->ColliderSizeY, row->ColliderSizeZ});
    }
    // The looks the battle loading took from the event bundle; else, by names from downloaded
    // data, only plain names inside the event bundle are looked up.
    const auto loadedMesh = BundleUtil::zombieEventEquipMesh.find(id);
    const auto loadedMaterial = BundleUtil::zombieEventEquipMaterial.find(id);
    std::shared_ptr<const engine::Mesh> mesh =
        loadedMesh != BundleUtil::zombieEventEquipMesh.end() ? loadedMesh->second : nullptr;
    std::shared_ptr<const engine::Material> material =
        loadedMaterial != BundleUtil::zombieEventEquipMaterial.end() ? loadedMaterial->second : nullptr;
    if (!mesh) {
        const std::optional<std::string> meshPath = SkinnedMeshPart::BundleObjectPath(row->MeshName);
        if (!meshPath)
            return;
        mesh = engine::Mesh::Load(*meshPath);
        if (!mesh)
            return;
        // The material is looked up by name only when the mesh had to be as well. If none is
        // found, the renderer keeps the one it has.
        if (!material)
            if (const std::optional<std::string> materialPath = SkinnedMeshPart::BundleObjectPath(row->MaterialName))
                material = engine::Material::Load(*materialPath);
    }
    auto* filter = first->gameObject()->GetComponent<engine::MeshFilter>();
    if (!filter)
        filter = first->gameObject()->AddComponent<engine::MeshFilter>();
    // An item's mesh is only drawn, never changed: every copy shares the loaded one.
    filter->mesh = std::const_pointer_cast<engine::Mesh>(std::move(mesh));
    if (material) {
        if (auto* renderer = first->gameObject()->GetComponent<engine::Renderer>())
            renderer->sharedMaterial(material);
    }
}

void ZombieEquipment::EquipEventHat(uint16_t id)
{
    if (!IsEventHeadItem(id))
        return;
    Equipment* item = Create(KDefine::Event_Equip_Template_Path, eventObject_);
    // The object is tested, not the item: an event object without an Equipment component is still
    // worn, though hits cannot bring it down. Neither Init nor AddBonus is called, so event items
    // keep their template's HP and change none of the zombie's stats.
    if (!eventObject_)
        return;
    eventEquip_ = item;
    DressEventItem(*eventObject_, id);
    if (item)
        subscriptions_.list.push_back(
            item->OnDestroyed.Subscribe([this](engine::GameObject* go) { DestroyEventHat(go); }));
    hasEventHat_ = true;
    Attach(*eventObject_, Head.Get(), true);
}

void ZombieEquipment::EquipEventHandEquip(uint16_t id)
{
    if (!IsEventHandItem(id))
        return;
    Equipment* item = Create(KDefine::Event_Equip_Template_Path, eventObject_);
    if (!eventObject_)
        return;
    eventEquip_ = item;
    DressEventItem(*eventObject_, id);
    if (item)
        subscriptions_.list.push_back(
            item->OnDestroyed.Subscribe([this](engine::GameObject* go) { DestroyEventHat(go); }));
    // Head and hand items share this flag, eventObject_ and the handler DestroyEventHat, since
    // only one event item is worn at a time.
    hasEventHat_ = true;
    Attach(*eventObject_, RightHand.Get(), true);
}

void ZombieEquipment::ActiveEventEquip(bool value)
{
    // The id noted by InitEquipment decides which bone the item goes to; whatever is not a head
    // item is taken for a hand item.
    if (IsEventHeadItem(eventEquiptId_))
        ActiveEventHat(value);
    else
        ActiveEventHandEquip(value);
}

void ZombieEquipment::ShowEventItem(engine::Transform* point, bool value)
{
    engine::GameObject* go = eventObject_.Get();
    if (!go)
        return;
    go->transform()->SetParent(point, false);
    go->transform()->localPosition(engine::Vector3{});
    go->transform()->localRotation(engine::Quaternion::identity());
    ZombieBase* zombie = zombieRoot.Get();
    if (zombie)
        zombie->HitZonesChanged();
    const ConfigLazyEventZombieEquipDetailRecord* detail =
        zombie ? LazyEventController::GetZombieEventEquipDetail(eventEquiptId_,
                                                                static_cast<uint16_t>(zombie->ZOMBIE_TYPE()))
               : nullptr;
    // One item is worn by many zombie models, so a row for this item and model may shift, turn and
    // scale the first child. Without a row the child stays as it is.
    if (detail) {
        if (engine::Transform* first = go->transform()->GetChild(0)) {
            first->localPosition(engine::Vector3{detail->PosX, detail->PosY, detail->PosZ});
            first->localRotation(engine::Quaternion::Euler(detail->RotX, detail->RotY, detail->RotZ));
            first->localScale(engine::Vector3{detail->ScaleX, detail->ScaleY, detail->ScaleZ});
        }
    }
    // A rigid body would let physics move the item off the bone it was just put on. If the item
    // falls later, FallingBody adds a new one.
    if (auto* body = go->GetComponent<engine::Rigidbody>())
        engine::Component::DestroyImmediate(body);
    go->SetActive(value);
}

void ZombieEquipment::ActiveEventHat(bool value)
{
    ShowEventItem(Head.Get(), value);
}

void ZombieEquipment::ActiveEventHandEquip(bool value)
{
    ShowEventItem(RightHand.Get(), value);
}

void ZombieEquipment::DestroyHat(engine::GameObject* go)
{
    // A pooled item is another zombie's now: only the one worn here takes this zombie's bonus.
    if (!hatObject_ || (go && go != hatObject_.Get()))
        return;
    if (Equipment* item = hatEquip_.Get())
        AddBonus(*item, -1);
    hatObject_ = {};
    hatEquip_ = {};
    hasHat_ = false;
    CollidersChanged();
}

void ZombieEquipment::DestroyShield(engine::GameObject* go)
{
    // A pooled item is another zombie's now: only the one worn here takes this zombie's bonus.
    if (!shieldObject_ || (go && go != shieldObject_.Get()))
        return;
    if (Equipment* item = shieldEquip_.Get())
        AddBonus(*item, -1);
    // The walker's own manager takes over from the shield's when the shield is shot off. A shield
    // taken off by Remove (the zombie's death and its death animation) leaves the manager that
    // plays the death: replacing it there would pull it from under its own frame step. A kind that
    // carries its shield under its own manager (the Boomer's barrel) keeps that manager: the
    // walker's knows none of its states, and the body would stand still for good.
    if (ZombieBase* zombie = zombieRoot.Get(); zombie && !removing_ && !zombie->isDead() &&
                                               dynamic_cast<ZombieShieldStateManager*>(zombie->stateManager()))
        zombie->SetStateManager<ZombieWalkStateManager>();
    // shieldId_ keeps its value after the shield is gone; hasShield_ is what tells whether one is
    // still worn.
    shieldObject_ = {};
    shieldEquip_ = {};
    hasShield_ = false;
    CollidersChanged();
}

void ZombieEquipment::DestroyEventHat(engine::GameObject* go)
{
    // A null go is accepted and clears the slot. There is no bonus to take back, since event items
    // add none.
    if (go && go != eventObject_.Get())
        return;
    eventObject_ = {};
    eventEquip_ = {};
    hasEventHat_ = false;
    CollidersChanged();
}

void ZombieEquipment::BeHit(int32_t damage, EquipType eType)
{
    Equipment* item = nullptr;
    switch (eType) {
    case EquipType::Hat:
        item = hatEquip_.Get();
        break;
    case EquipType::Shield:
        item = shieldEquip_.Get();
        break;
    // Pumpkin stands for the event slot, whatever item is in it. A hit on a slot that is empty by
    // now is dropped below.
    case EquipType::Pumpkin:
        item = eventEquip_.Get();
        break;
    }
    if (item)
        item->BeHit(damage);
}

void ZombieEquipment::Remove(EquipType eType)
{
    const KSystem* system = KSystem::instance();
    const PlayerController* player = system ? system->player.Get() : nullptr;
    const bool byGrenadeLauncher = player && player->lastAct == LastAction::FireMGL;
    switch (eType) {
    case EquipType::Shield:
        // Quest counters are raised only when an item was really there, so calling Remove again
        // for the same slot does not count twice.
        if (Equipment* item = shieldEquip_.Get()) {
            // Destroy runs DestroyShield before it returns, and that handler reads this flag to
            // leave the state manager in place. The flag therefore has to be set around exactly
            // this call.
            removing_ = true;
            item->Destroy();
            removing_ = false;
            hasShield_ = false;
            if (byGrenadeLauncher)
                QuestManager::Counter(QuestType::ShotOffShield);
        }
        break;
    case EquipType::Hat:
        if (Equipment* item = hatEquip_.Get()) {
            item->Destroy();
            hasHat_ = false;
            if (byGrenadeLauncher) {
                QuestManager::Counter(QuestType::ShotOffHat);
                EventQuestManager::Counter(EventQuestType::RemoveHat, 1, -1);
            }
        }
        break;
    case EquipType::Pumpkin:
        if (Equipment* item = eventEquip_.Get()) {
            item->Destroy();
            hasEventHat_ = false;
        }
        break;
    }
    // The handlers have already announced the change when an item fell. This call also covers the
    // case where the slot was empty, so the collider lists are renewed either way.
    CollidersChanged();
}

void ZombieEquipment::PlayShieldAnimation(ShieldAnimation anim, float speed)
{
    if (Equipment* shield = shieldEquip_.Get())
        shield->PlayShieldAnimation(anim, speed);
}

// --- ZombieEffect

ZombieEffect& ZombieEffect::instance()
{
    static ZombieEffect effect;
    return effect;
}

namespace {

const std::string& EffectPath(int32_t effectId)
{
    // Gives the function something lasting to refer to when there is no table. Callers read an
    // empty path as an effect that cannot be played.
    static const std::string none;
    const ConfigEff* table = ConfigManager::instance().configEff();
    return table ? table->PathById(effectId) : none;
}

} // namespace

void ZombieEffect::PlayEffect(const engine::Vector3& posView, int32_t effectId)
{
    if (EffectPath(effectId).empty())
        return;
    for (Queued& queued : dicPointPlay) {
        // The coordinates are compared exactly. A second request for the same point replaces the
        // effect waiting there, so the last one wins and the point plays one effect.
        if (queued.point.x == posView.x && queued.point.y == posView.y && queued.point.z == posView.z) {
            queued.effectId = effectId;
            return;
        }
    }
    dicPointPlay.push_back({posView, effectId});
}

void ZombieEffect::FrameUpdate()
{
    playing_.clear();
    // The swap leaves the queue empty before anything is played, so effects requested from now on
    // wait for the next update and cannot disturb the loop. The two vectors also keep trading
    // their storage.
    playing_.swap(dicPointPlay);
    // Plays in order of x, then y, then z, so the order does not depend on which hit was reported
    // first: (1, 5, 0) comes before (2, 0, 0).
    std::sort(playing_.begin(), playing_.end(), [](const Queued& a, const Queued& b) {
        return std::tie(a.point.x, a.point.y, a.point.z) < std::tie(b.point.x, b.point.y, b.point.z);
    });
    for (const Queued& queued : playing_) {
        const std::string& path = EffectPath(queued.effectId);
        if (!path.empty())
            PlayEffDelay(path, queued.point);
    }
    playing_.clear();
}

void ZombieEffect::PrepareEffect(engine::Transform* effect, const engine::Vector3& posView)
{
    if (!effect)
        return;
    effect->position(posView);
    effect->localRotation(engine::Quaternion::identity());
}

void ZombieEffect::PlayEffDelay(const std::string& nameEff, const engine::Vector3& posView)
{
    // This effect is not spawned from the pool: two shared emitters serve every such hit and are
    // moved to the point before they emit.
    if (nameEff.ends_with("EF_BeShoot_0001")) {
        ParticleEffects* shared = ParticleEffects::instance();
        if (!shared)
            return;
        const KSystem* system = KSystem::instance();
        const PlayerController* pc = system ? system->player.Get() : nullptr;
        // The first emitter is for hits closer than 15 to the player. A hit at exactly 15 or
        // beyond, or one without a player, uses the second.
        const bool near = pc && engine::Vector3::Distance(pc->transform()->position(), posView) < 15.0f;
        EnvHitEff* emitter = near ? shared->effBeShot_01.Get() : shared->effBeShot_02.Get();
        if (!emitter)
            return;
        PrepareEffect(emitter->transform(), posView);
        emitter->Emit();
        eff = emitter->gameObject();
        return;
    }
    EffectPoolManager* pool = EffectPoolManager::instance();
    engine::GameObject* go = pool ? pool->SpawnEff(nameEff) : nullptr;
    if (!go)
        return;
    PrepareEffect(go->transform(), posView);
    eff = go;
}

void ZombieEffect::PlayEffectZombiePumpkin(const engine::Vector3& pos)
{
    const bool high = engine::Device::Current().performanceLevel == engine::PerformanceLevel::High;
    PlayEffect(pos, static_cast<int32_t>(high ? EffectID::Pumpkin_HeadShot_High : EffectID::Pumpkin_HeadShot));
}

void ZombieEffect::PlayEffectSnowHeadShot(const engine::Vector3& pos)
{
    PlayEffect(pos, static_cast<int32_t>(EffectID::Snow_HeadShot));
}

void ZombieEffect::PlayEffectZombiePartDead(const engine::Vector3& pos)
{
    PlayEffect(pos, static_cast<int32_t>(EffectID::ZombiePartDead));
}

void ZombieEffect::PlayEffectIceExplosionZombie(const engine::Vector3& pos)
{
    PlayEffect(pos, static_cast<int32_t>(EffectID::ZombieIceExplosionDead));
}

void ZombieEffect::PlayEffectExplosionZombie(const engine::Vector3& pos)
{
    PlayEffect(pos, static_cast<int32_t>(EffectID::BodyExplosion));
}

void ZombieEffect::PlayBeHitEffect(const engine::Vector3& pos)
{
    PlayEffect(pos, static_cast<int32_t>(EffectID::BeShoot));
}

void ZombieEffect::PlayEffectByPart(const engine::Vector3& pos, ZombiePart part)
{
    // Without a detector there is no way to learn which shield was hit, so this overload plays the
    // wood effect for all of them.
    PlayEffect(pos, static_cast<int32_t>(part == ZombiePart::Shield ? EffectID::GunHitWoodShield : EffectID::BeShoot));
}

void ZombieEffect::PlayEffectByPart(const engine::Vector3& pos, ZombiePart part, const ZombiePartDetectOnHit* detector)
{
    const ZombieBase* zombie = detector ? detector->Zombie() : nullptr;
    if (part == ZombiePart::Shield) {
        const ZombieEquipment* equipment = zombie ? zombie->zombieEquipment.Get() : nullptr;
        const uint16_t shield = equipment ? equipment->ShieldId() : 0;
        // These four ids are wood and any other is iron. That includes the 0 used when the
        // detector, the zombie or its equipment is missing.
        const bool wood = shield == 401 || shield == 1020 || shield == 1140 || shield == 1260;
        PlayEffect(pos, static_cast<int32_t>(wood ? EffectID::GunHitWoodShield : EffectID::GunHitIronShield));
        return;
    }
    PlayEffect(pos, static_cast<int32_t>(EffectID::BeShoot));
    // The small step in z makes this a point of its own. At the same position PlayEffect would
    // replace the BeShoot effect queued just above instead of adding to it.
    if (zombiebattle::CurrentGunId() == 10)
        PlayEffect(engine::Vector3{pos.x, pos.y, pos.z + 0.001f}, static_cast<int32_t>(EffectID::Ak47_Hit_Zombie));
}

// The quoted names are the keys by which templates set these fields. A member may be renamed in
// code, but changing its key would leave existing templates without that value.
SP_REGISTER_COMPONENT(Equipment, "Equipment", engine::Field("equipId", &Equipment::equipId),
                      engine::Field("damage", &Equipment::damage), engine::Field("curHP", &Equipment::curHP),
                      engine::Field("attackSpeed", &Equipment::attackSpeed),
                      engine::Field("moveSpeed", &Equipment::moveSpeed), engine::Field("totalHp", &Equipment::totalHp),
                      engine::Field("rigidCollider", &Equipment::rigidCollider));
// equipId is not among the fields listed for a shield; Init sets it when the shield is put on.
SP_REGISTER_COMPONENT(ShieldEquipment, "ShieldEquipment", engine::Field("curHP", &Equipment::curHP),
                      engine::Field("damage", &Equipment::damage), engine::Field("totalHp", &Equipment::totalHp),
                      engine::Field("attackSpeed", &Equipment::attackSpeed),
                      engine::Field("moveSpeed", &Equipment::moveSpeed),
                      engine::Field("rigidCollider", &Equipment::rigidCollider),
                      engine::Field("animation", &ShieldEquipment::animation),
                      engine::Field("fastColliders", &ShieldEquipment::fastColliders));
// Older templates name the attachment points headPoint and rightHandPoint, and carry a left-hand
// point that nothing is attached to.
SP_REGISTER_COMPONENT(ZombieEquipment, "ZombieEquipment", engine::Field("Head", &ZombieEquipment::Head),
                      engine::Field("RightHand", &ZombieEquipment::RightHand),
                      engine::Field("zombieRoot", &ZombieEquipment::zombieRoot),
                      engine::Field("headPoint", &ZombieEquipment::Head),
                      engine::Field("rightHandPoint", &ZombieEquipment::RightHand),
                      engine::Field("leftHandPoint", &ZombieEquipment::leftHandPoint));
