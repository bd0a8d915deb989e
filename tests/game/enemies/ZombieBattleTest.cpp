// Zombies in a small battle: they come out of the pool, walk round the fence to the player's
// stand, attack the player, die once per spawn, drop their gifts and go back to the pool; a
// second spawn of the same pooled object starts clean; a worn hat takes the shots on the head until
// it is shot off; a battle's limbs go back with their zombies and the battle leaves nothing behind;
// a dead zombie dissolves before it goes, and a side area's way point makes its zombie step up.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/fx/ImageEffects.h"
#include "engine/kvstore/MemoryKeyValueStore.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsStats.h"
#include "engine/physics/Rigidbody.h"
#include "engine/resources/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/Template.h"
#include "game/battle/Gameplay.h"
#include "game/enemies/ZombieEquipment.h"
#include "game/enemies/ZombieModelData.h"
#include "game/enemies/ZombiePlacement.h"
#include "game/enemies/ZombieRagdoll.h"
#include "game/enemies/ZombieStateManager.h"
#include "game/enemies/ZombieWalk.h"
#include "game/enemies/body/DropPart.h"
#include "game/enemies/body/ZombieDissolve.h"
#include "game/events/LazyEventController.h"
#include "game/player/BulletHit.h"
#include "game/player/FastCollider.h"
#include "game/player/ShotTargets.h"
#include "game/profile/EventStatics.h"
#include "game/quests/progress/EventQuestManager.h"
#include "tests/game/enemies/ZombieBattleWorld.h"

TEST(ZombieBattle, ZombiesWalkRoundTheFenceToTheStandAndAttackThePlayer)
{
    ZombieBattleWorld battle;
    ASSERT_TRUE(battle.navMeshBuilt) << battle.tw.error();
    ZombieWalk* left = battle.Spawn(0);
    ZombieWalk* right = battle.Spawn(1);
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    ASSERT_TRUE(battle.StepUntilLiving(left));
    ASSERT_TRUE(battle.StepUntilLiving(right));
    EXPECT_EQ(battle.pool->NumOfActiveZombie(), 2);
    EXPECT_TRUE(left->explorer);

    // The fence spans x -4..4 at z -2: the way to the stand leads round one of its ends.
    bool passedBesideTheFence = false;
    for (int frame = 0; frame < 30 * 40 && battle.PlayerHits() == 0; ++frame) {
        battle.Step(1);
        const engine::Vector3 p = left->transform()->position();
        if (p.z > -2.6f && p.z < -1.4f && std::abs(p.x) > 3.6f)
            passedBesideTheFence = true;
        EXPECT_FALSE(p.z > -2.4f && p.z < -1.6f && std::abs(p.x) < 3.8f) << "walked through the fence at " << p.x;
    }
    EXPECT_TRUE(passedBesideTheFence);
    ASSERT_GT(battle.PlayerHits(), 0);
    // Both are Homeless of one row: each stroke takes the row's damage.
    EXPECT_EQ(battle.PlayerDamage(), battle.PlayerHits() * left->zombieConfig.damage);
    const float reach =
        engine::Vector3::Distance(left->transform()->position(), battle.target->transform()->position());
    const float reachRight =
        engine::Vector3::Distance(right->transform()->position(), battle.target->transform()->position());
    EXPECT_LT(std::min(reach, reachRight), 1.5f);
}

TEST(ZombieBattle, AKilledZombieCountsOnceDropsItsGiftsAndGoesBackToThePool)
{
    ZombieBattleWorld battle;
    ZombieWalk* z = battle.Spawn(0);
    ASSERT_TRUE(battle.StepUntilLiving(z));
    z->zombieConfig.giftPercent = 250.0f; // at least two draws
    EventQuestManager::counts.clear();
    EventStatics::EVENT_EQUIP_FOR_ZOMBIE = false;

    // Two body hits in one frame; the second one kills, the next frame step resolves both.
    z->BeHit(z->curBodyHP - 1, ZombiePart::BodyUpper, z->transform()->position(), {0, 0, 1}, false, false, false,
             false);
    z->BeHit(50, ZombiePart::BodyBelow, z->transform()->position(), {0, 0, 1}, false, false, false, false);
    EXPECT_TRUE(z->isDead());
    battle.Step(2);
    EXPECT_EQ(z->livingState, ZombieLivingState::ZOMBIE_DYING);
    EXPECT_EQ(battle.Kills(), 1);
    // The event's kill task counts once for any zombie and once for its type.
    EXPECT_EQ(EventQuestManager::counts[EventQuestType::KillEventZombies], 2);
    EXPECT_EQ(EventQuestManager::counts[EventQuestType::HeadshotEventZombies], 0);
    ASSERT_FALSE(battle.Gifts().empty());
    const engine::Vector3 at = z->transform()->position();
    EXPECT_FLOAT_EQ(battle.Gifts().front().x, at.x);
    for (const engine::Vector3& gift : battle.Gifts()) {
        EXPECT_LE(std::abs(gift.x - at.x), 1.5f);
        EXPECT_LE(std::abs(gift.z - at.z), 1.5f);
    }

    // The death clip or its watchdog ends in the removal; the pool takes the object back.
    battle.Step(30 * 6);
    EXPECT_TRUE(z->isDespawned);
    EXPECT_EQ(battle.Destroyed(), 1);
    EXPECT_EQ(battle.Kills(), 1);
    EXPECT_TRUE(battle.pool->zombiesSpawned.empty());
    EXPECT_FALSE(battle.pool->pool->IsSpawned(z->gameObject()));
}

