// The shipped guns: every gun of the weapon table has a model row whose model and clips load, with
// clips long enough for their timing events, and the battle's player template carries the wired
// hands rig and the battle screen's shot part.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Core.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Template.h"
#include "engine/scene/TemplateInstance.h"
#include "game/battle/fx/EF_GunSoundRing_01.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigWeapon.h"
#include "game/data/ConfigWeaponAnim.h"
#include "game/player/GunController.h"
#include "game/player/GunLoader.h"
#include "game/player/MainUIEvent.h"
#include "game/player/PlayerController.h"
#include "game/player/TargetPanel.h"

namespace {

class GunContentTest : public ::testing::Test
{
protected:
    GunContentTest() { ConfigManager::instance().UnloadAllSlots(); }
    ~GunContentTest() override { ConfigManager::instance().UnloadAllSlots(); }

    engine::World world;
};

TEST_F(GunContentTest, EveryGunLoadsItsModelAndClipsWithTheirEventsInsideThem)
{
    const ConfigWeapon* weapons = ConfigManager::instance().configItem();
    ASSERT_NE(weapons, nullptr);
    int guns = 0;
    for (const ItemConfig* row : weapons->GetAllConfig()) {
        const ItemConfig& gun = *row;
        SCOPED_TRACE(gun.idItem);
        for (bool boost : {false, true}) {
            GunLoader loader(gun.idItem, boost);
            ASSERT_NE(loader.configAnim, nullptr);
            EXPECT_TRUE(loader.gunModel);
            EXPECT_NE(loader.gunModel->GetComponentInChildren<PosEffOnGun>(true), nullptr);
            EXPECT_NE(loader.gunModel->transform()->Find("Point001/Point002/Dummy001/Rings"), nullptr);
            for (const auto* map : {&loader.handAnim, &loader.gunAnim, &loader.grenadeAnim, &loader.camAnim})
                for (const auto& [name, data] : *map) {
                    SCOPED_TRACE(name);
                    ASSERT_TRUE(data.clip);
                    for (const engine::AnimationEvent& evt : data.clip->events()) {
                        EXPECT_GT(evt.time, 0.0f);
                        EXPECT_LT(evt.time, data.clip->length);
                    }
                }
            EXPECT_EQ(loader.isShoot3Steps, loader.handAnim.contains("HandShootIdle"));
        }
        ++guns;
    }
    EXPECT_EQ(guns, 17);
}

TEST_F(GunContentTest, ThePlayerTemplateCarriesTheWiredRigAndShotScreen)
{
    for (const char* path : {"Prefab/Player/Player", "Prefab/Player/PlayerAR"}) {
        SCOPED_TRACE(path);
        auto source = engine::Template::Load(path);
        ASSERT_TRUE(source);
        engine::GameObject* player = engine::Instantiate(source);
        ASSERT_NE(player, nullptr);
        PlayerController* controller = player->GetComponent<PlayerController>();
        ASSERT_NE(controller, nullptr);
        GunController* gun = controller->gun.Get();
        ASSERT_NE(gun, nullptr);
        EXPECT_TRUE(gun->handModel && gun->gunModel && gun->grenadeModel && gun->obFire);
        ASSERT_TRUE(gun->mainUIEvent);
        EXPECT_TRUE(gun->mainUIEvent->targetPanel);
        EXPECT_TRUE(gun->mainUIEvent->targetPanel->DownLeft);
        EXPECT_NE(gun->transform()->Find("Hand"), nullptr);
    }
}

} // namespace

// The Sound Breaker's model carries its rings: after a shock-wave shot starts them they wait five
// steps, then lay one ring at each of the three emission points per step for twenty steps.
TEST_F(GunContentTest, TheSoundBreakersRingsBuildTwentyRingsAtEachEmissionPointAfterAShot)
{
    GunLoader loader(16, false);
    ASSERT_TRUE(loader.gunModel);
    loader.ShowGun();
    engine::Transform* holder = loader.gunModel->transform()->Find("Point001/Point002/Dummy001/Rings");
    ASSERT_NE(holder, nullptr);
    auto* rings = holder->gameObject()->GetComponent<EF_GunSoundRing_01>();
    ASSERT_NE(rings, nullptr);
    engine::ParticleSystem* particles = rings->MainPar.Get();
    ASSERT_NE(particles, nullptr);
    world.Step(0.05);
    rings->testPlay = true;
    // At 0.05 s frames a step takes three frames (the time must pass 0.1 s): 5 idle steps, 20 ring
    // steps and the closing one take 78 frames.
    for (int i = 0; i < 60; ++i)
        world.Step(0.05);
    EXPECT_TRUE(rings->playing);
    EXPECT_LT(particles->particleCount(), 3u * 20u);
    for (int i = 0; i < 40; ++i)
        world.Step(0.05);
    EXPECT_FALSE(rings->playing);
    EXPECT_EQ(particles->particleCount(), 3u * 20u);
    // They stand along the barrel, between the grip and the muzzle (0.45 m out), each a small ring
    // of a centimetre or so: rings a metre wide at the barrel filled the player's view.
    std::vector<engine::Particle> built(particles->particleCount());
    built.resize(particles->GetParticles(built.data(), built.size()));
    const engine::Transform* gun = loader.gunModel->transform();
    for (const engine::Particle& ring : built) {
        const engine::Vector3 at = gun->InverseTransformPoint(particles->transform()->TransformPoint(ring.position));
        EXPECT_GT(at.z, 0.1f);
        EXPECT_LT(at.z, 0.45f);
        EXPECT_LT(std::abs(at.x), 0.03f);
        EXPECT_GT(ring.startSize, 0.005f);
        EXPECT_LT(ring.startSize, 0.03f);
    }
    // Another gun has no rings of its own.
    GunLoader other(10, false);
    ASSERT_TRUE(other.gunModel);
    engine::Transform* empty = other.gunModel->transform()->Find("Point001/Point002/Dummy001/Rings");
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->gameObject()->GetComponent<EF_GunSoundRing_01>(), nullptr);
}
