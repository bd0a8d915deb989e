// The rules of the rank quests and the daily tasks on small fixtures: the draw from a table with
// too few drawable rows ends, the day's reset follows the game's clock, an upper-limit quest is
// announced once, a claim pays and counts its skulls once.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "engine/core/Core.h"
#include "engine/kvstore/MemoryKeyValueStore.h"
#include "engine/time/Clock.h"
#include "game/core/KDefine.h"
#include "game/core/KSystem.h"
#include "game/data/ConfigDailyQuest.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigQuest.h"
#include "game/progress/DailyQuestManager.h"
#include "game/progress/KNofitication.h"
#include "game/quests/QuestManager.h"

namespace {

constexpr const char* kHeader =
    "index\tquestType\tdescId\tobjId\tcounter\trate\tuseRank\tmoney\tgold\tmoneyBonus\tgoldBonus\n";

class QuestRules : public ::testing::Test
{
protected:
    QuestRules()
    {
        system = world.CreateObject("KSystem")->AddComponent<KSystem>();
        daily = world.CreateObject("DailyQuestManager")->AddComponent<DailyQuestManager>();
        system->dailyQuestManager = daily;
        system->userData.level = 5;
        system->userData.newUserVersion = 9;
        ConfigManager::instance().UnloadAllSlots();
    }
    ~QuestRules() override
    {
        ConfigManager::instance().UnloadAllSlots();
        QuestManager::listQuestLoop.clear();
    }

    // Replaces the four daily-task tables by these texts (rows only).
    void DailyTables(const std::array<std::string, 4>& rows)
    {
        ConfigManager::DailyQuestTables* tables = ConfigManager::instance().configDailyQuest();
        for (size_t i = 0; i < 4; ++i) {
            (*tables)[i] = std::make_unique<ConfigDailyQuest>();
            (*tables)[i]->LoadFromString(std::string(kHeader) + rows[i]);
        }
    }

    engine::MemoryKeyValueStore store;
    engine::ScopedKeyValueStoreOverride storeOverride{store};
    engine::ManualClockSource clock{engine::DateTime::FromCivil(2027, 3, 10, 12, 0, 0)};
    engine::ScopedClockSource useClock{clock};
    engine::World world;
    KSystem* system = nullptr;
    DailyQuestManager* daily = nullptr;
};

} // namespace

TEST_F(QuestRules, ADrawFromTablesWithTooFewDrawableRowsEndsWithTheRowsThatCanBeDrawn)
{
    // Default: three rows, but the second has no share of its own (running sums 100, 100) and the
    // third starts past 100: only one row can come out, though three are asked for.
    // Easy: two drawable rows for two tasks. Normal: empty. Hard: one row whose share is 100.
    DailyTables({"1\t47\t7247\t-1\t30\t100\t0\t20\t0\t0\t0\n"
                 "2\t48\t7248\t-1\t10\t0\t0\t30\t0\t0\t0\n"
                 "3\t14\t7214\t-1\t10\t50\t0\t40\t0\t0\t0\n",
                 "1\t4\t7204\t-1\t10\t50\t0\t10\t0\t0\t0\n"
                 "2\t5\t7205\t-1\t10\t50\t0\t10\t0\t0\t0\n",
                 "", "1\t28\t7228\t-1\t10\t100\t0\t60\t6\t0\t0\n"});
    daily->Init(true);
    const auto& tasks = system->userData.dailyQuestData;
    std::multiset<int32_t> types;
    for (const DailyQuestData& t : tasks)
        types.insert(t.questType);
    EXPECT_EQ(types, (std::multiset<int32_t>{4, 5, 28, 47}));
    for (size_t i = 1; i < tasks.size(); ++i)
        EXPECT_LE(tasks[i - 1].questType, tasks[i].questType) << "sorted by type";
    EXPECT_EQ(DailyQuestManager::NUM_QUEST_TO_CLAIM_GOLD(), 4);
}

TEST_F(QuestRules, TheDailyTasksAreDrawnAgainWhenTheGamesClockReachesANewDay)
{
    DailyTables({"1\t47\t7247\t-1\t30\t100\t0\t20\t0\t0\t0\n", "", "", ""});
    daily->CheckNewDay();
    ASSERT_EQ(system->userData.dailyQuestData.size(), 1u);
    DailyQuestManager::Counter(DailyQuestType::KillZombies, 30);
    ASSERT_EQ(system->userData.dailyQuestData[0].status, static_cast<int32_t>(DailyQuestStatus::DONE));
    DailyQuestManager::Claim(0);
    DailyQuestManager::Counter(DailyQuestType::KillZombies, 1);
    system->userData.dailyQuestClaimedBigReward = true;

    // Later the same day nothing changes.
    clock.AdvanceSeconds(6 * 3600);
    daily->CheckNewDay();
    EXPECT_EQ(system->userData.dailyQuestData[0].status, static_cast<int32_t>(DailyQuestStatus::CLAIMED));
    EXPECT_TRUE(system->userData.dailyQuestClaimedBigReward);

    // Past midnight the day's tasks start over and the big reward can be taken again.
    clock.AdvanceSeconds(6 * 3600 + 1);
    daily->CheckNewDay();
    ASSERT_EQ(system->userData.dailyQuestData.size(), 1u);
    EXPECT_EQ(system->userData.dailyQuestData[0].status, static_cast<int32_t>(DailyQuestStatus::NEW));
    EXPECT_EQ(system->userData.dailyQuestData[0].curCounter, 0);
    EXPECT_FALSE(system->userData.dailyQuestClaimedBigReward);
}

