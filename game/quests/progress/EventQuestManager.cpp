/*
 * Keeps the event tasks stored in the profile: builds them from the event task table, moves their
 * progress on and pays them out. Init fills the list, UpdateQuestInfo copies a reloaded table into
 * it, Counter passes gameplay reports to _Counter, and Claim and ClaimBigReward pay. A task goes
 * from NEW to DONE when its counter reaches the objective and to CLAIMED when paid; one with
 * nothing to pay skips DONE. The list and the big-reward flag live in the profile, so the methods
 * that touch them return early without one. The go-to actions are carried out by
 * DailyQuestManager.
 */
#include "game/quests/progress/EventQuestManager.h"

#include <algorithm>
#include <string>

#include "engine/log/Log.h"
#include "game/analytics/DeltaDNATrackingManager.h"
#include "game/analytics/TrackingManager.h"
#include "game/core/CDebug.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/data/ConfigEventQuest.h"
#include "game/data/ConfigManager.h"
#include "game/events/LazyEventController.h"
#include "game/profile/Currencies.h"
#include "game/profile/EventQuestData.h"
#include "game/profile/EventStatics.h"
#include "game/profile/ProfileSave.h"
#include "game/quests/progress/DailyQuestManager.h"
#include "game/quests/progress/KNofitication.h"
#include "game/tutorial/KTutorialManager.h"

namespace {

// Points into KSystem itself, so writes through it change the profile; null while there is no
// KSystem, which callers have to test.
UserData* Profile()
{
    KSystem* system = KSystem::instance();
    return system ? &system->userData : nullptr;
}

// Callers treat a null table as one without rows, except UpdateQuestInfo, which then leaves the
// saved tasks alone.
const ConfigEventQuest* Table()
{
    return ConfigManager::instance().configEventQuest();
}

bool Is(const EventQuestData& q, EventQuestStatus status)
{
    return q.status == static_cast<int32_t>(status);
}

// Both conditions must hold before a report moves a task. Counter and _Counter each ask, because
// _Counter is public and can be called directly.
bool EventCounts()
{
    return EventStatics::Form == 1 && LazyEventController::isValidEventTimeAndDownloadDone();
}

// The names go into the analytics record made by Claim, so renaming one changes what is reported.
// The type is a plain number taken from a table row, hence the fallback for a value outside the
// enumeration.
const char* TypeName(int32_t type)
{
    switch (static_cast<EventQuestType>(type)) {
    case EventQuestType::HeadshotEventZombies:
        return "HeadshotEventZombies";
    case EventQuestType::KillEventZombies:
        return "KillEventZombies";
    case EventQuestType::Complete2EventQuest:
        return "Complete2EventQuest";
    case EventQuestType::Destroy:
        return "Destroy";
    case EventQuestType::GetGoldInCasino:
        return "GetGoldInCasino";
    case EventQuestType::Multikill:
        return "Multikill";
    case EventQuestType::RemoveHat:
        return "RemoveHat";
    }
    return "Unknown";
}

// Rewards of a row for a profile's rank.
void TakeRewards(EventQuestData& quest, const EventQuestRecord& row, int32_t level)
{
    // The bonus is flat and only the other part grows with rank: with moneyBonus 10, money 5 and
    // level 4 a row pays 10 + 5 * 4 = 30, or 15 when useRank is 0.
    const int32_t m = row.useRank != 0 ? level : 1;
    quest.rewardMoney = row.moneyBonus + row.money * m;
    quest.rewardGold = row.goldBonus + row.gold * m;
}

} // namespace

// ---------------------------------------------------------------- the task record

