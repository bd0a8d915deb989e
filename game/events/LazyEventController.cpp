/*
 * Tells whether an event is running, loads its data tables on demand and turns its rewards into
 * grants. Table getters share one loader, which reads a file named in EventStatics when the
 * event's form or switch allows it and hands out the held table from then on. OnEventBundleInUse
 * runs UnLoad before setting up the new bundle's data. The boss challenge turns a score into a
 * rank and pays ranks against the profile's claim list. For boxes, rolling and granting are
 * separate: the gacha methods build a reward list, GiveEventReward applies it and
 * ShowEventRewardMessages shows its skins and gloves.
 */
#include "game/events/LazyEventController.h"
#include "game/events/screens/FrankensteinEvent.h"

#include <algorithm>
#include <optional>
#include <type_traits>

#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/time/Clock.h"
#include "game/analytics/TrackingManager.h"
#include "game/core/DataPlayerDefault.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/data/ConfigBattle.h"
#include "game/data/ConfigEnvironmentPosition.h"
#include "game/data/ConfigEventQuest.h"
#include "game/data/ConfigForm3GachaReward.h"
#include "game/data/ConfigHandSkin.h"
#include "game/data/ConfigLazyEvent2ItemRequired.h"
#include "game/data/ConfigLazyEvent2Reward.h"
#include "game/data/ConfigLazyEvent4BattlePass.h"
#include "game/data/ConfigLazyEvent4Gachas.h"
#include "game/data/ConfigLazyEvent4Packs.h"
#include "game/data/ConfigLazyEventBossChallengeBiasHealth.h"
#include "game/data/ConfigLazyEventBossChallengeReward.h"
#include "game/data/ConfigLazyEventCtrler.h"
#include "game/data/ConfigLazyEventFrankensteinSkin.h"
#include "game/data/ConfigLazyEventRewardTypePct.h"
#include "game/data/ConfigLazyEventRewardValuePct.h"
#include "game/data/ConfigLazyEventZombieEquip.h"
#include "game/data/ConfigLazyEventZombieEquipDetail.h"
#include "game/data/ConfigLazyEventZombieSkin.h"
#include "game/data/ConfigLoader.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigMission.h"
#include "game/data/ConfigWeapon.h"
#include "game/data/ConfigWeaponSkin.h"
#include "game/data/ConfigWeaponSkinConvert.h"
#include "game/data/ConfigZombie.h"
#include "game/profile/BoostItems.h"
#include "game/profile/Boosts.h"
#include "game/profile/Currencies.h"
#include "game/profile/Rank.h"
#include "game/profile/Unlocks.h"
#include "game/quests/progress/EventQuestManager.h"
#include "game/server/ServerClock.h"
#include "game/shop/ControlShop.h"
#include "game/ui/KMessageBox.h"
#include "game/ui/PriceType.h"

namespace {

// Both folders end in a slash because Lazy joins folder and file name without adding one.
constexpr const char* kConfigs = "DataEvents/Configs/";
constexpr const char* kBossChallenge = "DataEvents/Frankenstein/";

// The loaded tables; a slot stays empty until its table is first asked for while its condition
// holds, and then keeps the table until UnLoad drops it.
struct Tables
{
    std::unique_ptr<ConfigLazyEventCtrler> controller;
    // Normal and epic crates use the same two table types, one for the kind of reward and one for
    // its value, each loaded from its own file.
    std::unique_ptr<ConfigLazyEventRewardTypePct> normalType, epicType;
    std::unique_ptr<ConfigLazyEventRewardValuePct> normalValue, epicValue;
    std::unique_ptr<ConfigEnvironmentPosition> objectPos;
    std::unique_ptr<ConfigLazyEvent2ItemRequired> rank;
    std::unique_ptr<ConfigLazyEvent2Reward> rankReward;
    std::unique_ptr<ConfigLazyEvent4BattlePass> board;
    std::unique_ptr<ConfigLazyEvent4Packs> packs;
    std::unique_ptr<ConfigLazyEvent4Gachas> gachas;
    std::unique_ptr<ConfigLazyEventZombieEquip> equip;
    std::unique_ptr<ConfigLazyEventZombieEquipDetail> equipDetail;
    std::unique_ptr<ConfigLazyEventZombieSkin> skin;
    std::unique_ptr<ConfigLazyEventBossChallengeReward> bossReward;
    // The boss challenge has its own copies of the battle, mission and zombie tables, of the same
    // types as the ones the main game uses, so its rows stay apart from those.
    std::unique_ptr<ConfigBattle> bossBattle;
    std::unique_ptr<ConfigMission> bossMission;
    std::unique_ptr<ConfigZombie> bossZombie;
    std::unique_ptr<ConfigLazyEventBossChallengeBiasHealth> bossBias;
    std::unique_ptr<ConfigLazyEventFrankensteinSkin> bossSkin;
};

// Created at the first call and shared by all getters, which is what lets those static methods
// keep tables without members of their own.
Tables& tables()
{
    static Tables held;
    return held;
}

// The condition guards only the loading. A table that is already held is returned even after the
// form or switch has changed, so it has to be dropped explicitly to make a new file count. While
// the slot is empty, each call with a true condition tries the load again, and callers must be
// ready for null.
template <class T> T* Lazy(std::unique_ptr<T>& slot, bool condition, const char* folder, const std::string& file)
{
    if (!slot && condition)
        ConfigLoader::LoadDataConfig(slot, {std::string(folder) + file});
    return slot.get();
}

bool FormIs(int32_t form)
{
    return EventStatics::Form == form;
}

// Points at the live profile, so writing through it changes the player's data; null while there is
// no KSystem.
UserData* Profile()
{
    KSystem* system = KSystem::instance();
    return system ? &system->userData : nullptr;
}

} // namespace

