/*
 * Builds the small world that the gun, capsule and stats tests run in. SetUp prepares the fixture
 * tables, the profile and the zombie pool. StartBattle then assembles a player, gun and battle
 * screen by hand, and AddZombie and AddWall put targets in front of them. Time moves only through
 * Frames, so a test decides exactly how many steps pass between an action and its check. The
 * tables live in a shared ConfigManager, which is why they are unloaded both before and after each
 * test.
 */
#include "tests/game/player/GunTestWorld.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/pool/SpawnPool.h"
#include "game/enemies/ZombiePartDetectOnHit.h"
#include "game/battle/SoundManager.h"
#include "game/battle/fx/EffectID.h"
#include "game/core/LoadingManager.h"
#include "tests/game/SoundSources.h"
#include "SourcePaths.h"

void GunTestWorld::SetUp()
{
    // The fixture root goes in before the tables are unloaded, so whatever loads next reads the
    // fixture's rows and not rows cached by an earlier test.
    root = std::make_unique<engine::ScopedContentRoot>(SP_FIXTURES_DIR "/player");
    ConfigManager::instance().UnloadAllSlots();
    engine::LayerMask::SetLayerName(kZombieLayer, "Zombie");
    engine::LayerMask::SetLayerName(kGroundLayer, "Ground");
    system = world.CreateObject("KSystem")->AddComponent<KSystem>();
    system->userData = UserData{};
    system->missiontype = MissionType::Normal;
    // Slot 0 holds gun 10 and slot 1 gun 1, both owned at level 1. Gun 10's 100 rounds become a
    // clip of 30 and a reserve of 70 once the battle starts.
    system->userData.equipedItems = {{0, 10}, {1, 1}};
    system->userData.inventory = {{10, 1}, {1, 1}};
    system->userData.ammoInventory = {{10, 100}, {1, 20}};
    // A fixed seed makes the rolls repeat from run to run. Tests that need certain values script
    // them on top.
    system->random.Seed(7);
    // The battle scene has finished loading.
    LoadingManager::instance()->loadScene = SceneID::End;
    // The zombie pool on the scene object "System", whose templates load as a test asks for them.
    engine::GameObject* scene = world.CreateObject("System");
    engine::GameObject* poolObject = world.CreateObject("ZombiePoolManager", scene->transform());
    // The child pool is in place before the manager is added, so the manager meets a complete
    // hierarchy from its first callback.
    world.CreateObject("Zombie", poolObject->transform())->AddComponent<engine::SpawnPool>();
    pool = poolObject->AddComponent<ZombiePoolManager>();
    system->zombilePool = pool;
}

void GunTestWorld::TearDown()
{
    // The entries hold hit subscriptions on zombies that live in the world, so they are released
    // while that world still exists.
    zombies.clear();
    ConfigManager::instance().UnloadAllSlots();
}

// Counts the sources playing at this moment, or 0 without a sound manager. Tests compare the count
// before and after an action.
int GunTestWorld::EmptyReloadSounds() const
{
    SoundManager* sound = SoundManager::instance();
    return sound ? PlayingSources(*sound, EffectID::GunEmptyReload) : 0;
}

void GunTestWorld::Frames(int count, double seconds)
{
    for (int i = 0; i < count; ++i)
        world.Step(seconds);
}

// The order matters: the objects are built, every reference is wired, and only then does the first
// frame run. That frame loads the guns, so player->Init() has to wait for it.
void GunTestWorld::StartBattle()
{
    battle = world.CreateObject("Gameplay")->AddComponent<Gameplay>();
    engine::GameObject* playerObject = world.CreateObject("Player");
    player = playerObject->AddComponent<PlayerController>();
    system->player = engine::Ref<PlayerController>(player);
    engine::GameObject* rig = world.CreateObject("Rig");
    // Passing false keeps the local pose, so the rig sits at the player's own origin.
    rig->transform()->SetParent(playerObject->transform(), false);
    engine::GameObject* hand = world.CreateObject("Hand");
    hand->transform()->SetParent(rig->transform(), false);
    hand->AddComponent<HandAnimEvent>();
    engine::GameObject* holder = world.CreateObject("GunHolder");
    holder->transform()->SetParent(hand->transform(), false);
    engine::GameObject* grenade = world.CreateObject("Grenade");
    grenade->transform()->SetParent(hand->transform(), false);
    engine::GameObject* fire = world.CreateObject("Fire");
    fire->transform()->SetParent(rig->transform(), false);
    gun = rig->AddComponent<GunController>();
    gun->handModel = engine::Ref<engine::GameObject>(hand);
    gun->gunModel = engine::Ref<engine::GameObject>(holder);
    gun->grenadeModel = engine::Ref<engine::GameObject>(grenade);
    gun->obFire = engine::Ref<engine::GameObject>(fire);
    player->gun = engine::Ref<GunController>(gun);
    hud = world.CreateObject("MainUI")->AddComponent<MainUIEvent>();
    gun->mainUIEvent = engine::Ref<MainUIEvent>(hud);
    Frames(1); // the gun's first frame loads its guns
    player->Init();
    Frames(20); // the change-up clip ends and the hands idle
}

