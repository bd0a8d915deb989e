// The ability-effect holder: the opening hit, one damage tick a second, the undo at the end of
// the life time, and a pooled zombie's next life starting without the last one's effect.
#include <gtest/gtest.h>

#include "game/data/ConfigSkillSpAb.h"
#include "game/enemies/ZombieSbApEffControl.h"
#include "game/quests/progress/DailyQuestManager.h"
#include "game/quests/QuestManager.h"
#include "tests/game/enemies/ZombieBattleWorld.h"

namespace {

// Fills in only the fields these tests vary. The damage per second, life time and special effect
// are bytes, so they hold 255 at most.
SkillSpAbConfig Ability(int32_t totalDam, uint8_t damPerSecond, uint8_t timeAlive, uint8_t specialEff = 0)
{
    SkillSpAbConfig c;
    c.totalDam = totalDam;
    c.damPerSecond = damPerSecond;
    c.timeAlive = timeAlive;
    c.specialEff = specialEff;
    return c;
}

class AbilityEffect : public ::testing::Test
{
protected:
    void SetUp() override
    {
        z = battle.Spawn(0, 1, 0.0f);
        ASSERT_NE(z, nullptr);
        ASSERT_TRUE(battle.StepUntilLiving(z));
        effects = z->zombieSbApEffControl.Get();
        ASSERT_NE(effects, nullptr);
        // Out of the immortal start, with hit points to spare.
        battle.Step(150);
        // Writes the stored total directly, and the maximum with it. At 10000 no burn here comes
        // near killing the zombie, so each loss can be read as an exact difference.
        z->totalHP = z->_curTotalHP = 10000;
        z->curBodyHP = z->curHeadHP = 10000;
        z->curLArmHP = z->curRArmHP = z->curLLegHP = z->curRLegHP = 10000;
    }

    ZombieBattleWorld battle{false};
    ZombieWalk* z = nullptr;
    // Taken once in SetUp. It stays valid across a despawn because the pool hands back the same
    // zombie, with the same holder.
    ZombieSbApEffControl* effects = nullptr;
};

} // namespace

TEST_F(AbilityEffect, ABurnTicksOnceASecondAndEndsWithItsLifeTime)
{
    effects->InitializeSpAb(Ability(40, 7, 3), z->transform()->position(), static_cast<Skill_Type>(6), false, 0);
    EXPECT_EQ(effects->animSkill, AnimSkill::Fire);
    EXPECT_TRUE(effects->IsUpdateSpab);
    const int32_t afterOpening = z->curTotalHP();
    EXPECT_EQ(afterOpening, 10000 - 40);

    battle.Step(29); // under a second
    EXPECT_EQ(z->curTotalHP(), afterOpening);
    // 29 + 2 = 31 steps carry the effect past its first second, and each further 31 past one more.
    battle.Step(2);
    EXPECT_EQ(z->curTotalHP(), afterOpening - 7);
    battle.Step(31);
    EXPECT_EQ(z->curTotalHP(), afterOpening - 14);
    battle.Step(31);
    // The last second still deals its tick before the effect ends: 3 ticks of 7 make 21.
    EXPECT_EQ(z->curTotalHP(), afterOpening - 21);
    EXPECT_FALSE(effects->IsUpdateSpab);
    battle.Step(62);
    EXPECT_EQ(z->curTotalHP(), afterOpening - 21);
}

TEST_F(AbilityEffect, ABurningZombieBackFromThePoolStartsClean)
{
    // No opening damage, and a life of 20 seconds, so the effect is still running at the despawn
    // and cannot have ended by itself.
    effects->InitializeSpAb(Ability(0, 5, 20), z->transform()->position(), static_cast<Skill_Type>(1), false, 0);
    battle.Step(31);
    ASSERT_TRUE(effects->IsUpdateSpab);

    ZombieBase* first = z;
    z->Despawn(true);
    battle.Step(2);
    EXPECT_FALSE(effects->IsUpdateSpab);

    // The same pooled zombie, twice more: each life starts without the earlier effect, and the
    // holder still hears each spawn and despawn.
    for (int life = 0; life < 2; ++life) {
        ZombieWalk* again = battle.Spawn(0, 1, 0.0f);
        // The later checks read the holder taken in SetUp, so they mean something only if the pool
        // returned this very zombie.
        ASSERT_EQ(again, first);
        ASSERT_TRUE(battle.StepUntilLiving(again));
        EXPECT_FALSE(effects->IsUpdateSpab);
        // Each life has its own immortal start to wait out before damage is measured.
        battle.Step(150);
        again->totalHP = again->_curTotalHP = 10000;
        effects->InitializeSpAb(Ability(0, 5, 20), again->transform()->position(), static_cast<Skill_Type>(1), false,
                                0);
        battle.Step(31);
        // Exactly one tick of 5. An effect left over from the earlier life, or a tick handled
        // twice, would take more.
        EXPECT_EQ(again->curTotalHP(), 10000 - 5);
        again->Despawn(true);
        battle.Step(2);
        EXPECT_FALSE(effects->IsUpdateSpab) << life;
    }
}

TEST_F(AbilityEffect, AFreezeFromTheSkinLastsItsTimeAndCountsForTheTasks)
{
    DailyQuestManager::counts.clear();
    QuestManager::counts.clear();
    QuestManager::properties.clear();
    // The last argument, 3, replaces the 9 seconds of the row. The other tests pass 0, and the
    // row's own time holds.
    effects->InitializeSpAb(Ability(0, 0, 9), z->transform()->position(), static_cast<Skill_Type>(2), false, 3);
    EXPECT_TRUE(z->beingFrozen);
    EXPECT_FLOAT_EQ(effects->timeAlive, 3.0f);
    ASSERT_EQ(DailyQuestManager::counts.size(), 1u);
    EXPECT_EQ(DailyQuestManager::counts.back().questType, 17);
    ASSERT_FALSE(QuestManager::counts.empty());
    EXPECT_EQ(QuestManager::counts.back().type, static_cast<QuestType>(33));
    EXPECT_EQ(QuestManager::properties[35], 1);
    // 93 steps are just over 3 seconds and far short of 9, so a freeze that used the row's time
    // would still be on.
    battle.Step(31 * 3);
    EXPECT_FALSE(z->beingFrozen);
    EXPECT_FALSE(effects->IsUpdateSpab);
}

TEST_F(AbilityEffect, LightningSlowsTheAnimationForItsLifeTime)
{
    effects->InitializeSpAb(Ability(0, 0, 2, 30), z->transform()->position(), static_cast<Skill_Type>(3), false, 0);
    ASSERT_NE(z->animManager(), nullptr);
    // The special effect is the percentage of speed that remains, not the part taken away: 30
    // gives 0.3, not 0.7.
    EXPECT_FLOAT_EQ(z->animManager()->curAnimSpeed, 0.3f);
    battle.Step(62);
    EXPECT_FLOAT_EQ(z->animManager()->curAnimSpeed, 1.0f);
}
