#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/routine/Routine.h"
#include "game/enemies/ZombieEnums.h"

class FastCollider;
class ZombieBase;
class ZombiePartDetectOnHit;
struct BulletHit;
namespace engine {
class Animation;
class Collider;
class Rigidbody;
class Transform;
} // namespace engine

// An event that a copied item starts without subscribers: the copies of a template get their own
// listeners.
template <typename... Args> class EquipEvent : public engine::Event<Args...>
{
public:
    EquipEvent() = default;
    EquipEvent(const EquipEvent&) : engine::Event<Args...>() {}
    EquipEvent& operator=(const EquipEvent&) { return *this; }
};

// Subscriptions that a copied holder does not share.
struct EquipSubscriptions
{
    EquipSubscriptions() = default;
    EquipSubscriptions(const EquipSubscriptions&) {}
    EquipSubscriptions& operator=(const EquipSubscriptions&) { return *this; }
    std::vector<engine::Subscription> list;
};

enum class EquipType : int32_t
{
    Hat = 0,
    Shield = 1,
    Pumpkin = 2,
};

// A worn item (hat, shield, seasonal item) on its own object, with its own hit points. When they
// run out it flies off, goes back to the items' pool 2 s later (or when the zombie that wore it
// leaves the battle), and the bonus it gave is taken back.
class Equipment : public engine::Component
{
public:
    uint16_t equipId = 0;
    int32_t damage = 0;
    int32_t curHP = 0;
    int32_t attackSpeed = 0;
    int32_t moveSpeed = 0;
    // Raised with the item's object when its hit points run out.
    EquipEvent<engine::GameObject*> OnDestroyed;
    int32_t totalHp = 0;
    // The item's solid collider: off while worn, on when it falls.
    engine::Ref<engine::Collider> rigidCollider;

    // Hit points and damage from the equipment table's row (the template's values without one).
    void Init(uint16_t id);
    virtual void BeHit(int32_t dame);
    virtual void PlayShieldAnimation(ShieldAnimation /*anim*/, float /*speed*/) {}
    virtual void OnBeHit();
    // Drops the item where it is (a hand item of a dying zombie) and gives it back 4 s later.
    virtual void DropAndDeactive(bool force);
    // Breaks the item at once.
    void Destroy();
    engine::Routine WaitForDestroyed(float time);
    engine::Routine WaitForDeactive(float time);

    // What the items' pool keeps of a copy: the template it was made from, the zombie that wore
    // it last, and its values and pose as made, which a copy taken again starts from.
    struct Made
    {
        int32_t damage = 0, curHP = 0, totalHp = 0, attackSpeed = 0, moveSpeed = 0;
        engine::Vector3 localPosition, localScale{1.0f, 1.0f, 1.0f};
        engine::Quaternion localRotation;
    };
    std::string poolPath;
    engine::Ref<ZombieBase> wornBy;
    Made made;

protected:
    // The position of the player, when there is one.
    static bool PlayerPosition(engine::Vector3& pos);
    // The item's own body, enabled (added on the first fall), for it to fly off.
    engine::Rigidbody& FallingBody();
};

// The shield: its own hit capsules, tested before the zombie's, and its own clips.
class ShieldEquipment : public Equipment
{
public:
    engine::Ref<engine::Animation> animation;
    std::vector<engine::Ref<FastCollider>> fastColliders;

    // The first capsule the shot crosses adds its hit to the list.
    bool IsBulletHit(const engine::Vector3& fromPoint, const engine::Vector3& toPoint, float radius,
                     std::vector<BulletHit>& bulletHits);
    void BeHit(int32_t dame) override;
    void PlayShieldAnimation(ShieldAnimation anim, float speed) override;
    void OnBeHit() override;
};

// Puts a zombie's items on, routes damage to them, takes them off and counts the quests of
// shooting them off. On each zombie template, with the head and right-hand attachment points.
class ZombieEquipment : public engine::Component
{
public:
    ZombieEquipment() = default;
    // A copy (the pool's next zombie) takes the attachment points only, as the same places in its
    // own skeleton (a copied reference would still name the original's bones): the items worn
    // belong to one spawn of one zombie.
    ZombieEquipment(const ZombieEquipment& other);

    engine::Ref<engine::Transform> Head;
    engine::Ref<engine::Transform> RightHand;
    engine::Ref<ZombieBase> zombieRoot;
    engine::Ref<engine::Transform> leftHandPoint;

    uint16_t HatId() const { return hatId_; }
    void HatId(uint16_t v) { hatId_ = v; }
    uint16_t ShieldId() const { return shieldId_; }
    void ShieldId(uint16_t v) { shieldId_ = v; }
    uint16_t EventEquiptId() const { return eventEquiptId_; }
    void EventEquiptId(uint16_t v) { eventEquiptId_ = v; }
    bool hasHat() const { return hasHat_; }
    void hasHat(bool v) { hasHat_ = v; }
    bool hasShield() const { return hasShield_; }
    void hasShield(bool v) { hasShield_ = v; }
    bool hasEventHat() const { return hasEventHat_; }
    void hasEventHat(bool v) { hasEventHat_ = v; }
    engine::GameObject* HatObject() const { return hatObject_.Get(); }
    engine::GameObject* ShieldObject() const { return shieldObject_.Get(); }
    engine::GameObject* EventEquiptObject() const { return eventObject_.Get(); }
    Equipment* HatEquip() const { return hatEquip_.Get(); }
    Equipment* ShieldEquip() const { return shieldEquip_.Get(); }
    Equipment* EventEquip() const { return eventEquip_.Get(); }