// Returns a living zombie whose part hits are recorded. The reference stays good while more
// zombies are added, because the vector holds pointers, and it ends at TearDown.
GunTestWorld::TestZombie& GunTestWorld::AddZombie(float x, float z, ZombieModel model)
{
    engine::Transform* t = nullptr;
    {
        // The template and the zombie's table row come from the game's content.
        engine::ScopedContentRoot content(SP_CONTENT_DIR);
        // The inner content root covers only this block. After it the fixture tables are in force
        // again.
        pool->LoadZombiePrefab(model, ZombiePoolManager::PrefabPath(model), false, false);
        t = pool->SpawnZombieType(model, 1, engine::Vector3(x, 0, z), true, 1.0f);
    }
    EXPECT_NE(t, nullptr) << "the template of model " << static_cast<int>(model);
    auto entry = std::make_unique<TestZombie>();
    entry->root = t->gameObject();
    entry->zombie = t->gameObject()->GetComponent<ZombieBase>();
    ZombieBase& zombie = *entry->zombie;
    // Started as the spawner starts it, standing where it is, it lives after a few frames.
    zombie.SetOriginalSpeed(0.0f);
    zombie.StartAction(AppearanceType::Normal, engine::Vector3(x, 0, z), 180.0f);
    for (int i = 0; i < 30 && zombie.livingState != ZombieLivingState::ZOMBIE_LIVING; ++i)
        Frames(1);
    EXPECT_EQ(zombie.livingState, ZombieLivingState::ZOMBIE_LIVING);
    // Large enough for the total and each body part that test shots do not kill the zombie or use
    // up a part.
    constexpr int32_t kHP = 1000000;
    zombie.totalHP = kHP;
    zombie.curTotalHP(kHP);
    for (int32_t* hp : {&zombie.curHeadHP, &zombie.curBodyHP, &zombie.curLArmHP, &zombie.curRArmHP,
                        &zombie.curLLegHP, &zombie.curRLegHP})
        *hp = kHP;
    // The callback keeps this raw pointer. Moving the unique_ptr into the vector does not move the
    // entry itself, so the pointer stays valid.
    TestZombie* self = entry.get();
    entry->hits = zombie.OnZombiePartHit.Subscribe(
        [self](ZombiePartDetectOnHit* part, int32_t) { self->partsHit.push_back(part->part); });
    zombies.push_back(std::move(entry));
    // Brings the colliders up to the current transforms, so a ray cast straight after this call
    // meets the zombie where it stands.
    engine::Physics::SyncTransforms();
    return *zombies.back();
}

// The box is centred at height 1, covering x from -2 to 2 and y from -1 to 3. It is 0.2 thick, so
// a wall at z = 5 has its near face at 4.9.
engine::GameObject* GunTestWorld::AddWall(float z)
{
    engine::GameObject* go = world.CreateObject("Wall");
    go->layer(kGroundLayer);
    go->transform()->position(engine::Vector3(0, 1, z));
    go->AddComponent<engine::BoxCollider>()->size(engine::Vector3(4, 4, 0.2f));
    engine::Physics::SyncTransforms();
    return go;
}

// Searches inactive children too and returns the first zone with that part, or null if there is
// none.
ZombiePartDetectOnHit* GunTestWorld::PartOn(const TestZombie& zombie, ZombiePart part)
{
    for (ZombiePartDetectOnHit* zone : zombie.root->GetComponentsInChildren<ZombiePartDetectOnHit>(true))
        if (zone->part == part)
            return zone;
    return nullptr;
}

// Looks only at the bone's own object, not its parents. A null bone or one without a hit zone
// gives None.
ZombiePart GunTestWorld::PartOf(const engine::Transform* bone)
{
    const ZombiePartDetectOnHit* zone =
        bone ? bone->gameObject()->GetComponent<ZombiePartDetectOnHit>() : nullptr;
    return zone ? zone->part : ZombiePart::None;
}
