// The player's special abilities against a small battle: who each one reaches, that each
// zombie is hit once, and that a use's finished call-back runs for that use alone.
#include <gtest/gtest.h>

#include "game/player/abilities/SkillProjectiles.h"
#include "game/player/abilities/SpAb.h"
#include "tests/game/player/abilities/AbilityWorld.h"

namespace {

// Places zombies at measured distances, gives an ability its damage and radius, uses it, and then
// reads who was reached from the ability's own list and from the health each zombie lost. Health
// has to be read before the use, as the loss is the difference. Side effects such as gifts, kills
// and quest events are counted by the world, so the tests compare those counts before and after a
// use. Each test builds its own world, and the abilities belong to that world's player.
int32_t Lost(const ZombieBase& z, int32_t before)
{
    return before - z.curTotalHP();
}

} // namespace

TEST(SpAbArea, ReachesTheZombiesStrictlyInsideItsRadiusOnceEachNearestFirst)
{
    AbilityWorld world;
    ZombieWalk* near = world.ZombieAt(1.0f, 0.0f);
    ZombieWalk* far = world.ZombieAt(0.0f, 3.5f);
    ZombieWalk* onEdge = world.ZombieAt(-5.0f, 0.0f);
    ZombieWalk* outside = world.ZombieAt(8.0f, 0.0f);
    ASSERT_TRUE(near && far && onEdge && outside);
    SpAbArea& fire = *world.player->spAbFireEnvir.get();
    // Damage 7 and radius 5 around the origin: the zombies stand at distances 1, 3.5, 5 and 8, so
    // one lies exactly on the edge.
    fire.fireSpABConfig(AbilityWorld::Stats(7, 5));
    const int32_t hp[] = {near->curTotalHP(), far->curTotalHP(), onEdge->curTotalHP(), outside->curTotalHP()};

    world.player->UseSpAb(&fire, {0.0f, 0.0f, 0.0f});

    // The list order matters: index 0 has to be the nearest zombie.
    ASSERT_EQ(fire.zombiesAffected.size(), 2u);
    EXPECT_EQ(fire.zombiesAffected[0].zombie.Get(), near);
    EXPECT_EQ(fire.zombiesAffected[1].zombie.Get(), far);
    EXPECT_EQ(Lost(*near, hp[0]), 7);
    EXPECT_EQ(Lost(*far, hp[1]), 7);
    EXPECT_EQ(Lost(*onEdge, hp[2]), 0) << "a zombie exactly at the radius stays outside";
    EXPECT_EQ(Lost(*outside, hp[3]), 0);
}

TEST(SpAbArea, ADeadZombieInTheAreaIsNotHitAgain)
{
    AbilityWorld world;
    ZombieWalk* dead = world.ZombieAt(1.0f, 0.0f);
    ZombieWalk* alive = world.ZombieAt(2.0f, 0.0f);
    ASSERT_TRUE(dead && alive);
    SpAbArea& fire = *world.player->spAbFire.get();
    // Five more than the zombie's whole health, so the first use surely kills it.
    fire.fireSpABConfig(AbilityWorld::Stats(dead->curTotalHP() + 5, 6));
    world.player->UseSpAb(&fire, {0.0f, 0.0f, 0.0f});
    ASSERT_TRUE(dead->isDead());
    world.Step(2);
    // The baseline is taken two steps after the kill, so whatever the first death yields in that
    // time is not blamed on the second use.
    const size_t gifts = world.Gifts().size();
    const int32_t kills = world.Kills();

    world.player->UseSpAb(&fire, {0.0f, 0.0f, 0.0f});
    for (const ZombieSkillAffect& a : fire.zombiesAffected)
        EXPECT_NE(a.zombie.Get(), dead);
    world.Step(2);
    EXPECT_EQ(world.Gifts().size(), gifts);
    EXPECT_EQ(world.Kills(), kills);
}

