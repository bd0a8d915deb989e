// The rules of the rank quests and the daily tasks on small fixtures: the draw from a table with
// too few drawable rows ends, the day's reset follows the server's UTC date, an upper-limit quest is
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
#include "game/data/ConfigQuestMission.h"
#include "game/quests/progress/DailyQuestManager.h"
#include "game/quests/progress/KNofitication.h"
#include "game/quests/QuestClock.h"
#include "game/quests/QuestManager.h"
#include "game/server/ServerConfigManager.h"

namespace {

// Rows in the tests follow this column order. The second field is the task type, the fifth its
// objective and the sixth its share in the draw.
constexpr const char* kHeader =
    "index\tquestType\tdescId\tobjId\tcounter\trate\tuseRank\tmoney\tgold\tmoneyBonus\tgoldBonus\n";

// Gives each test a central object, a daily manager and a hand-set clock, and starts with no
// server date and no loaded tables.
class QuestRules : public ::testing::Test
{
protected:
    // The tables are unloaded so that rows put in by an earlier test cannot leak into this one.
    // The level and newUserVersion are set before any test draws tasks.
    QuestRules()
    {
        system = world.CreateObject("KSystem")->AddComponent<KSystem>();
        daily = world.CreateObject("DailyQuestManager")->AddComponent<DailyQuestManager>();
        system->dailyQuestManager = daily;
        system->userData.level = 5;
        system->userData.newUserVersion = 9;
        ConfigManager::instance().UnloadAllSlots();
        ServerConfigManager::ResetServerTime();
    }
    // Server time, tables and the loop list are static and survive the fixture, so they are reset
    // here and not left to the members' destructors.
    ~QuestRules() override
    {
        ServerConfigManager::ResetServerTime();
        ConfigManager::instance().UnloadAllSlots();
        QuestManager::listQuestLoop.clear();
    }

    // Replaces the four daily-task tables by these texts (rows only).
    void DailyTables(const std::array<std::string, 4>& rows)
    {
        ConfigManager::DailyQuestTables* tables = ConfigManager::instance().configDailyQuest();
        // Every slot gets a new table, even for an empty text, so a draw cannot fall back on the
        // shipped rows.
        for (size_t i = 0; i < 4; ++i) {
            (*tables)[i] = std::make_unique<ConfigDailyQuest>();
            (*tables)[i]->LoadFromString(std::string(kHeader) + rows[i]);
        }
    }

