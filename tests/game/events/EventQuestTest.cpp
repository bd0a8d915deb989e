// The box event's tasks on a small task table: counting by type and object while the event runs,
// the chain of completions, a claim that pays its tokens once, and a reloaded table that pairs
// each saved task with its own row after the list was sorted.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/resources/Resources.h"
#include "game/data/ConfigEventQuest.h"
#include "game/data/ConfigManager.h"
#include "game/events/LazyEventController.h"
#include "game/profile/EventQuestData.h"
#include "game/profile/EventStatics.h"
#include "game/quests/progress/EventQuestManager.h"
#include "game/server/ServerConfigManager.h"
#include "tests/game/core/KSystemTestWorld.h"

namespace {

constexpr const char* kHeader =
    "index\tquestType\tdescId\tobjId\tcounter\trate\tuseRank\tmoney\tgold\tmoneyBonus\tgoldBonus\n";

// A bundle that holds nothing: only that it is there counts.
class EmptyBundle : public engine::IResourceProvider
{
public:
    std::optional<std::string> Find(std::string_view) override { return std::nullopt; }
};

class EventQuestTest : public ::testing::Test
{
protected:
    EventQuestTest()
    {
        ConfigManager::instance().UnloadAllSlots();
        t.system->isDataLoadOK = true;
        t.system->userData.level = 7;
        EventStatics::Form = 1;
        ServerConfigManager::isSpecEventValid = true;
        ServerConfigManager::endSpecEvent = engine::DateTime::FromCivil(2099, 1, 1);
        t.system->eventBundle = std::make_shared<EmptyBundle>();
    }
    ~EventQuestTest() override
    {
        ServerConfigManager::isSpecEventValid = false;
        ServerConfigManager::endSpecEvent = {};
        ConfigManager::instance().UnloadAllSlots();
    }
    void Table(const std::string& rows)
    {
        ConfigManager::instance().configEventQuest()->LoadFromString(std::string(kHeader) + rows);
    }
    const EventQuestData& Quest(int32_t type, int32_t object)
    {
        const auto& list = t.system->userData.eventQuestData;
        const auto found = std::find_if(list.begin(), list.end(), [&](const EventQuestData& q) {
            return q.questType == type && q.objectId == object;
        });
        EXPECT_NE(found, list.end()) << type << "/" << object;
        return *found;
    }
    int32_t Status(int32_t type, int32_t object) { return Quest(type, object).status; }

    KSystemTestWorld t;
};

constexpr int32_t NEW = 0, DONE = 1, CLAIMED = 2;

} // namespace

TEST_F(EventQuestTest, ReportsCountForTheTaskOfTheirTypeAndObjectOnly)
{
    // Kill any event zombie, kill zombies of type 12, casino prizes of 50 and 80 gold or more,
    // destroy fuel tanks, complete two other tasks.
    Table("1\t1\t200101\t-1\t2\t0\t0\t0\t0\t10\t0\n"
          "2\t1\t200103\t12\t1\t0\t0\t0\t0\t10\t0\n"
          "3\t4\t200105\t50\t1\t0\t0\t0\t0\t10\t0\n"
          "4\t4\t200105\t80\t1\t0\t0\t0\t0\t10\t0\n"
          "5\t3\t200104\t1\t1\t0\t0\t0\t0\t10\t0\n"
          "6\t2\t200108\t-1\t2\t0\t0\t0\t0\t10\t0\n"
          "7\t4\t200105\t101\t1\t0\t0\t0\t0\t10\t0\n");
    EventQuestManager::Init(true);
    ASSERT_EQ(t.system->userData.eventQuestData.size(), 7u);

    // A type-12 event zombie dies: once without an object, once with its type.
    EventQuestManager::Counter(EventQuestType::KillEventZombies, 1, -1);
    EventQuestManager::Counter(EventQuestType::KillEventZombies, 1, 12);
    EXPECT_EQ(Quest(1, -1).curCounter, 1);
    EXPECT_EQ(Status(1, 12), DONE);
    // A zombie of another type counts for neither.
    EventQuestManager::Counter(EventQuestType::KillEventZombies, 1, 9);
    EXPECT_EQ(Quest(1, -1).curCounter, 1);
    // A nitrogen tank is not a fuel tank.
    EventQuestManager::Counter(EventQuestType::Destroy, 1, 2);
    EXPECT_EQ(Status(3, 1), NEW);
    // A payout of 100 gold reaches both thresholds below it, not the one above.
    EventQuestManager::Counter(EventQuestType::GetGoldInCasino, 1, 100);
    EXPECT_EQ(Status(4, 50), DONE);
    EXPECT_EQ(Status(4, 80), DONE);
    EXPECT_EQ(Status(4, 101), NEW);
    // Three tasks done so far: the completions task is done at the second and counts no further.
    EXPECT_EQ(Status(2, -1), DONE);
    EXPECT_EQ(Quest(2, -1).curCounter, 2);
    EXPECT_EQ(EventQuestManager::CountFinishedQuestButNotClaimed(), 4);

    // Without a running event, or in another form, nothing counts.
    ServerConfigManager::isSpecEventValid = false;
    EventQuestManager::Counter(EventQuestType::Destroy, 1, 1);
    ServerConfigManager::isSpecEventValid = true;
    EventStatics::Form = 2;
    EventQuestManager::Counter(EventQuestType::Destroy, 1, 1);
    EventStatics::Form = 1;
    EXPECT_EQ(Status(3, 1), NEW);
    EventQuestManager::Counter(EventQuestType::Destroy, 1, 1);
    EXPECT_EQ(Status(3, 1), DONE);
}

