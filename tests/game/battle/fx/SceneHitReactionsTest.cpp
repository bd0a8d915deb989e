#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BattleFxWorld.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/pool/SpawnPool.h"
#include "game/battle/EffectPoolManager.h"
#include "game/battle/KEnvironment.h"
#include "game/battle/fx/ControlDynamicObject.h"
#include "game/battle/fx/ControlEffectObject.h"
#include "game/core/ParticleEffects.h"
#include "game/player/PlayerController.h"
#include "game/profile/EventQuestData.h"
#include "game/profile/EventStatics.h"
#include "game/quests/progress/EventQuestManager.h"
#include "game/server/ServerConfigManager.h"

namespace {

// An event bundle that holds nothing: only that it is there counts.
class EmptyBundle : public engine::IResourceProvider
{
public:
    std::optional<std::string> Find(std::string_view) override { return std::nullopt; }
};

constexpr GunType kRifle = static_cast<GunType>(1);
constexpr GunType kShotGun = static_cast<GunType>(2);
constexpr GunType kCrossbow = static_cast<GunType>(10);

// Particles alive in every system of an effect.
size_t Particles(const engine::GameObject& effect)
{
    size_t count = 0;
    for (engine::ParticleSystem* system : effect.GetComponentsInChildren<engine::ParticleSystem>(true))
        count += system->particleCount();
    return count;
}

// A scene with the shared impact emitters and a 4 x 4 x 4 surface 20 ahead of the player.
class SceneHitReactionsTest : public ::testing::Test, public BattleFxWorld
{
protected:
    void SetUp() override
    {
        // The player stands at the origin; impacts are pulled towards it.
        world.CreateObject("Player")->AddComponent<PlayerController>();
        engine::GameObject* holder = world.CreateObject("ParticleEffects");
        set = holder->AddComponent<ParticleEffects>();
        auto emitter = [this, holder](const char* name) {
            engine::GameObject* go = FromTemplate(std::string("Prefab/Effect/") + name, holder->transform());
            emitters[name] = go;
            return engine::Ref<EnvHitEff>(go->GetComponent<EnvHitEff>());
        };
        set->effBulletHitWall = emitter("Eff_BulletHitWall");
        set->effBulletHitWall_01 = emitter("Eff_BulletHitWall_01");
        set->effBulletHitWall_02 = emitter("Eff_BulletHitWall_02");
        set->effBulletHitWall_Far = emitter("Eff_BulletHitWall_Far");
        set->effBulletHitWall_Metal_Far = emitter("Eff_BulletHitWall_Metal_Far");
        set->effBulletHitGround_01 = emitter("Eff_BulletHitGround_01");
        set->effBulletHitGround_02 = emitter("Eff_BulletHitGround_02");

        engine::GameObject* wall = world.CreateObject("Surface");
        wall->transform()->position(engine::Vector3(0, 0, 20));
        wall->AddComponent<engine::BoxCollider>()->size(engine::Vector3(4, 4, 4));
        surface = wall->AddComponent<ControlEffectObject>();
        Frame();
    }

    // The emitter that burst since the last call, or "pool" when the effect pool gave one out.
    std::string WhatBurst()
    {
        std::string burst;
        for (auto& [name, go] : emitters) {
            const size_t now = Particles(*go);
            if (now != seen[name])
                burst += name;
            seen[name] = now;
        }
        engine::SpawnPool* pool = EffectPoolManager::FindPool();
        const size_t spawned = pool ? pool->Spawned().size() : 0;
        if (spawned != pooled)
            burst += "pool";
        pooled = spawned;
        return burst;
    }

    ParticleEffects* set = nullptr;
    ControlEffectObject* surface = nullptr;
    std::map<std::string, engine::GameObject*> emitters;
    std::map<std::string, size_t> seen;
    size_t pooled = 0;
};

} // namespace