// Covers only the permanent boost rewards. The consumable kinds give None here and are mapped by
// BoostOfTrialReward further down.
BoostItems BoostOfLazyEventReward(int32_t rewardId)
{
    switch (static_cast<LazyEventRewardEnum>(rewardId)) {
    case LazyEventRewardEnum::BOOST_50DAMAGE:
        return BoostItems::IncreaseDamage50;
    case LazyEventRewardEnum::BOOST_30FIRERATE:
        return BoostItems::IncreaseFireSpeed30;
    case LazyEventRewardEnum::BOOST_X2CRITICAL:
        return BoostItems::DoubleFatalRate;
    case LazyEventRewardEnum::NORELOAD:
        return BoostItems::NeverReload;
    case LazyEventRewardEnum::INFINITYBULLET:
        return BoostItems::NoLimitBullet;
    case LazyEventRewardEnum::DOUBLECASH:
        return BoostItems::DoubleGold;
    case LazyEventRewardEnum::UNBREAKABLE:
        return BoostItems::NeverRepair;
    default:
        return BoostItems::None;
    }
}

// ---- validity -------------------------------------------------------------------------------

int64_t EventServerWindow::ServerFileTime()
{
    return ServerClock::FileTimeNow();
}

// Tests the flag and the end of the window, not its start. The end itself is outside: with no
// ticks left the event is over.
bool LazyEventController::ValidEventTimeTest::operator()() const
{
    if (!EventServerWindow::isSpecEventValid)
        return false;
    // The window's end is the server's wall clock, as its texts are.
    return EventServerWindow::endSpecEvent.Ticks() - ServerClock::ServerWallClockNow().Ticks() > 0;
}

// A held bundle is the sign that the download is done.
bool LazyEventController::isValidEventConditionInCDNData()
{
    const KSystem* system = KSystem::instance();
    return system && system->eventBundle != nullptr;
}

// Both halves are needed: the window can open before the bundle has arrived, and a bundle can
// still be held after the window has closed.
bool LazyEventController::isValidEventTimeAndDownloadDone()
{
    return isValidEventTime() && isValidEventConditionInCDNData();
}

// Uses the device clock, unlike the server test above. The start belongs to the window and the end
// does not, so windows that follow each other directly never overlap.
bool LazyEventController::isValidLocalEventTime()
{
    const int64_t now = engine::Clock::Now().Ticks();
    return EventStatics::s_mStartEventTime.Ticks() <= now && now < EventStatics::s_mEndEventTime.Ticks();
}

bool LazyEventController::isValidMonkeyEventTime()
{
    return EventServerWindow::isMonkeyEventValid;
}

bool LazyEventController::isValidMonkeyEventConditionInCDNData()
{
    const KSystem* system = KSystem::instance();
    return system && system->multiEventBundle != nullptr;
}

// The same pairing for the monkey event, which has a validity flag and a bundle of its own.
bool LazyEventController::isValidMonkeyEventTimeAndDownloadDone()
{
    return isValidMonkeyEventTime() && isValidMonkeyEventConditionInCDNData();
}

bool LazyEventController::IsEventDropTokenInBattle()
{
    return FormIs(2) || FormIs(4);
}

// ---- tables ---------------------------------------------------------------------------------

const ConfigLazyEventCtrler* LazyEventController::dataEventController()
{
    // Each table belongs to one form: the crate and map-object tables to form 1, rank tables to
    // form 2, battle-pass tables to form 4. Asked under another form, a getter gives null unless
    // its table was loaded earlier.
    return Lazy(tables().controller, FormIs(1), kConfigs, EventStatics::currentFileNameDataEvent_Controller);
}

const ConfigLazyEventRewardTypePct* LazyEventController::dataEventNormalCrate_DropRewardPercent()
{
    return Lazy(tables().normalType, FormIs(1), kConfigs, EventStatics::currentFileNameDataEvent_PercentRewardsNormal);
}

const ConfigLazyEventRewardValuePct* LazyEventController::dataEventNormalCrate_DropValuePercent()
{
    return Lazy(tables().normalValue, FormIs(1), kConfigs,
                EventStatics::currentFileNameDataEvent_PercentRewardsValueNormal);
}

const ConfigLazyEventRewardTypePct* LazyEventController::dataEventEpicCrate_DropRewardPercent()
{
    return Lazy(tables().epicType, FormIs(1), kConfigs, EventStatics::currentFileNameDataEvent_PercentRewardsEpic);
}

const ConfigLazyEventRewardValuePct* LazyEventController::dataEventEpicCrate_DropValuePercent()
{
    return Lazy(tables().epicValue, FormIs(1), kConfigs,
                EventStatics::currentFileNameDataEvent_PercentRewardsValueEpic);
}

const ConfigEnvironmentPosition* LazyEventController::configEventObjectPos()
{
    return Lazy(tables().objectPos, FormIs(1), kConfigs, EventStatics::currentFileNameDataEvent_EventObjectOnMap);
}

const ConfigLazyEvent2ItemRequired* LazyEventController::dataEvent2Rank()
{
    return Lazy(tables().rank, FormIs(2), kConfigs, EventStatics::currentFileNameDataEvent2_Rank);
}

const ConfigLazyEvent2Reward* LazyEventController::dataEvent2Reward()
{
    return Lazy(tables().rankReward, FormIs(2), kConfigs, EventStatics::currentFileNameDataEvent2_Rewards);
}

const ConfigLazyEvent4BattlePass* LazyEventController::dataEventForm4Board()
{
    return Lazy(tables().board, FormIs(4), kConfigs, EventStatics::currentFileNameDataEvent4_Board);
}

const ConfigLazyEvent4Packs* LazyEventController::dataEventForm4Packs()
{
    return Lazy(tables().packs, FormIs(4), kConfigs, EventStatics::currentFileNameDataEvent4_Packs);
}