TEST(SpAbLightning, ChainsThroughTheNearestLivingZombiesOnceEachAndSkipsTheDead)
{
    AbilityWorld world;
    // The chain is centred on the player at (0, 0, 8).
    ZombieWalk* dead = world.ZombieAt(0.0f, 7.0f);
    // Distances from the player are 1 for the dead zombie, 2 and 4 for the living ones, and 14 for
    // the last, against a range of 10. The dead one is the nearest, so a chain that did not skip
    // it would start there.
    ZombieWalk* first = world.ZombieAt(0.0f, 6.0f);
    ZombieWalk* second = world.ZombieAt(0.0f, 4.0f);
    ZombieWalk* outOfRange = world.ZombieAt(0.0f, -6.0f);
    ASSERT_TRUE(dead && first && second && outOfRange);
    // Killed by a direct hit and not by the lightning, so the ability's list holds only the use
    // under test.
    dead->BeHitSkill(ZombiePart::None, AnimSkill::Fire, dead->curTotalHP() + 1, {}, {}, Skill_Type::Fire, false,
                     nullptr, nullptr, nullptr, false);
    ASSERT_TRUE(dead->isDead());
    world.Step(2);
    const size_t gifts = world.Gifts().size();
    const int32_t kills = world.Kills();

    SpAbLightning& light = *world.player->spAbLight.get();
    light.fireSpABConfig(AbilityWorld::Stats(3, 10, 3));
    const int32_t hp1 = first->curTotalHP();
    const int32_t hp2 = second->curTotalHP();
    world.player->UseSpAb(&light);

    ASSERT_EQ(light.zombiesAffected.size(), 2u) << "three links asked, two living zombies in range";
    EXPECT_EQ(light.zombiesAffected[0].zombie.Get(), first);
    EXPECT_EQ(light.zombiesAffected[1].zombie.Get(), second);
    EXPECT_EQ(Lost(*first, hp1), 3);
    EXPECT_EQ(Lost(*second, hp2), 3);
    EXPECT_EQ(world.Gifts().size(), gifts);
    EXPECT_EQ(world.Kills(), kills);
    // The link effects join zombies to each other, so a chain of two leaves one; the stretch from
    // the player to the first adds none.
    EXPECT_EQ(engine::FindObjectsOfType<EffectSkillOnLine>(false).size(), 1u) << "one link between two zombies";
}

TEST(SpAbIce, TheFrostButtonNovaIsCentredOnThePlayer)
{
    AbilityWorld world;
    ZombieWalk* atStand = world.ZombieAt(0.0f, 6.0f);
    ZombieWalk* atOrigin = world.ZombieAt(0.0f, 0.0f);
    ASSERT_TRUE(atStand && atOrigin);
    SpAbIce& ice = *world.player->spAbIce.get();
    ice.fireSpABConfig(AbilityWorld::Stats(2, 4));
    // No point is passed, so the nova takes the player's place at (0, 0, 8). With radius 4 it
    // reaches the zombie 2 m away and not the one at the origin, 8 m away.
    world.player->UseSpAb(&ice);
    ASSERT_EQ(ice.zombiesAffected.size(), 1u);
    EXPECT_EQ(ice.zombiesAffected[0].zombie.Get(), atStand);
}

TEST(SpAb, AButtonUseWaitsForTheNextFrameAndNeedsDamage)
{
    AbilityWorld world;
    SpAbIce& ice = *world.player->spAbIce.get();
    // The radius is valid here, so the zero damage alone keeps the ability from being ready.
    ice.fireSpABConfig(AbilityWorld::Stats(0, 4));
    EXPECT_FALSE(world.player->IsNovaSpAbReady()) << "an ability without damage is never ready";
    ice.fireSpABConfig(AbilityWorld::Stats(2, 4));
    ASSERT_TRUE(world.player->IsNovaSpAbReady());
    world.player->UseNovaSpAb();
    EXPECT_EQ(ice.status, SpAbStatus::Cooldown);
    world.player->UseNovaSpAb(); // the same frame: refused
    EXPECT_FALSE(world.player->IsNovaSpAbReady());
    world.Step(1);
    // The cooldown ends through the ability update, which the test runs itself with one frame's
    // time.
    world.player->UpdateSpAbs(1.0f / 30.0f);
    EXPECT_TRUE(world.player->IsNovaSpAbReady());
}

