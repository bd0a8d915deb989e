/*
 * Runs the weekly mini events: tickets are spent or bought to start a battle, and gacha boxes are
 * opened for rewards. MiniGameClick selects the week in curEventWeek, and the ticket, token and
 * box methods then work on that week's rule and stored data, so they depend on that choice. The
 * stored data must first be created by initMiniEventUserData, in the order of the rule list. An
 * open books and saves its result before the show starts, and OpenBoxScreenDone finishes it
 * afterwards.
 */
#include "game/events/EventGunTrial.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/random/Random.h"
#include "game/battle/BattleEquip.h"
#include "game/core/KSystem.h"
#include "game/data/ConfigBattle.h"
#include "game/data/ConfigForm3GachaBox.h"
#include "game/data/ConfigForm3GachaReward.h"
#include "game/data/ConfigManager.h"
#include "game/events/LazyEventController.h"
#include "game/events/MiniEventInfo.h"
#include "game/profile/Currencies.h"
#include "game/profile/EventStatics.h"
#include "game/profile/ProfileSave.h"
#include "game/results/ControlResult.h"
#include "game/results/OpenBoxScreen.h"
#include "game/ui/GuiManager.h"

namespace {

// The gameplays of a week rule that start a battle.
constexpr int32_t kShotTarget = 1;
constexpr int32_t kKillZombie = 2;
constexpr int32_t kShotBullEye = 4;

// The pointer leads into the KSystem instance and is null while there is none, so callers test it
// before use.
UserData* Profile()
{
    KSystem* system = KSystem::instance();
    return system ? &system->userData : nullptr;
}

// A random row of a crossbow battle table under its mission kind; its battle id goes to `field`.
bool StartBattle(ConfigBattle* table, MissionType kind, int32_t KSystem::*field)
{
    KSystem* system = KSystem::instance();
    // Refusing here leaves the score, mission kind and battle id untouched, and an empty table
    // never reaches the draw below.
    if (!system || !table || table->Records().empty())
        return false;
    ControlResult::ResetScore();
    system->missiontype = kind;
    const auto& rows = table->Records();
    // The developer's forced index stands in for the random choice.
    const int32_t count = static_cast<int32_t>(rows.size());
    // The index goes straight into rows, so the range has to exclude count: 5 rows allow 0 to 4. A
    // forced index of 5 or more falls back to the random draw.
    const int32_t index = EventGunTrial::forcemission && EventGunTrial::curforcemission < count
                              ? EventGunTrial::curforcemission
                              : engine::Random::Range(0, count);
    // The member pointer lets the three trials share this function while each keeps its battle id
    // in its own KSystem field.
    system->*field = rows[static_cast<size_t>(index)].battleInfoID;
    // Of the three trials, only the zombie one passes through FixedWrongEquipWeapon and drops the
    // boosts recorded so far.
    if (kind == MissionType::CrossbowEventTrialZombie) {
        system->FixedWrongEquipWeapon();
        system->boostUsedInBattle.clear();
    }
    // An equip screen, if one is found, takes over the entry into battle; otherwise the game state
    // is switched to loading directly.
    if (BattleEquip* equip = BattleEquip::Find())
        equip->EnterBattle();
    else
        system->SwitchState(GameState::GAME_STATE_LOADING_SENCE);
    return true;
}

} // namespace

void EventGunTrial::MiniGameClick(MiniEventWeek week)
{
    if (week == MiniEventWeek::None)
        return;
    curEventWeek = static_cast<int32_t>(week);
    ++weekViews;
}

int32_t EventGunTrial::CurrentForm()
{
    const MiniEventInfo* week = curminieventinfo();
    return week ? static_cast<int32_t>(week->form) : 0;
}

// The rule is found by its week number, not its position. The result points into the shared rule
// list, so it must not be kept across a change to that list.
const MiniEventInfo* EventGunTrial::curminieventinfo()
{
    for (const MiniEventInfo& week : EventStatics::miniEventInfos)
        if (week.week == curEventWeek)
            return &week;
    return nullptr;
}

