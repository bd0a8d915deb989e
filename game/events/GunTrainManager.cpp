/*
 * Offers a gun trial, records it in the profile and swaps the trial skin in and out around its
 * battle. The triggers (play time, campaign progress, gun sale) stop while HaveTrialMissionInDay
 * is 1; otherwise they choose a gun for CreateGunTrialMission, which fills the profile's trial
 * fields and asks the map for an icon. The day check clears those fields through
 * RemoveGunTrialMission, so another trial can be made. OnPlayClick starts the battle, counts its
 * quests and lends the skin. ReStoreUsedSkin has to run while GunTrialSkin is still set, so before
 * the trial is removed.
 */
#include "game/events/GunTrainManager.h"

#include <algorithm>

#include "engine/random/Random.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"
#include "game/analytics/TrackingManager.h"
#include "game/battle/StartBattleNotification.h"
#include "game/core/CDebug.h"
#include "game/core/DataPlayerDefault.h"
#include "game/core/KSystem.h"
#include "game/data/ConfigBattle.h"
#include "game/data/ConfigGunTrainBattle.h"
#include "game/data/ConfigGunTrainMission.h"
#include "game/data/ConfigGunTrainMissionDetail.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigRecommend.h"
#include "game/data/ConfigRecommendPack.h"
#include "game/data/ConfigRecommendPackItem.h"
#include "game/data/ConfigUpgradeWeapon.h"
#include "game/data/ConfigWeapon.h"
#include "game/map/ControlMap2D.h"
#include "game/map/Missions.h"
#include "game/offers/Offers.h"
#include "game/player/GunInfos.h"
#include "game/profile/BoostItems.h"
#include "game/profile/Boosts.h"
#include "game/profile/Guns.h"
#include "game/profile/MisssionInfo.h"
#include "game/profile/ProfileSave.h"
#include "game/quests/progress/DailyQuestManager.h"
#include "game/quests/QuestManager.h"
#include "game/ui/GuiManager.h"

namespace {

constexpr int32_t kSniperGun = 17;
constexpr int32_t kCrossbowGun = 18;
constexpr int32_t kDefaultGun = 1;

// Null while there is no GUI manager or it holds no map. Callers test for it and still change the
// profile, so a trial can be made or removed without a map on screen.
ControlMap2D* Map()
{
    GuiManager* gui = GuiManager::Existing();
    return gui ? gui->bigMap.Get() : nullptr;
}

// Index of the gun in the strength order, a higher one meaning a later place; -1 when the gun is
// not listed. Callers must keep that -1 apart from place 0, which is a real gun.
int32_t StrengthPosition(const std::vector<int32_t>& order, int32_t gunId)
{
    const auto at = std::find(order.begin(), order.end(), gunId);
    return at == order.end() ? -1 : static_cast<int32_t>(at - order.begin());
}

} // namespace

void GunTrainManager::Init()
{
    // The time trigger measures its wait from here in unscaled time, so a changed time scale does
    // not stretch or shorten it.
    TimeStartGame = engine::Time::unscaledTime();
    isInit = true;
    if (KSystem* system = KSystem::instance())
        system->guntrainManager = engine::Ref<engine::GameObject>(gameObject());
}

// Works in two passes over the weapon table: the first finds the furthest place of an owned gun,
// the second collects unowned guns just behind it. The list is empty when no gun qualifies, and
// the caller has to check that before drawing from it.
std::vector<int32_t> GunTrainManager::GetListGunCanTrial()
{
    std::vector<int32_t> guns;
    KSystem* system = KSystem::instance();
    ConfigWeapon* weapons = ConfigManager::instance().configItem();
    if (!system || !weapons)
        return guns;
    const std::vector<int32_t> order = GunInfos::mapGunIds();
    // Starting at 0 treats a player with no listed gun as holding the first one of the order, and
    // swallows the -1 of owned guns that are not listed.
    int32_t best = 0;
    for (const ItemConfig* row : weapons->GetAllConfig())
        if (system->CheckHaveGun(row->idItem))
            best = std::max(best, StrengthPosition(order, row->idItem));
    for (const ItemConfig* row : weapons->GetAllConfig()) {
        const int32_t at = StrengthPosition(order, row->idItem);
        // With the best owned gun at place 4 and a range of 1, only place 5 passes. An unlisted
        // gun has place -1 and fails the first test. The sniper and the crossbow are left out even
        // when they fall inside the range.
        if (at > best && at <= best + RANGE_GUN_TRIAL_FROM_MAX_GUN && !system->CheckHaveGun(row->idItem) &&
            row->idItem != kSniperGun && row->idItem != kCrossbowGun)
            guns.push_back(row->idItem);
    }
    return guns;
}