const ConfigLazyEvent4Gachas* LazyEventController::dataEventForm4Gachas()
{
    return Lazy(tables().gachas, FormIs(4), kConfigs, EventStatics::currentFileNameDataEvent4_Gachas);
}

const ConfigLazyEventZombieEquip* LazyEventController::zombieEquip()
{
    // The zombie equipment and skin tables depend on switches instead of the form, so they can
    // accompany any form.
    return Lazy(tables().equip, EventStatics::EVENT_EQUIP_FOR_ZOMBIE, kConfigs,
                EventStatics::currentFileNameDataEvent_ZombieEquip);
}

const ConfigLazyEventZombieEquipDetail* LazyEventController::zombieEquipDetail()
{
    return Lazy(tables().equipDetail, EventStatics::EVENT_EQUIP_FOR_ZOMBIE, kConfigs,
                EventStatics::currentFileNameDataEvent_ZombieEquipDetail);
}

const ConfigLazyEventZombieSkin* LazyEventController::zombieSkin()
{
    return Lazy(tables().skin, EventStatics::EVENT_SKIN_FOR_ZOMBIE, kConfigs,
                EventStatics::currentFileNameDataEvent_ZombieSkin);
}

const ConfigLazyEventBossChallengeReward* LazyEventController::bossChallengeReward()
{
    return Lazy(tables().bossReward, EventStatics::EVENT_BOSS_CHALLENGE, kBossChallenge,
                EventStatics::currentFileNameDataEvent_BossChallengeReward);
}

ConfigBattle* LazyEventController::configBattleFrankenstein()
{
    // Returned without const, unlike most getters here; a change made through the pointer stays in
    // the shared table for later callers.
    return Lazy(tables().bossBattle, EventStatics::EVENT_BOSS_CHALLENGE, kBossChallenge,
                EventStatics::currentFileNameDataEvent_BossChallengeConfigBattle);
}

ConfigMission* LazyEventController::configMissionFrankenstein()
{
    return Lazy(tables().bossMission, EventStatics::EVENT_BOSS_CHALLENGE, kBossChallenge,
                EventStatics::currentFileNameDataEvent_BossChallengeConfigMission);
}

ConfigZombie* LazyEventController::configZombieFrankenstein()
{
    return Lazy(tables().bossZombie, EventStatics::EVENT_BOSS_CHALLENGE, kBossChallenge,
                EventStatics::currentFileNameDataEvent_BossChallengeConfigZombie);
}

const ConfigLazyEventBossChallengeBiasHealth* LazyEventController::configBattleFrankensteinBiasHealth()
{
    return Lazy(tables().bossBias, EventStatics::EVENT_BOSS_CHALLENGE, kBossChallenge,
                EventStatics::currentFileNameDataEvent_BossChallengeConfigBattleBiasHealth);
}

const ConfigLazyEventFrankensteinSkin* LazyEventController::configFrankensteinSkin()
{
    return Lazy(tables().bossSkin, EventStatics::EVENT_BOSS_CHALLENGE, kBossChallenge,
                EventStatics::currentFileNameDataEvent_BossChallengeConfigSkin);
}

// Frees the tables reset below, so a pointer into one of them must not be used afterwards. The
// next getter call loads the table again from the file name EventStatics holds by then. The
// battle-pass tables have their own method.
void LazyEventController::UnLoad()
{
    engine::Log::Info("Unload data event!");
    Tables& t = tables();
    t.controller.reset();
    t.normalType.reset();
    t.epicType.reset();
    t.normalValue.reset();
    t.epicValue.reset();
    t.rank.reset();
    t.rankReward.reset();
    t.equip.reset();
    t.equipDetail.reset();
}

// Kept apart from UnLoad so that the board, packs and gachas can outlive a change of the other
// tables. A row from GetForm4Tier is no longer valid after this.
void LazyEventController::UnLoadBattlePassTables()
{
    Tables& t = tables();
    t.board.reset();
    t.packs.reset();
    t.gachas.reset();
}

void LazyEventController::OnEventBundleInUse()
{
    engine::Log::Info("event {} ({}): bundle in use, form {}", EventStatics::currentEventCodeName,
                      EventStatics::currentEventCodeNumer, EventStatics::Form);
    // The order matters: the old tables go first, because a held table would be returned without
    // looking at its new file name. The quest table is then set to null before the quest info is
    // updated.
    UnLoad();
    InitAllDataPackage();
    ConfigManager::instance().configEventQuest(nullptr);
    EventQuestManager::UpdateQuestInfo(false);
}

void LazyEventController::InitHalloweenFrankRewards()
{
    // Passing true loads the reward ladder without asking the boss-challenge switch. The result
    // can be ignored, since the slot keeps the table for bossChallengeReward.
    Lazy(tables().bossReward, true, kBossChallenge, EventStatics::currentFileNameDataEvent_BossChallengeReward);
}

// ---- reward ids -----------------------------------------------------------------------------

bool LazyEventController::GetRewardDetail(int32_t rewardId, int32_t& kind, int32_t& item, int32_t& skin)
{
    return DecodeEventRewardId(rewardId, kind, item, skin);
}