// Stored data is found by position, with weeks counted from 1: week 1 reads index 0, and with four
// entries week 5 gives null. Rule and data therefore match only while the rule list is in week
// order without gaps.
MiniEventStoreData* EventGunTrial::curuserData()
{
    UserData* u = Profile();
    if (!u || curEventWeek < 1 || static_cast<size_t>(curEventWeek) > u->crossbowminieventdata.size())
        return nullptr;
    return &u->crossbowminieventdata[static_cast<size_t>(curEventWeek - 1)];
}

EventGunTrial::ticketInfo EventGunTrial::GetTicketInfo()
{
    const MiniEventInfo* rule = curminieventinfo();
    const MiniEventStoreData* data = curuserData();
    if (!rule || !data)
        return ticketInfo::EMPTY_OUTOFTIME;
    // With no tickets left, the purchase count decides whether more can be offered: with
    // maxtimebuy 3, a buytime of 2 gives EMPTY_GET and 3 gives EMPTY_OUTOFTIME.
    if (data->ticket < 1)
        return data->buytime < rule->maxtimebuy ? ticketInfo::EMPTY_GET : ticketInfo::EMPTY_OUTOFTIME;
    // FULL needs the exact daily amount, so a count above it reads as NORMAL.
    return data->ticket == rule->ticketperday ? ticketInfo::FULL : ticketInfo::NORMAL;
}

int32_t EventGunTrial::GetTicketData()
{
    const MiniEventStoreData* data = curuserData();
    return data ? data->ticket : 0;
}

void EventGunTrial::SetTicketData(int32_t value)
{
    if (MiniEventStoreData* data = curuserData())
        data->ticket = value;
}

int32_t EventGunTrial::GetTokenData()
{
    const MiniEventStoreData* data = curuserData();
    return data ? data->token : 0;
}

void EventGunTrial::SetTokenData(int32_t value)
{
    if (MiniEventStoreData* data = curuserData())
        data->token = value;
}

bool EventGunTrial::BuyTicket(int32_t price, int32_t playtime)
{
    KSystem* system = KSystem::instance();
    MiniEventStoreData* data = curuserData();
    if (!system || !data)
        return false;
    // The outcome of the payment is read from this flag, not from a return value. It is cleared
    // first because a true left from an earlier purchase would pass for success.
    system->isSpentGoldSuccess = false;
    AddPayMoney(*system, -price);
    if (!system->isSpentGoldSuccess)
        return false;
    data->ticket += playtime;
    // One purchase counts once, however many tickets playtime adds; GetTicketInfo compares this
    // count with maxtimebuy.
    data->buytime += 1;
    return true;
}

bool EventGunTrial::GoToGame()
{
    const MiniEventInfo* rule = curminieventinfo();
    MiniEventStoreData* data = curuserData();
    if (!rule || !data || data->ticket < 1)
        return false;
    // An unknown gameplay is turned away before a ticket is taken, which also lets the last branch
    // below stand for the bullseye trial alone.
    if (rule->gameplay != kShotTarget && rule->gameplay != kKillZombie && rule->gameplay != kShotBullEye)
        return false;
    data->ticket -= 1;
    if (rule->gameplay == kShotTarget)
        StartTrialTarget();
    else if (rule->gameplay == kKillZombie)
        StartTrialZombie();
    else
        StartTrialBullseye();
    return true;
}

void EventGunTrial::StartTrialTarget()
{
    StartBattle(ConfigManager::instance().configBattleCrossbowTrialTarget(), MissionType::CrossbowEventTrialTarget,
                &KSystem::curBattleCrossbowTrial1);
}

void EventGunTrial::StartTrialZombie()
{
    StartBattle(ConfigManager::instance().configBattleCrossbowTrialZombie(), MissionType::CrossbowEventTrialZombie,
                &KSystem::curBattleCrossbowTrial2);
}

void EventGunTrial::StartTrialBullseye()
{
    StartBattle(ConfigManager::instance().configBattleCrossbowTrialBullseye(), MissionType::CrossbowEventTrialBullseye,
                &KSystem::curBattleCrossbowTrial4);
}