// Passes only if the starter offer is the current promo, its time has not run out, the trial skin
// is not enabled yet and TrialAK47 is still set. CreateGunTrialMission clears TrialAK47 when it
// opens a trial for the starter gun, which closes this path afterwards.
bool GunTrainManager::ShouldTrialSkinOnStarterPack()
{
    KSystem* system = KSystem::instance();
    ConfigRecommend* offers = ConfigManager::instance().configRecommend_Starter();
    if (!system || !offers)
        return false;
    const UserData& data = system->userData;
    const auto& rows = offers->Records();
    const int32_t promo = data.curPromo();
    if (promo != 0 || rows.empty())
        return false;
    // lifeTime counts seconds and the clock counts ticks, so it is scaled before comparing. An
    // offer with a lifetime of 3600 is over once exactly 3600 seconds have passed, because the
    // test below uses >=.
    const int64_t lifeTicks = rows.front().lifeTime(data.curPromoRepeat()) * engine::TimeSpan::TicksPerSecond;
    if (engine::Clock::Now().Ticks() - data.lastTimeOpenPromoPack >= lifeTicks)
        return false;
    ConfigWeapon* weapons = ConfigManager::instance().configItem();
    const ItemConfig* gun = weapons ? weapons->GetConfigByID(TrialGunIDOnStarterPack) : nullptr;
    // A gun missing from the weapon table, or one without skin data, counts as not having the
    // skin, and the decision falls to TrialAK47.
    if (gun) {
        auto skin = data.gunSkinData.find(gun->picName);
        if (skin != data.gunSkinData.end() && skin->second.IsEnable(TrialSkinIndexOnStarterPack))
            return false;
    }
    return data.TrialAK47;
}

// Follows the offer to its packs and the packs to their items, then stores the gun and skin index
// in the two static fields. They keep their previous values when a table is absent or no pack
// holds a gun or skin item.
void GunTrainManager::GetGunTrialInStarterPack()
{
    ConfigManager& config = ConfigManager::instance();
    ConfigRecommend* offers = config.configRecommend_Starter();
    ConfigRecommendPack* packs = config.configRecommendPack_Starter();
    ConfigRecommendPackItem* items = config.configRecommendPackItem_Starter();
    if (!offers || !packs || !items)
        return;
    // The index of the offer row is the key the packs refer to. It stays 0, the first offer, when
    // no row carries the name.
    int32_t starter = 0;
    const auto& offerRows = offers->Records();
    for (size_t i = 0; i < offerRows.size(); ++i)
        if (offerRows[i].name == "Starter Pack") {
            starter = static_cast<int32_t>(i);
            break;
        }
    // A pack's items name the pack by its index, as the offer screen lists them; a later
    // matching pack overwrites an earlier one.
    for (const RecommendPackRecord& pack : packs->Records()) {
        if (pack.promoType != starter)
            continue;
        for (const RecommendPackItemRecord& item : items->Records()) {
            // Only the first gun or skin item of a pack is taken; the break below ends the search
            // in that pack.
            if (item.packID != pack.index || (item.type != "GUN" && item.type != "SKIN"))
                continue;
            TrialGunIDOnStarterPack = GetGunID(item.item);
            // A whole gun gets skin index 0. OnPlayClick lends a skin only for an index above 0,
            // so such a trial is played without a skin swap.
            TrialSkinIndexOnStarterPack = item.type == "GUN" ? 0 : GetSkinIndex(item.item, item.icon);
            break;
        }
    }
}