std::string LazyEventController::GetSpriteNameByRewardId(int32_t kind)
{
    // Permanent and consumable versions of a boost share one sprite. A gun piece uses the name of
    // the gun set for the monkey event. Kinds not listed, skins and gloves among them, give an
    // empty name.
    switch (static_cast<LazyEventRewardEnum>(kind)) {
    case LazyEventRewardEnum::CASH:
        return "Icon_Money1";
    case LazyEventRewardEnum::GOLD:
        return "Icon_Gold1";
    case LazyEventRewardEnum::BOOST_50DAMAGE:
        return "50Dam";
    case LazyEventRewardEnum::BOOST_30FIRERATE:
        return "30Firerate";
    case LazyEventRewardEnum::BOOST_X2CRITICAL:
        return "DoubleFatal";
    case LazyEventRewardEnum::ITEM_GRENADE:
        return "ItemGra";
    case LazyEventRewardEnum::ITEM_AIDKIT:
        return "ItemAID";
    case LazyEventRewardEnum::NORELOAD:
    case LazyEventRewardEnum::NORELOAD_CONSUMABLE:
        return "NoReload";
    case LazyEventRewardEnum::INFINITYBULLET:
    case LazyEventRewardEnum::INFINITYBULLET_CONSUMABLE:
        return "InfiBullet";
    case LazyEventRewardEnum::DOUBLECASH:
    case LazyEventRewardEnum::DOUBLECASH_CONSUMABLE:
        return "DoubleCash";
    case LazyEventRewardEnum::UNBREAKABLE:
    case LazyEventRewardEnum::UNBREAKABLE_CONSUMABLE:
        return "NeverRepair";
    case LazyEventRewardEnum::EXP:
        return "IconMedalskull";
    case LazyEventRewardEnum::GUN_PIECE:
        return EventStatics::monkeyEventGunName;
    default:
        return {};
    }
}

// Gives the enumerator's own spelling, such as CASH, and for a kind not listed the number as text,
// so the result is readable for any value.
std::string LazyEventRewardName(int32_t kind)
{
    switch (static_cast<LazyEventRewardEnum>(kind)) {
// The macro builds case and text from one word, so the two cannot drift apart. A new enumerator
// has to be added to the list, or it will show as a number.
#define SP_REWARD_NAME(member)                                                                                         \
    case LazyEventRewardEnum::member:                                                                                  \
        return #member;
        SP_REWARD_NAME(CASH)
        SP_REWARD_NAME(GOLD)
        SP_REWARD_NAME(BOOST_50DAMAGE)
        SP_REWARD_NAME(BOOST_30FIRERATE)
        SP_REWARD_NAME(BOOST_X2CRITICAL)
        SP_REWARD_NAME(ITEM_GRENADE)
        SP_REWARD_NAME(ITEM_AIDKIT)
        SP_REWARD_NAME(NORELOAD)
        SP_REWARD_NAME(INFINITYBULLET)
        SP_REWARD_NAME(DOUBLECASH)
        SP_REWARD_NAME(UNBREAKABLE)
        SP_REWARD_NAME(BATTLE_PASS_NORMAL_BOX)
        SP_REWARD_NAME(BATTLE_PASS_VIP_BOX)
        SP_REWARD_NAME(NORELOAD_CONSUMABLE)
        SP_REWARD_NAME(INFINITYBULLET_CONSUMABLE)
        SP_REWARD_NAME(DOUBLECASH_CONSUMABLE)
        SP_REWARD_NAME(UNBREAKABLE_CONSUMABLE)
        SP_REWARD_NAME(EXP)
        SP_REWARD_NAME(FARM_SKIN)
        SP_REWARD_NAME(PAY_SKIN)
        SP_REWARD_NAME(GLOVE)
        SP_REWARD_NAME(GUN_PIECE)
#undef SP_REWARD_NAME
    }
    return std::to_string(kind);
}

// ---- zombie items ---------------------------------------------------------------------------

int32_t LazyEventController::GetNumberOfZombieEquip()
{
    const ConfigLazyEventZombieEquip* table = zombieEquip();
    return table ? static_cast<int32_t>(table->Records().size()) : 0;
}

// Takes a position in the table, not an equipment id. A missing table and an index outside the
// rows both give 0, so loops can run up to GetNumberOfZombieEquip.
uint16_t LazyEventController::GetZombieEventEquipByIndex(int32_t index)
{
    const ConfigLazyEventZombieEquip* table = zombieEquip();
    if (!table || index < 0 || index >= static_cast<int32_t>(table->Records().size()))
        return 0;
    return table->Records()[static_cast<size_t>(index)].EquipId;
}

// ---- boss challenge -------------------------------------------------------------------------

std::vector<ConfigLazyEventBossChallengeRewardRecord> LazyEventController::GetFrankensteinRewardList()
{
    // The rows are returned as a copy, so callers may keep or change the list without touching the
    // table. With no table the list is empty, and the methods below then find nothing.
    const ConfigLazyEventBossChallengeReward* table = bossChallengeReward();
    if (!table)
        return {};
    return table->Records();
}

const ConfigLazyEventBossChallengeRewardRecord* LazyEventController::GetFrankensteinRewardById(uint16_t rankId)
{
    const ConfigLazyEventBossChallengeReward* table = bossChallengeReward();
    return table ? table->GetConfigById(rankId) : nullptr;
}

// Despite the name this gives the RankId of the first row that pays this kind, not a position. -1
// means no such row, and GetRewardFrankensteinEvent ignores that value.
int32_t LazyEventController::GetIndexFrankensteinRewardId(int32_t kind)
{
    for (const ConfigLazyEventBossChallengeRewardRecord& row : GetFrankensteinRewardList())
        if (row.RewardId == kind)
            return row.RankId;
    return -1;
}

// Relies on rows sorted by rising score, as it stops at the first one not reached. With scores 10,
// 30 and 60 for ranks 1, 2 and 3, a score of 45 gives rank 2 and 30 gives rank 2 as well. Below 10
// the result is 0.
int32_t LazyEventController::GetCurRankReachedFrankensteinEvent(int32_t score)
{
    int32_t rank = 0;
    for (const ConfigLazyEventBossChallengeRewardRecord& row : GetFrankensteinRewardList()) {
        if (score < row.Score)
            break;
        rank = row.RankId;
    }
    return rank;
}

// Counts the rows of the ladder, so it equals the top RankId only when ranks are numbered from 1
// without gaps.
int32_t LazyEventController::GetMaxRankRewardFrankensteinReward()
{
    return static_cast<int32_t>(GetFrankensteinRewardList().size());
}