void EventGunTrial::MonkeyEventResetDaily()
{
    UserData* u = Profile();
    if (!u)
        return;
    // Rules and stored data are paired by index, and the shorter list sets the limit because a
    // profile may hold a different number of entries than the rule list.
    const size_t n = std::min(EventStatics::miniEventInfos.size(), u->crossbowminieventdata.size());
    for (size_t i = 0; i < n; ++i) {
        const MiniEventInfo& rule = EventStatics::miniEventInfos[i];
        MiniEventStoreData& data = u->crossbowminieventdata[i];
        switch (rule.form) {
        case MiniEventForm::Form1:
        case MiniEventForm::Form2:
            data.buytime = 0;
            // This tops up and never takes away: with 5 tickets per day, 2 become 5 but 7 stay 7.
            if (data.ticket < rule.ticketperday)
                data.ticket = rule.ticketperday;
            break;
        case MiniEventForm::Form4:
            // The bullseye week's tickets pile up from day to day while it runs.
            if (LazyEventController::GetMiniEventStatus(MiniEventWeek::Week4) == MiniEventStatus::Active)
                data.ticket += rule.ticketperday;
            break;
        case MiniEventForm::Form3:
            // A claimed entry keeps its box, open type and total; its last two digits count today's opens.
            for (int32_t& entry : data.rankclaimed)
                entry = entry / 100 * 100;
            break;
        }
    }
}

// A profile that already has entries is left alone, so repeated calls do not reset progress. New
// entries follow the rule order, which the lookup by index relies on.
void EventGunTrial::initMiniEventUserData()
{
    UserData* u = Profile();
    if (!u || !u->crossbowminieventdata.empty())
        return;
    for (const MiniEventInfo& rule : EventStatics::miniEventInfos) {
        MiniEventStoreData data;
        data.ticket = rule.ticketperday;
        u->crossbowminieventdata.push_back(data);
    }
}

// ---- gacha boxes ----------------------------------------------------------------------------

namespace {

// An open entry packs box x 100000 + open type x 10000 + total opens x 100 + opens today.
constexpr int32_t kBoxDigits = 100000;
// For example, 321503 reads as box 3, open type 2, 15 opens in total and 3 today.
constexpr int32_t kTypeDigits = 10000;
constexpr int32_t kTotalDigits = 100;
constexpr int32_t kCountLimit = 99;

// The box is whatever stands above the last five digits and may be longer than one digit, while
// the open type is a single digit: 321503 / 10000 is 32, and its remainder by 10 is 2.
bool EntryIs(int32_t entry, int32_t boxId, int32_t openType)
{
    return entry / kBoxDigits == boxId && entry / kTypeDigits % 10 == openType;
}

// The result points into rankclaimed, so it must be read before anything is appended there.
const int32_t* FirstEntry(const MiniEventStoreData& data, int32_t boxId, int32_t openType)
{
    for (const int32_t& entry : data.rankclaimed)
        if (EntryIs(entry, boxId, openType))
            return &entry;
    return nullptr;
}

} // namespace

int64_t EventGunTrial::GetNextFreeByBoxId(int32_t boxId)
{
    MiniEventStoreData* data = curuserData();
    if (!data)
        return EventServerWindow::ServerFileTime();
    auto found = data->timenextfree.find(boxId);
    if (found != data->timenextfree.end())
        return found->second;
    const int64_t now = EventServerWindow::ServerFileTime();
    // The first request for a box stores the current time, so later calls return that same moment
    // instead of one that moves with the clock.
    data->timenextfree[boxId] = now;
    return now;
}

void EventGunTrial::SetNextFreeByBoxId(int32_t boxId, int64_t ticks)
{
    if (MiniEventStoreData* data = curuserData())
        data->timenextfree[boxId] = ticks;
}

int32_t EventGunTrial::GetTimeOpen(int32_t boxId, int32_t openType)
{
    const MiniEventStoreData* data = curuserData();
    const int32_t* entry = data ? FirstEntry(*data, boxId, openType) : nullptr;
    // Dropping today's two digits leaves 3215 from 321503, and the remainder by 100 is the total,
    // 15.
    return entry ? *entry / kTotalDigits % 100 : 0;
}

