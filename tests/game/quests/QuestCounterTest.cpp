/*
 * Checks how quest progress is queued in the static counts lists of QuestManager and
 * DailyQuestManager, both by direct Counter calls and through the functions that change a balance.
 * The lists outlive each test's world, so every test clears them before and after use. A central
 * object has to exist first, since its top-rank flag decides whether rank-quest counts are kept.
 */
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/kvstore/MemoryKeyValueStore.h"
#include "game/core/KSystem.h"
#include "game/profile/Currencies.h"
#include "game/quests/progress/DailyQuestManager.h"
#include "game/quests/QuestManager.h"

namespace {

TEST(QuestCounterTest, CountsAreKeptUntilTheTopRankAndBounded)
{
    engine::MemoryKeyValueStore store;
    engine::ScopedKeyValueStoreOverride storeOverride{store};
    engine::World world;
    KSystem* system = world.CreateObject("KSystem")->AddComponent<KSystem>();
    QuestManager::counts.clear();

    // Without a third argument the count is 1; the next call passes 250 explicitly, with -1 as its
    // object.
    QuestManager::Counter(QuestType::AmmoGun, 3);
    QuestManager::Counter(QuestType::GameMoney, -1, 250);
    ASSERT_EQ(QuestManager::counts.size(), 2u);
    EXPECT_EQ(QuestManager::counts[0].counter, 1);
    EXPECT_EQ(QuestManager::counts[0].idObject, 3);
    EXPECT_EQ(QuestManager::counts[1].counter, 250);

    system->isMaxRank = true;
    QuestManager::Counter(QuestType::RepairArmor);
    EXPECT_EQ(QuestManager::counts.size(), 2u);
    system->isMaxRank = false;

    // The list already holds two entries, so 12 more than the limit are offered and the 12 oldest
    // fall out. An UpgradeArmor entry at the front proves that the first two were dropped.
    for (size_t i = 0; i < QuestManager::kMaxKept + 10; ++i)
        QuestManager::Counter(QuestType::UpgradeArmor);
    EXPECT_EQ(QuestManager::counts.size(), QuestManager::kMaxKept);
    EXPECT_EQ(QuestManager::counts.front().type, QuestType::UpgradeArmor);
    QuestManager::counts.clear();
}

TEST(QuestCounterTest, EarnedGoldAndCashAreCountedAndSpendsAreNot)
{
    engine::MemoryKeyValueStore store;
    engine::ScopedKeyValueStoreOverride storeOverride{store};
    engine::World world;
    KSystem* system = world.CreateObject("KSystem")->AddComponent<KSystem>();
    // The opening balances are set before the lists are cleared, so they cannot show up among the
    // counts.
    system->payMoney(500);
    system->gameMoney(500);
    QuestManager::counts.clear();
    DailyQuestManager::counts.clear();

    AddPayMoney(*system, 100);
    AddPayMoney(*system, -50);
    AddPayMoneyInvi(*system, 20);
    AddGameMoney(*system, 30);
    AddGameMoney(*system, -10);

    // Gold of 100 and 20 gives two daily entries; the spend of 50 leaves none.
    ASSERT_EQ(DailyQuestManager::counts.size(), 2u);
    EXPECT_EQ(DailyQuestManager::counts[0].questType, static_cast<int>(DailyQuestType::MakeGold));
    EXPECT_EQ(DailyQuestManager::counts[0].value, 100);
    EXPECT_EQ(DailyQuestManager::counts[1].value, 20);
    // Cash goes to the rank-quest list instead, with only the earned 30.
    ASSERT_EQ(QuestManager::counts.size(), 1u);
    EXPECT_EQ(QuestManager::counts[0].type, QuestType::GameMoney);
    EXPECT_EQ(QuestManager::counts[0].counter, 30);
    QuestManager::counts.clear();
    DailyQuestManager::counts.clear();
}

} // namespace
