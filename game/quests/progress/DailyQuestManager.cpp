/*
 * Draws a player's daily tasks from per-difficulty config tables, counts progress on them, pays
 * their rewards and sends the player to the place where a task can be done. The task list lives in
 * the profile owned by KSystem, while the day it was drawn for sits in the key-value store.
 * CheckNewDay and CheckValidDailyQuest both redraw through Init when the list is outdated. Counter
 * moves a task from NEW to DONE, or straight to CLAIMED when it pays nothing, and Claim moves DONE
 * to CLAIMED. Drawing and counting wait until RankOpen holds. ExecuteQuest maps a task type to an
 * action and opens the matching screen or mission.
 */
#include "game/quests/progress/DailyQuestManager.h"

#include <algorithm>
#include <limits>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/kvstore/KeyValueStore.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"
#include "game/analytics/TrackingManager.h"
#include "game/battle/BattleEquip.h"
#include "game/core/CDebug.h"
#include "game/core/KDefine.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/data/ConfigBattle.h"
#include "game/data/ConfigDailyQuest.h"
#include "game/data/ConfigManager.h"
#include "game/map/ControlMap2D.h"
#include "game/map/MapScreens.h"
#include "game/map/Missions.h"
#include "game/profile/Currencies.h"
#include "game/profile/ProfileSave.h"
#include "game/quests/progress/KNofitication.h"
#include "game/quests/progress/KRecommend.h"
#include "game/quests/QuestClock.h"
#include "game/quests/GuiQuestEvent.h"
#include "game/tutorial/KTutorialManager.h"
#include "game/ui/GuiManager.h"

SP_REGISTER_COMPONENT(DailyQuestManager, "DailyQuestManager");

namespace {

// Kept in the key-value store and not in the profile. With another string the stored day would no
// longer be found, so the next CheckNewDay with a known date and an open rank would redraw the
// tasks and drop their progress.
constexpr const char* kDayKey = "dailyQuestDay";

// Points into the live KSystem, so writes through it change the player's profile. Null while there
// is no KSystem, which callers have to check.
UserData* Profile()
{
    KSystem* system = KSystem::instance();
    return system ? &system->userData : nullptr;
}

// For these types the reported amount is the current total and replaces the counter, so reporting
// 3 and then 4 leaves 4 and not 7. A lower report also moves the counter back, for example when a
// streak restarts.
bool IsSet(DailyQuestType type)
{
    return type == DailyQuestType::PlayGame || type == DailyQuestType::ContinuousWin ||
           type == DailyQuestType::MultiHeadshot || type == DailyQuestType::UpRank;
}

// Text names of the task types. The match is exact and case-sensitive, so a new type needs its own
// row here before DailyQuestTypeByName can find it.
constexpr std::pair<std::string_view, DailyQuestType> kDailyNames[] = {
    {"MakeGold", DailyQuestType::MakeGold},
    {"BuyBulletInBattle", DailyQuestType::BuyBulletInBattle},
    {"KillZombieNoHeadshot", DailyQuestType::KillZombieNoHeadshot},
    {"KillZombieLeg", DailyQuestType::KillZombieLeg},
    {"KillZombieArm", DailyQuestType::KillZombieArm},
    {"NoShootBeforeRage", DailyQuestType::NoShootBeforeRage},
    {"NoShootWhileRage", DailyQuestType::NoShootWhileRage},
    {"EnterBattleWithSomeBullets", DailyQuestType::EnterBattleWithSomeBullets},
    {"EnterStore", DailyQuestType::EnterStore},
    {"Recommend", DailyQuestType::Recommend},
    {"RepairArmor", DailyQuestType::RepairArmor},
    {"Critical", DailyQuestType::Critical},
    {"BuyBulletInShop", DailyQuestType::BuyBulletInShop},
    {"PlayGame", DailyQuestType::PlayGame},
    {"Sensitive", DailyQuestType::Sensitive},
    {"BurstZombie", DailyQuestType::BurstZombie},
    {"FreezeZombie", DailyQuestType::FreezeZombie},
    {"PlayCasino", DailyQuestType::PlayCasino},
    {"RepairGun", DailyQuestType::RepairGun},
    {"Multikill", DailyQuestType::Multikill},
    {"ContinuousWin", DailyQuestType::ContinuousWin},
    {"WinHard", DailyQuestType::WinHard},
    {"WinNormal", DailyQuestType::WinNormal},
    {"WinEasy", DailyQuestType::WinEasy},
    {"MakeGoldFromCasino", DailyQuestType::MakeGoldFromCasino},
    {"CompleteAnyMission", DailyQuestType::CompleteAnyMission},
    {"NotLostHealth", DailyQuestType::NotLostHealth},
    {"MultiHeadshot", DailyQuestType::MultiHeadshot},
    {"NotBuyBullet", DailyQuestType::NotBuyBullet},
    {"Megakill", DailyQuestType::Megakill},
    {"UseBoostDamage", DailyQuestType::UseBoostDamage},
    {"UseBoostFirerate", DailyQuestType::UseBoostFirerate},
    {"UseBoostX2Money", DailyQuestType::UseBoostX2Money},
    {"UseBoostX2Critical", DailyQuestType::UseBoostX2Critical},
    {"WinBattle", DailyQuestType::WinBattle},
    {"PlayVideo", DailyQuestType::PlayVideo},
    {"KillBoss", DailyQuestType::KillBoss},
    {"UpgradeGun", DailyQuestType::UpgradeGun},
    {"UseGrenade", DailyQuestType::UseGrenade},
    {"RestoreHealth", DailyQuestType::RestoreHealth},
    {"RestoreLife", DailyQuestType::RestoreLife},
    {"ShareAchievement", DailyQuestType::ShareAchievement},
    {"WinWithoutHeadshot", DailyQuestType::WinWithoutHeadshot},
    {"InviteFriend", DailyQuestType::InviteFriend},
    {"FreeGold", DailyQuestType::FreeGold},
    {"UpRank", DailyQuestType::UpRank},
    {"KillZombies", DailyQuestType::KillZombies},
    {"Headshot", DailyQuestType::Headshot},
};

} // namespace