TEST_F(SceneHitReactionsTest, EachSurfaceGunAndDistanceGivesItsImpactAndSound)
{
    struct Case
    {
        EffectType surface;
        GunType gun;
        float length;
        const char* impact;
        EffectID sound;
    };
    const Case cases[] = {
        {EffectType::Wall, kRifle, 10.0f, "Eff_BulletHitWall", EffectID::s_BulletFreeHitWall},
        {EffectType::Wall, kShotGun, 10.0f, "Eff_BulletHitWall_01", EffectID::s_BulletFreeHitWall},
        {EffectType::Wall, kRifle, 20.0f, "Eff_BulletHitWall_Far", EffectID::s_BulletFreeHitWall},
        {EffectType::Wall, kShotGun, 20.0f, "Eff_BulletHitWall_02", EffectID::s_BulletFreeHitWall},
        {EffectType::Ground, kRifle, 10.0f, "Eff_BulletHitGround_01", EffectID::s_BulletFreeHitGround},
        {EffectType::Ground, kShotGun, 20.0f, "Eff_BulletHitGround_02", EffectID::s_BulletFreeHitGround},
        {EffectType::Iron, kRifle, 20.0f, "Eff_BulletHitWall_Metal_Far", EffectID::s_BulletFreeHitIron},
        // 15 units is not yet far: the near metal impact, which the pool gives out.
        {EffectType::Iron, kRifle, 15.0f, "pool", EffectID::s_BulletFreeHitIron},
        {EffectType::Iron, kShotGun, 10.0f, "pool", EffectID::s_BulletFreeHitIron},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.impact);
        surface->effectType = c.surface;
        const size_t sounds = Sources(c.sound);
        surface->BeHit(engine::Vector3(0, 0, 18), c.gun, c.length);
        EXPECT_EQ(WhatBurst(), c.impact);
        EXPECT_EQ(Sources(c.sound), sounds + (sounds < 5 ? 1 : 0));
        Frame();
    }
    surface->effectType = EffectType::None;
    surface->BeHit(engine::Vector3(0, 0, 18), kRifle, 10.0f);
    surface->BeHit(engine::Vector3(0, 0, 18), kCrossbow, 10.0f);
    EXPECT_EQ(WhatBurst(), "");
}

TEST_F(SceneHitReactionsTest, ASurfaceTakesAtMostFiveImpactsAFrame)
{
    for (int pellet = 0; pellet < 8; ++pellet)
        surface->BeHit(engine::Vector3(0, 0, 18), kShotGun, 10.0f);
    engine::GameObject* wall01 = emitters["Eff_BulletHitWall_01"];
    const size_t oneBurst = 1 + 2 + 5 + 5; // sflash, smoke, spawn, spawn_b
    EXPECT_EQ(Particles(*wall01), 5 * oneBurst);
    EXPECT_EQ(Sources(EffectID::s_BulletFreeHitWall), 5u);
    Frame();
    surface->BeHit(engine::Vector3(0, 0, 18), kShotGun, 10.0f); // a new frame counts again
    EXPECT_EQ(Particles(*wall01), 6 * oneBurst);
}

TEST_F(SceneHitReactionsTest, AnImpactFacesOutOfTheFaceItLiesOn)
{
    engine::Transform* wall = emitters["Eff_BulletHitWall"]->transform();
    engine::Transform* parent = wall->parent();
    surface->SimulateBeHit(engine::Vector3(0, 2, 20), kRifle); // the top face
    EXPECT_LT(engine::Quaternion::Angle(wall->rotation(), engine::Quaternion::Euler(-90, 0, 0)), 0.01f);
    EXPECT_EQ(wall->parent(), parent);
    EXPECT_NEAR(wall->position().y, 2.0f, 1e-5f);
    surface->SimulateBeHit(engine::Vector3(0, 0.5f, 20.5f), kRifle); // inside: no face
    EXPECT_LT(engine::Quaternion::Angle(wall->rotation(), engine::Quaternion::identity()), 0.01f);

    const std::pair<std::string, engine::Vector3> faces[] = {
        {"", {0, 0, 0}},      {"z", {0, 0, 0}},  {"-z", {0, 0, 0}},   {"y", {-90, 0, 0}},
        {"-y", {-270, 0, 0}}, {"x", {0, 90, 0}}, {"-x", {0, 270, 0}},
    };
    for (const auto& [face, euler] : faces)
        EXPECT_EQ(ControlEffectObject::GetTran("z", face), euler) << face;
}