TEST(ZombieBattle, ABodyBlownApartReportsItsKillOnce)
{
    ZombieBattleWorld battle;
    ZombieWalk* z = battle.Spawn(0);
    ASSERT_TRUE(battle.StepUntilLiving(z));
    int died = 0;
    auto sub = z->OnZombieDie.Subscribe([&] { ++died; });
    // The trunk part's hit: body hit points clamp to exactly 0, the part is queued, and at the end
    // of the frame the part detection blows the body apart.
    ASSERT_TRUE(z->bodyPart);
    battle.gun->damage = z->curBodyHP + 40;
    EXPECT_TRUE(z->bodyPart->BeHit(z->bodyPart->transform()->position(), {0, 0, 1}, false));
    EXPECT_EQ(z->curBodyHP, 0);
    battle.Step(3);
    EXPECT_TRUE(z->isDeadImmediate);
    EXPECT_EQ(battle.Kills(), 1);
    EXPECT_EQ(died, 1);
    battle.Step(30 * 5);
    EXPECT_TRUE(z->isDespawned);
    EXPECT_EQ(battle.Kills(), 1);
}

TEST(ZombieBattle, ASecondSpawnOfThePooledObjectStartsWithNothingOfItsEarlierLife)
{
    ZombieBattleWorld battle;
    ZombieWalk* z = battle.Spawn(0);
    ASSERT_TRUE(battle.StepUntilLiving(z));
    engine::GameObject* first = z->gameObject();
    z->beingFire = true;
    z->onFireTime = 3.0f;
    z->misspart = ZombiePart::LeftArmBelow;
    z->curBehavior = ZombieBehavior::Attack;
    z->BeHit(1000, ZombiePart::Head, z->transform()->position(), {0, 0, 1}, false, false, false, false);
    battle.Step(30 * 6);
    ASSERT_TRUE(z->isDespawned);

    ZombieWalk* again = battle.Spawn(1);
    ASSERT_EQ(again->gameObject(), first); // the pool hands the same object out again
    EXPECT_FALSE(again->killReported);
    EXPECT_FALSE(again->isDeadAlready);
    EXPECT_FALSE(again->beingFire);
    EXPECT_EQ(again->onFireTime, -1.0f);
    EXPECT_EQ(again->curBehavior, ZombieBehavior::None);
    EXPECT_TRUE(again->_beHitPart.empty());
    EXPECT_EQ(again->curTotalHP(), again->totalHP);
    ASSERT_TRUE(battle.StepUntilLiving(again));
    EXPECT_EQ(again->misspart, ZombiePart::None);
    EXPECT_EQ(again->curHeadHP, again->zombieConfig.headHP);
    ASSERT_NE(again->stateManager(), nullptr);
    EXPECT_FALSE(again->stateManager()->IsLock(AnimLock::BeingDead));
    again->BeHit(1000, ZombiePart::Head, again->transform()->position(), {0, 0, 1}, false, false, false, false);
    battle.Step(3);
    // The second life reports its own kill (the battle counts it again once it has started the
    // object anew itself, which this test's bare pool spawn leaves out).
    EXPECT_TRUE(again->killReported);
    EXPECT_EQ(battle.Kills(), 1);
}

namespace {

// A running timed event whose bundle holds one zombie item, the head item 9, with its hit box and
// where it sits on a Homeless zombie (model 1); `itemId` swaps the item the table holds. The
// event is on while the bundle lives.
class DressingEvent : public engine::IResourceProvider
{
public:
    DressingEvent()
    {
        EventStatics::EVENT_EQUIP_FOR_ZOMBIE = true;
        EventStatics::eventHatEquip = true;
        EventStatics::PERCENT_PUMPKIN = 100;
        EventStatics::currentFileNameDataEvent_ZombieEquip = "DressingEquip";
        EventStatics::currentFileNameDataEvent_ZombieEquipDetail = "DressingEquipDetail";
        EventServerWindow::isSpecEventValid = true;
        EventServerWindow::endSpecEvent = engine::DateTime::FromCivil(2099, 1, 1);
        LazyEventController::UnLoad();
    }
    ~DressingEvent() override
    {
        EventStatics::EVENT_EQUIP_FOR_ZOMBIE = false;
        EventStatics::PERCENT_PUMPKIN = 0;
        EventStatics::currentFileNameDataEvent_ZombieEquip = "EventEquip";
        EventStatics::currentFileNameDataEvent_ZombieEquipDetail = "EventEquipDetail";
        EventServerWindow::isSpecEventValid = false;
        EventServerWindow::endSpecEvent = {};
        LazyEventController::UnLoad();
    }
    std::optional<std::string> Find(std::string_view name) override
    {
        if (name == "DressingEquip")
            return "EquipId\tMeshName\tMaterialName\tColliderPosX\tColliderPosY\tColliderPosZ\tColliderSizeX\t"
                   "ColliderSizeY\tColliderSizeZ\n" +
                   std::to_string(itemId) + "\tNoMesh\tNoMaterial\t0\t0.2\t0.1\t0.5\t0.4\t0.3\n";
        if (name == "DressingEquipDetail")
            return std::string("Id\tEquipId\tZombieId\tPosX\tPosY\tPosZ\tRotX\tRotY\tRotZ\tScaleX\tScaleY\tScaleZ\n"
                               "1\t9\t1\t0\t0.3\t0.05\t0\t90\t0\t1.5\t1.5\t1.5\n");
        return std::nullopt;
    }
    int itemId = 9;
};

// Takes a resource provider back out when the test ends.
struct ProviderIn
{
    explicit ProviderIn(std::shared_ptr<engine::IResourceProvider> p) : provider(std::move(p))
    {
        engine::Resources::AddProvider(provider);
    }
    ~ProviderIn() { engine::Resources::RemoveProvider(provider.get()); }
    std::shared_ptr<engine::IResourceProvider> provider;
};

} // namespace

