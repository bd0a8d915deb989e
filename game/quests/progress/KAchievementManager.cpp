/*
 * Keeps achievement progress per objective type in the profile and reports to the games service.
 * Add sums reports and CheckProperty keeps a maximum; when a type's current level is reached,
 * CompleteAchi shows it and notes its id in achieveComplete, so it is not announced again before
 * it is claimed. ClaimAchievement pays the gold, records the id in listAchievedId and sets the
 * progress back to 0. Reports reach the profile only for types that have a progress entry, which
 * Init creates. The service counts its own steps, fed separately by the Report methods.
 */
#include "game/quests/progress/KAchievementManager.h"

#include <algorithm>
#include <utility>

#include "game/analytics/AnalyticsLog.h"
#include "game/analytics/TrackingManager.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/data/ConfigAchievement.h"
#include "game/data/ConfigManager.h"
#include "game/profile/Currencies.h"
#include "game/profile/PlayerDefaults.h"
#include "game/profile/ProfileSave.h"
#include "game/quests/progress/KNofitication.h"
#include "game/services/GPGSManager.h"

namespace {

UserData* Profile()
{
    KSystem* system = KSystem::instance();
    return system ? &system->userData : nullptr;
}

const ConfigAchievement* Table()
{
    return KAchievementManager::configAchie();
}

// Declared early because CheckProperty uses it before its definition further down; both unnamed
// namespaces are the same one within this source.
void UnlockRankAchievement(int32_t rank);

bool Claimed(const UserData& u, int32_t id)
{
    return std::find(u.listAchievedId.begin(), u.listAchievedId.end(), id) != u.listAchievedId.end();
}

} // namespace

const ConfigAchievement* KAchievementManager::configAchie()
{
    return ConfigManager::instance().configAchievement();
}

void KAchievementManager::Init()
{
    isInit = true;
    KSystem* system = KSystem::instance();
    // The subscription is kept in levelChanged, and the handler feeds each new level to the unlock
    // achievements.
    if (system)
        levelChanged = system->LevelChange.Subscribe([] { OnLevelChanged(); });
    UserData* u = Profile();
    const ConfigAchievement* table = Table();
    if (!u || !table)
        return;
    if (!u->currAchievementData)
        u->currAchievementData.emplace();
    if (!u->currAchievementActive)
        u->currAchievementActive.emplace();
    // try_emplace adds only missing types, so saved progress and flags survive and types new to
    // the table start at 0 and false.
    for (uint8_t type : table->ListOfAchievementType()) {
        u->currAchievementData->try_emplace(type, 0);
        u->currAchievementActive->try_emplace(type, false);
        const AchievementRecord* level = GetCurrAchievementByType(static_cast<AchievementType>(type));
        // A level already reached in the loaded profile is noted as announced, without a toast. It
        // can still be claimed, but the next report will not show it again.
        if (level && (*u->currAchievementData)[type] >= level->counter(&u->achievementLoopCount) &&
            IsActivedAchie(level->achievementId))
            achieveComplete.push_back(level->achievementId);
    }
    CheckAndSubmitAllAchievementComplete();
}

void KAchievementManager::OnLevelChanged()
{
    const KSystem* system = KSystem::instance();
    if (!system)
        return;
    CheckProperty(AchievementType::UnlockBoost, system->level());
    CheckProperty(AchievementType::UnlockGun, system->level());
}

