/*
 * Runs the rank quests held in the profile: draws them from the quest table, counts play events
 * towards their objectives, pays them on claim, swaps in a replacement and raises the rank once
 * enough skulls are in. The state sits in KSystem's user data, where the received flags and loop
 * counts steer the next draw. Init comes first, because it builds the loop list that GetNextQuest
 * falls back on. The counting functions write progress inside a loop over the active quests and
 * announce completed ones after it. A claim grants the reward, collects the skulls and replaces
 * the quest, checks the rank, then saves.
 */
#include "game/quests/QuestManager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>
#include <utility>

#include "fmt/format.h"
#include "game/analytics/DeltaDNATrackingManager.h"
#include "game/analytics/TrackingManager.h"
#include "game/battle/Gameplay.h"
#include "game/battle/ShotPopup.h"
#include "game/core/DataPlayerDefault.h"
#include "game/core/KDefine.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/data/ConfigLevelUp.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigQuest.h"
#include "game/data/ConfigQuestMission.h"
#include "game/player/hud/MainUIController.h"
#include "game/player/MainUIEvent.h"
#include "game/player/TargetPanel.h"
#include "game/profile/BoostItems.h"
#include "game/profile/Boosts.h"
#include "game/profile/Currencies.h"
#include "game/profile/ProfileSave.h"
#include "game/quests/progress/DailyQuestManager.h"
#include "game/quests/progress/KNofitication.h"
#include "game/results/ControlResult.h"
#include "game/ui/PriceType.h"