TEST(ZombieBattle, UnderAnEventThatDressesZombiesAPooledObjectDrawsItsItemOnce)
{
    ZombieBattleWorld battle;
    auto event = std::make_shared<DressingEvent>();
    ProviderIn served(event);
    battle.system->eventBundle = event;
    ZombieWalk* z = battle.Spawn(0);
    ASSERT_TRUE(battle.StepUntilLiving(z));
    ASSERT_EQ(z->zombieConfig.hatId, 0); // a zombie with a hat of its own wears no event item
    EXPECT_TRUE(z->isInitPumpkin);
    EXPECT_TRUE(z->GetHasPumpkin());
    ZombieEquipment* equipment = z->zombieEquipment.Get();
    ASSERT_NE(equipment, nullptr);
    EXPECT_EQ(equipment->EventEquiptId(), 9);
    // The item takes its row's hit box and sits on the head as its detail row says.
    engine::GameObject* item = equipment->EventEquiptObject();
    ASSERT_NE(item, nullptr);
    engine::Transform* look = item->transform()->GetChild(0);
    ASSERT_NE(look, nullptr);
    auto* box = look->gameObject()->GetComponent<engine::BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->center(), (engine::Vector3{0.0f, 0.2f, 0.1f}));
    EXPECT_EQ(box->size(), (engine::Vector3{0.5f, 0.4f, 0.3f}));
    EXPECT_EQ(item->transform()->parent(), equipment->Head.Get());
    EXPECT_EQ(look->localPosition(), (engine::Vector3{0.0f, 0.3f, 0.05f}));
    EXPECT_EQ(look->localScale(), (engine::Vector3{1.5f, 1.5f, 1.5f}));

    // A head shot on the dressed zombie counts for the event's head-shot task.
    EventQuestManager::counts.clear();
    z->BeHit(1, ZombiePart::Head, z->transform()->position(), {0, 0, 1}, false, false, false, false);
    battle.Step(1);
    EXPECT_EQ(EventQuestManager::counts[EventQuestType::HeadshotEventZombies], 1);

    // The event's table now holds another item: the pooled object keeps the one it drew.
    z->Despawn(true);
    battle.Step(2);
    event->itemId = 10;
    LazyEventController::UnLoad();
    ZombieWalk* again = battle.Spawn(1);
    ASSERT_TRUE(battle.StepUntilLiving(again));
    ASSERT_EQ(again, z);
    EXPECT_EQ(again->zombieEquipment->EventEquiptId(), 9);
}

TEST(ZombieBattle, ShotsAtAHattedHeadWearTheHatDownAndShootItOffBeforeTheyReachTheHead)
{
    ZombieBattleWorld battle;
    ZombieWalk* z = battle.Spawn(0, 3); // a hatted walker: the hat of row 1, 40 hit points
    ASSERT_TRUE(battle.StepUntilLiving(z));
    battle.Step(1);
    ZombieEquipment* equipment = z->zombieEquipment.Get();
    ASSERT_TRUE(equipment && equipment->hasHat());
    ASSERT_EQ(equipment->HatEquip()->curHP, 40);
    const int32_t headHP = z->curHeadHP;

    // A thin shot straight through the head, from in front: with a penetration of one, the hat
    // takes it.
    const auto shoot = [&] {
        FastCollider* head = z->headCollider.Get();
        EXPECT_NE(head, nullptr);
        const engine::Vector3 centre = head ? head->colliderNodes.front().GetWorldCenter() : engine::Vector3{};
        std::vector<BulletHit> hits;
        int32_t count = 0;
        z->IsBulletHit(centre + engine::Vector3{0, 0, 3}, centre - engine::Vector3{0, 0, 3}, 0.0f, hits, 1, false,
                       count);
        EXPECT_EQ(hits.size(), 1u);
        if (hits.empty())
            return ZombiePart::None;
        const auto part = static_cast<ZombiePart>(ShotTargets::PartOf(hits[0].hitObject));
        ShotTargets::PartBeHit(*hits[0].hitObject, hits[0].hitPosition, {0, 0, -1}, false);
        return part;
    };
    EXPECT_EQ(shoot(), ZombiePart::Hat);
    EXPECT_EQ(equipment->HatEquip()->curHP, 30);
    EXPECT_EQ(z->curHeadHP, headHP);

    battle.gun->damage = 30;
    EXPECT_EQ(shoot(), ZombiePart::Hat);
    EXPECT_FALSE(equipment->hasHat()); // shot off
    EXPECT_EQ(z->curHeadHP, headHP);

    battle.gun->damage = 5;
    EXPECT_EQ(shoot(), ZombiePart::Head);
    EXPECT_EQ(z->curHeadHP, headHP - 5);
}

TEST(ZombieBattle, EachSpawnWearsOnlyItsOwnHat)
{
    ZombieBattleWorld battle;
    ZombieWalk* hatted = battle.Spawn(0, 3);
    ZombieWalk* second = battle.Spawn(1, 3);
    ASSERT_TRUE(battle.StepUntilLiving(hatted));
    ASSERT_TRUE(battle.StepUntilLiving(second));
    for (ZombieWalk* z : {hatted, second}) {
        ZombieEquipment* equipment = z->zombieEquipment.Get();
        ASSERT_TRUE(equipment && equipment->hasHat());
        ASSERT_NE(equipment->HatObject(), nullptr);
        EXPECT_TRUE(equipment->HatObject()->transform()->IsChildOf(z->transform()));
    }
    EXPECT_NE(hatted->zombieEquipment->HatObject(), second->zombieEquipment->HatObject());

    // A bare walker spawned after them wears nothing, and its head takes a head shot.
    ZombieWalk* bare = battle.Spawn(0, 1);
    ASSERT_TRUE(battle.StepUntilLiving(bare));
    EXPECT_FALSE(bare->zombieEquipment->hasHat());
    EXPECT_EQ(bare->zombieEquipment->HatObject(), nullptr);
}

