/*
 * Tracks progress per achievement type and decides when a type's current level is reached.
 * Counter, _Counter and CheckProperty change the in-memory tallies and the profile's progress,
 * then GetCompleteAchi tests the first unclaimed level; a level that passes is queued in
 * achieveComplete and announced by CompleteAchi. Init creates missing profile entries, and for a
 * type without one only the tallies move. The Report methods take a separate path: they send steps
 * to the games service and leave the profile's progress alone.
 */
#include "game/progress/KAchievementManager.h"

#include <algorithm>
#include <utility>

#include "game/analytics/AnalyticsLog.h"
#include "game/core/KSystem.h"
#include "game/data/ConfigAchievement.h"
#include "game/data/ConfigManager.h"
#include "game/services/GPGSManager.h"

namespace {

UserData* Profile()
{
    KSystem* system = KSystem::instance();
    return system ? &system->userData : nullptr;
}

const ConfigAchievement* Table()
{
    return ConfigManager::instance().configAchievement();
}

bool Claimed(const UserData& u, int32_t id)
{
    return std::find(u.listAchievedId.begin(), u.listAchievedId.end(), id) != u.listAchievedId.end();
}

} // namespace

void KAchievementManager::Init()
{
    isInit = true;
    UserData* u = Profile();
    const ConfigAchievement* table = Table();
    if (!u || !table)
        return;
    if (!u->currAchievementData)
        u->currAchievementData.emplace();
    if (!u->currAchievementActive)
        u->currAchievementActive.emplace();
    for (uint8_t type : table->ListOfAchievementType()) {
        // try_emplace adds only missing types, so saved progress is kept.
        u->currAchievementData->try_emplace(type, 0);
        u->currAchievementActive->try_emplace(type, false);
        const AchievementRecord* level = GetCurrAchievementByType(static_cast<AchievementType>(type));
        // A level reached earlier but not yet claimed is queued again, without analytics or a
        // notice. IsActivedAchie is false for a queued id, so a second Init adds no duplicate.
        if (level && (*u->currAchievementData)[type] >= level->counter(&u->achievementLoopCount) &&
            IsActivedAchie(level->achievementId))
            achieveComplete.push_back(level->achievementId);
    }
}

const AchievementRecord* KAchievementManager::GetCurrAchievementByType(AchievementType type)
{
    const UserData* u = Profile();
    const ConfigAchievement* table = Table();
    if (!u || !table)
        return nullptr;
    // Table order is level order: once the first two matching rows are claimed, the third is the
    // current level. With all of them claimed the result is null.
    for (int i = 0; i < table->count(); ++i) {
        const AchievementRecord* row = table->GetRecordAt(i);
        if (row && row->objectiveType == static_cast<int32_t>(type) && !Claimed(*u, row->achievementId))
            return row;
    }
    return nullptr;
}

void KAchievementManager::Add(int32_t type, int32_t amount, bool markActive)
{
    // The sum is made in 64 bits and clamped, because signed 32-bit overflow is undefined:
    // 2147483647 plus 5 stays 2147483647.
    const int64_t sum = static_cast<int64_t>(counters[type]) + amount;
    counters[type] = static_cast<int32_t>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
    UserData* u = Profile();
    if (!u || !u->currAchievementData)
        return;
    auto it = u->currAchievementData->find(type);
    if (it == u->currAchievementData->end())
        return;
    it->second =
        static_cast<int32_t>(std::clamp<int64_t>(static_cast<int64_t>(it->second) + amount, INT32_MIN, INT32_MAX));
    // The flag marks the type for the next SubmitAchievement; only _Counter asks for it.
    if (markActive && u->currAchievementActive)
        (*u->currAchievementActive)[type] = true;
    if (const AchievementRecord* reached = GetCompleteAchi(type))
        CompleteAchi(type, *reached);
}

void KAchievementManager::_Counter(AchievementType type, int32_t countAdd)
{
    Add(static_cast<int32_t>(type), countAdd, true);
}

void KAchievementManager::Counter(int32_t type, int32_t countAdd)
{
    Add(type, countAdd, false);
}

void KAchievementManager::CheckProperty(int32_t type, int32_t value)
{
    int32_t& kept = properties[type];
    if (value > kept)
        kept = value;
    UserData* u = Profile();
    if (!u || !u->currAchievementData)
        return;
    auto it = u->currAchievementData->find(type);
    // Progress only rises here: with 40 saved, a value of 30 or 40 changes nothing, while 50
    // replaces it and tests the level.
    if (it == u->currAchievementData->end() || it->second >= value)
        return;
    it->second = value;
    if (const AchievementRecord* reached = GetCompleteAchi(type))
        CompleteAchi(type, *reached);
}