// Pays only the type's current level, only once its target is reached; any failed check returns
// false before anything has changed.
bool KAchievementManager::ClaimAchievement(int32_t achievementId)
{
    KSystem* system = KSystem::instance();
    const ConfigAchievement* table = Table();
    const AchievementRecord* row = table ? table->GetAchievement(achievementId) : nullptr;
    if (!system || !row)
        return false;
    UserData& u = system->userData;
    const AchievementType type = static_cast<AchievementType>(row->objectiveType);
    const AchievementRecord* current = GetCurrAchievementByType(type);
    // Comparing pointers is enough, since both rows come from the same table. Asking for level 3
    // while level 2 is unclaimed fails here.
    if (current != row || Claimed(u, achievementId) || !u.currAchievementData)
        return false;
    auto progress = u.currAchievementData->find(row->objectiveType);
    // The target is read with the present loop count, so this test has to come before
    // GetNextAchievementById, which is handed that count to change.
    if (progress == u.currAchievementData->end() || progress->second < row->counter(&u.achievementLoopCount))
        return false;
    AddPayMoney(*system, row->rewardGold);
    u.listAchievedId.push_back(achievementId);
    // Taken off the announced list so that a level that comes round again can be announced again.
    achieveComplete.erase(std::remove(achieveComplete.begin(), achieveComplete.end(), achievementId),
                          achieveComplete.end());
    TrackingManager::LogGA_SourceGold(row->rewardGold, TrackingManager::GAGameLocation::ACHIEVEMENT);
    TrackingManager::LogFBReceiveGold(TrackingManager::GoldReceivedSource::ACHIEVEMENT, row->rewardGold);
    if (!row->IdGoogleAchi.empty())
        UnlockAchievement(row->IdGoogleAchi);
    // The type moves on: its next level, or the looping last level again with one more repeat.
    progress->second = 0;
    table->GetNextAchievementById(achievementId, &u.achievementLoopCount, &u.listAchievedId);
    system->CallAchievementComplete();
    system->isGameResourceChanged = true;
    SaveGame(*system);
    return true;
}

int32_t KAchievementManager::CountReachedNotClaimed()
{
    const UserData* u = Profile();
    if (!u || !u->currAchievementData)
        return 0;
    // Counts types, not levels: only the current level of each type is looked at, so a type adds
    // at most one.
    int32_t n = 0;
    for (const auto& [type, progress] : *u->currAchievementData) {
        const AchievementRecord* level = GetCurrAchievementByType(static_cast<AchievementType>(type));
        if (level && progress >= level->counter(&u->achievementLoopCount) && !Claimed(*u, level->achievementId))
            ++n;
    }
    return n;
}

int32_t KAchievementManager::CountClaimedSkulls()
{
    const UserData* u = Profile();
    const ConfigAchievement* table = Table();
    if (!u || !table)
        return 0;
    // Ids whose row is no longer in the table add nothing.
    int32_t skulls = 0;
    for (int32_t id : u->listAchievedId)
        if (const AchievementRecord* row = table->GetAchievement(id))
            skulls += row->skull;
    return skulls;
}

// The current level is the first unclaimed row of the type in table order, so a type's rows must
// stand in the order they are to be earned. With rows 10, 11 and 12 and only 10 claimed it is 11;
// with all claimed it is null.
const AchievementRecord* KAchievementManager::GetCurrAchievementByType(AchievementType type)
{
    const UserData* u = Profile();
    const ConfigAchievement* table = Table();
    if (!u || !table)
        return nullptr;
    for (int i = 0; i < table->count(); ++i) {
        const AchievementRecord* row = table->GetRecordAt(i);
        if (row && row->objectiveType == static_cast<int32_t>(type) && !Claimed(*u, row->achievementId))
            return row;
    }
    return nullptr;
}