bool GunTrainManager::CanTrialNoReload(bool checkskin)
{
    (void)checkskin;
    // The chance is 0: the no-reload trial is kept for a later campaign.
    return engine::Random::Range(0, 100) < NO_RELOAD_TRIAL_PERCENT;
}

void GunTrainManager::CreateTrialNoReload()
{
    KSystem* system = KSystem::instance();
    if (!system)
        return;
    AddBoostItemTrial(*system, BoostItems::NeverReload, NO_RELOAD_TRIAL_NUMBER_OF_TIME);
    system->userData.HaveTrialMissionInDay = 1;
    system->userData.DateTriggerMission = engine::Clock::Now().Ticks();
    system->isGameResourceChanged = true;
    if (ControlMap2D* map = Map())
        map->ShowNoReloadTrialPopup();
    system->userData.FirstTimeGunTrial = false;
    SaveGame(*system);
}

// The profile flag is tested first, so the method can be called as often as the map is shown and
// still does nothing while a trial is recorded.
void GunTrainManager::CheckCreateMissionByTime()
{
    KSystem* system = KSystem::instance();
    if (!system || system->userData.HaveTrialMissionInDay == 1)
        return;
    // Minutes are turned into seconds: 20 * 60 = 1200 before the first trial, 2 * 60 = 120 before
    // later ones. CreateGunTrialMission clears FirstTimeGunTrial and so switches to the short
    // wait.
    const float wait =
        (system->userData.FirstTimeGunTrial ? MinTimeTriggerMission : MinTimeTriggerMissionNextTime) * 60.0f;
    if (engine::Time::unscaledTime() - TimeStartGame < wait)
        return;
    if (CanTrialNoReload(false)) {
        CreateTrialNoReload();
        return;
    }
    const std::vector<int32_t> guns = GetListGunCanTrial();
    if (guns.empty())
        return;
    // The upper bound of Range is excluded, so the draw stays inside the list; the empty list was
    // turned away above.
    int32_t gun = guns[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(guns.size())))];
    if (ShouldTrialSkinOnStarterPack()) {
        GetGunTrialInStarterPack();
        gun = TrialGunIDOnStarterPack;
        // GunTrialSkin has to be set before CreateGunTrialMission runs, since a value other than 0
        // is what lets a gun the player already owns through as a trial.
        system->userData.GunTrialSkin = TrialSkinIndexOnStarterPack;
    }
    if (CanTrialNoReload(true)) {
        CreateTrialNoReload();
        return;
    }
    CDebug::Log(gun, "Time: trigger mission try gun ");
    CreateGunTrialMission(gun);
}

// Offers the gun of the first table row whose mission range holds the current mission and has not
// been used yet.
void GunTrainManager::CheckCreateMissionByCampaign()
{
    KSystem* system = KSystem::instance();
    ConfigGunTrainMission* table = ConfigManager::instance().configGunTrainMission();
    if (!system || !table || system->userData.HaveTrialMissionInDay == 1)
        return;
    const std::vector<int32_t>& fired = system->userData.MissionTriggerTrial;
    const int32_t index = system->userData.curIndexMission;
    for (const GunTrainMissionConfig& row : table->Records()) {
        // A row counts as used once any recorded mission index lies in its range. For a row
        // covering missions 10 to 15, a trial fired at 12 also blocks 13, 14 and 15.
        const bool done = std::any_of(fired.begin(), fired.end(),
                                      [&row](int32_t i) { return i >= row.missionMin && i <= row.missionMax; });
        if (done || index < row.missionMin || index > row.missionMax)
            continue;
        CDebug::Log(row.gunId, "Campaign: trigger mission try gun ");
        // The index is recorded only when the trial was really made, so a refused one can be tried
        // again at the next call. The second save is needed because CreateGunTrialMission saved
        // before the index was added.
        if (CreateGunTrialMission(row.gunId)) {
            system->userData.MissionTriggerTrial.push_back(index);
            system->isGameResourceChanged = true;
            SaveGame(*system);
        }
        // One matching row ends the search even if its trial was refused; later rows with
        // overlapping ranges are not tried.
        return;
    }
}