namespace {

// Null until the KSystem singleton exists, so callers test the result before touching the profile.
UserData* Profile()
{
    KSystem* system = KSystem::instance();
    return system ? &system->userData : nullptr;
}

ConfigQuest* Table()
{
    return ConfigManager::instance().configQuest();
}

// Null when the rank has no row. FinishQuest relies on that to recognise the top rank, and
// RewardAtCurrentRank turns it into a reward of 0.
const QuestMissionRecord* MissionOfRank(int32_t rank)
{
    ConfigQuestMission* missions = ConfigManager::instance().configQuestMission();
    return missions ? missions->GetMissionRecord(rank) : nullptr;
}

// Cash of a quest worth `skull` skulls at the current rank: the rank's total shared per skull,
// in single precision and truncated; 0 when the rank has no row or needs no skull.
int32_t RewardAtCurrentRank(uint8_t skull)
{
    const UserData* u = Profile();
    const QuestMissionRecord* mission = u ? MissionOfRank(u->levelQuestMission) : nullptr;
    if (!mission || mission->numberOfSkull == 0)
        return 0;
    // With a total of 1000 over 6 skulls, a quest worth 2 skulls gives 1000 / 6 * 2 = 333.33,
    // which becomes 333. The cast keeps the division in floating point; whole-number division
    // would give 166 * 2 = 332.
    const float share = static_cast<float>(mission->totalReward) / mission->numberOfSkull * skull;
    // 2147483520 is the largest float below 2^31, so anything from there up is answered with the
    // int32 maximum instead of a cast that could go out of range. Writing the test negated also
    // sends NaN this way.
    if (!(share < 2147483520.0f))
        return std::numeric_limits<int32_t>::max();
    return share > 0.0f ? static_cast<int32_t>(share) : 0;
}

void Received(int32_t questId)
{
    TrackingManager::QuestReceived(questId);
}

// A quest with an objective of 0 is complete from the moment it is made.
bool Complete(const QuestData& q)
{
    return q.currCounter >= q.counterObjective;
}

// The text must match what callers pass letter for letter, case included. A quest type without an
// entry here cannot be reached by name.
constexpr std::pair<std::string_view, QuestType> kQuestNames[] = {
    {"Payment", QuestType::Payment},
    {"Draw", QuestType::Draw},
    {"LuckyDraw", QuestType::LuckyDraw},
    {"FreeGold", QuestType::FreeGold},
    {"GunAcquired", QuestType::GunAcquired},
    {"GunUp", QuestType::GunUp},
    {"AmmoGun", QuestType::AmmoGun},
    {"GameMoney", QuestType::GameMoney},
    {"TakeBattle", QuestType::TakeBattle},
    {"WinBattle", QuestType::WinBattle},
    {"Rampage", QuestType::Rampage},
    {"KillZombies", QuestType::KillZombies},
    {"Headshot", QuestType::Headshot},
    {"Combo", QuestType::Combo},
    {"Accuracy", QuestType::Accuracy},
    {"ZombieArms", QuestType::ZombieArms},
    {"ZombieLegs", QuestType::ZombieLegs},
    {"KillingZombie_Type", QuestType::KillingZombie_Type},
    {"KillingZombie_Type_Head", QuestType::KillingZombie_Type_Head},
    {"KillingFree_ByGun", QuestType::KillingFree_ByGun},
    {"KillingFree_ByGrenades", QuestType::KillingFree_ByGrenades},
    {"KillingFree_Boss_Grenades", QuestType::KillingFree_Boss_Grenades},
    {"BossKiller", QuestType::BossKiller},
    {"LordOfWard", QuestType::LordOfWard},
    {"Reload", QuestType::Reload},
    {"ChangeGun", QuestType::ChangeGun},
    {"UpgradeArmor", QuestType::UpgradeArmor},
    {"RepairArmor", QuestType::RepairArmor},
    {"Bonus", QuestType::Bonus},
    {"ConsWin", QuestType::ConsWin},
    {"KillZombieInRageMode", QuestType::KillZombieInRageMode},
    {"KillZombieByDrumExplosed", QuestType::KillZombieByDrumExplosed},
    {"FreezeZombie", QuestType::FreezeZombie},
    {"KillZombieConcByDrumExplosed", QuestType::KillZombieConcByDrumExplosed},
    {"FreezeZombieConc", QuestType::FreezeZombieConc},
    {"WinWithoutZombieAttacked", QuestType::WinWithoutZombieAttacked},
    {"HeadshotZBByGunId", QuestType::HeadshotZBByGunId},
    {"HeadshotPerBattle", QuestType::HeadshotPerBattle},
    {"KillZombieConcByGenerades", QuestType::KillZombieConcByGenerades},
    {"KillZB_LowHP", QuestType::KillZB_LowHP},
    {"MultiKillCount", QuestType::MultiKillCount},
    {"WinOnlyUseGrenades", QuestType::WinOnlyUseGrenades},
    {"WinWithoutHeadShot", QuestType::WinWithoutHeadShot},
    {"WinOnlyHeadShot", QuestType::WinOnlyHeadShot},
    {"OneShotKillZBCount", QuestType::OneShotKillZBCount},
    {"WinWithXXBullet", QuestType::WinWithXXBullet},
    {"UseBoostCount", QuestType::UseBoostCount},
    {"ShotOffShield", QuestType::ShotOffShield},
    {"ShotOffHat", QuestType::ShotOffHat},
    {"UseAID", QuestType::UseAID},
};

} // namespace

// Scans the table from the top; an unknown name gives an empty optional, so callers can tell it
// apart from a real type.
std::optional<QuestType> QuestTypeByName(std::string_view name)
{
    for (const auto& [text, type] : kQuestNames)
        if (text == name)
            return type;
    return std::nullopt;
}

// ---------------------------------------------------------------- set-up and the draw