// Shared by _Counter, which marks the type active, and Counter, which does not. An amount of 0
// adds nothing but still runs the completion check.
void KAchievementManager::Add(int32_t type, int32_t amount, bool markActive)
{
    // Kept for every type, with or without a profile. Both sums here are made in 64 bits and
    // clamped, so they stop at the int32 limits instead of wrapping.
    const int64_t sum = static_cast<int64_t>(counters[type]) + amount;
    counters[type] = static_cast<int32_t>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
    UserData* u = Profile();
    if (!u || !u->currAchievementData)
        return;
    auto it = u->currAchievementData->find(type);
    // A type without an entry is not added here; entries come from the table through Init.
    if (it == u->currAchievementData->end())
        return;
    it->second =
        static_cast<int32_t>(std::clamp<int64_t>(static_cast<int64_t>(it->second) + amount, INT32_MIN, INT32_MAX));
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

// For values that are states, not amounts: progress only rises to the highest value given.
// Reporting 5 and then 3 leaves 5. After a claim has set progress to 0, the next report brings the
// full value back.
void KAchievementManager::CheckProperty(int32_t type, int32_t value)
{
    int32_t& kept = properties[type];
    if (value > kept)
        kept = value;
    // Done before the profile checks, so the service hears of a rank even when the table has no
    // such type.
    if (type == static_cast<int32_t>(AchievementType::ReachRank))
        UnlockRankAchievement(value);
    UserData* u = Profile();
    if (!u || !u->currAchievementData)
        return;
    auto it = u->currAchievementData->find(type);
    if (it == u->currAchievementData->end() || it->second >= value)
        return;
    it->second = value;
    if (const AchievementRecord* reached = GetCompleteAchi(type))
        CompleteAchi(type, *reached);
}

namespace {

// The fixed service achievements of the ranks, unlocked with a network whatever the table holds.
void UnlockRankAchievement(int32_t rank)
{
    if (!KAchievementManager::IsNetWorkAdv())
        return;
    // Only an exact match unlocks, so a jump from rank 4 to 6 does not unlock the id of rank 5.
    // The loop runs on because a rank may have several ids.
    for (const auto& [level, id] : KAchievementManager::rankAchievementIds)
        if (level == rank)
            KAchievementManager::UnlockAchievement(id);
}

} // namespace

// Returns the current level only when its target is reached and it has been neither announced nor
// claimed; this keeps later reports from repeating the toast.
const AchievementRecord* KAchievementManager::GetCompleteAchi(int32_t type)
{
    const UserData* u = Profile();
    const AchievementRecord* level = GetCurrAchievementByType(static_cast<AchievementType>(type));
    if (!u || !level || !u->currAchievementData)
        return nullptr;
    auto it = u->currAchievementData->find(type);
    if (it == u->currAchievementData->end())
        return nullptr;
    return it->second >= level->counter(&u->achievementLoopCount) && IsActivedAchie(level->achievementId) ? level
                                                                                                          : nullptr;
}

void KAchievementManager::CompleteAchi(int32_t type, const AchievementRecord& record)
{
    // Noted first, so a report made by a handler of the calls below does not complete the same
    // level again.
    achieveComplete.push_back(record.achievementId);
    const std::string title = KUtil::GetNameAchievement(record.nameId, record.achievementId, record.skull);
    if (KNofitication* toast = KNofitication::instance())
        toast->ShowAchi(KUtil::GetString(2), title);
    (void)type;
    TrackingManager::LogFirebase_UnlockAchievement(title);
    if (KSystem* system = KSystem::instance())
        system->CallAchievementComplete();
}

// True means still open: neither claimed nor already in achieveComplete.
bool KAchievementManager::IsActivedAchie(int32_t achievementId)
{
    const UserData* u = Profile();
    if (u && Claimed(*u, achievementId))
        return false;
    return std::find(achieveComplete.begin(), achieveComplete.end(), achievementId) == achieveComplete.end();
}

// Repeats the completion check for the types that _Counter has marked since the last call, and
// clears their marks.
void KAchievementManager::SubmitAchievement()
{
    UserData* u = Profile();
    if (!u || !u->currAchievementActive || !u->currAchievementData)
        return;
    // The types are collected first because Counter can raise the completion event; no loop over
    // the profile's map is running while its handlers do their work.
    std::vector<int32_t> active;
    for (auto& [type, flag] : *u->currAchievementActive)
        if (flag && u->currAchievementData->count(type)) {
            flag = false;
            active.push_back(type);
        }
    // Goes through Counter and not _Counter, which would set the flag just cleared.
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

void KAchievementManager::BattleCounter(AchievementType type, int32_t idObject, int32_t count)
{
    // A report with an object counts only if the type's current level asks for that object;
    // otherwise neither the profile nor the service hears of it. A negative id skips the test.
    if (idObject >= 0) {
        const AchievementRecord* level = GetCurrAchievementByType(type);
        if (!level || level->IdObject != idObject)
            return;
    }
    _Counter(type, count);
    // The service gets one step per call whatever count is, and both boss types feed its single
    // KillBoss series.
    if (type == AchievementType::KillBossWithGun || type == AchievementType::KillBossWithoutGun)
        ReportAchievementKillBosses();
    else if (type == AchievementType::FinishMission)
        ReportAchievementFinishMission();
    else if (type == AchievementType::Accuracy)
        ReportAchievementAccuracy();
}

void KAchievementManager::ReportAchievementAccuracy()
{
    ReportProcess4GoogleAchievement(AchievementType::Accuracy, 1);
}

// Gives the whole step to the first achievement of the type that still lacks steps. With targets
// 100 (unlocked), 500 (at 480) and 1000, a step of 30 goes to the second, and nothing is passed on
// to the third.
void KAchievementManager::ReportProcess4GoogleAchievement(AchievementType type, int32_t step)
{
    KSystem* system = KSystem::instance();
    GPGSManager* games = system ? system->gPGSManager.get() : nullptr;
    if (!games)
        return;
    for (const std::string& id : GetAchievementIDList(type)) {
        const std::optional<GPGSManager::AchievementState> achievement = games->GetAchievement(id);
        if (!achievement || achievement->unlocked)
            continue;
        if (achievement->currentSteps < achievement->totalSteps) {
            SubmitAchievement(step, id);
            return;
        }
        // Steps are full but it is still locked: unlock it and go on, so that the step reaches the
        // next target.
        UnlockAchievement2(id);
    }
}

// Ordered by target, smallest first, because the caller feeds the first unfinished one; equal
// targets keep table order.
std::vector<std::string> KAchievementManager::GetAchievementIDList(AchievementType type)
{
    std::vector<std::pair<int32_t, std::string>> found;
    const UserData* u = Profile();
    if (const ConfigAchievement* table = Table())
        for (int i = 0; i < table->count(); ++i) {
            const AchievementRecord* row = table->GetRecordAt(i);
            // Ids shorter than two characters are left out, so a row with such an id gets no
            // service steps.
            if (row && row->objectiveType == static_cast<int32_t>(type) && row->IdGoogleAchi.size() > 1)
                found.emplace_back(row->counter(u ? &u->achievementLoopCount : nullptr), row->IdGoogleAchi);
        }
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

bool KAchievementManager::IsNetWorkAdv()
{
    const KSystem* system = KSystem::instance();
    return system && HasInternetStatus() && system->isNetworkAvailable();
}

// Returns -1 without a service. Callers testing for less than 100 then go on to an unlock or
// submit that does nothing without one.
float KAchievementManager::GetAchievementProcess(const std::string& serviceId)
{
    KSystem* system = KSystem::instance();
    GPGSManager* games = system ? system->gPGSManager.get() : nullptr;
    return games ? games->GetAchievementProgress(serviceId) : -1.0f;
}

// Catches up on claims whose unlock has not reached the service, for instance those made offline.
// Init calls it once its own set-up is done.
void KAchievementManager::CheckAndSubmitAllAchievementComplete()
{
    const UserData* u = Profile();
    const ConfigAchievement* table = Table();
    if (!u || !table || !IsNetWorkAdv())
        return;
    for (int32_t id : u->listAchievedId)
        if (const AchievementRecord* row = table->GetAchievement(id))
            if (!row->IdGoogleAchi.empty() && GetAchievementProcess(row->IdGoogleAchi) < 100.0f)
                UnlockAchievement(row->IdGoogleAchi);
}

void KAchievementManager::UnlockAchievement(const std::string& serviceId)
{
    KSystem* system = KSystem::instance();
    if (GPGSManager* games = system ? system->gPGSManager.get() : nullptr)
        games->UnlockAchievement(serviceId, {});
}

void KAchievementManager::UnlockOldRankAchievement(const std::string& serviceId)
{
    // Sends 100 steps instead of an unlock, and only while the service shows less than full
    // progress.
    if (GetAchievementProcess(serviceId) < 100.0f)
        SubmitAchievement(100, serviceId);
}

void KAchievementManager::UnlockAchievement2(const std::string& serviceId)
{
    KSystem* system = KSystem::instance();
    if (GPGSManager* games = system ? system->gPGSManager.get() : nullptr)
        games->UnlockAchievement2(serviceId, {});
}