// Walks the table from the top, which is short enough for a linear search. An unknown name gives
// nullopt, so the caller decides what to do with it.
std::optional<DailyQuestType> DailyQuestTypeByName(std::string_view name)
{
    for (const auto& [text, type] : kDailyNames)
        if (text == name)
            return type;
    return std::nullopt;
}

// The level gate in front of drawing, counting, the new-day check and the validity check. Without
// a KSystem it counts as closed. Claims do not ask it.
bool DailyQuestManager::RankOpen()
{
    const KSystem* system = KSystem::instance();
    return system && system->level() >= KDefine::MAX_DAILY_MISSION_SHOW;
}

// Null when the tables are not there, the difficulty is out of range or its slot is empty. The
// cast to size_t turns a negative value into a huge one, so the single upper bound check refuses
// it as well.
ConfigDailyQuest* DailyQuestManager::Table(DailyQuestDifficulty difficulty)
{
    const auto d = static_cast<size_t>(difficulty);
    ConfigManager::DailyQuestTables* tables = ConfigManager::instance().configDailyQuest();
    return tables && d < tables->size() ? (*tables)[d].get() : nullptr;
}

// Finished tasks needed for the big reward: 8 tasks ask for 6, 4 tasks ask for 4. An empty list
// answers 6 and not 0, otherwise zero finished tasks would satisfy CanClaimBigReward.
int32_t DailyQuestManager::NUM_QUEST_TO_CLAIM_GOLD()
{
    const UserData* u = Profile();
    if (!u || u->dailyQuestData.empty())
        return 6;
    return std::min<int32_t>(6, static_cast<int32_t>(u->dailyQuestData.size()));
}

// Where each task type sends the player. MakeGold, PlayGame, PlayVideo and UpRank have no entry,
// so GetQuestAction answers NONE for them and ExecuteQuest does nothing.
const std::map<DailyQuestType, std::vector<DailyQuestAction>>& DailyQuestManager::ActionDictionary()
{
    using T = DailyQuestType;
    using A = DailyQuestAction;
    // The lambda runs once, on the first call, and later calls share the same map. The returned
    // reference therefore stays valid for the rest of the run.
    static const std::map<DailyQuestType, std::vector<DailyQuestAction>> actions = [] {
        std::map<DailyQuestType, std::vector<DailyQuestAction>> m;
        for (T t : {T::BuyBulletInBattle,  T::KillZombieNoHeadshot, T::KillZombieLeg, T::KillZombieArm,
                    T::NoShootBeforeRage,  T::NoShootWhileRage,     T::Recommend,     T::Critical,
                    T::BurstZombie,        T::FreezeZombie,         T::Multikill,     T::ContinuousWin,
                    T::NotLostHealth,      T::MultiHeadshot,        T::NotBuyBullet,  T::Megakill,
                    T::WinBattle,          T::UseGrenade,           T::RestoreHealth, T::RestoreLife,
                    T::WinWithoutHeadshot, T::KillZombies,          T::Headshot})
            m[t] = {A::ENTER_ANY_MISSION};
        // These tasks also lead into a mission, but GetQuestAction reports the skip flag for them
        // and Open_Mission then goes on to the equip screen.
        for (T t : {T::EnterBattleWithSomeBullets, T::RepairArmor, T::UseBoostDamage, T::UseBoostFirerate,
                    T::UseBoostX2Money, T::UseBoostX2Critical})
            m[t] = {A::ENTER_ANY_MISSION_SKIP_ACCEPT};
        m[T::EnterStore] = {A::OPEN_STORE};
        m[T::BuyBulletInShop] = {A::OPEN_WEAPON};
        m[T::RepairGun] = {A::OPEN_WEAPON};
        m[T::UpgradeGun] = {A::OPEN_WEAPON};
        m[T::Sensitive] = {A::OPEN_SETTING};
        m[T::PlayCasino] = {A::OPEN_CASINO};
        m[T::MakeGoldFromCasino] = {A::OPEN_CASINO};
        m[T::WinHard] = {A::ENTER_HARD_MISSION};
        m[T::WinNormal] = {A::ENTER_MEDIUM_MISSION};
        m[T::WinEasy] = {A::ENTER_EASY_MISSION};
        m[T::KillBoss] = {A::ENTER_BOSS_MISSION};
        m[T::CompleteAnyMission] = {A::OPEN_QUEST};
        m[T::ShareAchievement] = {A::OPEN_ACHIEVEMENT};
        m[T::InviteFriend] = {A::INVITE_FRIEND};
        m[T::FreeGold] = {A::USE_FREE_GOLD};
        return m;
    }();
    return actions;
}

