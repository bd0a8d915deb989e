#include "game/events/EventGunTrial.h"

#include "engine/random/Random.h"
#include "game/battle/BattleEquip.h"
#include "game/core/KSystem.h"
#include "game/data/ConfigBattle.h"
#include "game/data/ConfigManager.h"
#include "game/profile/EventStatics.h"
#include "game/results/ControlResult.h"

namespace {

// The gameplays of a week rule that start a battle.
constexpr int32_t kShotTarget = 1;
constexpr int32_t kKillZombie = 2;
constexpr int32_t kShotBullEye = 4;

UserData* Profile()
{
    KSystem* system = KSystem::instance();
    return system ? &system->userData : nullptr;
}

// A random row of a crossbow battle table under its mission kind; its battle id goes to `field`.
bool StartBattle(ConfigBattle* table, MissionType kind, int32_t KSystem::*field)
{
    KSystem* system = KSystem::instance();
    if (!system || !table || table->Records().empty())
        return false;
    ControlResult::ResetScore();
    system->missiontype = kind;
    const auto& rows = table->Records();
    system->*field =
        rows[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(rows.size())))].battleInfoID;
    if (kind == MissionType::CrossbowEventTrialZombie) {
        system->FixedWrongEquipWeapon();
        system->boostUsedInBattle.clear();
    }
    if (BattleEquip* equip = BattleEquip::Find())
        equip->EnterBattle();
    else
        system->SwitchState(GameState::GAME_STATE_LOADING_SENCE);
    return true;
}

} // namespace

int32_t EventGunTrial::CurrentForm()
{
    const MiniEventInfo* week = curminieventinfo();
    return week ? static_cast<int32_t>(week->form) : 0;
}

const MiniEventInfo* EventGunTrial::curminieventinfo()
{
    for (const MiniEventInfo& week : EventStatics::miniEventInfos)
        if (week.week == curEventWeek)
            return &week;
    return nullptr;
}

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
    if (data->ticket < 1)
        return data->buytime < rule->maxtimebuy ? ticketInfo::EMPTY_GET : ticketInfo::EMPTY_OUTOFTIME;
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
    system->isSpentGoldSuccess = false;
    system->AddPayMoney(-price);
    if (!system->isSpentGoldSuccess)
        return false;
    data->ticket += playtime;
    data->buytime += 1;
    return true;
}

bool EventGunTrial::GoToGame()
{
    const MiniEventInfo* rule = curminieventinfo();
    MiniEventStoreData* data = curuserData();
    if (!rule || !data || data->ticket < 1)
        return false;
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
    const size_t n = std::min(EventStatics::miniEventInfos.size(), u->crossbowminieventdata.size());
    for (size_t i = 0; i < n; ++i) {
        const MiniEventInfo& rule = EventStatics::miniEventInfos[i];
        MiniEventStoreData& data = u->crossbowminieventdata[i];
        switch (rule.form) {
        case MiniEventForm::Form1:
        case MiniEventForm::Form2:
            data.buytime = 0;
            if (data.ticket < rule.ticketperday)
                data.ticket = rule.ticketperday;
            break;
        case MiniEventForm::Form3:
            // A claimed entry keeps its box, open type and total; its last two digits count today's opens.
            for (int32_t& entry : data.rankclaimed)
                entry = entry / 100 * 100;
            break;
        default:
            break;
        }
    }
}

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