void GunTrainManager::CheckCreateMissionByGunSaleOff(int32_t gunId)
{
    KSystem* system = KSystem::instance();
    ConfigWeapon* weapons = ConfigManager::instance().configItem();
    if (!system || system->userData.HaveTrialMissionInDay == 1 || !weapons || !weapons->GetConfigByID(gunId))
        return;
    const std::vector<int32_t> order = GunInfos::mapGunIds();
    const int32_t at = StrengthPosition(order, gunId);
    const int32_t from = StrengthPosition(order, MinGunTrialID);
    // Both guns must be in the order: without the tests for -1, a missing MinGunTrialID would let
    // every listed gun pass.
    if (at >= 0 && from >= 0 && at >= from) {
        CDebug::Log(gunId, "Gun sale off: trigger mission try gun ");
        CreateGunTrialMission(gunId);
    }
}

void GunTrainManager::CheckRefreshMissionByNewDay()
{
    KSystem* system = KSystem::instance();
    if (!system || system->userData.HaveTrialMissionInDay != 1)
        return;
    // A stamp of 0 carries no date and leads to removal. Whole dates are compared, so a trial
    // offered at 23:50 goes at the first check after midnight, while a stamp later than today is
    // kept.
    const int64_t stamp = system->userData.DateTriggerMission;
    // A trial lasts for the local day it was offered on.
    if (stamp > 0 && engine::DateTime(stamp).Date().Ticks() >= engine::Clock::Now().Date().Ticks())
        return;
    RemoveGunTrialMission();
}

// The common end of the triggers. Every refusal comes before the first write, so false means the
// profile is unchanged.
bool GunTrainManager::CreateGunTrialMission(int32_t gunId)
{
    KSystem* system = KSystem::instance();
    if (!system)
        return false;
    UserData& data = system->userData;
    // An open trial is never replaced. An owned gun is refused unless a trial skin is set, because
    // then the skin is the thing being tried.
    if (data.MissionTrialId != 0 || (system->CheckHaveGun(gunId) && data.GunTrialSkin == 0))
        return false;
    ConfigGunTrainMissionDetail* details = ConfigManager::instance().configGunTrainMissionDetail();
    // A battle id of 0 stands for no trial battle, the same value that means no open trial in
    // MissionTrialId.
    const int32_t battle = details ? details->GetTrainMissionByGun(gunId) : 0;
    if (battle == 0)
        return false;
    if (gunId == TrialGunIDOnStarterPack)
        data.TrialAK47 = false;
    data.HaveTrialMissionInDay = 1;
    data.MissionTrialId = battle;
    data.DateTriggerMission = engine::Clock::Now().Ticks();
    system->isGameResourceChanged = true;
    // The map call below takes no mission id, so the profile is filled before it.
    ControlMap2D* map = Map();
    if (map)
        map->InitIconTrialMission();
    if (data.FirstTimeShowUnlockGunTrial && data.newUserVersion > 5) {
        if (map)
            map->ShowPopupNewFeatureGunTrial();
        data.FirstTimeShowUnlockGunTrial = false;
    }
    data.FirstTimeGunTrial = false;
    SaveGame(*system);
    return true;
}

// Resets everything that marks a trial, including the day flag, so the triggers may offer again.
// It also zeroes GunTrialSkin, after which ReStoreUsedSkin returns without putting a skin back.
void GunTrainManager::RemoveGunTrialMission()
{
    KSystem* system = KSystem::instance();
    if (!system)
        return;
    system->userData.MissionTrialId = 0;
    system->userData.GunTrialSkin = 0;
    system->userData.HaveTrialMissionInDay = 0;
    system->userData.DateTriggerMission = 0;
    system->isGameResourceChanged = true;
    // The trial's point goes with it: a point left on the map would open a mission that is gone.
    if (ControlMap2D* map = Map())
        map->CheckRemoveTrialMissionIcon();
    SaveGame(*system);
}