// ---------------------------------------------------------------- tasks from rows

std::optional<DailyQuestData> DailyQuestManager::createDailyQuestData(const UserData& u,
                                                                      DailyQuestDifficulty difficulty, int32_t index)
{
    // A missing table is passed on as a null row, which the overload below answers with nullopt.
    ConfigDailyQuest* table = Table(difficulty);
    return createDailyQuestData(u, difficulty, table ? table->GetQuest(index) : nullptr);
}

// Turns a config row into a fresh task with empty counters and status NEW. The rewards are fixed
// here from the player's present level, so ranking up later does not change a task already drawn.
std::optional<DailyQuestData>
DailyQuestManager::createDailyQuestData(const UserData& u, DailyQuestDifficulty difficulty, const DailyQuestRecord* row)
{
    if (!row)
        return std::nullopt;
    // Factor for the money and gold columns; the bonuses are added unscaled. With money 100,
    // moneyBonus 500 and useRank set, a level 12 player gets 500 + 100 * 12 = 1700, and with
    // useRank 0 gets 600.
    const int64_t m = row->useRank != 0 ? u.level : 1;
    int64_t bonus = row->moneyBonus;
    // For these profiles a cash bonus from 1 to 5000 is raised to 5000. A bonus of 0 stays 0, so a
    // row without one does not gain cash, and a bonus above 5000 is kept.
    if (u.newUserVersion <= 7 && row->moneyBonus >= 1 && row->moneyBonus <= 5000)
        bonus = 5000;
    // The sums are made in 64 bits and clamped at the end, so a large reward times a high level
    // stops at the int32 limit and does not wrap to a negative payment.
    auto fit = [](int64_t v) {
        return static_cast<int32_t>(
            std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
    };
    DailyQuestData quest;
    quest.questType = row->questType;
    quest.descriptionId = row->descId;
    quest.objectId = row->objId;
    quest.counterObjective = row->counter;
    quest.curCounter = 0;
    quest.oldCounter = 0;
    quest.rewardMoney = fit(bonus + static_cast<int64_t>(row->money) * m);
    quest.rewardGold = fit(static_cast<int64_t>(row->goldBonus) + static_cast<int64_t>(row->gold) * m);
    // A row from the DEFAULT table is filed as EASY. The task no longer tells which table it came
    // from, which is why CheckValidDailyQuest looks in the DEFAULT table too.
    quest.difficulty =
        static_cast<int32_t>(difficulty == DailyQuestDifficulty::DEFAULT ? DailyQuestDifficulty::EASY : difficulty);
    quest.status = static_cast<int32_t>(DailyQuestStatus::NEW);
    return quest;
}

// Refreshes the type and the objective from the config row and leaves progress, status and rewards
// as they are. When the row or its table is missing it returns false and the task is untouched.
bool DailyQuestManager::checkDailyQuestData(DailyQuestData& quest, int32_t difficulty, int32_t index)
{
    ConfigDailyQuest* table = Table(static_cast<DailyQuestDifficulty>(difficulty));
    const DailyQuestRecord* row = table ? table->GetQuest(index) : nullptr;
    if (!row)
        return false;
    quest.questType = row->questType;
    quest.counterObjective = row->counter;
    return true;
}

// Orders by type alone, so two tasks of one type compare equal even when their difficulty or
// reward differs.
int DailyQuestManager::CompareTo(const DailyQuestData& a, const DailyQuestData& b)
{
    return a.questType < b.questType ? -1 : (a.questType > b.questType ? 1 : 0);
}

void DailyQuestManager::PrintDebug(const DailyQuestData& q)
{
    CDebug::Log("DailyQuestData:");
    CDebug::Log("--- questType:" + std::to_string(q.questType));
    CDebug::Log("--- descriptionId:" + std::to_string(q.descriptionId));
    CDebug::Log("--- objectId:" + std::to_string(q.objectId));
    CDebug::Log("--- counterObjective:" + std::to_string(q.counterObjective));
    CDebug::Log("--- curCounter:" + std::to_string(q.curCounter));
    CDebug::Log("--- rewardMoney:" + std::to_string(q.rewardMoney));
    CDebug::Log("--- rewardGold:" + std::to_string(q.rewardGold));
    CDebug::Log("--- difficulty:" + std::to_string(q.difficulty));
    CDebug::Log("--- status:" + std::to_string(q.status));
}

// ---------------------------------------------------------------- the day

void DailyQuestManager::Init(bool force)
{
    // Set before the gate below, so it says that Init was called and not that tasks were drawn.
    isInit = true;
    lastInitReset = force;
    KSystem* system = KSystem::instance();
    if (!system || !RankOpen())
        return;
    UserData& u = system->userData;
    // Without force an existing list is kept with its progress, and a draw happens when there is
    // none. With force the old list is replaced, including tasks that are done but not yet
    // claimed.
    if (force || u.dailyQuestData.empty()) {
        std::vector<DailyQuestData> drawn;
        for (int32_t d = 0; d < static_cast<int32_t>(DailyQuestDifficulty::TOTAL); ++d) {
            const auto difficulty = static_cast<DailyQuestDifficulty>(d);
            ConfigDailyQuest* table = Table(difficulty);
            if (!table)
                continue;
            // A row is drawable when its own share of the 1..100 draw is not empty: its running sum
            // grew past the one before it and the one before it is still below 100. Counting only
            // those (not every row whose running sum is above 0) keeps a table with too few
            // drawable rows from looping for ever, and the tries are bounded all the same.
            std::vector<int32_t> drawable;
            // The rates are running sums. For 40, 40, 100, 120 the rows 0 and 2 are drawable: row
            // 1 adds nothing to the sum before it, and row 3 starts where the draw already ends.
            int32_t before = 0;
            for (int32_t i = 0; i < table->count(); ++i) {
                const int32_t sum = table->GetQuest(i)->rate;
                if (sum > before && before < 100)
                    drawable.push_back(i);
                // Keeps the highest sum so far, not the last one. For 50, 20, 60 the second row
                // has no share, because row 0 catches each draw up to 50, and row 2 owns just 51
                // to 60.
                before = std::max(before, sum);
            }
            // The smallest of the three limits wins. Asking for more tasks than there are drawable
            // rows would leave the later ones nothing to take, as a row is used once per
            // difficulty.
            const int32_t n = std::min<int32_t>(
                {table->CountAvailableQuest(), static_cast<int32_t>(drawable.size()), DailyQuestPerDifficulty[d]});
            std::vector<int32_t> taken;
            for (int32_t task = 0; task < n; ++task) {
                constexpr int kMaxTries = 1000;
                int32_t key = 0;
                std::optional<DailyQuestData> made;
                for (int tries = 0; tries < kMaxTries; ++tries) {
                    const int32_t r = system->random.Range(1, 101);
                    // The first row whose running sum reaches r wins. With sums 30, 30, 100 a draw
                    // of 30 picks row 0 and a draw of 31 picks row 2. The scan has to go from the
                    // top, since later rows reach r too.
                    for (int32_t i = 0; i < table->count(); ++i)
                        if (table->GetQuest(i)->rate >= r) {
                            key = i;
                            break;
                        }
                    // A row already used for this difficulty costs one try and is drawn again.
                    // When a few rows hold nearly the whole range this can repeat often, hence the
                    // limit on tries.
                    if (std::find(taken.begin(), taken.end(), key) != taken.end())
                        continue;
                    made = createDailyQuestData(u, difficulty, key);
                    if (made)
                        break;
                }
                if (!made) {
                    // The draw's luck ran out: take the first drawable row not taken yet.
                    for (int32_t i : drawable)
                        if (std::find(taken.begin(), taken.end(), i) == taken.end())
                            if ((made = createDailyQuestData(u, difficulty, i))) {
                                // The key has to follow the fallback row, because it is what gets
                                // remembered as taken below. A stale key would let the same row
                                // come up again for the next task.
                                key = i;
                                break;
                            }
                }
                // Neither the draw nor the fallback gave a task, so this difficulty ends with
                // fewer of them and the loop goes on with the next one.
                if (!made)
                    break;
                taken.push_back(key);
                drawn.push_back(*made);
            }
        }
        // Groups the tasks by type. The stable sort keeps tasks of equal type in the order they
        // were drawn, from the lower difficulty to the higher.
        std::stable_sort(drawn.begin(), drawn.end(),
                         [](const DailyQuestData& a, const DailyQuestData& b) { return CompareTo(a, b) < 0; });
        // Replaces the stored list, so references and iterators into the old one end here. Code
        // that calls Init while walking the list must leave its loop at once.
        u.dailyQuestData = std::move(drawn);
        // The big reward belongs to one list of tasks, so a new list makes it claimable again.
        u.dailyQuestClaimedBigReward = false;
        // Stored together with the new list, so CheckNewDay leaves it alone for the rest of the
        // day. Without a server date the stored number is negative, which DrawnOn refuses, and the
        // first known day draws anew.
        engine::KeyValueStore::Current().SetInt(kDayKey, Today());
        system->isGameResourceChanged = true;
        system->CallResetDailyQuest();
    }
    // Runs for a kept list as well as a new one. A DONE task without a reward has nothing to pay,
    // so it becomes CLAIMED and does not show up as waiting for a claim.
    for (DailyQuestData& quest : u.dailyQuestData) {
        if (quest.status == static_cast<int32_t>(DailyQuestStatus::DONE) && quest.rewardMoney == 0 &&
            quest.rewardGold == 0)
            quest.status = static_cast<int32_t>(DailyQuestStatus::CLAIMED);
        PrintDebug(quest);
    }
    StartGameTime = engine::Time::realtimeSinceStartup();
}

int32_t DailyQuestManager::Today()
{
    // The login bonus's day: whole days of the server's date (UTC). Every daily thing turns over at
    // the same moment whatever the device's zone, and the device's clock does not bring the next
    // day's tasks once the server answered.
    return QuestClock::Today();
}

bool DailyQuestManager::DrawnOn(int32_t day)
{
    // A missing key reads as -1. Refusing negative days first keeps "no day stored" and "no date
    // known" from matching each other.
    return day >= 0 && engine::KeyValueStore::Current().GetInt(kDayKey, -1) == day;
}

void DailyQuestManager::CheckNewDay()
{
    const int32_t today = Today();
    // No server date (offline before any answer): no day can be told, so none ends.
    if (today < 0 || DrawnOn(today))
        return;
    // Before the rank gate opens nothing is drawn, so the day stays unseen until then.
    if (!RankOpen())
        return;
    // Forced, because yesterday's list is usually still there and an unforced Init would keep it.
    // Init stores the new day, so the next call returns at the check above.
    Init(true);
}

// Redraws the whole list as soon as one of its tasks belongs to a row with a rate below 1, a row
// the 1 to 100 draw cannot reach. Tasks whose type is in neither table are left as they are.
void DailyQuestManager::CheckValidDailyQuest()
{
    ++validityChecks;
    const UserData* u = Profile();
    if (!u || u->dailyQuestData.empty() || !RankOpen())
        return;
    for (const DailyQuestData& quest : u->dailyQuestData) {
        ConfigDailyQuest* table = Table(static_cast<DailyQuestDifficulty>(quest.difficulty));
        // Looks in the table of the task's own difficulty first and then in the DEFAULT one, whose
        // tasks are stored as EASY.
        const DailyQuestRecord* row = table ? table->GetQuestByType(quest.questType) : nullptr;
        if (!row)
            if (ConfigDailyQuest* fallback = Table(DailyQuestDifficulty::DEFAULT))
                row = fallback->GetQuestByType(quest.questType);
        if (!row)
            continue;
        if (row->rate < 1) {
            Init(true);
            // Init has just replaced the vector this loop walks, so going on would use dead
            // iterators. One redraw also covers the remaining tasks.
            return;
        }
    }
}

// ---------------------------------------------------------------- counting

void DailyQuestManager::Counter(DailyQuestType type, int32_t amount)
{
    // PlayGame reports a running total, so the latest value is enough and it takes no room in
    // counts. Other reports are kept there one by one, even when _Counter then finds no task for
    // them.
    if (type == DailyQuestType::PlayGame) {
        playGameMinutes = amount;
    } else {
        // Room is made before the push by dropping the oldest entry, which holds the list at
        // kMaxKept.
        if (counts.size() >= kMaxKept)
            counts.erase(counts.begin());
        counts.push_back({static_cast<int>(type), amount});
    }
    _Counter(type, amount);
}

// Applies one report to each open task of its type, so two tasks of one type both advance. DONE
// and CLAIMED tasks are skipped, which keeps a finished task from completing twice.
void DailyQuestManager::_Counter(DailyQuestType type, int32_t amount)
{
    KSystem* system = KSystem::instance();
    if (!system || system->userData.dailyQuestData.empty() || !RankOpen())
        return;
    // Finished tasks are copied and announced after the loop. The calls made there may then change
    // the stored list without disturbing the iteration.
    std::vector<DailyQuestData> completed;
    for (DailyQuestData& quest : system->userData.dailyQuestData) {
        if (quest.status != static_cast<int32_t>(DailyQuestStatus::NEW) ||
            quest.questType != static_cast<int32_t>(type))
            continue;
        if (IsSet(type))
            quest.curCounter = amount;
        else if (type == DailyQuestType::MakeGoldFromCasino)
            quest.curCounter = amount - 1;
        else
            quest.curCounter = static_cast<int32_t>(std::clamp<int64_t>(static_cast<int64_t>(quest.curCounter) + amount,
                                                                        std::numeric_limits<int32_t>::min(),
                                                                        std::numeric_limits<int32_t>::max()));
        // The counter stops at the objective: with 2 of 3 done and a report of 5, the sum 7 is cut
        // to 3, so the progress reads 3 of 3.
        if (quest.curCounter >= quest.counterObjective) {
            quest.curCounter = quest.counterObjective;
            // A task that pays cash or gold waits as DONE for Claim. One that pays neither skips
            // that step and is CLAIMED at once.
            quest.status = static_cast<int32_t>(
                quest.rewardMoney != 0 || quest.rewardGold != 0 ? DailyQuestStatus::DONE : DailyQuestStatus::CLAIMED);
            completed.push_back(quest);
        }
    }
    for (const DailyQuestData& quest : completed) {
        system->CallQuestComplete();
        system->isGameResourceChanged = true;
        // Saved before the toast and once per finished task, so the progress is stored whether or
        // not a notice can be shown.
        SaveGame(*system);
        ShowNotifySuccess(quest);
    }
}

// Fills the localized text with the objective as {0} and the object's name as {1}. The
// placeholders are looked up first, so a text without them is returned as it stands and the
// object's name is fetched just for texts that use both.
std::string DailyQuestManager::Description(const DailyQuestData& quest)
{
    const std::string text = KUtil::GetString(quest.descriptionId);
    const bool first = text.find("{0}") != std::string::npos;
    const bool second = text.find("{1}") != std::string::npos;
    if (first && second)
        return KUtil::FormatComposite(text, {std::to_string(quest.counterObjective), KUtil::GetString(quest.objectId)});
    if (first)
        return KUtil::FormatComposite(text, {std::to_string(quest.counterObjective)});
    return text;
}

void DailyQuestManager::ShowNotifySuccess(const DailyQuestData& quest)
{
    // No toast over the tutorial. The task is already counted and saved by then, so just the
    // notice is dropped.
    if (KTutorialManager::isTutorialPlay)
        return;
    if (KNofitication* toast = KNofitication::instance())
        toast->ShowDailyQuest(KUtil::GetString("Daily quest", false), Description(quest));
}

// ---------------------------------------------------------------- claims

void DailyQuestManager::Claim(int32_t index)
{
    // An index outside the list is ignored, including the -1 that
    // GetIndexQuestCompleteButNotClaimed gives when nothing waits.
    UserData* u = Profile();
    if (!u || index < 0 || index >= static_cast<int32_t>(u->dailyQuestData.size()))
        return;
    Claim(u->dailyQuestData[static_cast<size_t>(index)]);
}

// Needs the stored task itself and not a copy such as GetIncompleteQuest returns: on a copy the
// CLAIMED mark would be lost and the stored task could be paid again. A task that is not DONE is
// ignored, so a second call pays nothing.
void DailyQuestManager::Claim(DailyQuestData& quest)
{
    KSystem* system = KSystem::instance();
    if (!system || quest.status != static_cast<int32_t>(DailyQuestStatus::DONE))
        return;
    // The task is marked first: whatever the payments set off (the gold counts a MakeGold task)
    // meets a claimed task.
    quest.status = static_cast<int32_t>(DailyQuestStatus::CLAIMED);
    const int32_t cash = quest.rewardMoney;
    const int32_t gold = quest.rewardGold;
    if (cash != 0)
        AddGameMoney(*system, cash, -1);
    if (gold != 0)
        AddPayMoney(*system, gold);
    TrackingManager::LogGA_SourceCash(cash, TrackingManager::GAGameLocation::DAILYQUEST);
    TrackingManager::LogGA_SourceGold(gold, TrackingManager::GAGameLocation::DAILYQUEST);
    system->CallQuestComplete();
    // The count already includes this task, because CountFinishedQuest takes DONE and CLAIMED
    // alike.
    TrackingManager::LogFBDailyQuestComplete(quest.questType, cash, gold, CountFinishedQuest());
    TrackingManager::LogFBReceiveGold(TrackingManager::GoldReceivedSource::DAILY_QUEST, gold);
    system->isGameResourceChanged = true;
    SaveGame(*system);
}

// Counts claimed tasks as well as waiting ones, so claiming a reward does not lower the progress
// towards the big reward.
int32_t DailyQuestManager::CountFinishedQuest()
{
    const UserData* u = Profile();
    if (!u)
        return 0;
    return static_cast<int32_t>(std::count_if(u->dailyQuestData.begin(), u->dailyQuestData.end(), [](const auto& q) {
        return q.status == static_cast<int32_t>(DailyQuestStatus::DONE) ||
               q.status == static_cast<int32_t>(DailyQuestStatus::CLAIMED);
    }));
}

// Just the tasks with a reward still to collect; the number drops by one with each claim.
int32_t DailyQuestManager::CountFinishedQuestButNotClaimed()
{
    const UserData* u = Profile();
    if (!u)
        return 0;
    return static_cast<int32_t>(std::count_if(u->dailyQuestData.begin(), u->dailyQuestData.end(), [](const auto& q) {
        return q.status == static_cast<int32_t>(DailyQuestStatus::DONE);
    }));
}

// The first waiting task in list order, as an index that Claim accepts. It holds until the list is
// redrawn.
int32_t DailyQuestManager::GetIndexQuestCompleteButNotClaimed()
{
    const UserData* u = Profile();
    if (!u)
        return -1;
    for (size_t i = 0; i < u->dailyQuestData.size(); ++i)
        if (u->dailyQuestData[i].status == static_cast<int32_t>(DailyQuestStatus::DONE))
            return static_cast<int32_t>(i);
    return -1;
}

// Returns copies of the NEW tasks, so changing them does not reach the profile.
std::vector<DailyQuestData> DailyQuestManager::GetIncompleteQuest()
{
    std::vector<DailyQuestData> open;
    if (const UserData* u = Profile())
        for (const DailyQuestData& q : u->dailyQuestData)
            if (q.status == static_cast<int32_t>(DailyQuestStatus::NEW))
                open.push_back(q);
    return open;
}

// Open once enough tasks are finished, whether their own rewards were claimed or not, and until
// the flag is set. With 8 tasks, 5 finished ones are too few and the sixth opens it.
bool DailyQuestManager::CanClaimBigReward()
{
    const UserData* u = Profile();
    return u && CountFinishedQuest() >= NUM_QUEST_TO_CLAIM_GOLD() && !u->dailyQuestClaimedBigReward;
}

void DailyQuestManager::ClaimBigReward()
{
    KSystem* system = KSystem::instance();
    if (!system || !CanClaimBigReward())
        return;
    // Set before the gold is paid, so anything the payment sets off already finds the reward
    // claimed and cannot collect it again.
    system->userData.dailyQuestClaimedBigReward = true;
    AddPayMoney(*system, GOLD_FINISH_ALL_QUEST());
    TrackingManager::LogFBDailyQuestGetBigReward(GOLD_FINISH_ALL_QUEST(), CountFinishedQuest());
    TrackingManager::LogGA_SourceGold(GOLD_FINISH_ALL_QUEST(), TrackingManager::GAGameLocation::DAILYQUEST);
    TrackingManager::LogFBReceiveGold(TrackingManager::GoldReceivedSource::DAILY_QUEST_BIGREWARDS,
                                      GOLD_FINISH_ALL_QUEST());
    system->isGameResourceChanged = true;
    SaveGame(*system);
}

// ---------------------------------------------------------------- go-to actions

std::pair<DailyQuestAction, bool> DailyQuestManager::GetQuestAction(DailyQuestType type)
{
    std::pair<DailyQuestAction, bool> result{DailyQuestAction::NONE, false};
    const auto& actions = ActionDictionary();
    auto it = actions.find(type);
    if (it == actions.end())
        return result;
    std::vector<DailyQuestAction> candidates;
    // Drops repeats and actions that cannot be carried out, so the front of the list is a usable
    // one. The order of adding is the order of preference.
    auto add = [&](DailyQuestAction a) {
        if (std::find(candidates.begin(), candidates.end(), a) == candidates.end() && CanExecuteQuest(a))
            candidates.push_back(a);
    };
    for (DailyQuestAction a : it->second) {
        if (a == DailyQuestAction::ENTER_ANY_MISSION || a == DailyQuestAction::ENTER_ANY_MISSION_SKIP_ACCEPT) {
            // "Any mission" is spread out from easy to boss. With no easy or medium mission on the
            // map but a hard one open, a UseGrenade task ends up at ENTER_HARD_MISSION.
            for (DailyQuestAction m : {DailyQuestAction::ENTER_EASY_MISSION, DailyQuestAction::ENTER_MEDIUM_MISSION,
                                       DailyQuestAction::ENTER_HARD_MISSION, DailyQuestAction::ENTER_BOSS_MISSION})
                add(m);
        } else {
            add(a);
        }
        // Set from the table entry and not from the outcome, so it can be true next to NONE.
        // ExecuteQuest does not use it then.
        if (a == DailyQuestAction::ENTER_ANY_MISSION_SKIP_ACCEPT)
            result.second = true;
    }
    if (!candidates.empty())
        result.first = candidates.front();
    return result;
}

namespace {

// The open map mission the action sends the player to: its position, or none.
std::optional<int32_t> MissionFor(DailyQuestAction action)
{
    KSystem* system = KSystem::instance();
    if (!system)
        return std::nullopt;
    // The first match in the order of dicMission wins, even when several missions fit.
    for (const auto& [position, mission] : system->userData.dicMission()) {
        const BattleConfig* row = GetConfigByID(*system, mission.battleInfoID, MissionType::Normal);
        // A mission whose config row is missing cannot be judged, so it is passed over and the
        // search goes on.
        if (!row)
            continue;
        // Boss missions are told by their type, the others by number: difficultInfo 1 fits the
        // action whose value is 3. Renumbering the actions in DailyQuestAction would break this
        // match without a compile error.
        if (action == DailyQuestAction::ENTER_BOSS_MISSION ? row->type == "B"
                                                           : row->difficultInfo + 2 == static_cast<int32_t>(action))
            return position;
    }
    return std::nullopt;
}

// Null when the GUI or its big map does not exist, so each caller checks before using it.
ControlMap2D* Map()
{
    GuiManager* gui = GuiManager::Existing();
    return gui ? gui->bigMap.Get() : nullptr;
}

void CloseQuestScreen()
{
    // Uses the screen just when it was already built and is showing, so closing it does not create
    // it or hide it twice.
    if (GuiQuestEvent* quest = GuiQuestEvent::Built(); quest && quest->gameObject()->activeSelf())
        quest->Hide(false);
}

void OpenMapScreen(const std::string& screen, int32_t argument = 0)
{
    MapScreens::Open(screen, argument);
}

} // namespace

// Mission actions depend on the map having a fitting mission right now. Other actions apart from
// NONE count as possible without looking at their screen.
bool DailyQuestManager::CanExecuteQuest(DailyQuestAction action)
{
    switch (action) {
    case DailyQuestAction::NONE:
        return false;
    case DailyQuestAction::ENTER_EASY_MISSION:
    case DailyQuestAction::ENTER_MEDIUM_MISSION:
    case DailyQuestAction::ENTER_HARD_MISSION:
    case DailyQuestAction::ENTER_BOSS_MISSION:
        return MissionFor(action).has_value();
    default:
        return true;
    }
}

// Works out the action anew on each call, since the missions on the map may have changed since the
// task was shown. When the answer is NONE the switch does nothing and the quest screen stays open.
void DailyQuestManager::ExecuteQuest(const DailyQuestData& quest)
{
    const auto type = static_cast<DailyQuestType>(quest.questType);
    if (!ActionDictionary().count(type))
        return;
    const auto [action, skipAccept] = GetQuestAction(type);
    CDebug::Log("----------daily quest action:" + std::to_string(static_cast<int32_t>(action)));
    switch (action) {
    case DailyQuestAction::ENTER_EASY_MISSION:
    case DailyQuestAction::ENTER_MEDIUM_MISSION:
    case DailyQuestAction::ENTER_HARD_MISSION:
    case DailyQuestAction::ENTER_BOSS_MISSION:
        Open_Mission(action, skipAccept);
        break;
    case DailyQuestAction::OPEN_CASINO:
        Open_Casino();
        break;
    case DailyQuestAction::OPEN_WEAPON:
        Open_Weapon();
        break;
    case DailyQuestAction::OPEN_STORE:
        Open_Store();
        break;
    case DailyQuestAction::OPEN_ACHIEVEMENT:
        Open_Achievement();
        break;
    case DailyQuestAction::OPEN_QUEST:
        Open_Quest();
        break;
    case DailyQuestAction::OPEN_SETTING:
        Open_Setting();
        break;
    case DailyQuestAction::INVITE_FRIEND:
        Invite_Friend();
        break;
    case DailyQuestAction::USE_FREE_GOLD:
        Open_FreeGold();
        break;
    default:
        break;
    }
}

void DailyQuestManager::Open_Mission(DailyQuestAction action, bool skipAccept)
{
    KSystem* system = KSystem::instance();
    // Searched again because GetQuestAction hands over the kind of mission and not its position.
    // The check comes before the screen is closed, so a failed search leaves the player where they
    // were.
    const std::optional<int32_t> position = MissionFor(action);
    if (!system || !position)
        return;
    // Set before the map starts the battle, and matches MissionFor, which looks up its rows as
    // Normal missions.
    system->missiontype = MissionType::Normal;
    CloseQuestScreen();
    if (ControlMap2D* map = Map())
        map->Battle(*position);
    // The selected mission is stored before the equip screen opens. This part does not depend on
    // the map, so it runs even when Map gives null.
    if (skipAccept) {
        system->curMissionSelect = *position;
        BattleEquip::Open();
    }
}

void DailyQuestManager::Open_Casino()
{
    CloseQuestScreen();
    OpenMapScreen("Casino");
}

// Like the store and free gold actions, this closes the quest screen first and then asks the map.
// Without a map the screen is closed and nothing else opens.
void DailyQuestManager::Open_Weapon()
{
    CloseQuestScreen();
    if (ControlMap2D* map = Map())
        map->Shop(0);
}

void DailyQuestManager::Open_Store()
{
    CloseQuestScreen();
    if (ControlMap2D* map = Map())
        map->Payment(0);
}

void DailyQuestManager::Open_Achievement()
{
    CloseQuestScreen();
    OpenMapScreen("Achievement");
}

// Closes the quest screen and opens it again on the Main sub-tab, as CompleteAnyMission tasks are
// about the main missions and not the daily list.
void DailyQuestManager::Open_Quest()
{
    CloseQuestScreen();
    OpenMapScreen("Quest", static_cast<int32_t>(QuestSubTab::Main));
}

void DailyQuestManager::Open_Setting()
{
    CloseQuestScreen();
    OpenMapScreen("Options");
}

void DailyQuestManager::Open_FreeGold()
{
    CloseQuestScreen();
    if (ControlMap2D* map = Map())
        map->FreeCashOpen();
}

// The screen closes even without a KSystem; just the invitation itself needs one.
void DailyQuestManager::Invite_Friend()
{
    CloseQuestScreen();
    if (KSystem* system = KSystem::instance())
        system->FBAddFriendBtnClick();
}