// --- Environment objects

namespace {

class EnvironmentTest : public SceneHitReactionsTest
{
protected:
    void SetUp() override
    {
        SceneHitReactionsTest::SetUp();
        system->curSceneID = static_cast<SceneID>(2);
        engine::GameObject* manager = world.CreateObject("KEnvironment");
        engine::GameObject* poolGO = world.CreateObject("Objects", manager->transform());
        poolGO->AddComponent<engine::SpawnPool>()->poolName = "Environment";
        tankTemplate = world.CreateObject("FuelTank", manager->transform());
        tankTemplate->SetActive(false);
        tankTemplate->AddComponent<engine::BoxCollider>();
        ControlDynamicObject* control = tankTemplate->AddComponent<ControlDynamicObject>();
        control->typeDynamicObject = eTypeDynamicObject::FuelTank;
        control->heath = 3;
        control->timeScale = 0.5f;
        environment = manager->AddComponent<KEnvironment>();
        environment->itemPrefabs = {tankTemplate};
        // A running event with a task to destroy each of the fuel tank (object 1) and the event
        // object (3).
        EventStatics::Form = 1;
        ServerConfigManager::isSpecEventValid = true;
        ServerConfigManager::endSpecEvent = engine::DateTime::FromCivil(2099, 1, 1);
        system->eventBundle = std::make_shared<EmptyBundle>();
        for (int32_t object : {1, 3})
            system->userData.eventQuestData.push_back(EventQuestData::createEventQuestData(
                static_cast<int32_t>(EventQuestType::Destroy), 0, object, 10, 0, 0, 1, 0, 0,
                static_cast<int32_t>(EventQuestStatus::NEW)));
        Frame();
    }

    void TearDown() override
    {
        EventStatics::Form = 0;
        ServerConfigManager::isSpecEventValid = false;
        ServerConfigManager::endSpecEvent = {};
    }

    // The event tasks' counts so far, with their objects, of the tasks that counted.
    std::vector<std::pair<int32_t, int32_t>> Quests() const
    {
        std::vector<std::pair<int32_t, int32_t>> counted;
        for (const EventQuestData& quest : system->userData.eventQuestData)
            if (quest.curCounter > 0)
                counted.emplace_back(quest.curCounter, quest.objectId);
        return counted;
    }

    engine::GameObject* Spawned()
    {
        std::vector<engine::GameObject*> all = environment->environmentPool->Spawned();
        return all.empty() ? nullptr : all.front();
    }

    engine::GameObject* tankTemplate = nullptr;
    KEnvironment* environment = nullptr;
};

} // namespace