// Hats are pooled: one shot off lies for its 2 s, then goes back (asleep, inactive, off every
// zombie) and the next hatted zombie wears that copy whole again; a hat still worn goes back when
// its zombie leaves the battle.
TEST(ZombieBattle, AHatGoesBackToItsPoolAfterItsFallOrWithItsZombieAndIsWornAgainWhole)
{
    ZombieBattleWorld battle;
    ZombieEquipment::ClearItems();
    ZombieWalk* z = battle.Spawn(0, 3);
    ASSERT_TRUE(battle.StepUntilLiving(z));
    ZombieEquipment* gear = z->zombieEquipment.Get();
    ASSERT_TRUE(gear && gear->hasHat());
    const engine::Ref<engine::GameObject> hat(gear->HatObject());
    const int32_t fullHP = gear->HatEquip()->curHP;
    ASSERT_GT(fullHP, 1);
    EXPECT_EQ(ZombieEquipment::ItemsOut(), 1u);
    EXPECT_EQ(ZombieEquipment::ItemsIdle(), 0u);

    gear->BeHit(fullHP, EquipType::Hat);
    ASSERT_FALSE(gear->hasHat());
    ASSERT_TRUE(hat);
    EXPECT_EQ(hat->transform()->parent(), nullptr);
    ASSERT_NE(hat->GetComponent<engine::Rigidbody>(), nullptr);
    EXPECT_TRUE(hat->GetComponent<engine::Rigidbody>()->enabled());
    battle.Step(45); // 1.5 s: still falling
    EXPECT_TRUE(hat->activeSelf());
    EXPECT_EQ(ZombieEquipment::ItemsOut(), 1u);
    battle.Step(30); // past 2 s
    ASSERT_TRUE(hat);
    EXPECT_FALSE(hat->activeSelf());
    EXPECT_FALSE(hat->GetComponent<engine::Rigidbody>()->enabled());
    EXPECT_EQ(ZombieEquipment::ItemsOut(), 0u);
    EXPECT_EQ(ZombieEquipment::ItemsIdle(), 1u);

    ZombieWalk* next = battle.Spawn(1, 3);
    ASSERT_TRUE(battle.StepUntilLiving(next));
    ZombieEquipment* nextGear = next->zombieEquipment.Get();
    ASSERT_TRUE(nextGear && nextGear->hasHat());
    EXPECT_EQ(nextGear->HatObject(), hat.Get());
    EXPECT_TRUE(hat->activeInHierarchy());
    EXPECT_TRUE(hat->transform()->IsChildOf(next->transform()));
    EXPECT_EQ(nextGear->HatEquip()->curHP, fullHP);
    EXPECT_FALSE(hat->GetComponent<engine::Rigidbody>()->enabled());
    EXPECT_EQ(ZombieEquipment::ItemsIdle(), 0u);
    // The first zombie's hold on the hat ended with its fall: wearing it down counts for `next`.
    nextGear->BeHit(1, EquipType::Hat);
    EXPECT_EQ(nextGear->HatEquip()->curHP, fullHP - 1);
    EXPECT_TRUE(nextGear->hasHat());

    next->Despawn(true);
    EXPECT_FALSE(nextGear->hasHat());
    EXPECT_FALSE(hat->activeSelf());
    EXPECT_EQ(hat->transform()->parent(), nullptr);
    EXPECT_EQ(ZombieEquipment::ItemsOut(), 0u);
    EXPECT_EQ(ZombieEquipment::ItemsIdle(), 1u);

    ZombieEquipment::ClearItems();
    EXPECT_EQ(ZombieEquipment::ItemsIdle(), 0u);
}

namespace {

// The zones of `part` in the zombie's kept list that still exist, and whether each sits under
// `item`.
std::vector<bool> KeptZonesOf(ZombieBase& z, ZombiePart part, engine::GameObject* item)
{
    std::vector<bool> underItem;
    for (const engine::Ref<ZombiePartDetectOnHit>& ref : z.HitZones())
        if (ZombiePartDetectOnHit* zone = ref.Get(); zone && zone->part == part)
            underItem.push_back(item && zone->transform()->IsChildOf(item->transform()));
    return underItem;
}

} // namespace

// The zombie's kept list of hit zones follows what it wears: a hat or a shield put on after the
// list was made is in it, and one shot or taken off is out of it while the item still flies.
TEST(ZombieBattle, TheKeptHitZonesFollowAHatOrAShieldPutOnOrTakenOff)
{
    constexpr int32_t kRiotShield = 4;
    ZombieBattleWorld battle;
    ZombieWalk* hatted = battle.Spawn(0, 3);
    ASSERT_TRUE(battle.StepUntilLiving(hatted));
    const uint16_t hatId = hatted->zombieConfig.hatId;
    ZombieEquipment* hattedGear = hatted->zombieEquipment.Get();
    ASSERT_TRUE(hatId != 0 && hattedGear && hattedGear->hasHat());
    engine::GameObject* firstHat = hattedGear->HatObject();
    EXPECT_EQ(KeptZonesOf(*hatted, ZombiePart::Hat, firstHat), std::vector<bool>{true});
    ASSERT_NE(hatted->ActiveHitZone(ZombiePart::Hat), nullptr);
    EXPECT_TRUE(hatted->ActiveHitZone(ZombiePart::Hat)->transform()->IsChildOf(firstHat->transform()));

    // Taken off (as a death does): the hat falls for a while yet, outside the list.
    const engine::Ref<engine::GameObject> fallingHat(firstHat);
    hattedGear->Remove(EquipType::Hat);
    ASSERT_TRUE(fallingHat);
    EXPECT_TRUE(KeptZonesOf(*hatted, ZombiePart::Hat, nullptr).empty());
    EXPECT_EQ(hatted->ActiveHitZone(ZombiePart::Hat), nullptr);
    EXPECT_NE(hatted->ActiveHitZone(ZombiePart::Head), nullptr);

    // A bare walker whose list is already made puts on a hat, then a shield.
    ZombieWalk* bare = battle.Spawn(1, 1);
    ASSERT_TRUE(battle.StepUntilLiving(bare));
    ZombieEquipment* gear = bare->zombieEquipment.Get();
    ASSERT_NE(gear, nullptr);
    const size_t bareZones = bare->HitZones().size();
    EXPECT_TRUE(KeptZonesOf(*bare, ZombiePart::Hat, nullptr).empty());
    EXPECT_TRUE(KeptZonesOf(*bare, ZombiePart::Shield, nullptr).empty());
    gear->EquipHat(hatId);
    ASSERT_TRUE(gear->hasHat());
    EXPECT_EQ(KeptZonesOf(*bare, ZombiePart::Hat, gear->HatObject()), std::vector<bool>{true});
    gear->EquipShield(kRiotShield);
    ASSERT_TRUE(gear->hasShield());
    const std::vector<bool> shieldZones = KeptZonesOf(*bare, ZombiePart::Shield, gear->ShieldObject());
    ASSERT_FALSE(shieldZones.empty());
    EXPECT_TRUE(std::all_of(shieldZones.begin(), shieldZones.end(), [](bool under) { return under; }));

    // Shot off by damage, the shield leaves the list; the hat stays.
    gear->BeHit(100000, EquipType::Shield);
    ASSERT_FALSE(gear->hasShield());
    EXPECT_TRUE(KeptZonesOf(*bare, ZombiePart::Shield, nullptr).empty());
    EXPECT_EQ(KeptZonesOf(*bare, ZombiePart::Hat, gear->HatObject()), std::vector<bool>{true});
    gear->Remove(EquipType::Hat);
    EXPECT_EQ(bare->HitZones().size(), bareZones);
}