// Without a profile the answer is "not claimed"; SetClaimFrankensteinRewardRank checks the profile
// itself before it writes.
bool LazyEventController::IsClaimFrankensteinAtRank(int32_t rank)
{
    const UserData* u = Profile();
    return u && std::find(u->claimRewardFrankensteinEvent.begin(), u->claimRewardFrankensteinEvent.end(), rank) !=
                    u->claimRewardFrankensteinEvent.end();
}

// Adds the rank once, so the claim list holds no duplicates through this path. False means that
// the rank was there already or there is no profile. The change is made in memory; saving is not
// part of this method.
bool LazyEventController::SetClaimFrankensteinRewardRank(int32_t rankId)
{
    UserData* u = Profile();
    if (!u || IsClaimFrankensteinAtRank(rankId))
        return false;
    u->claimRewardFrankensteinEvent.push_back(rankId);
    return true;
}

void LazyEventController::GetRewardFrankensteinEvent(int32_t rankId)
{
    // A rank pays once: a second claim (a double tap, the developer's command after a claim)
    // finds it recorded and grants nothing.
    if (rankId == -1 || IsClaimFrankensteinAtRank(rankId))
        return;
    // The range is checked before the cast to 16 bits. Without it 65537 would wrap to 1 and pay
    // the reward of rank 1.
    if (rankId >= 0 && rankId <= 0xFFFF)
        if (const ConfigLazyEventBossChallengeRewardRecord* row =
                GetFrankensteinRewardById(static_cast<uint16_t>(rankId))) {
            GiveRewardFrankenstein(*row);
            TrackingManager::LogFBEventHalloweenFrankensteinClaimReward(rankId);
        }
    // Recorded after the grant. From here on, the test at the top stops any further payment for
    // this rank.
    SetClaimFrankensteinRewardRank(rankId);
}

void LazyEventController::ForceGetRewardFromFrankEvent(int32_t kind)
{
    // Once loaded the ladder answers whatever the boss-challenge switch says.
    InitHalloweenFrankRewards();
    // When several ranks pay the same kind, the first one is used, and once that is claimed the
    // call grants nothing. A kind missing from the ladder becomes -1 and is ignored too.
    GetRewardFrankensteinEvent(GetIndexFrankensteinRewardId(kind));
    if (EventStatics::currentEventCodeNumer == FRANKENSTEIN_REFRESH_EVENT_CODE && isValidEventTimeAndDownloadDone())
        if (FrankensteinEvent* screen = FrankensteinEvent::Get())
            screen->UpdateFrankRewards();
}

// Pays one ladder row straight into the profile, with analytics for money and items. It differs
// from GiveEventReward in granting the permanent boosts, and the two should not be swapped.
void LazyEventController::GiveRewardFrankenstein(const ConfigLazyEventBossChallengeRewardRecord& row)
{
    KSystem* system = KSystem::instance();
    if (!system)
        return;
    const int32_t id = row.RewardId;
    switch (static_cast<LazyEventRewardEnum>(id)) {
    case LazyEventRewardEnum::CASH:
        AddGameMoney(*system, row.Number, -1);
        TrackingManager::LogGA_SourceCash(row.Number, TrackingManager::GAGameLocation::EVENT);
        break;
    case LazyEventRewardEnum::GOLD:
        AddPayMoney(*system, row.Number);
        // The event's gold, reported where it came from (not as a casino prize).
        TrackingManager::LogGA_SourceGold(row.Number, TrackingManager::GAGameLocation::EVENT);
        break;
    case LazyEventRewardEnum::ITEM_GRENADE:
        UpdateGrenades(*system, row.Number);
        TrackingManager::LogGA_BuyItem(TrackingManager::GAVirtualCurrency::OTHER, 0, "Grenades", row.Number,
                                       TrackingManager::GAGameLocation::EVENT);
        break;
    case LazyEventRewardEnum::ITEM_AIDKIT:
        UpdateAidKit(*system, row.Number);
        TrackingManager::LogGA_BuyItem(TrackingManager::GAVirtualCurrency::OTHER, 0, "AidKit", row.Number,
                                       TrackingManager::GAGameLocation::EVENT);
        break;
    case LazyEventRewardEnum::GLOVE:
        // The glove comes from the event's setting, not from the row, so the row's number plays no
        // part.
        UnlockGlove(*system, EventStatics::eventGlove);
        break;
    default:
        // Every remaining kind is tried as a boost. Those that map to None, such as EXP or the
        // skins, grant nothing here.
        if (const BoostItems boost = BoostOfLazyEventReward(id); boost != BoostItems::None)
            AddBoostItems(*system, boost, row.Number);
        break;
    }
}

// Each row has the same chance. The result 0 stands for no battle table or an empty one.
int32_t LazyEventController::GetRandomBattleFrankenstein()
{
    const ConfigBattle* table = configBattleFrankenstein();
    if (!table || table->Records().empty())
        return 0;
    const auto& rows = table->Records();
    return rows[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(rows.size())))].battleInfoID;
}

namespace {

// The battle id of the row `step` rows away from the row of `battleId`, wrapping round; 0 when the
// id is not in the boss battle table.
int32_t NeighbourBattle(int32_t battleId, int32_t step)
{
    const ConfigBattle* table = LazyEventController::configBattleFrankenstein();
    if (!table)
        return 0;
    const auto& rows = table->Records();
    // Adding n before the remainder keeps the index from going negative. With 5 rows, stepping
    // back from row 0 gives (0 - 1 + 5) % 5 = 4, the last row, and stepping on from row 4 gives 10
    // % 5 = 0. With a single row a battle is its own neighbour.
    const int32_t n = static_cast<int32_t>(rows.size());
    for (int32_t i = 0; i < n; ++i)
        if (rows[static_cast<size_t>(i)].battleInfoID == battleId)
            return rows[static_cast<size_t>((i + step + n) % n)].battleInfoID;
    return 0;
}

} // namespace

