// The crossbow's arrow in flight: it follows the aim line's arc, passes through the zombies it
// touches up to the gun's penetration limit and sticks in the wall behind them.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/fx/LineRenderer.h"
#include "engine/physics/Collider.h"
#include "game/battle/EffectPoolManager.h"
#include "game/battle/fx/ControlEffectObject.h"
#include "game/data/ConfigUpgradeWeapon.h"
#include "game/player/GunController.h"
#include "game/player/MainUIEvent.h"
#include "game/player/TargetPanel.h"
#include "game/player/abilities/Arrow.h"
#include "tests/game/player/abilities/AbilityWorld.h"

namespace {

using engine::Vector3;

// The player's crossbow with its aim line, the HUD holding the gun's row, the effect pool and a
// wall across the line of fire.
class ArrowWorld : public AbilityWorld
{
public:
    explicit ArrowWorld(uint8_t penetrateLimit)
    {
        engine::World& w = tw.world();
        effects = w.CreateObject("EffectPoolManager")->AddComponent<EffectPoolManager>();

        row.idItem = 18;
        row.gunType = 10;
        row.penetrateLimit = penetrateLimit;
        row.trailSize = 1.0f;

        engine::GameObject* gunObject = w.CreateObject("Gun", player->transform());
        gun = gunObject->AddComponent<GunController>();
        gun->enabled(false);
        gun->strEffectArrowInEnv = "Effects/Arrow";
        // A plain roll of 10 a hit, never critical, as the zombie battle's own gun.
        gun->damage = 10;
        gun->fatalPercent = -1.0f;
        gun->percentOverHeat = 1.0f;
        gun->damageRecoup = 0.0f;
        player->gun = gun;
        hud = w.CreateObject("MainUI")->AddComponent<MainUIEvent>();
        hud->enabled(false);
        hud->gunConfigCur = &row;
        gun->mainUIEvent = hud;

        // A straight arc from the player's stand toward the zombies, half a metre a frame.
        engine::GameObject* aim = w.CreateObject("DirectionLine");
        aim->transform()->position({0.0f, 1.0f, 6.0f});
        line = aim->AddComponent<DirectionLine>();
        line->enabled(false);
        aim->AddComponent<engine::LineRenderer>();
        for (int i = 0; i <= 40; ++i)
            line->points.push_back({0.0f, 0.0f, -0.5f * static_cast<float>(i)});
        gun->directionLineForCrossbow = aim;

        // Only the zombies and the wall stand in the line of fire.
        fence->SetActive(false);
        wall = tw.AddBox("Wall", {0.0f, 1.0f, -8.0f}, {6.0f, 4.0f, 0.5f});
        wall->gameObject()->AddComponent<ControlEffectObject>()->effectType = EffectType::Wall;
    }

    Arrow* Fire()
    {
        engine::GameObject* go = effects->SpawnEff("Effects/EF_Arrow");
        if (!go)
            return nullptr;
        go->transform()->position(line->transform()->position());
        Arrow* arrow = go->GetComponent<Arrow>();
        arrow->Init({0.0f, 1.0f, -14.0f}, 10, false, false);
        return arrow;
    }

    // The stuck arrows that hang under the zombie's body.
    size_t StuckIn(const engine::Component& zombie) const
    {
        size_t count = 0;
        for (ArrowInEnv* env : Stuck())
            for (engine::Transform* t = env->transform()->parent(); t; t = t->parent())
                if (t == zombie.transform())
                    ++count;
        return count;
    }

    // The stuck arrows the pool holds out, and their positions.
    std::vector<ArrowInEnv*> Stuck() const
    {
        std::vector<ArrowInEnv*> out;
        for (ArrowInEnv* env : engine::FindObjectsOfType<ArrowInEnv>(false))
            out.push_back(env);
        return out;
    }