// What the burst sets off through the player's area ability is played in a real battle
// (tests/game/battle/SceneObjectsInBattleTest.cpp).
TEST_F(EnvironmentTest, AFuelTankShotToZeroBurstsOnce)
{
    environment->CreateEnvironment();
    engine::GameObject* tank = Spawned();
    ASSERT_NE(tank, nullptr);
    const engine::Vector3 at = tank->transform()->position();
    EXPECT_TRUE(at == engine::Vector3(0, 0, 10) || at == engine::Vector3(6, 0, 10));
    tank->transform()->position(engine::Vector3(0, 0, 10));
    EXPECT_TRUE(environment->StillHaveObjectOnMap());
    RunFor(0.6); // grown in and standing
    ControlDynamicObject* control = tank->GetComponent<ControlDynamicObject>();
    EXPECT_EQ(control->currentState, ControlDynamicObject::eState::Created);
    engine::Physics::SyncTransforms();

    control->BeHit(engine::Vector3(0, 0, 9.5f), kRifle);
    // Each hit's impact is a copy of the wall impact from the effect pool, which bursts at once.
    engine::SpawnPool* effects = EffectPoolManager::FindPool();
    ASSERT_NE(effects, nullptr);
    const std::vector<engine::GameObject*> impacts = effects->Spawned();
    ASSERT_EQ(impacts.size(), 1u);
    EXPECT_EQ(impacts.front()->name(), "Eff_BulletHitWall");
    EXPECT_EQ(Particles(*impacts.front()), 1u + 1 + 5 + 3); // the hole, the flash, the sparks, the bits
    control->BeHit(engine::Vector3(0, 0, 9.5f), kRifle);
    EXPECT_FALSE(control->Destroyed());
    control->BeHit(engine::Vector3(0, 0, 9.5f), kRifle);
    control->BeHit(engine::Vector3(0, 0, 9.5f), kRifle); // the fourth in the same frame changes nothing
    EXPECT_TRUE(control->Destroyed());
    EXPECT_EQ(control->currentState, ControlDynamicObject::eState::BeDestroy);
    RunFor(0.2);

    EXPECT_EQ(Quests(), (std::vector<std::pair<int32_t, int32_t>>{{1, 1}}));
    EXPECT_GE(Sources(EffectID::Grenades_Explose), 1u);
    EXPECT_FALSE(environment->environmentPool->IsSpawned(tank));
    EXPECT_FALSE(environment->StillHaveObjectOnMap());
    // The impacts' copies are out until their particles are gone, and then all back.
    EXPECT_FALSE(effects->Spawned().empty());
    RunFor(0.9);
    EXPECT_TRUE(effects->Spawned().empty());
}

TEST_F(EnvironmentTest, AnObjectWithATimeLimitBurstsByItself)
{
    ControlDynamicObject* control = tankTemplate->GetComponent<ControlDynamicObject>();
    control->timeScale = 1.0f;
    control->timeAutoDestroy = 10.0f;
    environment->CreateEnvironment();
    engine::GameObject* tank = Spawned();
    ASSERT_NE(tank, nullptr);
    RunFor(10.9);
    EXPECT_TRUE(environment->environmentPool->IsSpawned(tank));
    EXPECT_TRUE(Quests().empty());
    RunFor(0.3);
    EXPECT_FALSE(environment->environmentPool->IsSpawned(tank));
    EXPECT_EQ(Quests(), (std::vector<std::pair<int32_t, int32_t>>{{1, 1}})); // burst once
    EXPECT_TRUE(tank->GetComponent<ControlDynamicObject>()->autoDes);
}

TEST_F(EnvironmentTest, TheEventObjectStaysWhileItsFireworkPlays)
{
    environment->CreateEnvironment();
    engine::GameObject* object = Spawned();
    ASSERT_NE(object, nullptr);
    environment->DestroyEnvironment(object, eTypeDynamicObject::EventObject);
    EXPECT_EQ(Playing(EffectID::Firework_Lunarnewyear), 1);
    EXPECT_EQ(Quests(), (std::vector<std::pair<int32_t, int32_t>>{{1, 3}}));
    RunFor(4.2);
    EXPECT_TRUE(environment->environmentPool->IsSpawned(object));
    RunFor(0.1);
    EXPECT_FALSE(environment->environmentPool->IsSpawned(object));
    // An unknown kind is left in place.
    environment->CreateEnvironment();
    engine::GameObject* gift = Spawned();
    environment->DestroyEnvironment(gift, eTypeDynamicObject::Gift);
    EXPECT_TRUE(environment->environmentPool->IsSpawned(gift));
    KEnvironment::DespawnAll();
    EXPECT_FALSE(environment->StillHaveObjectOnMap());
}