TEST(SpAb, AFinishedCallBackRunsOnceForItsOwnUse)
{
    AbilityWorld world;
    ZombieWalk* z = world.ZombieAt(1.0f, 0.0f);
    ASSERT_TRUE(z);
    SpAbArea& fire = *world.player->spAbFire.get();
    fire.fireSpABConfig(AbilityWorld::Stats(1, 5));

    world.player->UseFireSpAbForGrenades({0.0f, 0.0f, 0.0f});
    // One grenade raises both quest events, each once.
    EXPECT_EQ(world.Count("UseGrenade"), 1);
    EXPECT_EQ(world.Count("KillingFree_ByGrenades"), 1);

    // The same ability object used at a point for another cause, then from its button road:
    // neither runs the grenade's call-back again.
    world.player->UseSpAb(&fire, {0.0f, 0.0f, 0.0f});
    // Calls the hit handler directly, with no zombie, in place of a whole button use.
    fire.OnFirstHit(nullptr, {0.0f, 0.0f, 0.0f});
    EXPECT_EQ(world.Count("UseGrenade"), 1);

    // A new grenade use brings its own call-back, so the count rises again: the earlier one was
    // spent, not switched off for good.
    world.player->UseFireSpAbForGrenades({0.0f, 0.0f, 0.0f});
    EXPECT_EQ(world.Count("UseGrenade"), 2);

    // A liquid-nitrogen tank's nova, then a freezing mini-grenade: the freeze quests count once.
    SpAbIce& ice = *world.player->spAbIce.get();
    ice.fireSpABConfig(AbilityWorld::Stats(1, 5));
    world.player->UseNovaSpAb({0.0f, 0.0f, 0.0f});
    EXPECT_EQ(world.Count("FreezeZombie"), 1);
    // Same ability object and same point, but this entry attaches no freeze call-back, so the
    // count stays at 1.
    world.player->UseSpAb(&ice, {0.0f, 0.0f, 0.0f});
    EXPECT_EQ(world.Count("FreezeZombie"), 1);
}

TEST(SpAb, TheRagdollBudgetFollowsTheDevice)
{
    AbilityWorld world;
    std::vector<ZombieWalk*> reached;
    for (int i = 0; i < 5; ++i) {
        // Spaced from 0 to 2 m in steps of 0.5, so the order of creation is also the order of
        // distance and index 0 is the nearest.
        reached.push_back(world.ZombieAt(static_cast<float>(i) * 0.5f, 0.0f));
        ASSERT_TRUE(reached.back());
    }
    // The level must be in place before the blast, because it decides how many rag dolls the kills
    // may use.
    DeviceInfo::instance().performanceLevel = DeviceInfo::PerformanceLevel::Medium;
    SpAbArea& fire = *world.player->spAbFireEnvir.get();
    // A blast that kills every zombie it reaches: only the nearest falls as a rag doll.
    fire.fireSpABConfig(AbilityWorld::Stats(100000, 10));
    world.player->UseSpAb(&fire, {0.0f, 0.0f, 0.0f});
    std::vector<bool> ragdolls;
    for (ZombieWalk* zombie : reached) {
        EXPECT_TRUE(zombie->isDead());
        // A rag doll effect on the zombie tells how it fell; death alone does not.
        ragdolls.push_back(zombie->myRagdollEff.get() != nullptr);
    }
    // Comparing the whole list checks both the number of rag dolls and that the nearest zombie got
    // the only one.
    EXPECT_EQ(ragdolls, (std::vector<bool>{true, false, false, false, false}));
}