TEST_F(EventQuestTest, AClaimPaysItsTokensOnceAndTwiceAsManyWithTheDoubleTokenItem)
{
    // Rank 7, useRank: 10 + 5 x 7 = 45 tokens; a task with nothing to pay is claimed at once.
    Table("1\t5\t200106\t-1\t1\t0\t1\t5\t0\t10\t0\n"
          "2\t6\t200107\t-1\t1\t0\t0\t0\t0\t0\t0\n");
    EventQuestManager::Init(true);
    EXPECT_EQ(Quest(5, -1).rewardMoney, 45);
    EventQuestManager::Counter(EventQuestType::RemoveHat, 1, -1);
    EXPECT_EQ(Status(6, -1), CLAIMED);
    EventQuestManager::Counter(EventQuestType::Multikill, 1, -1);
    ASSERT_EQ(Status(5, -1), DONE);

    t.system->userData.havex2Token = true;
    t.system->userData.lazyEventTokens = 0;
    const int32_t index = EventQuestManager::GetIndexQuestCompleteButNotClaimed();
    ASSERT_GE(index, 0);
    EventQuestManager::Claim(index);
    EventQuestManager::Claim(index);
    EXPECT_EQ(t.system->userData.lazyEventTokens, 90);
    EXPECT_EQ(Status(5, -1), CLAIMED);
    EXPECT_EQ(EventQuestManager::GetIndexQuestCompleteButNotClaimed(), -1);
    EventQuestManager::Claim(99); // outside the list: nothing
    EXPECT_EQ(t.system->userData.lazyEventTokens, 90);
}

TEST_F(EventQuestTest, AReloadedTablePairsEachTaskWithItsOwnRowWhereverTheSortPutIt)
{
    // Rows in table order: type 6, type 1 (object 3), type 1 (object -1). The set is sorted by
    // type, so task 0 is no longer row 0's.
    Table("1\t6\t200107\t-1\t5\t0\t0\t0\t0\t10\t0\n"
          "2\t1\t200103\t3\t4\t0\t0\t0\t0\t20\t0\n"
          "3\t1\t200101\t-1\t8\t0\t0\t0\t0\t30\t0\n");
    EventQuestManager::Init(true);
    ASSERT_NE(t.system->userData.eventQuestData[0].questType, 6);
    EventQuestManager::Counter(EventQuestType::KillEventZombies, 2, 3);

    // The bundle's table: the same tasks with new objectives and rewards.
    Table("1\t6\t200107\t-1\t50\t0\t0\t0\t0\t11\t0\n"
          "2\t1\t200103\t3\t40\t0\t0\t0\t0\t22\t0\n"
          "3\t1\t200101\t-1\t80\t0\t0\t0\t0\t33\t0\n");
    EventQuestManager::UpdateQuestInfo(false);
    EXPECT_EQ(Quest(6, -1).counterObjective, 50);
    EXPECT_EQ(Quest(6, -1).rewardMoney, 11);
    EXPECT_EQ(Quest(1, 3).counterObjective, 40);
    EXPECT_EQ(Quest(1, 3).rewardMoney, 22);
    EXPECT_EQ(Quest(1, 3).curCounter, 2) << "progress stays";
    EXPECT_EQ(Quest(1, -1).counterObjective, 80);

    // Another row count starts the set again.
    Table("1\t6\t200107\t-1\t5\t0\t0\t0\t0\t10\t0\n");
    EventQuestManager::UpdateQuestInfo(false);
    ASSERT_EQ(t.system->userData.eventQuestData.size(), 1u);
    EXPECT_EQ(Quest(6, -1).curCounter, 0);
}

TEST_F(EventQuestTest, TheShippedTasksBuildWithTheirDifficultiesAndGoButtons)
{
    EventQuestManager::Init(true);
    const auto& list = t.system->userData.eventQuestData;
    ASSERT_EQ(list.size(), 8u);
    // Rows 0 to 5 are easy, 6 and 7 normal (the list is sorted by type, so look rows up by type).
    EXPECT_EQ(Quest(1, -1).difficulty, 1);
    EXPECT_EQ(Quest(2, -1).difficulty, 2);
    EXPECT_EQ(Quest(6, -1).difficulty, 2);
    EXPECT_EQ(EventQuestManager::NUM_QUEST_TO_CLAIM_GOLD(), 6);
    EXPECT_EQ(EventQuestManager::GetQuestAction(EventQuestType::GetGoldInCasino).first, EventQuestAction::GOTO_CASINO);
    EXPECT_EQ(EventQuestManager::GetQuestAction(EventQuestType::Complete2EventQuest).first, EventQuestAction::NONE);
}