int32_t LazyEventController::GetNextBattleFrankenstein(int32_t battleId)
{
    return NeighbourBattle(battleId, 1);
}

int32_t LazyEventController::GetPreBattleFrankenstein(int32_t battleId)
{
    return NeighbourBattle(battleId, -1);
}

// Picks one of the two equipped guns by unlock level and looks up the health bias for it, so the
// zombies' health follows the stronger of the two.
int32_t LazyEventController::GetZombieBiasHealthBattleFrankenstein()
{
    const UserData* u = Profile();
    ConfigWeapon* weapons = ConfigManager::instance().configItem();
    // A gun missing from the weapon table counts as level 0 and so cannot win against a known gun
    // in the other slot.
    const auto levelOf = [weapons](int32_t gun) -> int32_t {
        const auto* row = weapons ? weapons->GetConfigByID(gun) : nullptr;
        return row ? row->levelUnlock : 0;
    };
    // Gun 1 at level 1 stands in for an empty first slot or a missing profile.
    int32_t gun = 1;
    int32_t level = 1;
    if (u) {
        if (auto first = u->equipedItems.find(DataPlayerDefault::Default_SlotEqui1); first != u->equipedItems.end()) {
            gun = first->second;
            level = levelOf(gun);
        }
        // The second gun must unlock at a strictly higher level, so a tie keeps the first. With
        // unlock levels 12 and 20 the second gun decides the bias, with 20 and 20 the first.
        if (auto second = u->equipedItems.find(DataPlayerDefault::Default_SlotEqui2);
            second != u->equipedItems.end() && levelOf(second->second) > level)
            gun = second->second;
    }
    const ConfigLazyEventBossChallengeBiasHealth* bias = configBattleFrankensteinBiasHealth();
    const auto* row = bias ? bias->GetConfigById(gun) : nullptr;
    // A bias of 0 covers both a missing table and a gun without a row.
    return row ? row->BiasHealth : 0;
}

int32_t LazyEventController::GetFrankensteinScoreByKillZombie(int32_t zombieId)
{
    // The big zombie is worth ten ordinary ones.
    return zombieId == FRANKENSTEIN_BIG_ZOMBIE_ID ? 10 : 1;
}

// ---- battle-pass board ----------------------------------------------------------------------

std::vector<ConfigLazyEvent4BattlePassRecord> LazyEventController::GetForm4Board()
{
    const ConfigLazyEvent4BattlePass* table = dataEventForm4Board();
    if (!table)
        return {};
    return table->Records();
}

// The result points into the board table itself, so it lasts only until the battle-pass tables are
// dropped. Use GetForm4Board for rows that need to be kept.
const ConfigLazyEvent4BattlePassRecord* LazyEventController::GetForm4Tier(int32_t tier)
{
    const ConfigLazyEvent4BattlePass* table = dataEventForm4Board();
    if (!table)
        return nullptr;
    for (const ConfigLazyEvent4BattlePassRecord& row : table->Records())
        if (row.RandId == tier)
            return &row;
    return nullptr;
}

// Sums the prices of the tiers between both ends, the ends included. With prices 10, 20 and 30 for
// tiers 3, 4 and 5, asking for 3 to 5 gives 60. A caller that does not want to charge for the tier
// already reached has to start one higher. If from is above to, the sum is 0.
int32_t LazyEventController::GetForm4UpgradeTierPrice(int32_t from, int32_t to)
{
    int64_t sum = 0;
    for (const ConfigLazyEvent4BattlePassRecord& row : GetForm4Board())
        if (from <= row.RandId && row.RandId <= to)
            sum += row.PassPrice;
    // Added up in 64 bits and then limited, so a very large total stops at the 32-bit maximum
    // instead of turning negative.
    return static_cast<int32_t>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
}

// ---- box rolls and grants -------------------------------------------------------------------