void QuestManager::Init()
{
    isInit = true;
    KSystem* system = KSystem::instance();
    ConfigQuest* table = Table();
    if (!system || !table)
        return;
    UserData& u = system->userData;
    // Filled only while empty. A repeated Init would otherwise list the loop quests twice.
    if (listQuestLoop.empty())
        for (const QuestRecord& row : table->Records())
            if (row.loop != 0)
                listQuestLoop.push_back(row.questId);

    // A profile that already holds quests is brought in line with the table. try_emplace adds rows
    // the profile has not seen as not received and leaves existing flags alone, so quests handed
    // out earlier do not come back as new.
    if (u.questMissionData) {
        for (const QuestRecord& row : table->Records())
            u.questReceivedStatus.try_emplace(row.questId, false);
        std::vector<int32_t> gone;
        // checkQuestData also rewrites the kept quests from the table, so this pass refreshes as
        // well as searches. Ids without a row are only noted here, because erasing the current
        // entry would invalidate the loop's iterator.
        for (auto& [id, quest] : *u.questMissionData)
            if (!checkQuestData(quest))
                gone.push_back(id);
        for (int32_t id : gone) {
            u.questMissionData->erase(id);
            // If nothing can be drawn, the player goes on with one active quest fewer.
            if (const QuestRecord* next = GetNextQuest())
                if (std::optional<QuestData> made = createQuestData(next->questId)) {
                    u.questMissionData->insert_or_assign(next->questId, *made);
                    u.questReceivedStatus[next->questId] = true;
                }
        }
        return;
    }

    // A new player.
    u.questReceivedStatus.clear();
    for (const QuestRecord& row : table->Records())
        u.questReceivedStatus.try_emplace(row.questId, false);
    // The loop counts feed the objectives in createQuestData, so they are cleared before the first
    // draw.
    u.questLoopCount.clear();
    u.achievementLoopCount.clear();
    // A new player starts at the first rank. A profile saved before it held any quest keeps the
    // rank it already shows: its rank is not thrown away for want of quest data.
    system->levelQuestMission(std::max(DataPlayerDefault::Default_Level, u.level));
    system->currSkull(0);
    // The empty map has to exist before the draws insert into it. Once it does, later Init calls
    // take the branch for existing profiles, even if no quest was handed out here.
    u.questMissionData.emplace();
    if (!MissionOfRank(u.levelQuestMission))
        return;
    // Up to three starting quests. Inserting and flagging inside the loop matters, since the next
    // GetNextQuest call reads both to avoid handing out the same quest again.
    for (int i = 0; i < 3; ++i) {
        const QuestRecord* next = GetNextQuest();
        if (!next)
            break;
        if (std::optional<QuestData> made = createQuestData(next->questId)) {
            u.questMissionData->insert_or_assign(next->questId, *made);
            u.questReceivedStatus[next->questId] = true;
            Received(next->questId);
        }
    }
}

// Compares quest type and object, not ids. If quest 5 is active and quest 9 has the same type and
// object, 9 counts as existing, which keeps one event from advancing two equal quests. A quest for
// object -1 and one for object 3 still count as different.
bool QuestManager::IsExistedQuestType(int32_t questId)
{
    const UserData* u = Profile();
    ConfigQuest* table = Table();
    const QuestRecord* row = table ? table->GetQuest(questId) : nullptr;
    if (!u || !row || !u->questMissionData)
        return false;
    for (const auto& [id, quest] : *u->questMissionData) {
        const QuestRecord* active = table->GetQuest(quest.questId);
        if (active && active->questType == row->questType && active->idObject == row->idObject)
            return true;
    }
    return false;
}

// Works in two stages: first a quest never received whose type and object are not active yet, then
// a random loop quest whose id is not active. The second stage raises that quest's loop count, so
// call this only when the result is going to be handed out. Setting the received flag is left to
// the caller. Null means neither stage found anything.
const QuestRecord* QuestManager::GetNextQuest()
{
    KSystem* system = KSystem::instance();
    ConfigQuest* table = Table();
    if (!system || !table)
        return nullptr;
    UserData& u = system->userData;
    for (const auto& [id, received] : u.questReceivedStatus) {
        if (received || IsExistedQuestType(id))
            continue;
        if (const QuestRecord* row = table->GetQuest(id))
            return row;
    }
    std::vector<const QuestRecord*> candidates;
    for (int32_t id : listQuestLoop)
        if (const QuestRecord* row = table->GetQuest(id))
            if (!u.questMissionData || !u.questMissionData->count(id))
                candidates.push_back(row);
    if (candidates.empty())
        return nullptr;
    const QuestRecord* picked =
        candidates[static_cast<size_t>(system->random.Range(0, static_cast<int32_t>(candidates.size())))];
    // The count must rise before createQuestData runs, because the objective is worked out from
    // it. A quest picked here for the first time goes from 0 to 1, and the count stays at the
    // int32 maximum rather than overflowing.
    int32_t& loops = u.questLoopCount[picked->questId];
    loops = loops == std::numeric_limits<int32_t>::max() ? loops : loops + 1;
    return picked;
}