    EffectPoolManager* effects = nullptr;
    UpgradeWeaponRecord row;
    GunController* gun = nullptr;
    MainUIEvent* hud = nullptr;
    DirectionLine* line = nullptr;
    engine::BoxCollider* wall = nullptr;
};

} // namespace

TEST(Arrow, PassesThroughTwoZombiesAndSticksInTheWallBehindThem)
{
    ArrowWorld world(3);
    ZombieWalk* first = world.ZombieAt(0.0f, 2.0f);
    ZombieWalk* second = world.ZombieAt(0.0f, -4.0f);
    ASSERT_TRUE(first && second);
    world.Step(1);
    const int32_t hp1 = first->curTotalHP();
    const int32_t hp2 = second->curTotalHP();
    Arrow* arrow = world.Fire();
    ASSERT_TRUE(arrow);

    // Hits are resolved on the zombie's next frame step.
    for (int i = 0; i < 40 && arrow->hitcounter == 0; ++i)
        world.Step(1);
    world.Step(2);
    const int32_t hp1AfterHit = first->curTotalHP();
    EXPECT_LT(hp1AfterHit, hp1);
    for (int i = 0; i < 40 && arrow->gameObject()->activeSelf(); ++i)
        world.Step(1);
    EXPECT_FALSE(arrow->gameObject()->activeSelf()) << "the arrow ended and went back to the pool";
    EXPECT_EQ(arrow->hitcounter, 2) << "each zombie counted once";
    EXPECT_EQ(arrow->kills, 2);
    world.Step(2);
    EXPECT_EQ(first->curTotalHP(), hp1AfterHit) << "the second zombie's contact does not hit the first again";
    EXPECT_LT(second->curTotalHP(), hp2);

    const std::vector<ArrowInEnv*> stuck = world.Stuck();
    ASSERT_EQ(stuck.size(), 1u) << "one arrow left in the wall";
    const Vector3 at = stuck.front()->transform()->position();
    EXPECT_NEAR(at.z, -7.75f, 0.6f) << "on the wall's near face";
    EXPECT_EQ(stuck.front()->transform()->parent(), EffectPoolManager::FindPool()->transform());
}

TEST(Arrow, WithAPenetrationOfOneTheFirstZombieKeepsTheArrow)
{
    ArrowWorld world(1);
    ZombieWalk* first = world.ZombieAt(0.0f, 2.0f);
    ZombieWalk* second = world.ZombieAt(0.0f, -4.0f);
    ASSERT_TRUE(first && second);
    world.Step(1);
    const int32_t hp2 = second->curTotalHP();
    Arrow* arrow = world.Fire();
    ASSERT_TRUE(arrow);
    for (int i = 0; i < 40 && arrow->gameObject()->activeSelf(); ++i)
        world.Step(1);
    EXPECT_EQ(arrow->hitcounter, 1);
    world.Step(2);
    EXPECT_EQ(second->curTotalHP(), hp2) << "the arrow stopped in the first zombie";
    for (ArrowInEnv* env : world.Stuck())
        EXPECT_NE(env->transform()->parent(), EffectPoolManager::FindPool()->transform()) << "no arrow in the wall";
    EXPECT_EQ(world.StuckIn(*first), 1u) << "the arrow sticks in the part it hit";
    first->RemoveAllArrow();
    EXPECT_EQ(world.StuckIn(*first), 0u) << "the zombie gives its arrows back to the pool";
}

TEST(Arrow, AnArcThatMeetsNothingEndsWithNoKills)
{
    ArrowWorld world(3);
    world.wall->gameObject()->SetActive(false);
    Arrow* arrow = world.Fire();
    ASSERT_TRUE(arrow);
    for (int i = 0; i < 60 && arrow->gameObject()->activeSelf(); ++i)
        world.Step(1);
    EXPECT_FALSE(arrow->gameObject()->activeSelf());
    EXPECT_EQ(arrow->kills, 0);
    EXPECT_TRUE(world.Stuck().empty());
}