// A zombie beside, behind or in front of the player and facing straight away from him turns
// round until it faces him.
TEST(ZombieBattle, AZombieBesideBehindOrInFrontOfThePlayerTurnsToFaceHim)
{
    ZombieBattleWorld battle(false);
    ZombieWalk* z = battle.Spawn(0);
    ASSERT_NE(z, nullptr);
    ASSERT_TRUE(battle.StepUntilLiving(z));
    // The point the zombies make for stands where the player stands.
    const engine::Vector3 player = battle.player->transform()->position();
    battle.target->transform()->position(player);
    struct Case
    {
        const char* where;
        engine::Vector3 offset; // from the player, who looks down -z towards the spawn points
    };
    for (const Case& c : {Case{"beside, on his right", {3.0f, 0.0f, 0.0f}},
                          Case{"beside, on his left", {-3.0f, 0.0f, 0.0f}}, Case{"behind", {0.0f, 0.0f, 3.0f}},
                          Case{"in front", {0.0f, 0.0f, -3.0f}}, Case{"in front, to one side", {2.0f, 0.0f, -2.0f}}}) {
        z->transform()->position(player + c.offset);
        z->transform()->rotation(engine::Quaternion::LookRotation(c.offset));
        for (int frame = 0; frame < 90; ++frame)
            z->RotateTowardsPlayer(static_cast<float>(ZombieBattleWorld::kFrame), false);
        engine::Vector3 facing = z->transform()->forward();
        facing.y = 0.0f;
        const engine::Vector3 toPlayer = engine::Vector3{0.0f, 0.0f, 0.0f} - c.offset;
        EXPECT_LE(engine::Vector3::Angle(facing, toPlayer), 15.01f) << c.where;
    }
}

namespace {

// A loose limb of one bone and a box, for the limb pool's tests.
std::shared_ptr<const engine::Template> SmallLimb()
{
    std::string error;
    auto limb = engine::Template::Parse(
        R"({"name": "Limb", "components": [{"type": "DropPart", "fields": {"root": "Bip001"}},
                                           {"type": "BoxCollider", "fields": {"size": [0.3, 0.3, 0.3]}}],
            "children": [{"name": "Bip001"}]})",
        "Limb", error);
    EXPECT_NE(limb, nullptr) << error;
    return limb;
}

} // namespace

TEST(ZombieBattle, ABattleLeavesThePhysicsTheObjectsAndThePoolsAsItFoundThem)
{
    ZombieBattleWorld battle;
    engine::Physics::gravity({0.0f, -9.81f, 0.0f});
    const std::shared_ptr<const engine::Template> limb = SmallLimb();
    ASSERT_NE(limb, nullptr);
    const auto savedLimbs = ZombiePartModelData::modelData;
    ZombiePartModelData::modelData[ZombieModel::Homeless][Zombie5Part::Head] = limb;
    ZombiePartModelData::modelData[ZombieModel::Homeless][Zombie5Part::HandR] = limb;
    engine::World& world = battle.tw.world();

    // Two zombies come in, each loses its head and its right arm (thrown as limbs), dies and,
    // once its body has lain for its time, leaves the battle.
    std::vector<engine::GameObject*> thrown;
    const auto round = [&] {
        thrown.clear();
        std::vector<ZombieWalk*> zombies{battle.Spawn(0), battle.Spawn(1)};
        for (ZombieWalk* z : zombies) {
            ASSERT_NE(z, nullptr);
            ASSERT_TRUE(battle.StepUntilLiving(z));
        }
        for (ZombieWalk* z : zombies) {
            for (Zombie5Part part : {Zombie5Part::Head, Zombie5Part::HandR}) {
                engine::GameObject* loose = nullptr;
                ZombiePartModelData::LoadModel(ZombieModel::Homeless, part, z, loose);
                ASSERT_NE(loose, nullptr);
                z->RigibodyDropPart(loose, {0.0f, 2.0f, 1.0f});
                thrown.push_back(loose);
            }
            z->BeHit(z->curBodyHP + 50, ZombiePart::BodyUpper, z->transform()->position(), {0, 0, 1}, false, false,
                     false, false);
        }
        EXPECT_EQ(ZombiePartModelData::LimbsOut(), 4u);
        battle.Step(30);
        EXPECT_EQ(engine::PhysicsStatsOf(world).dynamic, 4u); // the limbs fall
        battle.Step(30 * 8);
        for (ZombieWalk* z : zombies)
            EXPECT_TRUE(z->isDespawned);
        EXPECT_EQ(ZombiePartModelData::LimbsOut(), 0u);
        for (engine::GameObject* go : thrown)
            EXPECT_FALSE(go->activeSelf());
    };

    // The first round makes the copies the pools keep: zombies and limbs.
    round();
    EXPECT_EQ(ZombiePartModelData::LimbsIdle(), 4u);
    const size_t objects = world.objectCount();
    const engine::PhysicsStats physics = engine::PhysicsStatsOf(world);
    const size_t zombieCopies = battle.pool->pool->Size();
    const std::vector<engine::GameObject*> firstLimbs = thrown;

    round();
    // The second takes them again and leaves everything as it found it.
    std::vector<engine::GameObject*> sorted = thrown, firstSorted = firstLimbs;
    std::sort(sorted.begin(), sorted.end());
    std::sort(firstSorted.begin(), firstSorted.end());
    EXPECT_EQ(sorted, firstSorted);
    EXPECT_EQ(world.objectCount(), objects);
    const engine::PhysicsStats after = engine::PhysicsStatsOf(world);
    EXPECT_EQ(after.bodies, physics.bodies);
    EXPECT_EQ(after.dynamic, 0u);
    EXPECT_EQ(after.dynamic, physics.dynamic);
    EXPECT_EQ(after.joints, physics.joints);
    EXPECT_EQ(battle.pool->pool->Size(), zombieCopies);
    EXPECT_TRUE(battle.pool->pool->Spawned().empty());
    EXPECT_TRUE(battle.pool->zombiesSpawned.empty());
    EXPECT_EQ(ZombiePartModelData::LimbsIdle(), 4u);

    // The end of the battle clears the pool: no limb outlives it.
    const size_t limbObjects = 4 * 2; // each limb: its object and its bone
    battle.pool->ClearPool();
    battle.Step(1);
    EXPECT_EQ(ZombiePartModelData::LimbsOut(), 0u);
    EXPECT_EQ(ZombiePartModelData::LimbsIdle(), 0u);
    EXPECT_EQ(world.objectCount(), objects - limbObjects);
    ZombiePartModelData::modelData = savedLimbs;
}