// The pointer leads into the profile's map and dies when the entry is erased, so do not keep it
// across ReceiveQuest.
QuestData* QuestManager::GetQuestData(int32_t questId)
{
    UserData* u = Profile();
    if (!u || !u->questMissionData)
        return nullptr;
    auto it = u->questMissionData->find(questId);
    return it == u->questMissionData->end() ? nullptr : &it->second;
}

// Only builds the quest; the caller stores it and marks it received. The objective uses the loop
// count at this moment, and the cash is fixed at the current rank until QuestManagerUpdateReward
// works it out again.
std::optional<QuestData> QuestManager::createQuestData(int32_t questId)
{
    ConfigQuest* table = Table();
    const QuestRecord* row = table ? table->GetQuest(questId) : nullptr;
    const UserData* u = Profile();
    if (!row)
        return std::nullopt;
    QuestData quest;
    quest.questId = questId;
    quest.questType = row->questType;
    quest.counterObjective = row->counter(u ? &u->questLoopCount : nullptr);
    quest.idObject = row->idObject;
    quest.currCounter = 0;
    quest.oldCounter = 0;
    quest.rewarded = false;
    quest.oneTimeOffer = 0;
    quest.rewardPaymentMoney = RewardAtCurrentRank(row->skull);
    return quest;
}

// Returns false when the table no longer has the quest. Otherwise type, objective and object
// follow the table while progress, paid flag and cash stay. A quest at 8 of 10 whose objective
// drops to 8 is therefore complete afterwards, without a toast.
bool QuestManager::checkQuestData(QuestData& quest)
{
    ConfigQuest* table = Table();
    const QuestRecord* row = table ? table->GetQuest(quest.questId) : nullptr;
    if (!row)
        return false;
    const UserData* u = Profile();
    quest.questType = row->questType;
    quest.counterObjective = row->counter(u ? &u->questLoopCount : nullptr);
    quest.idObject = row->idObject;
    return true;
}

// ---------------------------------------------------------------- the counters

void QuestManager::Counter(QuestType type, int32_t idObject, int32_t counter)
{
    _Counter(type, idObject, counter);
}

void QuestManager::_Counter(QuestType type, int32_t idObject, int32_t counter)
{
    // Comes before the rank check and the quest lookup, so the bonus is paid at the top rank too
    // and needs no matching quest.
    if (type == QuestType::ShotOffShield || type == QuestType::ShotOffHat)
        PayShotOffBonus(type);
    KSystem* system = KSystem::instance();
    if (system && system->isMaxRank)
        return;
    // Makes room before adding, so the list holds at most kMaxKept events and the oldest goes
    // first.
    if (counts.size() >= kMaxKept)
        counts.pop_front();
    counts.push_back({type, idObject, counter});
    UserData* u = Profile();
    if (!u || !u->questMissionData)
        return;
    // Finished ids are announced after the loop, because Notification calls out to other code and
    // should not do so while the map is being walked.
    std::vector<int32_t> completed;
    for (auto& [id, quest] : *u->questMissionData) {
        if (quest.questType != static_cast<int32_t>(type) || Complete(quest))
            continue;
        // An idObject of -1 accepts any object; a quest for object 7 moves only when 7 is
        // reported.
        if (quest.idObject != -1 && quest.idObject != idObject)
            continue;
        // Added in 64 bits so that a large count cannot wrap round to a negative number. The
        // result is then cut to the objective: 9 of 10 plus 3 gives 12, stored as 10.
        quest.currCounter = static_cast<int32_t>(
            std::min<int64_t>(static_cast<int64_t>(quest.currCounter) + counter, std::numeric_limits<int32_t>::max()));
        if (Complete(quest)) {
            quest.currCounter = quest.counterObjective;
            completed.push_back(quest.questId);
        }
    }
    for (int32_t id : completed)
        Notification(id);
}