std::optional<EventQuestData> EventQuestData::createEventQuestData(const UserData& profile, int32_t difficulty,
                                                                   const EventQuestRecord* row)
{
    // The overload below passes null for a missing table or row, so both cases end here with no
    // task.
    if (!row)
        return std::nullopt;
    EventQuestData quest;
    quest.questType = row->questType;
    quest.descriptionId = row->descId;
    quest.objectId = row->objId;
    quest.counterObjective = row->counter;
    quest.curCounter = 0;
    quest.oldCounter = 0;
    quest.status = static_cast<int32_t>(EventQuestStatus::NEW);
    // Rewards are fixed at the level held now; a later rank-up leaves them alone until UpdateQuest
    // runs.
    TakeRewards(quest, *row, profile.level);
    // DEFAULT is not kept in a task: Init's rows 0 to 2 arrive as 0 and are stored as EASY, the
    // same as rows 3 to 5.
    quest.difficulty = difficulty == static_cast<int32_t>(EventQuestDifficulty::DEFAULT)
                           ? static_cast<int32_t>(EventQuestDifficulty::EASY)
                           : difficulty;
    return quest;
}

std::optional<EventQuestData> EventQuestData::createEventQuestData(const UserData& profile, int32_t difficulty,
                                                                   int32_t rowIndex)
{
    const ConfigEventQuest* table = Table();
    return createEventQuestData(profile, difficulty, table ? table->GetQuest(rowIndex) : nullptr);
}

// Takes over text, objective and rewards only; curCounter and status stay, so progress survives a
// table reload. A row of another type or object changes nothing.
void EventQuestData::UpdateQuest(const EventQuestRecord& row)
{
    if (questType != row.questType || objectId != row.objId)
        return;
    descriptionId = row.descId;
    counterObjective = row.counter;
    const KSystem* system = KSystem::instance();
    // Without a KSystem there is no rank to read, so the rewards are worked out as for rank 1.
    TakeRewards(*this, row, system ? system->level() : 1);
}

// Overwrites type and objective in this task and returns a copy of it; the other fields keep their
// values. With no such row the task is untouched and the result is empty.
std::optional<EventQuestData> EventQuestData::checkEventQuestData(int32_t difficulty, int32_t rowIndex)
{
    (void)difficulty;
    const ConfigEventQuest* table = Table();
    const EventQuestRecord* row = table ? table->GetQuest(rowIndex) : nullptr;
    if (!row)
        return std::nullopt;
    questType = row->questType;
    counterObjective = row->counter;
    return *this;
}

void EventQuestData::PrintDebug() const
{
    CDebug::Log("EventQuestData:");
    const std::pair<const char*, int32_t> fields[] = {
        {"questType", questType},   {"descriptionId", descriptionId},
        {"objectId", objectId},     {"counterObjective", counterObjective},
        {"curCounter", curCounter}, {"rewardMoney", rewardMoney},
        {"rewardGold", rewardGold}, {"difficulty", difficulty},
        {"status", status}};
    for (const auto& [name, value] : fields)
        CDebug::Log(std::string("--- ") + name + ":" + std::to_string(value));
}

// ---------------------------------------------------------------- the set

void EventQuestManager::Init(bool force)
{
    // Set before the early return, so these flags tell that Init was called and how, not that a
    // list was built.
    isInit = true;
    lastInitReset = force;
    KSystem* system = KSystem::instance();
    UserData* u = Profile();
    if (!system || !u)
        return;
    // A saved list is kept unless the caller forces a rebuild, so progress carries over between
    // starts.
    if (force || u->eventQuestData.empty()) {
        u->eventQuestData.clear();
        const ConfigEventQuest* table = Table();
        const int32_t rows = table ? static_cast<int32_t>(table->Records().size()) : 0;
        // Each three rows share a difficulty, capped at 3: row 2 gives 0, row 7 gives 2, and row
        // 12 gives 3 instead of 4.
        for (int32_t i = 0; i < rows; ++i)
            if (std::optional<EventQuestData> quest = EventQuestData::createEventQuestData(*u, std::min(3, i / 3), i))
                u->eventQuestData.push_back(*quest);
        // Tasks that compare equal stay in table order. After this sort a task's position no
        // longer tells its row, which is why UpdateQuestInfo searches by type and object.
        std::stable_sort(u->eventQuestData.begin(), u->eventQuestData.end(),
                         [](const EventQuestData& a, const EventQuestData& b) { return a.CompareTo(b) < 0; });
        // A fresh set can earn the big reward again, so its flag has to go back with the tasks.
        u->eventQuestClaimedBigReward = false;
        system->isGameResourceChanged = true;
        system->CallResetEventQuest();
    }
    // Runs for a kept list as well as a new one: a DONE task without any reward is closed here
    // instead of waiting for a claim that would pay nothing.
    for (EventQuestData& quest : u->eventQuestData) {
        if (Is(quest, EventQuestStatus::DONE) && quest.rewardMoney == 0 && quest.rewardGold == 0)
            quest.status = static_cast<int32_t>(EventQuestStatus::CLAIMED);
        quest.PrintDebug();
    }
}