// Copies made while the battle loads wait, asleep, for the first throws, which take them (and
// the bone layout the first of them works out) rather than making copies of their own.
TEST(ZombieBattle, TheLimbPoolWarmedAtLoadingServesTheFirstThrows)
{
    ZombieBattleWorld battle;
    const std::shared_ptr<const engine::Template> limb = SmallLimb();
    ASSERT_NE(limb, nullptr);
    const auto savedLimbs = ZombiePartModelData::modelData;
    ZombiePartModelData::modelData[ZombieModel::Homeless] = {{Zombie5Part::Head, limb}, {Zombie5Part::HandR, limb}};
    engine::World& world = battle.tw.world();

    const size_t before = world.objectCount();
    ZombiePartModelData::WarmLimbs(ZombieModel::Homeless, 2);
    EXPECT_EQ(ZombiePartModelData::LimbsIdle(), 4u);
    EXPECT_EQ(world.objectCount(), before + 4 * 2); // each limb: its object and its bone
    ZombiePartModelData::WarmLimbs(ZombieModel::Homeless, 2); // held already: nothing more
    ZombiePartModelData::WarmLimbs(ZombieModel::Machinist, 2); // no limbs loaded for it
    EXPECT_EQ(ZombiePartModelData::LimbsIdle(), 4u);
    EXPECT_EQ(engine::PhysicsStatsOf(world).dynamic, 0u);

    std::vector<ZombieWalk*> zombies{battle.Spawn(0), battle.Spawn(1)};
    std::vector<DropPart*> hands;
    for (ZombieWalk* z : zombies) {
        ASSERT_NE(z, nullptr);
        ASSERT_TRUE(battle.StepUntilLiving(z));
        for (Zombie5Part part : {Zombie5Part::Head, Zombie5Part::HandR}) {
            engine::GameObject* loose = nullptr;
            ZombiePartModelData::LoadModel(ZombieModel::Homeless, part, z, loose);
            ASSERT_NE(loose, nullptr);
            EXPECT_TRUE(loose->activeSelf());
            if (part == Zombie5Part::HandR)
                hands.push_back(loose->GetComponent<DropPart>());
        }
    }
    EXPECT_EQ(ZombiePartModelData::LimbsOut(), 4u);
    EXPECT_EQ(ZombiePartModelData::LimbsIdle(), 0u);
    ASSERT_EQ(hands.size(), 2u);
    ASSERT_NE(hands[0], nullptr);
    ASSERT_NE(hands[1], nullptr);
    EXPECT_NE(hands[0]->layout(), nullptr);
    EXPECT_EQ(hands[1]->layout(), hands[0]->layout());
    // One more out at once than were warmed: made now.
    engine::GameObject* extra = nullptr;
    ZombiePartModelData::LoadModel(ZombieModel::Homeless, Zombie5Part::Head, zombies[0], extra);
    ASSERT_NE(extra, nullptr);
    EXPECT_EQ(ZombiePartModelData::LimbsOut(), 5u);

    battle.pool->ClearPool();
    battle.Step(1);
    EXPECT_EQ(ZombiePartModelData::LimbsIdle(), 0u);
    ZombiePartModelData::modelData = savedLimbs;
}

TEST(ZombieBattle, AKilledZombieDissolvesAsItLiesDeadAndItsNextSpawnIsDrawnWhole)
{
    // A high-end phone: two qualities, as the system's device check sets them.
    const std::vector<ModelLOD> lods = KSystem::supportedLODs;
    KSystem::supportedLODs = {ModelLOD::Hi, ModelLOD::Med};
    struct Restore
    {
        std::vector<ModelLOD> lods;
        ~Restore() { KSystem::supportedLODs = lods; }
    } restore{lods};
    ZombieBattleWorld battle;
    ZombieWalk* z = battle.Spawn(0);
    ASSERT_TRUE(battle.StepUntilLiving(z));
    ASSERT_NE(z->gameObject()->GetComponent<ZombieDissolve>(), nullptr);
    ASSERT_FALSE(z->skinnedMesh.empty());
    auto* renderer = z->skinnedMesh[0]->GetComponent<engine::SkinnedMeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    const auto fade = ZombieModelData::_materialDissolve();
    ASSERT_NE(fade, nullptr);
    const auto drawnWith = [](engine::Renderer* r) {
        const auto m = r->sharedMaterial();
        return m ? m->name : std::string();
    };
    const std::string before = drawnWith(renderer);
    ASSERT_NE(before, fade->name);

    z->BeHit(1000, ZombiePart::Head, z->transform()->position(), {0, 0, 1}, false, false, false, false);
    int fadingFrames = 0;
    float last = -1.0f;
    bool rising = true;
    for (int frame = 0; frame < 30 * 6 && !z->isDespawned; ++frame) {
        battle.Step(1);
        if (z->isDespawned || drawnWith(renderer) != fade->name)
            continue;
        const float amount = renderer->sharedMaterial()->GetFloat("_Amount");
        rising = rising && amount >= last;
        last = amount;
        ++fadingFrames;
    }
    ASSERT_TRUE(z->isDespawned);
    // 1.75 s at 0.4 a second: the amount climbs to just under 0.7 before the body goes.
    EXPECT_GE(fadingFrames, 45);
    EXPECT_TRUE(rising);
    EXPECT_GT(last, 0.6f);
    EXPECT_LE(last, 0.7f);

    ZombieWalk* again = battle.Spawn(1);
    ASSERT_EQ(again->gameObject(), z->gameObject());
    ASSERT_TRUE(battle.StepUntilLiving(again));
    ASSERT_FALSE(again->skinnedMesh.empty());
    for (const engine::Ref<engine::GameObject>& mesh : again->skinnedMesh) {
        auto* shown = mesh->GetComponent<engine::SkinnedMeshRenderer>();
        ASSERT_NE(shown, nullptr);
        EXPECT_NE(drawnWith(shown), fade->name) << mesh->name();
    }
}