const AchievementRecord* KAchievementManager::GetCompleteAchi(int32_t type)
{
    const UserData* u = Profile();
    const AchievementRecord* level = GetCurrAchievementByType(static_cast<AchievementType>(type));
    if (!u || !level || !u->currAchievementData)
        return nullptr;
    auto it = u->currAchievementData->find(type);
    if (it == u->currAchievementData->end())
        return nullptr;
    // The target can depend on the profile's loop count, and meeting it exactly is enough. The
    // second test keeps a queued level from being announced again on later counts.
    return it->second >= level->counter(&u->achievementLoopCount) && IsActivedAchie(level->achievementId) ? level
                                                                                                          : nullptr;
}

void KAchievementManager::CompleteAchi(int32_t type, const AchievementRecord& record)
{
    // Queued before the notice goes out, so a count made during CallAchievementComplete no longer
    // finds this level open.
    achieveComplete.push_back(record.achievementId);
    AnalyticsLog::Send("analytics", "unlock_achievement",
                       {{"achievement_id", std::to_string(record.achievementId)}, {"type", std::to_string(type)}});
    if (KSystem* system = KSystem::instance())
        system->CallAchievementComplete();
}

bool KAchievementManager::IsActivedAchie(int32_t achievementId)
{
    const UserData* u = Profile();
    // True means the level can still be reached: it is neither claimed in the profile nor waiting
    // in achieveComplete.
    if (u && Claimed(*u, achievementId))
        return false;
    return std::find(achieveComplete.begin(), achieveComplete.end(), achievementId) == achieveComplete.end();
}

void KAchievementManager::SubmitAchievement()
{
    UserData* u = Profile();
    if (!u || !u->currAchievementActive || !u->currAchievementData)
        return;
    std::vector<int32_t> active;
    for (auto& [type, flag] : *u->currAchievementActive)
        if (flag && u->currAchievementData->count(type)) {
            // Flags are cleared and types collected first; the tests run after the loop, so
            // nothing they set off happens while this map is being walked.
            flag = false;
            active.push_back(type);
        }
    // Adding 0 changes no progress but repeats the level test, and Counter does not raise the flag
    // again.
    for (int32_t type : active)
        Counter(type, 0);
}

// ---------------------------------------------------------------- the games service

void KAchievementManager::ReportAchievementKillZombies(int32_t count)
{
    if (count > 0)
        ReportProcess4GoogleAchievement(AchievementType::KillZombie, count);
}

void KAchievementManager::ReportAchievementHeadShot(int32_t count)
{
    if (count > 0)
        ReportProcess4GoogleAchievement(AchievementType::Headshot, count);
}

void KAchievementManager::ReportAchievementKillBosses()
{
    ReportProcess4GoogleAchievement(AchievementType::KillBoss, 1);
}

void KAchievementManager::ReportAchievementFinishMission()
{
    ReportProcess4GoogleAchievement(AchievementType::FinishMission, 1);
}

void KAchievementManager::ReportAchievementAccuracy()
{
    ReportProcess4GoogleAchievement(AchievementType::Accuracy, 1);
}

void KAchievementManager::ReportProcess4GoogleAchievement(AchievementType type, int32_t step)
{
    KSystem* system = KSystem::instance();
    GPGSManager* games = system ? system->gPGSManager.get() : nullptr;
    if (!games)
        return;
    // Ids come with the smallest target first, and only one achievement receives the steps. If the
    // first stands at 100 of 100 but is still locked, it is unlocked and the loop goes on; the
    // next, at 40 of 500, takes the steps and ends it.
    for (const std::string& id : GetAchievementIDList(type)) {
        const std::optional<GPGSManager::AchievementState> achievement = games->GetAchievement(id);
        if (!achievement || achievement->unlocked)
            continue;
        if (achievement->currentSteps < achievement->totalSteps) {
            SubmitAchievement(step, id);
            return;
        }
        UnlockAchievement2(id);
    }
}

std::vector<std::string> KAchievementManager::GetAchievementIDList(AchievementType type)
{
    std::vector<std::pair<int32_t, std::string>> found;
    const UserData* u = Profile();
    if (const ConfigAchievement* table = Table())
        for (int i = 0; i < table->count(); ++i) {
            const AchievementRecord* row = table->GetRecordAt(i);
            // Ids of zero or one character count as no service id.
            if (row && row->objectiveType == static_cast<int32_t>(type) && row->IdGoogleAchi.size() > 1)
                found.emplace_back(row->counter(u ? &u->achievementLoopCount : nullptr), row->IdGoogleAchi);
        }
    // A stable sort keeps table order among equal targets.
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> ids;
    for (auto& [target, id] : found)
        ids.push_back(std::move(id));
    return ids;
}

void KAchievementManager::SubmitAchievement(int32_t amount, const std::string& serviceId)
{
    KSystem* system = KSystem::instance();
    if (GPGSManager* games = system ? system->gPGSManager.get() : nullptr)
        games->IncrementAchievement(serviceId, amount, {});
}

void KAchievementManager::UnlockAchievement2(const std::string& serviceId)
{
    KSystem* system = KSystem::instance();
    if (GPGSManager* games = system ? system->gPGSManager.get() : nullptr)
        games->UnlockAchievement2(serviceId, {});
}