    void InitEquipment(uint16_t hatId, uint16_t shieldId, uint16_t eventEquipId);
    void BeHit(int32_t damage, EquipType eType);
    void Remove(EquipType eType);
    void EquipHat(uint16_t id);
    void EquipShield(uint16_t id);
    void EquipEventHat(uint16_t id);
    void EquipEventHandEquip(uint16_t id);
    void DestroyHat(engine::GameObject* go);
    void DestroyShield(engine::GameObject* go);
    void DestroyEventHat(engine::GameObject* go);
    void ActiveEventEquip(bool value);
    void ActiveEventHat(bool value);
    void ActiveEventHandEquip(bool value);
    void PlayShieldAnimation(ShieldAnimation anim, float speed);
    void OnFirstFrame() override;

    // The items' pool: every hat, shield and seasonal item is a copy of its template taken from
    // here, and given back (asleep, inactive, off every zombie) when its zombie leaves the battle
    // or when it has lain the time a fallen item lies. ReturnItems gives back what the zombie wore
    // or dropped (every item out for nullptr); ClearItems gives every item back and destroys the
    // pool's copies, as the battle ends.
    static void ReturnItems(const ZombieBase* zombie);
    static void ReturnItem(engine::GameObject& item);
    static void ClearItems();
    // Items taken and not given back; copies waiting in the pool.
    static size_t ItemsOut();
    static size_t ItemsIdle();

    static bool IsEventHeadItem(uint16_t id) { return id == 9 || id == 10 || id == 11 || id == 14; }
    static bool IsEventHandItem(uint16_t id) { return id == 12 || id == 13; }

private:
    // Instantiates the item template; its Equipment, or nullptr.
    Equipment* Create(const std::string& path, engine::Ref<engine::GameObject>& object);
    void Attach(engine::GameObject& go, engine::Transform* point, bool keepRotation);
    void AddBonus(const Equipment& item, int sign);
    void ShowEventItem(engine::Transform* point, bool value);
    // The downloaded look of an event item: its mesh and material by their names in the event
    // bundle, each only when the name is a plain name of the bundle's index.
    void DressEventItem(engine::GameObject& go, uint16_t id);
    // The zombie's hit zones and the pool's active capsule sets are worked out again.
    void CollidersChanged();
    // The attachment points of a copy, found in its own tree once it is complete.
    void ResolveCopiedPoints();
    // Gives back the items still worn (a zombie put up again, or leaving the battle).
    void ReturnWorn();

    uint16_t hatId_ = 0;
    uint16_t shieldId_ = 0;
    uint16_t eventEquiptId_ = 0;
    bool hasHat_ = false;
    bool hasShield_ = false;
    bool hasEventHat_ = false;
    bool removing_ = false;
    engine::Ref<engine::GameObject> hatObject_, shieldObject_, eventObject_;
    engine::Ref<Equipment> hatEquip_, shieldEquip_, eventEquip_;
    EquipSubscriptions subscriptions_;
    // The template path of a hat or shield, made once for every zombie of the run: a pooled zombie
    // comes in again wearing one of the few its kind is given.
    static const std::string& SourcePathOf(uint16_t id);

    static inline std::vector<engine::Ref<engine::GameObject>> itemsOut_;
    // Inactive copies by template path, each list with room for a wave's worth from the start.
    static constexpr size_t kIdleRoom = 16;
    static inline std::map<std::string, std::vector<engine::Ref<engine::GameObject>>> itemsIdle_;
    // Paths from the zombie's root to the original's attachment points, for a copy to resolve.
    std::optional<std::string> headPath_, rightHandPath_, leftHandPath_;
};

// The small effects of hits and deaths, collected over one shot and played together, at most
// one per point: a second request at exactly the same point replaces the first.
class ZombieEffect
{
public:
    static ZombieEffect& instance();

    // An effect waiting to play: where, and its number in the effect table.
    struct Queued
    {
        engine::Vector3 point;
        int32_t effectId = 0;
    };
    // Unordered, one entry per point; played in the order of their points (x, then y, then z).
    std::vector<Queued> dicPointPlay;
    engine::Ref<engine::GameObject> eff;

    // Queues the effect of the number (an EffectID) at the point, unless the table has no path
    // for it.
    void PlayEffect(const engine::Vector3& posView, int32_t effectId);
    // Plays and empties the queue (the battle HUD's frame step, in frames that drew a bullet).
    void FrameUpdate();
    void PlayEffDelay(const std::string& nameEff, const engine::Vector3& posView);
    void PrepareEffect(engine::Transform* eff, const engine::Vector3& posView);

    void PlayEffectZombiePumpkin(const engine::Vector3& pos);
    void PlayEffectSnowHeadShot(const engine::Vector3& pos);
    void PlayEffectZombiePartDead(const engine::Vector3& pos);
    void PlayEffectIceExplosionZombie(const engine::Vector3& pos);
    void PlayEffectExplosionZombie(const engine::Vector3& pos);
    void PlayBeHitEffect(const engine::Vector3& pos);
    void PlayEffectByPart(const engine::Vector3& pos, ZombiePart part);
    void PlayEffectByPart(const engine::Vector3& pos, ZombiePart part, const ZombiePartDetectOnHit* detector);

private:
    std::vector<Queued> playing_; // the queue being played, its room kept
};