TEST(ZombieBattle, ASideAreaHandsOutItsWayPointWhereTheZombieStepsUpBeforeWalkingOn)
{
    {
        // The real scene: each side area offers its way point, 2 m out the way the area faces.
        engine::MemoryKeyValueStore store;
        engine::ScopedKeyValueStoreOverride storeOverride{store};
        engine::World world;
        engine::SceneLoader scenes{world};
        ASSERT_TRUE(scenes.LoadScene(std::string_view("Hospital")));
        world.Step(ZombieBattleWorld::kFrame);
        for (const char* area : {"SpawnPoint3", "SpawnPoint4"}) {
            engine::GameObject* go = engine::GameObject::Find(std::string("Gameplay/SpawnPoints/") + area);
            ASSERT_NE(go, nullptr) << area;
            auto* placement = go->GetComponent<ZombiePlacement>();
            ASSERT_NE(placement, nullptr) << area;
            engine::Transform* first = placement->GetTargetShouldBeGo();
            ASSERT_NE(first, nullptr) << area;
            auto* point = first->gameObject()->GetComponent<ZombieWayPoint>();
            ASSERT_NE(point, nullptr) << area;
            EXPECT_EQ(point->ActionType, WayPointAction::StepUp);
            const engine::Vector3 out = first->position() - go->transform()->position();
            EXPECT_NEAR(out.magnitude(), 2.0f, 0.01f) << area;
            EXPECT_GT(engine::Vector3::Dot(out, go->transform()->forward()), 1.99f) << area;
        }
    }

    // A zombie handed such a point walks to it, steps up there and then walks on.
    ZombieBattleWorld battle;
    engine::GameObject* wpGO = battle.tw.world().CreateObject("WayPoint");
    wpGO->transform()->position({-3.0f, 0.0f, -7.0f});
    wpGO->AddComponent<ZombieWayPoint>()->ActionType = WayPointAction::StepUp;
    ZombiePlacement* at = battle.spawnPoints[0];
    engine::Transform* t =
        battle.pool->SpawnZombieType(ZombieModel::Homeless, 1, at->transform()->position(), true, 1.0f);
    ASSERT_NE(t, nullptr);
    auto* z = t->gameObject()->GetComponent<ZombieWalk>();
    z->SetWayPoint(wpGO->transform());
    z->SetOriginalSpeed(1.5f);
    z->StartAction(AppearanceType::Normal, at->transform()->position(), 0.0f);
    bool steppedUp = false;
    int frame = 0;
    for (; frame < 30 * 20 && z->GetCurWayPoint(); ++frame) {
        battle.Step(1);
        // The step-up clip of the way point's action, not the plain jump.
        auto* clips = z->gameObject()->GetComponent<engine::Animation>();
        steppedUp = steppedUp || (clips && clips->IsPlaying("Move_StepUp"));
        EXPECT_FALSE(clips && clips->IsPlaying("Move_JumpNow"));
    }
    EXPECT_TRUE(steppedUp);
    ASSERT_EQ(z->GetCurWayPoint(), nullptr);
    EXPECT_NEAR(z->transform()->position().z, -7.0f, 1.0f);
    battle.Step(30 * 3);
    EXPECT_EQ(z->livingState, ZombieLivingState::ZOMBIE_LIVING);
    EXPECT_GT(z->transform()->position().z, -6.0f); // on toward the stand
}

// A wave row's highlight colour outlines its zombie in that colour; an empty colour takes the
// outline away again.
TEST(ZombieBattle, AHighlightColourOutlinesTheZombieAndAnEmptyOneRemovesIt)
{
    ZombieBattleWorld battle;
    ASSERT_TRUE(battle.navMeshBuilt) << battle.tw.error();
    ZombieWalk* z = battle.Spawn(0);
    ASSERT_NE(z, nullptr);
    ASSERT_TRUE(battle.StepUntilLiving(z));
    z->SetHighlightColor("33cc66");
    engine::OutlineEffect* outline = z->GetComponent<engine::OutlineEffect>();
    ASSERT_NE(outline, nullptr);
    EXPECT_NEAR(outline->color.r, 0x33 / 255.0f, 1e-3f);
    EXPECT_NEAR(outline->color.g, 0xcc / 255.0f, 1e-3f);
    EXPECT_NEAR(outline->color.b, 0x66 / 255.0f, 1e-3f);
    // A second colour recolours the same outline.
    z->SetHighlightColor("ff0000");
    EXPECT_EQ(z->GetComponent<engine::OutlineEffect>(), outline);
    EXPECT_NEAR(outline->color.g, 0.0f, 1e-3f);
    z->SetHighlightColor("");
    battle.Step(1);
    EXPECT_EQ(z->GetComponent<engine::OutlineEffect>(), nullptr);
}