// For values where the best one counts, not the sum: reports of 5, 3 and 7 leave a quest at 7. The
// best value is also kept per type in `properties`, before the checks that can end the call early.
void QuestManager::CheckProperty(QuestType type, int32_t value)
{
    int32_t& kept = properties[static_cast<int32_t>(type)];
    if (value > kept)
        kept = value;
    KSystem* system = KSystem::instance();
    UserData* u = Profile();
    if ((system && system->isMaxRank) || !u || !u->questMissionData)
        return;
    std::vector<int32_t> completed;
    for (auto& [id, quest] : *u->questMissionData) {
        if (quest.questType != static_cast<int32_t>(type) || Complete(quest) || quest.currCounter >= value)
            continue;
        quest.currCounter = value;
        if (value >= quest.counterObjective) {
            quest.currCounter = quest.counterObjective;
            completed.push_back(quest.questId);
        }
    }
    for (int32_t id : completed)
        Notification(id);
}

// For objectives that are an upper limit. With an objective of 20, a value of 15 completes the
// quest at once, while 25 leaves it untouched; partial progress is not stored.
void QuestManager::CheckProperty2(QuestType type, int32_t value)
{
    KSystem* system = KSystem::instance();
    UserData* u = Profile();
    if ((system && system->isMaxRank) || !u || !u->questMissionData)
        return;
    std::vector<int32_t> completed;
    for (auto& [id, quest] : *u->questMissionData) {
        // A quest already at its objective was announced when it got there: another qualifying
        // win must not toast it again while it waits for its claim.
        if (quest.questType != static_cast<int32_t>(type) || Complete(quest) || quest.counterObjective < value)
            continue;
        quest.currCounter = quest.counterObjective;
        completed.push_back(quest.questId);
    }
    for (int32_t id : completed)
        Notification(id);
}

// Follows the latest value for one object, so progress can fall: 6 and then 4 leaves 4, until the
// objective is reached and the quest is skipped. The object must match exactly; -1 is not a
// wildcard here as it is in _Counter.
void QuestManager::CheckProperty(QuestType type, int32_t id, int32_t value)
{
    KSystem* system = KSystem::instance();
    UserData* u = Profile();
    if ((system && system->isMaxRank) || !u || !u->questMissionData)
        return;
    std::vector<int32_t> completed;
    for (auto& [key, quest] : *u->questMissionData) {
        if (quest.questType != static_cast<int32_t>(type) || quest.idObject != id || Complete(quest))
            continue;
        quest.currCounter = value;
        if (value >= quest.counterObjective) {
            quest.currCounter = quest.counterObjective;
            completed.push_back(quest.questId);
        }
    }
    for (int32_t questId : completed)
        Notification(questId);
}

int32_t QuestManager::NumberOfQuestComplete()
{
    const UserData* u = Profile();
    if (!u || !u->questMissionData)
        return 0;
    int32_t n = 0;
    // Counts quests waiting for their claim whose progress has moved past oldCounter. One with an
    // objective of 0 and no progress is left out, since 0 is not below 0.
    for (const auto& [id, quest] : *u->questMissionData)
        if (Complete(quest) && quest.oldCounter < quest.currCounter && !quest.rewarded)
            ++n;
    return n;
}

std::string QuestManager::QuestBadge()
{
    const KSystem* system = KSystem::instance();
    if (!system || !system->userData.questMissionData)
        return "";
    // The "New" label wins over the number while the feature flag is set and the level is high
    // enough. Otherwise finished rank quests and daily quests are added up, and zero gives an
    // empty text.
    if (system->userData.dailyQuestNewFeature && system->level() >= KDefine::MAX_DAILY_MISSION_SHOW)
        return "New";
    const int32_t n = NumberOfQuestComplete() + DailyQuestManager::CountFinishedQuestButNotClaimed();
    return n != 0 ? std::to_string(n) : "";
}

// The number shown is worked out from the table and the current loop count, as createQuestData
// does, so it needs no active quest.
std::string QuestManager::QuestDescription(const QuestRecord& row)
{
    const UserData* u = Profile();
    return KUtil::FormatComposite(
        KUtil::GetString(row.descId),
        {std::to_string(row.counter(u ? &u->questLoopCount : nullptr)), KUtil::GetString(row.idObjectName)});
}