void EventQuestManager::UpdateQuestInfo(bool isDataObsolete)
{
    UserData* u = Profile();
    if (isDataObsolete || !u || u->eventQuestData.empty())
        return;
    const ConfigEventQuest* table = Table();
    if (!table)
        return;
    const auto& rows = table->Records();
    // With rows added or removed the saved tasks cannot be paired one to one, so the set is
    // rebuilt and its progress is lost.
    if (rows.size() != u->eventQuestData.size()) {
        engine::Log::Info("event tasks: the task table has {} rows for {} tasks; the tasks start again", rows.size(),
                          u->eventQuestData.size());
        Init(true);
        return;
    }
    // A task is paired with the row of its own type and object, not with the row at its position:
    // the list is sorted by type, so positions and rows need not agree. Rows already paired are
    // not taken twice, so two rows of one type and object pair in order.
    std::vector<bool> taken(rows.size(), false);
    // A task that finds no free row of its type and object keeps its old objective and rewards.
    for (EventQuestData& quest : u->eventQuestData)
        for (size_t i = 0; i < rows.size(); ++i)
            if (!taken[i] && rows[i].questType == quest.questType && rows[i].objId == quest.objectId) {
                taken[i] = true;
                quest.UpdateQuest(rows[i]);
                break;
            }
}

// ---------------------------------------------------------------- counting

void EventQuestManager::Counter(EventQuestType type, int32_t counter, int32_t idObject)
{
    // Counted before the checks below, so this total includes reports made in the tutorial or with
    // no event running.
    counts[type] += counter;
    if (KTutorialManager::isTutorialPlay || !EventCounts())
        return;
    _Counter(type, counter, idObject);
}