    // Member order matters: the store and the clock come before the objects that install them, and
    // the world comes after both. Destruction runs in reverse, so the world goes while its store
    // and clock are still in place.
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
    // The draw must stop when no further row can come out, otherwise asking for three tasks from
    // one drawable row would loop forever.
    daily->Init(true);
    const auto& tasks = system->userData.dailyQuestData;
    std::multiset<int32_t> types;
    for (const DailyQuestData& t : tasks)
        types.insert(t.questType);
    // The single default row gives 47, the easy rows give 4 and 5, and the hard row gives 28. A
    // multiset is used so that a row drawn twice would show up as a mismatch.
    EXPECT_EQ(types, (std::multiset<int32_t>{4, 5, 28, 47}));
    for (size_t i = 1; i < tasks.size(); ++i)
        EXPECT_LE(tasks[i - 1].questType, tasks[i].questType) << "sorted by type";
    EXPECT_EQ(DailyQuestManager::NUM_QUEST_TO_CLAIM_GOLD(), 4);
}

TEST_F(QuestRules, TheDailyTasksTurnOverAtTheServersUtcMidnightWhateverTheDevicesZone)
{
    // A device in UTC+7: its midnight is 17:00 UTC, which must not end the day.
    clock.SetLocalOffset(engine::TimeSpan::FromHours(7));
    // One drawable row makes the outcome of each draw certain, so only the status can tell a new
    // day from the old one.
    DailyTables({"1\t47\t7247\t-1\t30\t100\t0\t20\t0\t0\t0\n", "", "", ""});
    const auto serverAt = [](const char* utc) { ASSERT_TRUE(ServerConfigManager::GetServerTimeOnly(utc, std::nullopt)); };

    serverAt("2027-03-10 16:59:59Z"); // 23:59:59 on the device
    daily->CheckNewDay();
    ASSERT_EQ(system->userData.dailyQuestData.size(), 1u);
    // The task asks for 30, so this one count finishes it and the claim can go through. Its
    // claimed status then serves as the mark that the day has not been reset.
    DailyQuestManager::Counter(DailyQuestType::KillZombies, 30);
    DailyQuestManager::Claim(0);
    system->userData.dailyQuestClaimedBigReward = true;

    struct Moment {
        const char* utc;
        bool newDay;
    };
    // The moments run forward in time and share one state, so their order matters. The first two
    // fall on the same UTC date as the claim and must keep it; the third is the first second of
    // the next date.
    for (const Moment& m : {Moment{"2027-03-10 17:00:00Z", false}, // the device's midnight
                            Moment{"2027-03-10 23:59:59Z", false}, Moment{"2027-03-11 00:00:00Z", true}}) {
        serverAt(m.utc);
        daily->CheckNewDay();
        ASSERT_EQ(system->userData.dailyQuestData.size(), 1u) << m.utc;
        // A new day is recognised by two effects together: the task is new again and the
        // big-reward flag is cleared.
        EXPECT_EQ(system->userData.dailyQuestData[0].status,
                  static_cast<int32_t>(m.newDay ? DailyQuestStatus::NEW : DailyQuestStatus::CLAIMED))
            << m.utc;
        EXPECT_EQ(system->userData.dailyQuestClaimedBigReward, !m.newDay) << m.utc;
    }
}

TEST_F(QuestRules, TheTasksDayIsTheLoginBonusDayNumberAndWithoutAServerDateNoDayEnds)
{
    // Days since 2011-01-01: 2027-01-01 is 16 years and 4 leap days later.
    for (const auto& [utc, day] : {std::pair{"2026-12-31 23:59:59Z", 5843}, std::pair{"2027-01-01 00:00:00Z", 5844}}) {
        // The count is 16 x 365 = 5840 plus 4 leap days, 5844 for the first day of 2027, and the
        // second before it still belongs to 5843.
        ASSERT_TRUE(ServerConfigManager::GetServerTimeOnly(utc, std::nullopt));
        EXPECT_EQ(DailyQuestManager::Today(), day) << utc;
        EXPECT_EQ(DailyQuestManager::Today(), QuestClock::Today()) << utc;
    }

    // Offline before any server answer there is no date: the tasks stay as they are.
    ServerConfigManager::ResetServerTime();
    // The table has a row that could be drawn and the device clock shows a date, so an empty list
    // can only come from the missing server date.
    DailyTables({"1\t47\t7247\t-1\t30\t100\t0\t20\t0\t0\t0\n", "", "", ""});
    daily->CheckNewDay();
    EXPECT_TRUE(system->userData.dailyQuestData.empty());
}

TEST_F(QuestRules, TasksCountOnlyFromTheRankThatOpensThemAndSetTypesReplaceTheProgress)
{
    DailyTables({"1\t25\t7247\t-1\t100\t50\t0\t20\t0\t0\t0\n"
                 "2\t21\t7248\t-1\t3\t50\t0\t20\t0\t0\t0\n",
                 "", "", ""});
    // One level below the gate nothing may be drawn; the same call at the gate itself draws both
    // tasks.
    system->userData.level = KDefine::MAX_DAILY_MISSION_SHOW - 1;
    daily->Init(true);
    EXPECT_TRUE(system->userData.dailyQuestData.empty()) << "below the rank gate nothing is drawn";
    system->userData.level = KDefine::MAX_DAILY_MISSION_SHOW;
    daily->Init(true);
    ASSERT_EQ(system->userData.dailyQuestData.size(), 2u);
    // Tasks are sorted by type, so 21 comes before 25 whatever the draw order. These references
    // point into the task list and would dangle if it were drawn again.
    const DailyQuestData& win = system->userData.dailyQuestData[0];    // ContinuousWin 21
    const DailyQuestData& casino = system->userData.dailyQuestData[1]; // MakeGoldFromCasino 25
    // Adding the streaks up would give 4 and finish the task, which asks for 3. Each call replaces
    // the progress instead, so the last streak of 1 is what remains.
    for (int32_t streak : {1, 2, 1})
        DailyQuestManager::Counter(DailyQuestType::ContinuousWin, streak);
    EXPECT_EQ(win.curCounter, 1);
    DailyQuestManager::Counter(DailyQuestType::MakeGoldFromCasino, 100);
    // The progress for this type is one less than the count passed in: 100 gives 99, just short of
    // the objective, and 101 gives 100 and finishes the task.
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
    // A single quest of type 46 with a limit of 60, worth 3 skulls and 2 grenades and not marked
    // as looping, keeps every later figure traceable to this row.
    table->LoadFromString("questId\tdescId\tquestType\t_counter\tidObject\tidObjectName\tskull\tloop\tbattleSkip\t"
                          "costSkip\tidBoost\ticonBoost\tnumBoost\n"
                          "1\t7046\t46\t60\t-1\t0\t3\t0\t5\t40\t20\ticon_grenade\t2\n");
    system->userData.levelQuestMission = 4;
    auto& quests = system->userData.questMissionData.emplace();
    quests.insert_or_assign(1, *QuestManager::createQuestData(1));
    // Quest 1 is marked as already received, so the claim below cannot hand out the same quest as
    // its own replacement.
    system->userData.questReceivedStatus = {{1, true}};
    int announced = 0;
    engine::Subscription counting = system->QuestComplete.Subscribe([&] { ++announced; });

    QuestManager::CheckProperty2(QuestType::WinWithXXBullet, 80);
    EXPECT_EQ(quests.at(1).currCounter, 0) << "more bullets than the limit";
    QuestManager::CheckProperty2(QuestType::WinWithXXBullet, 40);
    // Meeting an upper limit sets the counter to the objective, 60, and not to the 40 bullets
    // used, because a finished quest is one whose counter has reached its objective.
    EXPECT_EQ(quests.at(1).currCounter, 60);
    EXPECT_EQ(announced, 1);
    QuestManager::CheckProperty2(QuestType::WinWithXXBullet, 30);
    EXPECT_EQ(announced, 1) << "a quest at its objective is not announced again";
    KNofitication* toasts = KNofitication::instance();
    ASSERT_NE(toasts, nullptr);
    // The list of messages must agree with the event count: one announcement, one toast.
    EXPECT_EQ(toasts->dicMessage.size(), 1u);

    // No other quest is left to hand out: the claimed one-off quest stays, paid, and a second
    // claim neither pays nor counts its skulls again.
    const int32_t cash = system->gameMoney();
    const int32_t grenades = system->grenadesCount();
    // The reward and both balances are read before the claim, so the checks compare differences
    // and do not depend on the starting amounts.
    const int32_t reward = quests.at(1).rewardPaymentMoney;
    ASSERT_TRUE(QuestManager::ClaimQuest(1));
    EXPECT_EQ(system->gameMoney(), cash + reward);
    EXPECT_EQ(system->grenadesCount(), grenades + 2);
    EXPECT_EQ(system->currSkull(), 3);
    ASSERT_NE(QuestManager::GetQuestData(1), nullptr);
    EXPECT_TRUE(QuestManager::GetQuestData(1)->rewarded);
    // The paid quest stays in the map, so its rewarded flag is what refuses the second claim; the
    // balances and skulls are checked again to prove it.
    EXPECT_FALSE(QuestManager::ClaimQuest(1));
    EXPECT_EQ(system->gameMoney(), cash + reward);
    EXPECT_EQ(system->grenadesCount(), grenades + 2);
    EXPECT_EQ(system->currSkull(), 3);
}

TEST_F(QuestRules, TheBigRewardOpensAtTheDaysFinishedCountAndPaysOnce)
{
    // Eight tasks: six finished ones (done or claimed alike) open the 15 gold.
    const auto day = [&](int32_t finished) {
        // Each call rebuilds all eight tasks and clears the flag, which makes the cases
        // independent. Finished tasks alternate between claimed and done, since both must count.
        system->userData.dailyQuestData.assign(8, DailyQuestData{});
        for (int32_t i = 0; i < finished; ++i)
            system->userData.dailyQuestData[static_cast<size_t>(i)].status =
                static_cast<int32_t>(i % 2 ? DailyQuestStatus::DONE : DailyQuestStatus::CLAIMED);
        system->userData.dailyQuestClaimedBigReward = false;
    };
    // The list has to be filled before the needed count is asked for, as that number depends on
    // the day's tasks: 6 for eight tasks here, 4 for the four drawn in the first test.
    day(0);
    ASSERT_EQ(DailyQuestManager::NUM_QUEST_TO_CLAIM_GOLD(), 6);
    for (const auto& [finished, opens] : {std::pair{5, false}, std::pair{6, true}, std::pair{8, true}}) {
        day(finished);
        EXPECT_EQ(DailyQuestManager::CanClaimBigReward(), opens) << finished;
        const int32_t gold = system->payMoney();
        // The claim is called even when it is not open. With five finished tasks it must change
        // neither the gold nor the flag.
        DailyQuestManager::ClaimBigReward();
        EXPECT_EQ(system->payMoney(), gold + (opens ? 15 : 0)) << finished;
        EXPECT_EQ(system->userData.dailyQuestClaimedBigReward, opens) << finished;
        DailyQuestManager::ClaimBigReward();
        EXPECT_EQ(system->payMoney(), gold + (opens ? 15 : 0)) << finished << ": once a day";
        EXPECT_FALSE(DailyQuestManager::CanClaimBigReward()) << finished;
    }
}

TEST_F(QuestRules, ARankUpTakesItsSkullsOffAndKeepsTheRest)
{
    system->userData.levelQuestMission = 4;
    const QuestMissionRecord* mission = ConfigManager::instance().configQuestMission()->GetMissionRecord(4);
    ASSERT_NE(mission, nullptr);
    const int32_t cost = mission->numberOfSkull;
    // A positive cost keeps cost - 1 from going below zero and makes the three cases differ.
    ASSERT_GT(cost, 0);
    struct Case
    {
        int32_t skulls, rank, left;
    };
    // With a cost of 10, for example, 9 skulls stay 9 at rank 4, 10 give rank 5 with 0 left, and
    // 13 give rank 5 with 3 left.
    for (const Case& c : {Case{cost - 1, 4, cost - 1}, Case{cost, 5, 0}, Case{cost + 3, 5, 3}}) {
        // The rank is set back for every case, because a successful one raises it and the next
        // would then be measured against another row's cost.
        system->userData.levelQuestMission = 4;
        system->currSkull(c.skulls);
        QuestManager::FinishQuest();
        EXPECT_EQ(system->levelQuestMission(), c.rank) << c.skulls;
        EXPECT_EQ(system->currSkull(), c.left) << c.skulls;
    }
}