namespace {

// The permanent boost a battle-pass trial reward stands for.
BoostItems BoostOfTrialReward(int32_t type)
{
    switch (static_cast<LazyEventRewardEnum>(type)) {
    case LazyEventRewardEnum::NORELOAD_CONSUMABLE:
        return BoostItems::NeverReload;
    case LazyEventRewardEnum::INFINITYBULLET_CONSUMABLE:
        return BoostItems::NoLimitBullet;
    case LazyEventRewardEnum::DOUBLECASH_CONSUMABLE:
        return BoostItems::DoubleGold;
    case LazyEventRewardEnum::UNBREAKABLE_CONSUMABLE:
        return BoostItems::NeverRepair;
    default:
        return BoostItems::None;
    }
}

// A whole number from `min` to `max`, both included; `min` when the range is empty.
int32_t RangeIncluded(int32_t min, int32_t max)
{
    if (max <= min)
        return min;
    // Range leaves out its upper bound, hence the + 1: for 3 to 5 it is called with 3 and 6. At
    // INT32_MAX the addition would overflow, so the bound is left as it is and that one value is
    // never drawn.
    return engine::Random::Range(min, max == INT32_MAX ? max : max + 1);
}

// The gold a gun skin or glove already owned turns into; nothing when it is not owned or the
// conversion table has no row for it.
std::optional<int32_t> ConversionGold(const EventReward& reward)
{
    KSystem* system = KSystem::instance();
    ConfigWeaponSkinConvert* convert = ConfigManager::instance().configItemSkinConvert();
    if (!system || !convert)
        return std::nullopt;
    // An empty result tells the caller to keep the reward as rolled. It is different from a
    // conversion worth 0 gold, which still replaces the reward.
    const auto kind = static_cast<LazyEventRewardEnum>(reward.type);
    if (kind == LazyEventRewardEnum::FARM_SKIN || kind == LazyEventRewardEnum::PAY_SKIN) {
        ConfigWeapon* weapons = ConfigManager::instance().configItem();
        const std::string* pic = weapons ? weapons->GetPicNameFromID(reward.itemId) : nullptr;
        if (!pic)
            return std::nullopt;
        // Skins are stored under the gun's picture name, not its id, so the id is translated
        // first. Having an entry is not enough: the particular skin index must be enabled.
        auto owned = system->userData.gunSkinData.find(*pic);
        if (owned == system->userData.gunSkinData.end() || !owned->second.IsEnable(reward.itemValue))
            return std::nullopt;
        const WeaponSkinConvertRecord* row = convert->GetSkinConvertRecord(*pic, reward.itemValue);
        return row ? std::optional<int32_t>(row->toGold) : std::nullopt;
    }
    if (kind == LazyEventRewardEnum::GLOVE) {
        const std::vector<int32_t>& gloves = system->userData.listHandSkin;
        if (std::find(gloves.begin(), gloves.end(), reward.itemId) == gloves.end())
            return std::nullopt;
        ConfigHandSkin* hands = ConfigManager::instance().configHandSkin();
        const std::string* name = hands ? hands->GetHandSkinNameById(reward.itemId) : nullptr;
        // Gloves have no skin variants, so their row in the shared conversion table is looked up
        // by glove name with index 0.
        const WeaponSkinConvertRecord* row = name ? convert->GetSkinConvertRecord(*name, 0) : nullptr;
        return row ? std::optional<int32_t>(row->toGold) : std::nullopt;
    }
    return std::nullopt;
}

// The congratulation box of a granted gun skin or glove.
void ShowRewardBox(const std::string& itemName, std::string okLabel, std::string picture, std::string itemType,
                   KMessageBox::Action yes)
{
    // The texts are taken by value and moved on into the box, so callers can pass temporaries.
    const std::string caption = KUtil::FormatComposite(KUtil::GetString(5323), {itemName});
    KMessageBox::instance()->Show(
        KMessageType::GetReward, "CONGRATULATION!", caption, std::move(yes), [] { KMessageBox::HideExisting(); }, [] {},
        ItemInfoShow{}, -1, static_cast<PriceType>(-1), -1, false, "", "", "", "", std::move(okLabel),
        std::move(picture), std::move(itemType), 1.0f, 1.0f, nullptr);
}

void ShowGunSkinBox(const EventReward& reward)
{
    ConfigWeapon* weapons = ConfigManager::instance().configItem();
    const std::string* pic = weapons ? weapons->GetPicNameFromID(reward.itemId) : nullptr;
    if (!pic)
        return;
    ConfigWeaponSkin* skins = ConfigManager::instance().configItemSkin();
    // Without a skin table the name id is -1, and the box is still shown. A gun with no picture
    // name shows no box at all.
    const int32_t nameId = skins ? skins->GetSkinNameResourceId(*pic, reward.itemValue) : -1;
    // Copied out because the button's action can run long after this call, when the reward it came
    // from may be gone.
    const int32_t gunId = reward.itemId;
    // The picture name joins gun and skin index: index 2 of a gun drawn as "abc" gives "abc_2".
    ShowRewardBox(KUtil::GetString(nameId), "WEAPON SHOP", *pic + "_" + std::to_string(reward.itemValue), "", [gunId] {
        ControlShop::Open(gunId);
        KMessageBox::HideExisting();
    });
}

void ShowGloveBox(const EventReward& reward)
{
    ConfigHandSkin* hands = ConfigManager::instance().configHandSkin();
    if (const HandSkinRecord* row = hands ? hands->GetIDSkinRecords(reward.itemId) : nullptr)
        ShowRewardBox(KUtil::GetString(row->nameID), "OK", row->picName, "glove", [] { KMessageBox::HideExisting(); });
}

bool IsGunSkin(const EventReward& reward)
{
    return reward.type == static_cast<int32_t>(LazyEventRewardEnum::FARM_SKIN) ||
           reward.type == static_cast<int32_t>(LazyEventRewardEnum::PAY_SKIN);
}

bool IsGlove(const EventReward& reward)
{
    return reward.type == static_cast<int32_t>(LazyEventRewardEnum::GLOVE);
}

} // namespace

// Rolls a box without granting anything. The caller gets the final list, with owned boosts already
// exchanged, and can show it before passing it to GiveEventReward.
std::vector<EventReward> LazyEventController::GetForm4Gachas(int32_t boxId, bool isPaid)
{
    std::vector<EventReward> rewards;
    const ConfigLazyEvent4Gachas* table = dataEventForm4Gachas();
    if (!table)
        return rewards;
    const UserData* u = Profile();
    for (const ConfigLazyEvent4GachasRecord* row : table->GetGachasRandom(boxId, isPaid)) {
        EventReward reward(row->RewardId, row->Amount);
        // A trial of a boost the player already holds for good would be worthless, so it becomes
        // 80 gold, whatever amount was rolled. Without a profile the rewards stay as rolled.
        if (const BoostItems boost = BoostOfTrialReward(reward.type); boost != BoostItems::None && u) {
            auto owned = u->inventoryBoostItem.find(static_cast<int32_t>(boost));
            if (owned != u->inventoryBoostItem.end() && owned->second > 0) {
                reward.type = static_cast<int32_t>(LazyEventRewardEnum::GOLD);
                reward.number = 80;
            }
        }
        rewards.push_back(reward);
    }
    return rewards;
}