void EventQuestManager::_Counter(EventQuestType type, int32_t counter, int32_t idObject)
{
    KSystem* system = KSystem::instance();
    UserData* u = Profile();
    // Repeats the event check for direct and nested calls; the tutorial check is made only in
    // Counter.
    if (!system || !u || u->eventQuestData.empty() || !EventCounts())
        return;
    const int32_t wanted = static_cast<int32_t>(type);
    // By position: a nested count of completions walks the same list, and only changes fields.
    for (size_t i = 0; i < u->eventQuestData.size(); ++i) {
        EventQuestData& quest = u->eventQuestData[i];
        // Status is read afresh for each position, because a nested call may already have
        // completed a task further down the list.
        if (!Is(quest, EventQuestStatus::NEW) || quest.questType != wanted)
            continue;
        // For casino gold the object is a minimum: a payout of 500 counts for a task with objectId
        // 300, one of 200 does not. Other types need the exact object, and -1 matches only tasks
        // whose own object is -1.
        const bool matches =
            type == EventQuestType::GetGoldInCasino ? idObject >= quest.objectId : idObject == quest.objectId;
        if (!matches)
            continue;
        // Added in 64 bits and capped, so a very large report cannot wrap the counter to a
        // negative number.
        quest.curCounter =
            static_cast<int32_t>(std::min<int64_t>(static_cast<int64_t>(quest.curCounter) + counter, INT32_MAX));
        if (quest.curCounter < quest.counterObjective)
            continue;
        // Overshoot is dropped: 9 of 10 plus a report of 3 is stored as 10, so the shown progress
        // does not pass the objective.
        quest.curCounter = quest.counterObjective;
        // With neither money nor gold to collect there is nothing to claim, so the task goes
        // straight to CLAIMED. It still counts as finished for the big reward.
        quest.status = static_cast<int32_t>(
            quest.rewardMoney != 0 || quest.rewardGold != 0 ? EventQuestStatus::DONE : EventQuestStatus::CLAIMED);
        system->CallQuestComplete();
        system->isGameResourceChanged = true;
        // Copied so that the toast describes the task as it was on completion, whatever the nested
        // count and the save do in between.
        const EventQuestData done = quest;
        // Completing a task is itself a report for the tasks that count completions. Those do not
        // report in turn, so the recursion ends after one level.
        if (type != EventQuestType::Complete2EventQuest)
            _Counter(EventQuestType::Complete2EventQuest, 1, -1);
        // Saved after the nested count, so the written profile also holds the progress it made.
        SaveGame(*system);
        ShowNotifySuccess(done);
    }
}

void EventQuestManager::ShowNotifySuccess(const EventQuestData& quest)
{
    // Tested here too, because _Counter does not look at the tutorial and may be called without
    // going through Counter.
    if (KTutorialManager::isTutorialPlay)
        return;
    if (KNofitication* toast = KNofitication::instance())
        toast->ShowEventQuest(KUtil::GetString(100007), DailyQuestManager::Description(quest));
}

// ---------------------------------------------------------------- claims

void EventQuestManager::Claim(int32_t index)
{
    // The index is a position in the sorted profile list, as GetIndexQuestCompleteButNotClaimed
    // returns it; one out of range is ignored.
    UserData* u = Profile();
    if (!u || index < 0 || index >= static_cast<int32_t>(u->eventQuestData.size()))
        return;
    Claim(u->eventQuestData[static_cast<size_t>(index)]);
}

// Pass the element of the profile's list, not a copy such as GetIncompleteQuest returns: the
// status that stops a second payment is written through this reference.
void EventQuestManager::Claim(EventQuestData& quest)
{
    KSystem* system = KSystem::instance();
    if (!system || !Is(quest, EventQuestStatus::DONE))
        return;
    // The double-token item is looked up at claim time, not when the task was completed: a reward
    // of 20 pays 40 if the item is held now.
    const int32_t amount = quest.rewardMoney * (system->userData.havex2Token ? 2 : 1);
    // The task is claimed before it pays, so that a second tap finds nothing left to pay.
    quest.status = static_cast<int32_t>(EventQuestStatus::CLAIMED);
    AddLazyEventTokens(*system, amount, false);
    system->CallQuestComplete();
    DeltaDNATrackingMng::Rewards rewards;
    // A claim worth no tokens is still recorded, with an empty reward list.
    if (amount > 0)
        rewards.push_back({DNAPackageType::ITEM, EventStatics::eventTokenName, "GRIND", amount});
    DeltaDNATrackingMng::AchievementQuestRecord(TypeName(quest.questType), DNAAchievementType::EVENT, rewards);
    // The finished count includes this task, since both DONE and CLAIMED count.
    TrackingManager::LogFBLazyEventQuestComplete(quest.questType, quest.objectId, amount, CountFinishedQuest());
    TrackingManager::LogFBWeeklyEventReceiveTokens(amount, TrackingManager::TOKEN_RECEIVESOURCE::QUEST);
    system->isGameResourceChanged = true;
    SaveGame(*system);
}