// A zombie killed outright falls as a ragdoll: its clips stop posing the bones under the bodies
// until the ragdoll is removed. A corpse the battle keeps lies still and costs the physics nothing
// however long it lies.
TEST(ZombieBattle, ARagdollStopsTheClipsAndAKeptCorpseLiesStill)
{
    ZombieBattleWorld battle;
    engine::Physics::gravity({0.0f, -9.81f, 0.0f});
    engine::World& world = battle.tw.world();
    // The battle keeps corpses while it has kept no more than five.
    Gameplay* flow = battle.flow;
    flow->total_corpses = 6;
    const engine::PhysicsStats before = engine::PhysicsStatsOf(world);
    const auto fall = [&](ZombieWalk* z) {
        EXPECT_TRUE(battle.StepUntilLiving(z));
        EXPECT_NE(z->animManager(), nullptr);
        engine::Animation* clips = z->animManager() ? z->animManager()->animation : nullptr;
        EXPECT_NE(clips, nullptr);
        if (!clips)
            return clips;
        EXPECT_TRUE(clips->enabled());
        z->myRagdollState = RagdollState::All; // any death throws it, not only the shotgun's
        z->BeHit(1000, ZombiePart::BodyUpper, z->transform()->position(), {0, 0, 1}, false, false, false, false);
        battle.Step(3);
        EXPECT_NE(z->myRagdoll.get(), nullptr);
        EXPECT_FALSE(clips->enabled());
        EXPECT_GT(engine::PhysicsStatsOf(world).dynamic, before.dynamic);
        battle.Step(30 * 6);
        EXPECT_TRUE(z->isDespawned);
        return clips;
    };

    // Back in the pool, the ragdoll is gone and the clips play again.
    ZombieWalk* z = battle.Spawn(0);
    engine::Animation* clips = fall(z);
    ASSERT_NE(clips, nullptr);
    EXPECT_EQ(z->myRagdoll.get(), nullptr);
    EXPECT_TRUE(clips->enabled());
    EXPECT_EQ(engine::PhysicsStatsOf(world).dynamic, before.dynamic);

    // The removal keeps this one's corpse: its bodies stop where they lie.
    flow->total_corpses = 0;
    ZombieWalk* kept = battle.Spawn(1);
    ASSERT_NE(fall(kept), nullptr);
    ASSERT_NE(kept->myRagdoll.get(), nullptr);
    engine::Transform* pelvis = kept->myRagdoll->root.Get();
    ASSERT_NE(pelvis, nullptr);
    const engine::Vector3 lying = pelvis->position();
    battle.Step(30 * 2);
    const engine::PhysicsStats still = engine::PhysicsStatsOf(world);
    EXPECT_EQ(still.dynamic, before.dynamic);
    EXPECT_EQ(still.awake, before.awake);
    EXPECT_EQ(pelvis->position(), lying);
}

// A zombie killed as it comes to its way point dies there: it does not step up and walk on with
// its death waiting, and its death clip ends in its removal well before the dying watchdog's
// 3.5 s. The kill lands a few frames before the step-up would begin, the frame just before it
// among them.
TEST(ZombieBattle, AZombieKilledAtItsWayPointDiesThereInsteadOfSteppingUp)
{
    struct Walk
    {
        ZombieBattleWorld battle;
        engine::GameObject* wp = nullptr;
        ZombieWalk* z = nullptr;
        Walk()
        {
            wp = battle.tw.world().CreateObject("WayPoint");
            wp->transform()->position({-3.0f, 0.0f, -7.0f});
            wp->AddComponent<ZombieWayPoint>()->ActionType = WayPointAction::StepUp;
            ZombiePlacement* at = battle.spawnPoints[0];
            engine::Transform* t =
                battle.pool->SpawnZombieType(ZombieModel::Homeless, 1, at->transform()->position(), true, 1.0f);
            z = t ? t->gameObject()->GetComponent<ZombieWalk>() : nullptr;
            if (!z)
                return;
            z->SetWayPoint(wp->transform());
            z->SetOriginalSpeed(1.5f);
            z->StartAction(AppearanceType::Normal, at->transform()->position(), 0.0f);
        }
        bool In(ZombieState state) const { return z->stateManager() && z->stateManager()->currentState == state; }
        bool SteppingUp() const { return In(ZombieState::StepUpFenceAndJump); }
    };
    // The frame on which the step-up begins, for a zombie left alone.
    int stepUpFrame = 0;
    {
        Walk probe;
        ASSERT_NE(probe.z, nullptr);
        for (; stepUpFrame < 30 * 20 && !probe.SteppingUp(); ++stepUpFrame)
            probe.battle.Step(1);
        ASSERT_TRUE(probe.SteppingUp());
    }
    for (int early = 1; early <= 4; ++early) {
        Walk walk;
        ZombieWalk* z = walk.z;
        ASSERT_NE(z, nullptr);
        walk.battle.Step(stepUpFrame - early);
        ASSERT_TRUE(walk.In(ZombieState::Move)) << early;
        // The lightning ability's strike kills at once, between two of the frame's steps.
        z->BeHitSkill(ZombiePart::None, AnimSkill::Lightning, z->curTotalHP() + 1, z->transform()->position(),
                      {0, 0, 1}, Skill_Type::Lightning, false, nullptr, nullptr, nullptr, false);
        ASSERT_EQ(z->livingState, ZombieLivingState::ZOMBIE_DYING) << early;
        const engine::Vector3 fell = z->transform()->position();
        auto* clips = z->gameObject()->GetComponent<engine::Animation>();
        bool steppedUp = false, died = false;
        float farthest = 0.0f; // from where it fell, while its body is in play
        for (int frame = 0; frame < 30 * 3 && !z->isDespawned; ++frame) {
            walk.battle.Step(1);
            if (!z->isDespawned)
                farthest = std::max(farthest, engine::Vector3::Distance(z->transform()->position(), fell));
            steppedUp = steppedUp || walk.SteppingUp() || (clips && clips->IsPlaying("Move_StepUp"));
            died = died || walk.In(ZombieState::Dead);
        }
        EXPECT_FALSE(steppedUp) << "killed " << early << " frames before its step-up";
        EXPECT_TRUE(died) << early;
        EXPECT_TRUE(z->isDespawned) << "still there 3 s after its death, killed " << early << " frames before";
        EXPECT_LT(farthest, 0.5f) << early;
    }
}