int32_t EventGunTrial::GetTimeOpenInDay(int32_t boxId, int32_t openType)
{
    const MiniEventStoreData* data = curuserData();
    const int32_t* entry = data ? FirstEntry(*data, boxId, openType) : nullptr;
    return entry ? *entry % kTotalDigits : 0;
}

void EventGunTrial::SetTimeOpen(int32_t boxId, int32_t openType, int32_t total, int32_t today)
{
    MiniEventStoreData* data = curuserData();
    // The open type has one digit in the entry, so a value above 9 would change the box number.
    if (!data || boxId < 0 || openType < 0 || openType > 9)
        return;
    // A count of 100 would spill into the open-type digit and the entry would read as another
    // way of opening: the counts stop at 99.
    const int32_t value = boxId * kBoxDigits + openType * kTypeDigits +
                          std::clamp(total, 0, kCountLimit) * kTotalDigits + std::clamp(today, 0, kCountLimit);
    // An existing entry is overwritten in place and a new one is appended only when none matches,
    // so this method adds no second entry for the same box and type. Box 3, type 2 with counts 120
    // and 4 is stored as 329904.
    for (auto it = data->rankclaimed.rbegin(); it != data->rankclaimed.rend(); ++it)
        if (EntryIs(*it, boxId, openType)) {
            *it = value;
            return;
        }
    data->rankclaimed.push_back(value);
}

void EventGunTrial::OpenGacha(int32_t boxId, MiniEventGachaOpenType openType)
{
    curboxid = boxId;
    curopentype = static_cast<int32_t>(openType);
    // The open being made is counted in, since the reward list is chosen by its number. Once the
    // stored total has reached 99, this stays at 100 for further opens.
    curopentime = GetTimeOpen(curboxid, curopentype) + 1;
    curopeninday = GetTimeOpenInDay(curboxid, curopentype) + 1;
    ConfigManager& config = ConfigManager::instance();
    const ConfigForm3GachaReward* rewards = config.configForm3GachaReward();
    curGachaRewards =
        rewards ? LazyEventController::GetGachaRewardFrom3(rewards->GetRewardList(curboxid, curopentype, curopentime))
                : std::vector<EventReward>{};

    // The payment is already taken: the rewards and the open are booked and saved before the show.
    LazyEventController::GiveEventReward(curGachaRewards, true);
    // This has to follow the two reads above, which still need the counts from before this open,
    // and precede the save, which would otherwise miss it.
    SetTimeOpen(curboxid, curopentype, curopentime, curopeninday);
    if (KSystem* system = KSystem::instance()) {
        system->isGameResourceChanged = true;
        SaveGame(*system);
    }

    const ConfigForm3GachaBox* boxes = config.configForm3GachaBox();
    const ConfigForm3GachaBoxRecord* box = boxes ? boxes->GetBoxByType(curboxid) : nullptr;
    GuiManager* gui = GuiManager::Existing();
    OpenBoxScreen* screen = OpenBoxScreen::Find();
    // Without a screen there is no show to call back, so the closing step runs at once and the
    // messages and UpdateData still happen.
    if (!screen) {
        OpenBoxScreenDone();
        return;
    }
    screen->StartOpenBox(curGachaRewards, gui ? gui->uiAtlasMonkeyEvent : std::string(),
                         box ? box->boxsprite : std::string(), box ? box->boxopensprite : std::string(),
                         &EventGunTrial::OpenBoxScreenDone);
}

// Reached from OpenGacha directly or as the screen's callback. It reads the shared
// curGachaRewards, so that list must stay unchanged until the show ends.
void EventGunTrial::OpenBoxScreenDone()
{
    // The rewards were granted silently when the box opened; a gun skin or glove among them is
    // announced now that the show has presented it.
    LazyEventController::ShowEventRewardMessages(curGachaRewards);
    UpdateData();
}