// Static, yet it needs the instance for the row cache; without an instance or a row the answer is
// no.
bool GunTrainManager::IsGunTrainMission(const MisssionInfo& mission)
{
    GunTrainManager* manager = instance();
    const BattleConfig* row = manager ? manager->GetConfigGunTrainByID(mission.battleInfoID) : nullptr;
    return row && row->type == "T";
}

// The slot is only checked for holding something; the gun and level come from the caller, not from
// what is equipped there.
const UpgradeWeaponRecord* GunTrainManager::GetCurEquipedGun(int32_t slot, int32_t gunId, int32_t level)
{
    KSystem* system = KSystem::instance();
    const ConfigUpgradeWeapon* table = ConfigManager::instance().configUpgradeItem();
    if (!system || !table)
        return nullptr;
    if (system->userData.equipedItems.contains(slot))
        return table->GetConfigByIdLevel(gunId, level);
    return table->GetConfigByIdLevel(kDefaultGun, 1);
}

const BattleConfig* GunTrainManager::GetConfigGunTrainByID(int32_t battleId)
{
    // Keeps the cache small: the call after the 11th entry was stored empties it. Only the stored
    // pointers go, not the rows they point to.
    if (dicGunTrainBattleConfig.size() > 10)
        dicGunTrainBattleConfig.clear();
    if (auto it = dicGunTrainBattleConfig.find(battleId); it != dicGunTrainBattleConfig.end())
        return it->second;
    ConfigManager& config = ConfigManager::instance();
    ConfigGunTrainBattle* table = config.configGunTrainBattle();
    // An absent or empty table triggers one Init of the configs before the lookup. If the row is
    // still not found, null is cached and returned.
    if (!table || table->count() == 0) {
        config.Init();
        table = config.configGunTrainBattle();
    }
    const BattleConfig* row = table ? table->GetConfigByID(battleId) : nullptr;
    dicGunTrainBattleConfig[battleId] = row;
    return row;
}