TEST_F(QuestRules, TasksCountOnlyFromTheRankThatOpensThemAndSetTypesReplaceTheProgress)
{
    DailyTables({"1\t25\t7247\t-1\t100\t50\t0\t20\t0\t0\t0\n"
                 "2\t21\t7248\t-1\t3\t50\t0\t20\t0\t0\t0\n",
                 "", "", ""});
    system->userData.level = KDefine::MAX_DAILY_MISSION_SHOW - 1;
    daily->Init(true);
    EXPECT_TRUE(system->userData.dailyQuestData.empty()) << "below the rank gate nothing is drawn";
    system->userData.level = KDefine::MAX_DAILY_MISSION_SHOW;
    daily->Init(true);
    ASSERT_EQ(system->userData.dailyQuestData.size(), 2u);
    const DailyQuestData& win = system->userData.dailyQuestData[0];    // ContinuousWin 21
    const DailyQuestData& casino = system->userData.dailyQuestData[1]; // MakeGoldFromCasino 25
    for (int32_t streak : {1, 2, 1})
        DailyQuestManager::Counter(DailyQuestType::ContinuousWin, streak);
    EXPECT_EQ(win.curCounter, 1);
    DailyQuestManager::Counter(DailyQuestType::MakeGoldFromCasino, 100);
    EXPECT_EQ(casino.curCounter, 99);
    EXPECT_EQ(casino.status, static_cast<int32_t>(DailyQuestStatus::NEW));
    DailyQuestManager::Counter(DailyQuestType::MakeGoldFromCasino, 101);
    EXPECT_EQ(casino.curCounter, 100);
    EXPECT_EQ(casino.status, static_cast<int32_t>(DailyQuestStatus::DONE));
}

TEST_F(QuestRules, AnUpperLimitQuestIsAnnouncedOnceAndItsClaimCountsItsSkullsOnce)
{
    ConfigQuest* table = ConfigManager::instance().configQuest();
    ASSERT_NE(table, nullptr);
    table->LoadFromString("questId\tdescId\tquestType\t_counter\tidObject\tidObjectName\tskull\tloop\tbattleSkip\t"
                          "costSkip\tidBoost\ticonBoost\tnumBoost\n"
                          "1\t7046\t46\t60\t-1\t0\t3\t0\t5\t40\t20\ticon_grenade\t2\n");
    system->userData.levelQuestMission = 4;
    auto& quests = system->userData.questMissionData.emplace();
    quests.insert_or_assign(1, *QuestManager::createQuestData(1));
    system->userData.questReceivedStatus = {{1, true}};
    int announced = 0;
    engine::Subscription counting = system->QuestComplete.Subscribe([&] { ++announced; });

    QuestManager::CheckProperty2(QuestType::WinWithXXBullet, 80);
    EXPECT_EQ(quests.at(1).currCounter, 0) << "more bullets than the limit";
    QuestManager::CheckProperty2(QuestType::WinWithXXBullet, 40);
    EXPECT_EQ(quests.at(1).currCounter, 60);
    EXPECT_EQ(announced, 1);
    QuestManager::CheckProperty2(QuestType::WinWithXXBullet, 30);
    EXPECT_EQ(announced, 1) << "a quest at its objective is not announced again";
    KNofitication* toasts = KNofitication::instance();
    ASSERT_NE(toasts, nullptr);
    EXPECT_EQ(toasts->dicMessage.size(), 1u);

    // No other quest is left to hand out: the claimed one-off quest stays, paid, and a second
    // claim neither pays nor counts its skulls again.
    const int32_t cash = system->gameMoney();
    const int32_t grenades = system->grenadesCount();
    const int32_t reward = quests.at(1).rewardPaymentMoney;
    ASSERT_TRUE(QuestManager::ClaimQuest(1));
    EXPECT_EQ(system->gameMoney(), cash + reward);
    EXPECT_EQ(system->grenadesCount(), grenades + 2);
    EXPECT_EQ(system->currSkull(), 3);
    ASSERT_NE(QuestManager::GetQuestData(1), nullptr);
    EXPECT_TRUE(QuestManager::GetQuestData(1)->rewarded);
    EXPECT_FALSE(QuestManager::ClaimQuest(1));
    EXPECT_EQ(system->gameMoney(), cash + reward);
    EXPECT_EQ(system->grenadesCount(), grenades + 2);
    EXPECT_EQ(system->currSkull(), 3);
}