// Claimed tasks stay in the count, so claiming does not move the player away from the big reward.
int32_t EventQuestManager::CountFinishedQuest()
{
    const UserData* u = Profile();
    if (!u)
        return 0;
    return static_cast<int32_t>(std::count_if(u->eventQuestData.begin(), u->eventQuestData.end(), [](const auto& q) {
        return Is(q, EventQuestStatus::DONE) || Is(q, EventQuestStatus::CLAIMED);
    }));
}

int32_t EventQuestManager::CountFinishedQuestButNotClaimed()
{
    const UserData* u = Profile();
    if (!u)
        return 0;
    return static_cast<int32_t>(std::count_if(u->eventQuestData.begin(), u->eventQuestData.end(),
                                              [](const auto& q) { return Is(q, EventQuestStatus::DONE); }));
}

// Gives the first such task in list order, or -1 for none. The index holds only until the list is
// rebuilt.
int32_t EventQuestManager::GetIndexQuestCompleteButNotClaimed()
{
    const UserData* u = Profile();
    if (!u)
        return -1;
    for (size_t i = 0; i < u->eventQuestData.size(); ++i)
        if (Is(u->eventQuestData[i], EventQuestStatus::DONE))
            return static_cast<int32_t>(i);
    return -1;
}

// Returns copies; changing them does not change the profile.
std::vector<EventQuestData> EventQuestManager::GetIncompleteQuest()
{
    std::vector<EventQuestData> open;
    if (const UserData* u = Profile())
        for (const EventQuestData& q : u->eventQuestData)
            if (Is(q, EventQuestStatus::NEW))
                open.push_back(q);
    return open;
}

// Lowers the target for a short set so that it stays reachable: 4 tasks need 4, while 9 tasks need
// 6.
int32_t EventQuestManager::NUM_QUEST_TO_CLAIM_GOLD()
{
    const UserData* u = Profile();
    if (!u || u->eventQuestData.empty())
        return NUM_QUEST_TO_CLAIM_GOLD_DEFAULT;
    return std::min<int32_t>(NUM_QUEST_TO_CLAIM_GOLD_DEFAULT, static_cast<int32_t>(u->eventQuestData.size()));
}

// With an empty list the target stays 6 and the finished count is 0, so the reward stays shut.
bool EventQuestManager::CanClaimBigReward()
{
    const UserData* u = Profile();
    return u && CountFinishedQuest() >= NUM_QUEST_TO_CLAIM_GOLD() && !u->eventQuestClaimedBigReward;
}

void EventQuestManager::ClaimBigReward()
{
    KSystem* system = KSystem::instance();
    if (!system || !CanClaimBigReward())
        return;
    // Marked as taken before the gold is paid, so a repeated call fails the check above.
    system->userData.eventQuestClaimedBigReward = true;
    AddPayMoney(*system, GOLD_FINISH_ALL_QUEST());
    TrackingManager::LogFBLazyEventQuestGetBigReward(GOLD_FINISH_ALL_QUEST(), CountFinishedQuest());
    TrackingManager::LogGA_SourceGold(GOLD_FINISH_ALL_QUEST(), TrackingManager::GAGameLocation::EVENT);
    system->isGameResourceChanged = true;
}

// ---------------------------------------------------------------- go-to actions

const std::map<EventQuestType, std::vector<EventQuestAction>>& EventQuestManager::ActionDictionary()
{
    using T = EventQuestType;
    using A = EventQuestAction;
    // Complete2EventQuest has no entry: no single place to go completes other tasks, so such a
    // task gets no go action. Built on first use and kept, so the returned reference stays valid.
    static const std::map<EventQuestType, std::vector<EventQuestAction>> actions = {
        {T::HeadshotEventZombies, {A::ENTER_ANY_MISSION}},
        {T::KillEventZombies, {A::ENTER_ANY_MISSION}},
        {T::Destroy, {A::ENTER_ANY_MISSION}},
        {T::GetGoldInCasino, {A::GOTO_CASINO}},
        {T::Multikill, {A::ENTER_ANY_MISSION}},
        {T::RemoveHat, {A::ENTER_ANY_MISSION}},
    };
    return actions;
}