void QuestManager::Notification(int32_t questId)
{
    ConfigQuest* table = Table();
    if (const QuestRecord* row = table ? table->GetQuest(questId) : nullptr)
        if (KNofitication* toast = KNofitication::instance())
            toast->ShowQuest(KUtil::GetString(1), QuestDescription(*row));
    // Runs even when the quest has no row or there is no toast object, so listeners still hear of
    // the completion.
    if (KSystem* system = KSystem::instance())
        system->CallQuestComplete();
}

void QuestManager::PayShotOffBonus(QuestType type)
{
    KSystem* system = KSystem::instance();
    if (!system)
        return;
    Gameplay* battle = Gameplay::Find();
    const int32_t base = type == QuestType::ShotOffShield ? shotOffShieldGold : shotOffHatGold;
    // Without a battle the factor is 0 and so is the bonus. With a base of 50 and a factor of 3 it
    // is 150, or 300 under DoubleGold. The 64-bit product leaves room for the clamp below.
    int64_t amount = static_cast<int64_t>(base) * (battle ? battle->GetBiasReward() : 0);
    if (system->curBoostItemUsed[static_cast<size_t>(BoostItems::DoubleGold)])
        amount *= 2;
    const int32_t cash = static_cast<int32_t>(std::clamp<int64_t>(amount, 0, std::numeric_limits<int32_t>::max()));
    // The HUD affects only the popup; the payment further down does not depend on it. The popup
    // sits at an offset from the target panel's centre, or at the bare offset when there is no
    // panel.
    if (MainUIEvent* hud = MainUIController::RunningHud()) {
        engine::Vector3 position(0.63f, -0.1f, 0.0f);
        if (TargetPanel* panel = hud->targetPanel.Get())
            if (engine::UISprite* center = panel->Center.Get())
                position = center->transform()->position() + engine::Vector3(0.63f, -0.1f, 0.0f);
        if (ShotPopup* popups = engine::FindObjectOfType<ShotPopup>(false))
            popups->CreateShotEffect(type == QuestType::ShotOffShield ? ePopup::ShotOffShield : ePopup::ShotOffHat,
                                     position, cash);
    }
    if (battle) {
        ConfigLuckyMissionGiftRecord row;
        row.typeGift = eTypeLuckyGift::GameMoney;
        row.value = 0;
        row.number = static_cast<uint16_t>(cash); // the row carries 16 bits of it
        battle->AddTotalReward(row);
    }
    ControlResult::comboKillBonus = static_cast<int32_t>(
        std::clamp<int64_t>(static_cast<int64_t>(ControlResult::comboKillBonus) + cash,
                            std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// ---------------------------------------------------------------- battles

void QuestManager::ResetQuestBattle()
{
    UserData* u = Profile();
    if (!u || !u->questMissionData)
        return;
    // An unfinished per-battle quest starts again from zero, so 4 of 10 becomes 0. One that
    // reached its objective keeps its count, or the player would lose the claim.
    for (auto& [id, quest] : *u->questMissionData)
        if (quest.questType == static_cast<int32_t>(QuestType::HeadshotPerBattle) && !Complete(quest))
            quest.currCounter = 0;
}

void QuestManager::ProcessOneTimeOffer()
{
    UserData* u = Profile();
    if (!u || !u->questMissionData)
        return;
    // Ages the active quests by one per call; TakeOneTimeOffer compares this age with the quest's
    // battleSkip. It stops at the int32 maximum.
    for (auto& [id, quest] : *u->questMissionData)
        if (quest.oneTimeOffer < std::numeric_limits<int32_t>::max())
            ++quest.oneTimeOffer;
}

std::optional<int32_t> QuestManager::TakeOneTimeOffer()
{
    UserData* u = Profile();
    ConfigQuest* table = Table();
    if (!u || !table || !u->questMissionData)
        return std::nullopt;
    for (auto& [id, quest] : *u->questMissionData) {
        const QuestRecord* row = table->GetQuest(quest.questId);
        // Returns the first unfinished quest that has waited long enough and restarts only its
        // wait. With a battleSkip of 3 it is due after three ProcessOneTimeOffer calls and again
        // after three more. Other due quests keep their age for a later call.
        if (row && quest.oneTimeOffer >= row->battleSkip && !Complete(quest)) {
            quest.oneTimeOffer = 0;
            return quest.questId;
        }
    }
    return std::nullopt;
}

// ---------------------------------------------------------------- claiming and the rank

bool QuestManager::GrantQuestReward(int32_t questId)
{
    KSystem* system = KSystem::instance();
    QuestData* quest = GetQuestData(questId);
    ConfigQuest* table = Table();
    // The result tells whether this call paid. It is false for an unfinished quest and also for
    // one paid before, although the latter still goes through the notices at the end.
    if (!system || !quest || !Complete(*quest))
        return false;
    bool paid = false;
    if (!quest->rewarded) {
        quest->rewarded = true;
        paid = true;
        // Pays the amount stored with the quest, which is the one QuestManagerUpdateReward keeps
        // in step with the rank.
        const int32_t cash = quest->rewardPaymentMoney;
        AddGameMoneyInvi(*system, cash);
        const QuestRecord* row = table ? table->GetQuest(questId) : nullptr;
        if (row && row->idBoost != 0 && row->numBoost != 0) {
            std::string item;
            // Ids 21 and 20 go to the aid kit and grenade stocks; other ids are added as boost
            // items.
            if (row->idBoost == 21) {
                UpdateAidKit(*system, row->numBoost, true);
                item = "AidKit";
            } else if (row->idBoost == 20) {
                UpdateGrenades(*system, row->numBoost, true);
                item = "Grenades";
            } else {
                AddBoostItems(*system, static_cast<int32_t>(row->idBoost), row->numBoost, true);
                item = GetBoostNameById(row->idBoost);
            }
            TrackingManager::LogGA_BuyItem(TrackingManager::GAVirtualCurrency::OTHER, 0, item, row->numBoost,
                                           TrackingManager::GAGameLocation::QUEST);
        }
        system->isGameResourceChanged = true;
    }
    system->CallQuestComplete();
    // Quests put on the skipped list by SetCompletedQuest are not reported as completed here.
    if (std::find(system->userData.skippedQuest.begin(), system->userData.skippedQuest.end(), questId) ==
        system->userData.skippedQuest.end())
        TrackingManager::QuestCompleted(questId, false, 0, PriceType::PriceTypePay);
    return paid;
}

// `paid` has to be the result of GrantQuestReward for the same claim, as it decides whether the
// skulls count.
void QuestManager::CollectQuestSkulls(int32_t questId, bool paid)
{
    KSystem* system = KSystem::instance();
    ConfigQuest* table = Table();
    // Checked before the swap below: once a quest has been replaced, another call with its id
    // stops here.
    if (!system || !GetQuestData(questId))
        return;
    // The skulls of a quest count once: a one-off quest that found no replacement stays active,
    // complete and paid, and claiming it again must not fill the bar a second time.
    if (paid)
        if (const QuestRecord* row = table ? table->GetQuest(questId) : nullptr)
            system->currSkull(static_cast<int32_t>(std::min<int64_t>(
                static_cast<int64_t>(system->currSkull()) + row->skull, std::numeric_limits<int32_t>::max())));
    const QuestRecord* next = nullptr;
    ReceiveQuest(questId, next);
    system->CallQuestComplete();
    DailyQuestManager::Counter(DailyQuestType::CompleteAnyMission);
    system->isGameResourceChanged = true;
}

bool QuestManager::ClaimQuest(int32_t questId)
{
    const QuestData* quest = GetQuestData(questId);
    if (!quest || !Complete(*quest))
        return false;
    // The order matters. Granting needs the quest still in the map, collecting may erase it, and
    // FinishQuest needs the new skull total. `quest` must not be used after collecting. Saving
    // last puts reward, replacement and rank into the same save.
    const bool paid = GrantQuestReward(questId);
    CollectQuestSkulls(questId, paid);
    FinishQuest();
    if (KSystem* system = KSystem::instance())
        SaveGame(*system);
    return paid;
}

void QuestManager::ReceiveQuest(int32_t oldQuest, const QuestRecord*& newquest)
{
    newquest = nullptr;
    UserData* u = Profile();
    ConfigQuest* table = Table();
    if (!u || !table || !u->questMissionData)
        return;
    const QuestRecord* old = table->GetQuest(oldQuest);
    std::optional<QuestData> kept;
    // A loop quest leaves the map before the draw, so that GetNextQuest may pick the very same one
    // again with a higher loop count. The copy allows it to be put back if the draw fails.
    if (old && old->loop != 0) {
        auto it = u->questMissionData->find(oldQuest);
        if (it != u->questMissionData->end()) {
            kept = it->second;
            u->questMissionData->erase(it);
        }
    }
    newquest = GetNextQuest();
    std::optional<QuestData> made = newquest ? createQuestData(newquest->questId) : std::nullopt;
    if (!made) {
        // Nothing to hand out: the claimed quest keeps its row.
        if (kept)
            u->questMissionData->insert_or_assign(oldQuest, *kept);
        newquest = nullptr;
        return;
    }
    // Removes a claimed one-off quest, which stayed in the map during the draw. For a loop quest
    // this finds nothing, as it is already out.
    u->questMissionData->erase(oldQuest);
    u->questMissionData->insert_or_assign(newquest->questId, *made);
    u->questReceivedStatus[newquest->questId] = true;
    Received(newquest->questId);
}

// Raises at most one rank per call. Surplus skulls carry over: 12 collected with 10 needed leaves
// 2 towards the next rank.
void QuestManager::FinishQuest()
{
    KSystem* system = KSystem::instance();
    if (!system)
        return;
    const QuestMissionRecord* mission = MissionOfRank(system->levelQuestMission());
    if (!mission || system->currSkull() < mission->numberOfSkull)
        return;
    const int32_t needed = mission->numberOfSkull;
    ConfigLevelUp* levels = ConfigManager::instance().configLevelUp();
    const LevelUpConfig* levelUp =
        levels ? levels->GetConfigByLevel(static_cast<uint8_t>(system->levelQuestMission() + 1)) : nullptr;
    // Without a level-up row for the next rank, both rank and skulls stay as they are.
    if (!levelUp)
        return;
    system->levelQuestMission(system->levelQuestMission() + 1);
    system->currSkull(system->currSkull() - needed);
    // Must follow the rank change, because the cash is worked out from the profile's current rank.
    // It also covers the replacement quest drawn earlier in the same claim.
    QuestManagerUpdateReward();
    DeltaDNATrackingManager::PreLevelUp(system->levelQuestMission(), levelUp);
    TrackingManager::RankUp();
    TrackingManager::LogFirebase_LevelUp(system->levelQuestMission());
    AppsflyerEventTracking::TrackEventRankUp(system->levelQuestMission());
    // The top rank is reached when no mission row exists for the rank above. From then on the
    // counting functions leave quest progress alone.
    system->isMaxRank = MissionOfRank(system->levelQuestMission() + 1) == nullptr;
    system->isGameResourceChanged = true;
}

void QuestManager::QuestManagerUpdateReward()
{
    UserData* u = Profile();
    ConfigQuest* table = Table();
    // A rank without a mission row leaves the stored amounts alone; going on would set them to 0.
    if (!u || !table || !u->questMissionData || !MissionOfRank(u->levelQuestMission))
        return;
    for (auto& [id, quest] : *u->questMissionData)
        if (const QuestRecord* row = table->GetQuest(quest.questId))
            quest.rewardPaymentMoney = RewardAtCurrentRank(row->skull);
}

void QuestManager::SetCompletedQuest(int32_t questId)
{
    UserData* u = Profile();
    QuestData* quest = GetQuestData(questId);
    if (!u || !quest)
        return;
    // Only fills the counter; the reward still has to be claimed, and no toast is shown. The
    // skipped list entry is what GrantQuestReward looks up later.
    quest->currCounter = quest->counterObjective;
    u->skippedQuest.push_back(questId);
}