std::vector<EventReward>
LazyEventController::GetGachaRewardFrom3(const std::vector<const ConfigForm3GachaRewardRecord*>& rows)
{
    // Rows are rolled independently, so one call can give several rewards or none. The order of
    // the result follows the rows.
    std::vector<EventReward> rewards;
    for (const ConfigForm3GachaRewardRecord* row : rows) {
        // The rate is a percentage: a row with rate 30 passes for draws 0 to 29, rate 0 never
        // passes and rate 100 does every time.
        if (!row || engine::Random::Range(0, 100) >= row->rate)
            continue;
        if (row->rewardid == static_cast<int32_t>(LazyEventRewardEnum::CASH)) {
            // Cash is drawn in steps of 100. For 200 to 500 the draw is a whole number from 2 to
            // 5, giving 200, 300, 400 or 500.
            rewards.emplace_back(row->rewardid, RangeIncluded(row->min / 100, row->max / 100) * 100);
            continue;
        }
        EventReward reward(row->rewardid, RangeIncluded(row->min, row->max));
        // Only ids from 1000 up are checked for conversion, and ConversionGold itself acts just on
        // skins and gloves. For an owned one with a table row, type and number are both replaced,
        // so it is later paid out as plain gold.
        if (row->rewardid >= 1000)
            if (const std::optional<int32_t> gold = ConversionGold(reward)) {
                reward.type = static_cast<int32_t>(LazyEventRewardEnum::GOLD);
                reward.number = *gold;
            }
        rewards.push_back(reward);
    }
    return rewards;
}

// Applies a rolled list in order. With invi set, the flag is passed on to the grant functions that
// take it and no congratulation boxes appear; ShowEventRewardMessages can show those later from
// the same list. Without a KSystem nothing is granted.
void LazyEventController::GiveEventReward(const std::vector<EventReward>& rewards, bool invi)
{
    KSystem* system = KSystem::instance();
    if (!system)
        return;
    for (const EventReward& reward : rewards) {
        const int32_t n = reward.number;
        switch (static_cast<LazyEventRewardEnum>(reward.type)) {
        case LazyEventRewardEnum::CASH:
            invi ? AddGameMoneyInvi(*system, n) : AddGameMoney(*system, n, -1);
            break;
        case LazyEventRewardEnum::GOLD:
            invi ? AddPayMoneyInvi(*system, n) : AddPayMoney(*system, n);
            break;
        case LazyEventRewardEnum::BOOST_50DAMAGE:
        case LazyEventRewardEnum::BOOST_30FIRERATE:
        case LazyEventRewardEnum::BOOST_X2CRITICAL:
            AddBoostItems(*system, BoostOfLazyEventReward(reward.type), n, true);
            break;
        case LazyEventRewardEnum::ITEM_GRENADE:
            UpdateGrenades(*system, n, invi);
            break;
        case LazyEventRewardEnum::ITEM_AIDKIT:
            UpdateAidKit(*system, n, invi);
            break;
        case LazyEventRewardEnum::BATTLE_PASS_NORMAL_BOX:
            UpdateBattlePassNormalBox(*system, n, invi);
            break;
        case LazyEventRewardEnum::BATTLE_PASS_VIP_BOX:
            UpdateBattlePassVipBox(*system, n, invi);
            break;
        case LazyEventRewardEnum::NORELOAD_CONSUMABLE:
        case LazyEventRewardEnum::INFINITYBULLET_CONSUMABLE:
        case LazyEventRewardEnum::DOUBLECASH_CONSUMABLE:
        case LazyEventRewardEnum::UNBREAKABLE_CONSUMABLE:
            // The consumable kinds go in as trial boosts, kept apart from the permanent ones that
            // GetForm4Gachas looks for in the inventory.
            AddBoostItemTrial(*system, BoostOfTrialReward(reward.type), n, invi);
            break;
        case LazyEventRewardEnum::EXP:
            UpdateSkull(*system, n, invi);
            break;
        case LazyEventRewardEnum::GUN_PIECE: {
            ConfigWeapon* weapons = ConfigManager::instance().configItem();
            // The gun is set by name in the event's settings and must be turned into an id first.
            // If the name is not in the weapon table, the pieces are not granted.
            if (const ItemConfig* gun = weapons ? weapons->GetConfigByName(EventStatics::monkeyEventGunName) : nullptr)
                AddSkinPart(*system, gun->idItem, EventStatics::monkeyEventSkinId, n, invi);
            break;
        }
        case LazyEventRewardEnum::FARM_SKIN:
        case LazyEventRewardEnum::PAY_SKIN: {
            ConfigWeapon* weapons = ConfigManager::instance().configItem();
            // An id that is not in the weapon table is skipped before it reaches the profile. Here
            // itemId is the gun and itemValue the skin index; the reward's number is not used.
            if (!weapons || !weapons->GetConfigByID(reward.itemId))
                break;
            UnlockGunByEvent(*system, reward.itemId, reward.itemValue);
            if (!invi)
                ShowGunSkinBox(reward);
            break;
        }
        case LazyEventRewardEnum::GLOVE: {
            ConfigHandSkin* hands = ConfigManager::instance().configHandSkin();
            // The same check for gloves: only one with a row in the hand-skin table is unlocked.
            if (!hands || !hands->GetIDSkinRecords(reward.itemId))
                break;
            UnlockGlove(*system, reward.itemId);
            if (!invi)
                ShowGloveBox(reward);
            break;
        }
        default:
            // The permanent boosts (10 to 13) and unknown kinds grant nothing from a reward list.
            break;
        }
    }
}

// Shows boxes only and grants nothing, so it can follow a GiveEventReward call made with invi set.
// Called after one without it, the same boxes would be requested twice. Rewards other than skins
// and gloves are passed over.
void LazyEventController::ShowEventRewardMessages(const std::vector<EventReward>& rewards)
{
    for (const EventReward& reward : rewards) {
        if (IsGunSkin(reward))
            ShowGunSkinBox(reward);
        else if (IsGlove(reward))
            ShowGloveBox(reward);
    }
}
