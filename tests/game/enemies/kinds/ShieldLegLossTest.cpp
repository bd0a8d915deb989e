// A shield bearer whose leg is blown off ends crawling: the crawl manager takes over, it moves at
// 0.3 of its base speed, and the shield it loses on the way does not hand it back to the walk
// manager.
#include <gtest/gtest.h>

#include "game/enemies/ZombieCrawlStateManager.h"
#include "game/enemies/ZombieEquipment.h"
#include "game/enemies/ZombieShieldStateManager.h"
#include "tests/game/enemies/kinds/KindsBattleWorld.h"

namespace {

constexpr int32_t kRiotShield = 4;

} // namespace

TEST(ShieldLegLoss, TheShieldBearerEndsUnderTheCrawlManagerSlowedAndWithoutItsShield)
{
    KindsBattleWorld battle({ZombieModel::Homeless});
    ZombieWalk* z = battle.Spawn(0, 1, 1.5f);
    ASSERT_NE(z, nullptr);
    ASSERT_TRUE(battle.StepUntilLiving(z));
    ZombieEquipment* equipment = z->zombieEquipment.Get();
    ASSERT_NE(equipment, nullptr);
    equipment->InitEquipment(0, kRiotShield, 0);
    ASSERT_TRUE(equipment->hasShield());
    z->SetStateManager<ZombieShieldStateManager>();
    battle.Step(2);
    auto* shield = dynamic_cast<ZombieShieldStateManager*>(z->stateManager());
    ASSERT_NE(shield, nullptr);
    shield->UnLockAll();

    shield->BeHit(ZombiePart::LeftLegBelow, AnimSkill::None, true);
    EXPECT_EQ(shield->nextStateManager, StateManagerID::Crawl);
    EXPECT_TRUE(shield->IsLock(AnimLock::ChangingState));
    // The family's change: the transition state, then the hand-over state.
    shield->OnStateChanged(AnimationInfo{"BringShield.Idle", 1.0f}, AnimationInfo{"BringShield.BeforeCrawl", 1.0f});
    shield->OnStateChanged(AnimationInfo{"BringShield.BeforeCrawl", 1.0f}, AnimationInfo{"BringShield.CrawlIde", 1.0f});
    battle.Step(2);
    EXPECT_NE(dynamic_cast<ZombieCrawlStateManager*>(z->stateManager()), nullptr);
    EXPECT_FALSE(equipment->hasShield());
    EXPECT_FLOAT_EQ(z->moveSpeed, 1.5f * 0.3f);
    battle.Step(10);
    EXPECT_NE(dynamic_cast<ZombieCrawlStateManager*>(z->stateManager()), nullptr);
}