// Turns the type's listed actions into the concrete ones possible now and returns the first. NONE
// means either a type without an entry or one with nothing possible at the moment.
std::pair<EventQuestAction, bool> EventQuestManager::GetQuestAction(EventQuestType type)
{
    std::pair<EventQuestAction, bool> result{EventQuestAction::NONE, false};
    const auto found = ActionDictionary().find(type);
    if (found == ActionDictionary().end())
        return result;
    std::vector<EventQuestAction> candidates;
    // Keeps the order of insertion and drops repeats, so the order of the calls below decides
    // which action wins.
    const auto add = [&](EventQuestAction a) {
        if (std::find(candidates.begin(), candidates.end(), a) == candidates.end() && CanExecuteQuest(a))
            candidates.push_back(a);
    };
    for (EventQuestAction a : found->second) {
        if (a == EventQuestAction::ENTER_ANY_MISSION || a == EventQuestAction::ENTER_ANY_MISSION_SKIP_ACCEPT) {
            // An open choice of mission is spelled out from easy to boss. If no easy mission can
            // be entered but a medium and a hard one can, the result is the medium one.
            for (EventQuestAction m : {EventQuestAction::ENTER_EASY_MISSION, EventQuestAction::ENTER_MEDIUM_MISSION,
                                       EventQuestAction::ENTER_HARD_MISSION, EventQuestAction::ENTER_BOSS_MISSION})
                add(m);
        } else {
            add(a);
        }
        // No entry of ActionDictionary uses this action at present, so the flag comes back false
        // for every type listed there.
        if (a == EventQuestAction::ENTER_ANY_MISSION_SKIP_ACCEPT)
            result.second = true;
    }
    if (!candidates.empty())
        result.first = candidates.front();
    return result;
}

bool EventQuestManager::CanExecuteQuest(EventQuestAction action)
{
    // The mission look-ups are the daily tasks' own (same numbers).
    return DailyQuestManager::CanExecuteQuest(static_cast<DailyQuestAction>(action));
}

// The answer depends on what can be entered now, so it can change for the same task and should be
// asked again, not stored.
bool EventQuestManager::HasQuestAction(const EventQuestData& quest)
{
    return GetQuestAction(static_cast<EventQuestType>(quest.questType)).first != EventQuestAction::NONE;
}

void EventQuestManager::ExecuteQuest(const EventQuestData& quest)
{
    const auto type = static_cast<EventQuestType>(quest.questType);
    if (!ActionDictionary().count(type))
        return;
    // Worked out again at the moment of the tap, so the action fits the present state and not the
    // one when the button was drawn.
    const auto [action, skipAccept] = GetQuestAction(type);
    CDebug::Log("----------event quest action:" + std::to_string(static_cast<int32_t>(action)));
    switch (action) {
    case EventQuestAction::ENTER_EASY_MISSION:
    case EventQuestAction::ENTER_MEDIUM_MISSION:
    case EventQuestAction::ENTER_HARD_MISSION:
    case EventQuestAction::ENTER_BOSS_MISSION:
        Open_Mission(action, skipAccept);
        break;
    case EventQuestAction::GOTO_CASINO:
        Open_Casino();
        break;
    // NONE lands here: a tap does nothing when no action is possible any more.
    default:
        break;
    }
}

void EventQuestManager::Open_Mission(EventQuestAction action, bool skipAccept)
{
    // The cast relies on both action enumerations using the same numbers; changing a value in one
    // means changing it in the other.
    DailyQuestManager::Open_Mission(static_cast<DailyQuestAction>(action), skipAccept);
}

void EventQuestManager::Open_Casino()
{
    DailyQuestManager::Open_Casino();
}