void GunTrainManager::OnPlayClick()
{
    KSystem* system = KSystem::instance();
    // One start per battle: a second tap while its loading is asked for would count the play twice
    // and take the lent trial skin for the player's own.
    if (!system || system->gameNextState == GameState::GAME_STATE_LOADING_SENCE ||
        system->gameCurState() == GameState::GAME_STATE_LOADING_SENCE)
        return;
    // A trial that expired while its panel was open (or a sniper mission gone meanwhile) has no
    // battle left to play: nothing starts and nothing is counted.
    if (!CanStartSelectedBattle(*system))
        return;
    StartBattleNotification* notice = startBattleNotification.Get();
    if (!notice)
        if (ControlMap2D* map = Map())
            notice = map->startBattleNotification.Get();
    if (notice)
        notice->ShowMe();
    else
        system->SwitchState(GameState::GAME_STATE_LOADING_SENCE);

    // The position in curBoostItemUsed is the BoostItems value itself, hence the casts. Each used
    // boost is counted and tracked, and four of them also feed a daily quest.
    for (int32_t b = 0; b < static_cast<int32_t>(system->curBoostItemUsed.size()); ++b) {
        if (!system->curBoostItemUsed[static_cast<size_t>(b)])
            continue;
        QuestManager::Counter(QuestType::UseBoostCount, b, 1);
        TrackingManager::BoostItemEquiped(static_cast<BoostItems>(b));
        switch (static_cast<BoostItems>(b)) {
        case BoostItems::IncreaseDamage50:
            DailyQuestManager::Counter(DailyQuestType::UseBoostDamage);
            break;
        case BoostItems::IncreaseFireSpeed30:
            DailyQuestManager::Counter(DailyQuestType::UseBoostFirerate);
            break;
        case BoostItems::DoubleGold:
            DailyQuestManager::Counter(DailyQuestType::UseBoostX2Money);
            break;
        case BoostItems::DoubleFatalRate:
            DailyQuestManager::Counter(DailyQuestType::UseBoostX2Critical);
            break;
        default:
            break;
        }
    }
    const auto& slots = system->userData.equipedItems;
    const auto slot1 = slots.find(DataPlayerDefault::Default_SlotEqui1);
    const auto slot2 = slots.find(DataPlayerDefault::Default_SlotEqui2);
    // The quests on the equipped guns need both slots filled; with one slot empty neither is
    // counted.
    if (slot1 != slots.end() && slot2 != slots.end()) {
        if (slot1->second == DailyQuestManager::SuggestGunID || slot2->second == DailyQuestManager::SuggestGunID)
            DailyQuestManager::Counter(DailyQuestType::Recommend);
        // The leading :: picks the free function that reads the slot's gun from the profile; the
        // member of the same name would otherwise hide it.
        const UpgradeWeaponRecord* gun1 = ::GetCurEquipedGun(*system, DataPlayerDefault::Default_SlotEqui1);
        const UpgradeWeaponRecord* gun2 = ::GetCurEquipedGun(*system, DataPlayerDefault::Default_SlotEqui2);
        ConfigWeapon* weapons = ConfigManager::instance().configItem();
        if (gun1 && gun2 && weapons && weapons->GetConfigByID(gun1->idItem) && weapons->GetConfigByID(gun2->idItem) &&
            (GetCurBulletGun(*system, gun1->idItem) == 1 || GetCurBulletGun(*system, gun2->idItem) == 1))
            DailyQuestManager::Counter(DailyQuestType::EnterBattleWithSomeBullets);
    }
    const float range = system->maxSensitivity - system->minSensitivity;
    if (range > 0.0f) {
        // Comparing floats exactly works here: at the minimum the top is 0, and at the maximum it
        // is the same difference as range, which divides to 1.
        const float slider = (system->userData.sensitivity - system->minSensitivity) / range;
        if (slider == 0.0f || slider == 1.0f)
            DailyQuestManager::Counter(DailyQuestType::Sensitive);
    }
    DailyQuestManager::BuyBullet = false;

    if (system->missiontype != MissionType::Trial)
        return;
    const BattleConfig* battle = GetConfigGunTrainByID(system->userData.MissionTrialId);
    ConfigWeapon* weapons = ConfigManager::instance().configItem();
    const ItemConfig* gun = battle && weapons ? weapons->GetConfigByID(battle->suggestGun) : nullptr;
    const std::string picName = gun ? gun->picName : std::string();
    TrackingManager::LogFBEnterGuntrialBattle(system->userData.MissionTrialId, picName);
    // The skin is lent by changing CurrentIndex in the player's own data, so the old index is
    // remembered first. If the player wears skin 2 and the trial skin is 6, curskinid becomes 2
    // and CurrentIndex 6. try_emplace keeps existing skin data and adds an entry only for a gun
    // that had none.
    if (gun && system->userData.GunTrialSkin > 0 && gun->idItem == TrialGunIDOnStarterPack) {
        SkinData& skin = system->userData.gunSkinData.try_emplace(picName, SkinData(gun->idItem)).first->second;
        curguntrial = picName;
        curskinid = skin.CurrentIndex;
        skin.CurrentIndex = system->userData.GunTrialSkin;
    }
}

// Undoes the swap made in OnPlayClick, in the example above setting 6 back to 2. It works only
// while GunTrialSkin is at least 1, and does nothing when the remembered gun has no skin data.
void GunTrainManager::ReStoreUsedSkin()
{
    KSystem* system = KSystem::instance();
    if (!system || system->userData.GunTrialSkin < 1)
        return;
    auto it = system->userData.gunSkinData.find(curguntrial);
    if (it != system->userData.gunSkinData.end())
        it->second.CurrentIndex = curskinid;
}

SP_REGISTER_COMPONENT(GunTrainManager, "GunTrainManager");
