/*
 * Drives the panel that presents a chosen mission on the map and starts its battle.
 * ShowMissionInfo picks a path by the system's missiontype; the normal, sniper and trial paths go
 * through ShowCommonBattle, while the endless path fills its own reward and score blocks. Those
 * paths call ShowMe before they hide what they don't need, because ShowMe switches the whole panel
 * on. The mission id, recommended gun and recommended level stored while showing are what the
 * button handlers act on later. OnStartClick then leads either to the equip screen or straight
 * into the battle.
 */
#include "game/enemies/ZombieBase.h"
#include "game/map/ControlMission.h"

#include <algorithm>
#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/resources/Atlas.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Clock.h"
#include "engine/time/DateTime.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "game/battle/BattleEquip.h"
#include "game/core/DataPlayerDefault.h"
#include "game/core/KDefine.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/core/LoadingManager.h"
#include "game/data/ConfigBattle.h"
#include "game/data/ConfigChallengeMission.h"
#include "game/data/ConfigEndlessReward.h"
#include "game/data/ConfigGunTrainBattle.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigMission.h"
#include "game/data/ConfigPosition.h"
#include "game/data/ConfigWeapon.h"
#include "game/data/ConfigZombie.h"
#include "game/server/downloads/DownloadManager.h"
#include "game/events/GunTrainManager.h"
#include "game/map/ControlMap2D.h"
#include "game/map/Missions.h"
#include "game/profile/Guns.h"
#include "game/server/ServerClock.h"
#include "game/profile/MisssionInfo.h"
#include "game/quests/progress/DailyQuestManager.h"
#include "game/server/ServerClock.h"
#include "game/shop/ControlInfoItemShop.h"
#include "game/shop/ControlShop.h"
#include "game/shop/ControlWeaponStarLevel.h"
#include "game/ui/GuiManager.h"

namespace {

// These helpers do nothing when the reference is unset, so a panel layout may leave out a widget
// without each caller checking for it.
void SetText(const engine::Ref<engine::UILabel>& label, std::string text)
{
    if (engine::UILabel* l = label.Get())
        l->text(std::move(text));
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active)
{
    if (engine::GameObject* go = object.Get())
        go->SetActive(active);
}

// Switches the game object that holds the widget, so everything else on that object and below it
// goes with it.
template <typename W> void SetActiveWidget(const engine::Ref<W>& widget, bool active)
{
    if (W* w = widget.Get())
        w->gameObject()->SetActive(active);
}

// Works byte by byte. The lambda takes unsigned char because std::toupper is undefined for
// negative values, which a plain char can hold for non-ASCII text. In the default C locale just a
// to z change, and the bytes of accented letters stay as they are.
std::string Upper(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// The id replaces {0}, so id 12 gives "Mission 12" where the text has no translation.
std::string MissionHeading(int32_t id)
{
    return KUtil::FormatComposite(KUtil::GetString("Mission {0}", false), {std::to_string(id)});
}

void OpenShopOn(int32_t gun)
{
    ControlShop::Open(gun);
}

} // namespace

// Makes the handlers reachable by name. The strings are plain text that the compiler does not tie
// to the methods, so renaming a method leaves the message name as it was, and senders must use the
// name given here.
void ControlMission::OnCreated()
{
    RegisterMessage("Init", &ControlMission::Init);
    RegisterMessage("AutoScaleIphoneX", &ControlMission::AutoScaleIphoneX);
    RegisterMessage("AutoScale34", &ControlMission::AutoScale34);
    RegisterMessage("OnStartClick", &ControlMission::OnStartClick);
    RegisterMessage("OnCloseClick", &ControlMission::OnCloseClick);
    RegisterMessage("OnShopClick", &ControlMission::OnShopClick);
    RegisterMessage("OnBuyClick", &ControlMission::OnBuyClick);
    RegisterMessage("RefreshTimesOfPlay", &ControlMission::RefreshTimesOfPlay);
    RegisterMessage("OnDownloadSniperClick", &ControlMission::OnDownloadSniperClick);
    RegisterMessage("OnDownloadEndlessClick", &ControlMission::OnDownloadEndlessClick);
    RegisterMessage("RefreshBtnRecommend", &ControlMission::RefreshBtnRecommend);
}

// Hooks the panel up to scene loading and equipment changes, then hides it. The handlers capture
// this, so they must not fire once the component is gone.
void ControlMission::Init()
{
    // Starting from an empty list keeps a repeated Init from piling up subscriptions.
    subscriptions_.clear();
    if (LoadingManager::IsInstanceValid())
        subscriptions_.push_back(
            LoadingManager::instance()->LoadingSceneStart.Subscribe([this] { LoadingSceneStart(); }));
    if (KSystem* system = KSystem::instance())
        subscriptions_.push_back(system->EquipedItemsChange.Subscribe([this] { EquipedItemsChange(); }));
    gameObject()->SetActive(false);
}

// Swaps the panel between its playable look and the locked notice. The download widgets are forced
// off when locked but left alone when unlocked, because the CDN methods called by the Show methods
// decide about them.
void ControlMission::LockedLook(bool locked)
{
    SetActiveWidget(btnStart, !locked);
    SetActive(goRewardEndless, !locked);
    SetActive(goEndlessHighScore, !locked);
    SetActive(_rightObj, !locked);
    SetActive(separator, !locked);
    SetActive(unlockEndLess, locked);
    if (locked) {
        SetActiveWidget(btnDownloadSniper, false);
        SetActiveWidget(btnDownloadEndless, false);
        SetActive(downloadDescriptionSniper, false);
        SetActive(downloadDescriptionEndless, false);
    }
}

// Opens the panel and applies the lock state. Anything a caller wants hidden must be hidden after
// this call, since the recursive activation below switches on the children too, including those
// that an earlier mission type had turned off.
void ControlMission::ShowMe()
{
    KSystem* system = KSystem::instance();
    if (!system)
        return;
    // The state is claimed just when no other one is set, so opening the panel does not overwrite
    // another sub-map state. HideMe gives it back under the matching condition, which keeps the
    // two ad checks paired.
    if (system->subMapState() == SubMapState::MAP_STATE_NONE) {
        system->subMapState(SubMapState::MAP_STATE_BATLE);
        system->CheckForHidingAd();
    }
    if (GuiManager* gui = GuiManager::Existing())
        gui->ShowShow(gameObject());
    gameObject()->SetActiveRecursively(true);
    GuiManager* gui = GuiManager::Existing();
    ControlMap2D* map = gui ? gui->bigMap.Get() : nullptr;
    // Without a GUI manager or a map the unlock can't be confirmed, so endless counts as locked.
    const bool endlessLocked = system->missiontype == MissionType::Endless && !(map && map->IsEndlessUnlock());
    // Level 6 is still locked and level 7 is open. ShowMissionSniperInfo repeats this limit twice,
    // as the "7" in its locked text and as its level > 6 test, so the three must change together.
    const bool sniperLocked = system->missiontype == MissionType::Sniper && system->userData.level <= 6;
    LockedLook(endlessLocked || sniperLocked);
}

void ControlMission::HideMe()
{
    KSystem* system = KSystem::instance();
    if (system && system->subMapState() == SubMapState::MAP_STATE_BATLE) {
        system->subMapState(SubMapState::MAP_STATE_NONE);
        system->CheckForShowingAd();
    }
    if (GuiManager* gui = GuiManager::Existing())
        gui->HideHide(gameObject());
    gameObject()->SetActive(false);
    // Forgetting the mission makes a later OnStartClick for a normal or trial mission do nothing
    // until one is shown again.
    curMissionSelect = 0;
}

void ControlMission::LoadingSceneStart()
{
    KSystem* system = KSystem::instance();
    // A panel already closed stays closed: closing it again would bring back the map it covered.
    if (system && system->curSceneID != SceneID::Map && gameObject()->activeSelf())
        HideMe();
}

// Entry point for showing a mission. The idMark is used by the normal path alone: trial and sniper
// take their ids from the user data, endless needs none, and AR opens no panel.
void ControlMission::ShowMissionInfo(int32_t idMark)
{
    KSystem* system = KSystem::instance();
    if (!system)
        return;
    if (engine::UIButton* start = btnStart.Get())
        start->isEnabled(true);
    switch (system->missiontype) {
    case MissionType::Trial:
        ShowGunTrialMissionInfo();
        return;
    case MissionType::Endless:
        ShowEndlessMissionInfo();
        return;
    case MissionType::Sniper:
        ShowMissionSniperInfo(system->userData.CurMissionSniper);
        return;
    case MissionType::AR:
        return;
    default:
        break;
    }
    // Stays 0 until idMark is found among the open missions. ShowMe has already run by then, so
    // for an unknown mark the panel is open but OnStartClick returns without starting anything.
    curMissionSelect = 0;
    ShowMe();
    // ShowMe has just switched on the endless and download parts, so a normal mission has to put
    // them away again.
    SetActive(goRewardEndless, false);
    SetActive(goEndlessHighScore, false);
    SetActive(goEndlessStatus, false);
    ActiveEndlessCDN_UI(false);
    ActiveSniperCDN_UI(false);
    const std::map<int32_t, MisssionInfo>& open = system->userData.dicMission();
    auto it = open.find(idMark);
    if (it == open.end()) {
        engine::Log::Info("idMark {} NOT FOUND", idMark);
        return;
    }
    const MisssionInfo mission = it->second;
    curMissionSelect = idMark;
    // The mark leads to a mission and the mission's battleInfoID to the battle. The heading below
    // shows that battle id, not the mark.
    const BattleConfig* battle = GetConfigByID(*system, mission.battleInfoID, MissionType::None);
    if (!battle)
        return;
    SetText(descript, MissionHeading(mission.battleInfoID) + " : " + KUtil::GetString(battle->desID));
    SetActiveWidget(GunTrialTitle, false);
    if (engine::UILabel* difficulty = txtMissionDiff.Get()) {
        switch (battle->difficultInfo) {
        case 3:
            difficulty->text("Difficulty [be0000]HARD");
            break;
        case 2:
            difficulty->text("Difficulty [fa6500]MEDIUM");
            break;
        case 1:
            difficulty->text("Difficulty [db9d00]EASY");
            break;
        default:
            break;
        }
    }
    ShowScenePicture(mission.idPosition, true, true);
    ShowCommonBattle(*battle, true);
}

// Fills the parts shared by normal, sniper and trial missions: rewards, bonus, zombie warning and
// recommended gun. It also stores the gun and its level for RefreshBtnRecommend and OnBuyClick.
// Passing showBuy as false hides the buy button; passing true leaves it as ShowMe set it.
void ControlMission::ShowCommonBattle(const BattleConfig& battle, bool showBuy)
{
    // Rewards: each shown with its icon only when there is something to win.
    engine::GameObject* reward = goReward.Get();
    // The icons are found by name under goReward. A missing reward object or child gives null, and
    // the caller then skips that icon.
    auto icon = [reward](const char* name) -> engine::GameObject* {
        engine::Transform* t = reward ? reward->transform()->Find(name) : nullptr;
        return t ? t->gameObject() : nullptr;
    };
    SetText(lbgoldReward, KUtil::GetStringFormatNum(battle.paymoney));
    SetActiveWidget(lbgoldReward, battle.paymoney > 0);
    if (engine::GameObject* gold = icon("goldIcon"))
        gold->SetActive(battle.paymoney > 0);
    SetText(lbcashReward, KUtil::GetStringFormatNum(battle.gamemoney));
    SetActiveWidget(lbcashReward, battle.gamemoney > 0);
    if (engine::GameObject* cash = icon("cashIcon"))
        cash->SetActive(battle.gamemoney > 0);
    SetText(lbRecommend, "RECOMMEND:");
    if (!showBuy)
        SetActiveWidget(btnBuy, false);
    SetActive(dailyBonusOB, false);
    // A factor of 1 changes nothing, so the bonus badge appears for other values alone.
    if (battle.biasReward != 1) {
        SetActive(dailyBonusOB, true);
        SetText(lbBonus, KUtil::GetString("REWARD", false) + " x " + std::to_string(battle.biasReward));
    }
    ShowZombieWarning(battle);
    // These two members must be set before RefreshBtnRecommend runs below, because it compares the
    // player's guns with them. The same gun id is also published to the daily quests through a
    // static field.
    idGunRecommend = battle.suggestGun;
    DailyQuestManager::SuggestGunID = battle.suggestGun;
    lvGunRecommend = battle.suggestGunLevel;
    if (engine::UISprite* gun = picGunRecommend.Get()) {
        ConfigWeapon* weapons = ConfigManager::instance().configItem();
        const ItemConfig* row = weapons ? weapons->GetConfigByID(idGunRecommend) : nullptr;
        // A gun id without a row in the weapon table shows the sprite named "Empty" in place of
        // the previous mission's gun.
        gun->spriteName(row ? row->picName : std::string("Empty"));
        if (gun->isValid())
            gun->MakePixelPerfect();
    }
    RefreshBtnRecommend();
    ReplayTweens();
    // Stars light up from the left: a suggested level of 3 turns on indexes 0, 1 and 2 and turns
    // the rest off. The cast keeps the comparison signed, so a level of 0 or below lights none.
    for (size_t i = 0; i < arrStarA.size(); ++i)
        SetActive(arrStarA[i], static_cast<int32_t>(i) < battle.suggestGunLevel);
}

// Shows the picture of a position and, if asked, its name as the title. An unknown position leaves
// both as they were.
void ControlMission::ShowScenePicture(int32_t idPosition, bool addZero, bool setTitle)
{
    ConfigPosition* positions = ConfigManager::instance().configPosition();
    const PositionConfig* row = positions ? positions->GetConfigByID(idPosition) : nullptr;
    if (!row)
        return;
    if (engine::UISprite* picture = picScene.Get()) {
        // With addZero the name gets a "0" suffix outright, so "abc" becomes "abc0". Without it
        // the plain name is tried first and the suffix is added just when the sprite has no such
        // picture.
        std::string sprite = row->picAtPos + (addZero ? "0" : "");
        if (!addZero && !picture->HasSprite(sprite))
            sprite += "0";
        picture->spriteName(sprite);
        picture->width(900);
        picture->height(178);
        picture->transform()->localEulerAngles(engine::Vector3::zero());
    }
    if (setTitle)
        SetText(title, Upper(KUtil::GetString(row->nameIDAtPos)));
}

// Shows one zombie type to watch out for, picked at random when the battle has several. The
// warning is hidden first, so a battle with nothing to warn about leaves it off.
void ControlMission::ShowZombieWarning(const BattleConfig& battle)
{
    SetActive(goWarning, false);
    const std::string warning = GetPicZBShow(battle);
    if (warning.empty())
        return;
    std::vector<std::string> parts;
    size_t start = 0;
    // Splits at semicolons and drops empty pieces, so "Dog;Toad;" gives Dog and Toad. The bound
    // includes warning.size() because a trailing semicolon puts start exactly there, where substr
    // still returns an empty string; one step further it would throw.
    while (start <= warning.size()) {
        const size_t end = warning.find(';', start);
        std::string part = warning.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!part.empty())
            parts.push_back(std::move(part));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    if (parts.empty())
        return;
    SetActive(goWarning, true);
    KSystem* system = KSystem::instance();
    // The size is passed as the upper bound, so the index is valid as long as Range excludes that
    // bound. With a single part no random number is drawn.
    const size_t pick = system && parts.size() > 1
                            ? static_cast<size_t>(system->random.Range(0, static_cast<int32_t>(parts.size())))
                            : 0;
    std::string sprite = parts[pick];
    SetActiveWidget(picZB2, false);
    // The label is set before the sprite name is changed below, so the combined case still reads
    // "Hat And Shield" while its picture is made of the shield plus the second sprite.
    SetText(lbNameZB, GetZombieName(sprite));
    if (sprite == "Hat And Shield") {
        sprite = "Shield";
        SetActiveWidget(picZB2, true);
    }
    if (engine::UISprite* picture = picZB.Get()) {
        picture->spriteName(sprite);
        // The pictures of the zombies a battle holds have an atlas of their own.
        const GuiManager* gui = GuiManager::Existing();
        // The fallback atlas is loaded just when the current one lacks the sprite. That is why the
        // name is assigned first and validity is tested again afterwards, before the picture is
        // resized.
        if (!picture->isValid() && gui && !gui->uiAtlasZBInfoBattle.empty())
            if (std::shared_ptr<const engine::Atlas> atlas = engine::Atlas::Load(gui->uiAtlasZBInfoBattle))
                picture->atlas(atlas);
        if (picture->isValid())
            picture->MakePixelPerfect();
        // Hat and shield pictures are drawn larger than the rest: 1.421553 times 0.99 is about
        // 1.407, against 0.99 for the others.
        const float scale = sprite == "Shield" || sprite == "Hat" ? 1.421553f : 1.0f;
        picture->transform()->localScale(engine::Vector3(scale, scale, scale) * 0.99f);
    }
}

// Builds the sprite names for the warning, either one name or a list ending in semicolons. A known
// boss type wins outright, then hats and shields, and other zombie types count just when neither
// was found. An empty result means there is nothing to show.
std::string ControlMission::GetPicZBShow(const BattleConfig& battle)
{
    KSystem* system = KSystem::instance();
    ConfigManager& config = ConfigManager::instance();
    ConfigZombie* zombies = system ? GetConfigZombie(*system) : config.configZombie();
    if (battle.bossID != 0 && zombies) {
        if (const ZombieRecord* boss = zombies->GetZombieRecord(battle.bossID)) {
            switch (boss->zombieType) {
            case 9:
                return "ROCKY";
            case 19:
                return "TROLL";
            case 21:
                return "BUTCHER";
            case 23:
                return "CHIEF";
            default:
                break;
            }
        }
    }
    // The rows must come from the table that belongs to this kind of battle. Sniper is tested
    // first, so it wins over the V2 spawn check.
    ConfigMission* missions = nullptr;
    if (system && system->missiontype == MissionType::Sniper)
        missions = config.configMissionSniper();
    else if (KSystem::IsUseZombieSpawnV2(&battle))
        missions = config.configMissionV2();
    else
        missions = config.configMission();
    const ConfigMission::Rows* rows = missions ? missions->GetConfigByMission(battle.missionID) : nullptr;
    if (!rows || !zombies)
        return "";
    std::string text;
    // First pass, for equipment. The find calls keep each name from being added twice, however
    // many rows carry it.
    for (const ConfigMissionRecord* row : *rows) {
        const ZombieRecord* zombie = zombies->GetZombieRecord(row->IDZombie);
        if (!zombie)
            continue;
        if (zombie->hatId != 0 && text.find("Hat") == std::string::npos)
            text += "Hat;";
        if (zombie->shieldId != 0 && text.find("Shield") == std::string::npos)
            text += "Shield;";
    }
    // Having both becomes one combined name without a semicolon, which ShowZombieWarning treats as
    // a single choice. A hat alone comes back as "Hat;".
    if (!text.empty())
        return text.find("Hat") != std::string::npos && text.find("Shield") != std::string::npos ? "Hat And Shield"
                                                                                                 : text;
    // Second pass, for zombie types, reached when no row has a hat or shield. Types without a name
    // here add nothing; two rows of type 13 and one of type 20 give "Dog;Toad;".
    for (const ConfigMissionRecord* row : *rows) {
        const ZombieRecord* zombie = zombies->GetZombieRecord(row->IDZombie);
        if (!zombie)
            continue;
        const char* name = nullptr;
        switch (zombie->zombieType) {
        case 13:
            name = "Dog;";
            break;
        case 16:
            name = "Venom;";
            break;
        case 6:
            name = "spider;";
            break;
        case 15:
            name = "Desmodus;";
            break;
        case 18:
            name = "Boomer;";
            break;
        case 19:
            name = "Troll;";
            break;
        case 20:
            name = "Toad;";
            break;
        case 22:
            name = "Scientist;";
            break;
        default:
            break;
        }
        if (name && text.find(name) == std::string::npos)
            text += name;
    }
    return text;
}

// Turns a sprite name into the name shown to the player. The match is exact and case-sensitive, so
// names other than these two are returned unchanged.
std::string ControlMission::GetZombieName(const std::string& spriteName)
{
    if (spriteName == "TROLL")
        return "Armster";
    if (spriteName == "CHIEF")
        return "CHIEF ZOMBIE";
    return spriteName;
}

// Words the goal of a challenge battle from its type. A missing table, an unknown ChallengeId or
// an unlisted type gives an empty string, so callers need no error path.
std::string ControlMission::GetBattleChallengeDes(const BattleConfig& battle)
{
    ConfigChallengeMission* table = ConfigManager::instance().configChallengeMission();
    const ConfigChallengeMissionRecord* row = table ? table->GetConfigByID(battle.ChallengeId) : nullptr;
    if (!row)
        return "";
    KSystem* system = KSystem::instance();
    const std::string count = std::to_string(row->count);
    switch (row->challengetype) {
    case 1:
        // This type has a description in sniper mode alone; elsewhere it stays empty.
        return system && system->missiontype == MissionType::Sniper ? KUtil::GetString(5317) : "";
    case 2:
        return KUtil::FormatComposite(KUtil::GetString(5318), {count});
    case 3: {
        return KUtil::FormatComposite(KUtil::GetString(5322),
                                      {count, KUtil::GetString(ZombieBase::GetStringNameId(row->zombie))});
    }
    case 4:
        return KUtil::FormatComposite(KUtil::GetString(2101), {count});
    case 5:
        return KUtil::FormatComposite(KUtil::GetString(5501), {count});
    case 6:
        return KUtil::FormatComposite(KUtil::GetString(5500), {KUtil::GetString(row->victimenameid)});
    default:
        return "";
    }
}

// Shows the current sniper battle. The locked texts are set before the battle lookup, so they are
// filled in even when no battle is found. curMissionSelect stays 0 here, which is fine because
// OnStartClick handles sniper missions before it tests that member.
void ControlMission::ShowMissionSniperInfo(int32_t idMark)
{
    KSystem* system = KSystem::instance();
    if (!system)
        return;
    curMissionSelect = 0;
    ShowMe();
    SetActive(goRewardEndless, false);
    SetActive(goEndlessHighScore, false);
    SetActive(goEndlessStatus, false);
    SetActive(goRecommend, false);
    SetActive(goReward, false);
    SetText(lockEndLessTxt1, KUtil::FormatComposite(KUtil::GetString(5248), {"7"}));
    SetText(lockEndLessTxt2, KUtil::GetString(5249));
    const BattleConfig* battle = GetConfigByID(*system, system->userData.CurMissionSniper, MissionType::None);
    if (!battle)
        return;
    missionSniperIdMark = idMark;
    missionSniperBattleDes = GetBattleChallengeDes(*battle);
    const MisssionInfo selected = GetCurMissionSelect(*system);
    ConfigPosition* positions = ConfigManager::instance().configPosition();
    // The position is looked up just when a mission is really selected, which a non-zero
    // battleInfoID marks. Its scene decides which bundle the cache check below asks for.
    if (const PositionConfig* row =
            selected.battleInfoID != 0 && positions ? positions->GetConfigByID(selected.idPosition) : nullptr) {
        if (row->idScene == 11)
            currentSceneNameOnDownloadFocus = "VUR_ChinaTown_Cam02";
        else if (row->idScene == 10)
            currentSceneNameOnDownloadFocus = "VUR_ChinaTown";
    }
    // The result drives both the text and the download mode. Until the scene's bundle is cached, a
    // general message stands in for the mission heading, while the goal stays stored in
    // missionSniperBattleDes.
    const bool cached = DownloadManager::Instance().IsBundleCached(currentSceneNameOnDownloadFocus + ".kxobj");
    SetText(descript, cached ? MissionHeading(idMark) + " : " + missionSniperBattleDes : KUtil::GetString(5515));
    SetActiveWidget(GunTrialTitle, false);
    ShowScenePicture(battle->idPosition, true, true);
    ShowCommonBattle(*battle, false);
    // A locked player never reaches the download mode, so the widgets that LockedLook turned off
    // stay off.
    if (system->userData.level > 6 && system->missiontype == MissionType::Sniper)
        BattleSniperCDNMode(cached);
}

// Fills the panel for endless mode. There is no single battle behind it, so ShowCommonBattle is
// not used; the bonus and warning it would have handled are hidden here, and the tweens are
// replayed here too.
void ControlMission::ShowEndlessMissionInfo()
{
    KSystem* system = KSystem::instance();
    if (!system)
        return;
    engine::Log::Info("ShowEndlessMissionInfo");
    ShowMe();
    SetActive(goRecommend, false);
    SetActive(goReward, false);
    SetText(lockEndLessTxt1, KUtil::FormatComposite(KUtil::GetString(5641),
                                                    {std::to_string(KDefine::MIN_MISSION_UNLOCK_ENLESS_MISSION)}));
    SetText(lockEndLessTxt2, KUtil::GetString(5642));
    SetText(descript, KUtil::GetString(5195));
    SetText(GunTrialTitle, "DUDOVE VORAZ");
    SetActiveWidget(txtMissionDiff, false);
    UpdateEndlessReward();
    UpdateEndlessHighScore();
    UpdateEndlessStatus();
    SetActiveWidget(btnFreshTimeOfPlay, system->isUseCheat);
    ShowScenePicture(25, false, true);
    SetActive(dailyBonusOB, false);
    SetActive(goWarning, false);
    ReplayTweens();
    GuiManager* gui = GuiManager::Existing();
    ControlMap2D* map = gui ? gui->bigMap.Get() : nullptr;
    // Repeats the unlock test of ShowMe, so a locked panel does not get its download widgets back.
    if (map && map->IsEndlessUnlock() && system->missiontype == MissionType::Endless)
        BattleEndlessCDNMode(DownloadManager::Instance().IsBundleCached("Railroad.kxobj"));
}

// Fills the grid of wave rewards from the config table, then colours the reset notice green when
// online and red when offline. The grid is skipped if any of its sources is missing, but the
// notice is still updated.
void ControlMission::UpdateEndlessReward()
{
    KSystem* system = KSystem::instance();
    engine::GameObject* grid = goRewardEndlessGrid.Get();
    ConfigEndlessReward* table = ConfigManager::instance().configEndlessReward();
    if (system && grid && table) {
        const auto& children = grid->transform()->children();
        for (const auto& row : table->Records()) {
            // One cell per five waves: wave 5 goes to cell 0 and wave 10 to cell 1. Waves below 5
            // give -1 and are skipped, as are waves beyond the last cell.
            const int32_t index = row.Wave / 5 - 1;
            if (index < 0 || index >= static_cast<int32_t>(children.size()))
                continue;
            engine::Transform* cell = children[static_cast<size_t>(index)];
            auto label = [cell](const char* path, const std::string& value) {
                if (engine::Transform* t = cell->Find(path))
                    if (engine::UILabel* l = t->gameObject()->GetComponent<engine::UILabel>())
                        l->text(value);
            };
            auto show = [cell](const char* path, bool on) {
                if (engine::Transform* t = cell->Find(path))
                    t->gameObject()->SetActive(on);
            };
            // The amounts are written into both the single and the combined layout, because the
            // show calls below decide which one is visible.
            label("Gold/Number", std::to_string(row.FirstRewardGold));
            label("Gold&Cash/GNumber", std::to_string(row.FirstRewardGold));
            label("Cash/Number", std::to_string(row.RewardCash));
            label("Gold&Cash/CNumber", std::to_string(row.RewardCash));
            label("Label", KUtil::GetString("WAVE", false) + " " + std::to_string(row.Wave));
            // A wave at or below the player's bonus wave counts as claimed: with a stored value of
            // 10, waves 5 and 10 show the box and wave 15 still shows its reward. The other three
            // conditions exclude each other, so at most one layout is on.
            const bool claimed = system->userData.CurrentBonusEndlessWave >= row.Wave;
            show("Gold", !claimed && row.FirstRewardGold > 0 && row.RewardCash < 1);
            show("Cash", !claimed && row.FirstRewardGold < 1 && row.RewardCash > 0);
            show("Gold&Cash", !claimed && row.FirstRewardGold > 0 && row.RewardCash > 0);
            show("Box", claimed);
        }
    }
    if (engine::UILabel* reset = lbTimeResetReward.Get()) {
        const bool online = system && system->isNetworkAvailable();
        reset->color(online ? engine::Color(0.0f, 1.0f, 0.0f, 1.0f) : engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
        reset->text(KUtil::GetString(online ? 5247 : 5207));
    }
}

// Shows the best endless run and up to two guns used in it. Both gun slots are hidden first, so a
// run with one gun, or none, leaves no badge from an earlier update.
void ControlMission::UpdateEndlessHighScore()
{
    KSystem* system = KSystem::instance();
    if (!system)
        return;
    const UserData& data = system->userData;
    std::string wave = "WAVE", killed = "ZOMBIES KILLED";
    SetActive(gunUsed1, false);
    SetActive(gunUsed2, false);
    if (data.FirstTimeEndlessMission) {
        wave += ": 0";
        killed += ": 0";
    } else {
        // The stored wave counts from 0, so a stored 4 is shown as 5. The kill count is shown as
        // it is.
        wave += ": " + std::to_string(data.CurrentEndlessWave + 1);
        killed += ": " + std::to_string(data.CurrentEndlessZombieKilled);
        size_t shown = 0;
        for (const auto& [gun, value] : data.EndlessGunUsed_v2) {
            const engine::Ref<engine::GameObject>& slot = shown == 0 ? gunUsed1 : gunUsed2;
            SetActive(slot, true);
            // The value list may be short: a missing first or second entry is passed as 0 rather
            // than read out of bounds.
            if (engine::GameObject* go = slot.Get())
                if (auto* badge = go->GetComponent<ControlWeaponStarLevel>())
                    badge->SetWeapon(gun, value.empty() ? 0 : value[0], value.size() > 1 ? value[1] : 0);
            if (++shown == 2)
                break;
        }
    }
    SetText(lbWave, wave);
    SetText(lbZombieKilled, killed);
}

void ControlMission::UpdateEndlessStatus()
{
    SetActiveWidget(lbRemainTimesOfPlay, false);
}

// Tells whether the endless reward refresh is due by server time. With a stored refresh time, the
// estimated server time must have passed it. Without one, the device clock must lie less than a
// day from that estimate, in either direction.
bool ControlMission::ReCheckWithServerRefreshReward() const
{
    KSystem* system = KSystem::instance();
    if (!system)
        return false;
    const int64_t real = ServerClock::TakenLocalTicks();
    const float checked = ServerClock::TakenAtRealtime();
    // Carries the last server time forward by the seconds that have passed since it was taken.
    // Both readings are cut to whole seconds before subtracting: taken at 90.2 and read at 100.9
    // gives 10 seconds, so the estimate can be off by a fraction of a second.
    const int64_t serverNow =
        real + (static_cast<int64_t>(engine::Time::realtimeSinceStartup()) - static_cast<int64_t>(checked)) *
                   engine::TimeSpan::TicksPerSecond;
    if (system->userData.TimeServerRefreshRewardEndless != 0)
        return serverNow > system->userData.TimeServerRefreshRewardEndless;
    const int64_t difference = engine::Clock::Now().Ticks() - serverNow;
    return std::abs(difference) < engine::TimeSpan::TicksPerDay;
}

void ControlMission::ShowGunTrialMissionInfo()
{
    KSystem* system = KSystem::instance();
    if (!system)
        return;
    engine::Log::Info("ShowGunTrialMissionInfo: {}", system->userData.MissionTrialId);
    // The trial's day may have ended since the map last looked: an expired trial goes now, and a
    // trial without its battle opens no panel whose start would play some other battle.
    if (GunTrainManager* trials = GunTrainManager::instance())
        trials->CheckRefreshMissionByNewDay();
    // Falling back to Normal and clearing the selection before ShowMe means that a trial that
    // can't start opens no panel and leaves no trial mode behind.
    if (!CanStartSelectedBattle(*system)) {
        system->missiontype = MissionType::Normal;
        curMissionSelect = 0;
        return;
    }
    ShowMe();
    SetActive(goRewardEndless, false);
    SetActive(goEndlessHighScore, false);
    SetActive(goEndlessStatus, false);
    ActiveEndlessCDN_UI(false);
    ActiveSniperCDN_UI(false);
    // OnStartClick refuses a trial while this is 0, so the trial id has to be stored here.
    curMissionSelect = system->userData.MissionTrialId;
    ConfigGunTrainBattle* trials = ConfigManager::instance().configGunTrainBattle();
    const BattleConfig* battle = trials ? trials->GetConfigByID(system->userData.MissionTrialId) : nullptr;
    if (!battle)
        return;
    SetText(descript, KUtil::GetString(5163));
    SetText(GunTrialTitle, "GUN TRIAL");
    SetActiveWidget(txtMissionDiff, false);
    // The star parents are switched off, not the stars, because ShowCommonBattle sets the stars
    // themselves again below. Under an inactive parent they stay invisible whatever it sets.
    for (engine::Ref<engine::GameObject>& star : arrStarA)
        if (engine::GameObject* s = star.Get())
            if (engine::Transform* parent = s->transform()->parent())
                parent->gameObject()->SetActive(false);
    SetActiveWidget(btnBuy, false);
    SetActive(goEquiped, false);
    ShowScenePicture(battle->idPosition, true, false);
    SetText(title, "");
    ShowCommonBattle(*battle, false);
}

// Puts the recommended gun's button into one of four states: "CHECK IT" when not owned, "EQUIP"
// when owned but in neither slot, "UPGRADE" when equipped below the recommended level, and just
// the equipped mark otherwise. A gun at level 2 with 4 recommended gets "UPGRADE".
void ControlMission::RefreshBtnRecommend()
{
    KSystem* system = KSystem::instance();
    SetText(lbGunRecom, "CHECK IT");
    // Visibility is changed through scale, not through the active flag. A button or mark that a
    // Show method has deactivated therefore stays hidden when this runs again after an equipment
    // change.
    auto scale = [](auto& ref, float s) {
        if (auto* w = ref.Get())
            w->transform()->localScale(engine::Vector3(s, s, s));
    };
    scale(btnBuy, 1.0f);
    scale(goEquiped, 0.0f);
    if (!system || !system->CheckHaveGun(idGunRecommend))
        return;
    const auto& equipped = system->userData.equipedItems;
    auto in = [&](int32_t slot) {
        auto it = equipped.find(slot);
        return it != equipped.end() && it->second == idGunRecommend;
    };
    if (!in(DataPlayerDefault::Default_SlotEqui1) && !in(DataPlayerDefault::Default_SlotEqui2)) {
        SetText(lbGunRecom, "EQUIP");
        return;
    }
    scale(btnBuy, 0.0f);
    scale(goEquiped, 1.0f);
    if (KUtil::GetLevelItem(idGunRecommend) < lvGunRecommend) {
        SetText(lbGunRecom, "UPGRADE");
        scale(btnBuy, 1.0f);
        scale(goEquiped, 0.0f);
    }
}

// Acts on the recommended gun: a gun not owned opens the shop, an owned one goes into a free slot,
// and with both slots full the shop takes over. The button is refreshed at the end to match the
// result.
void ControlMission::OnBuyClick()
{
    KSystem* system = KSystem::instance();
    if (!system)
        return;
    if (!system->CheckHaveGun(idGunRecommend)) {
        OpenShopOn(idGunRecommend);
        engine::Log::Info("RecommendationFollowed BuyWeapon {} BattleInfo", idGunRecommend);
        return;
    }
    const auto& equipped = system->userData.equipedItems;
    // A slot counts as free both when it is absent from the map and when it holds 0.
    auto filled = [&](int32_t slot) {
        auto it = equipped.find(slot);
        return it != equipped.end() && it->second != 0;
    };
    if (!filled(DataPlayerDefault::Default_SlotEqui1)) {
        EquipedItems(*system, DataPlayerDefault::Default_SlotEqui1, idGunRecommend);
    } else if (!filled(DataPlayerDefault::Default_SlotEqui2)) {
        EquipedItems(*system, DataPlayerDefault::Default_SlotEqui2, idGunRecommend);
    } else if (ControlShop* shop = ControlShop::Open(idGunRecommend)) {
        // Both slots full: an equipped gun below the recommended level goes to its upgrade, another
        // gun waits in the shop's equip dialog for a slot.
        const bool equippedNow = std::any_of(equipped.begin(), equipped.end(),
                                             [this](const auto& slot) { return slot.second == idGunRecommend; });
        ControlInfoItemShop* info = shop->ctrInfoItemShop.Get();
        if (!equippedNow)
            shop->EquipItem(idGunRecommend);
        else if (info && KUtil::GetLevelItem(idGunRecommend) < lvGunRecommend)
            info->UpgradeThisItem();
    }
    RefreshBtnRecommend();
}

void ControlMission::EquipedItemsChange()
{
    RefreshBtnRecommend();
}

void ControlMission::OnStartClick()
{
    KSystem* system = KSystem::instance();
    if (!system)
        return;
    // Equipment is corrected and the boosts of the last battle are cleared before the mission type
    // is looked at, so each way into a battle starts from the same state.
    system->FixedWrongEquipWeapon();
    system->boostUsedInBattle.clear();
    // Starts without the equip screen. The trial manager takes the click if it exists, for sniper
    // missions too; otherwise the game goes straight to the loading state.
    auto direct = [] {
        if (GunTrainManager* trials = GunTrainManager::instance())
            trials->OnPlayClick();
        else if (KSystem* s = KSystem::instance())
            s->SwitchState(GameState::GAME_STATE_LOADING_SENCE);
    };
    // Endless and sniper leave before the curMissionSelect test below, because their Show methods
    // do not set a mission id and the test would block them.
    switch (system->missiontype) {
    case MissionType::Endless:
        BattleEquip::Open();
        return;
    case MissionType::Sniper:
        direct();
        return;
    default:
        break;
    }
    if (curMissionSelect == 0)
        return;
    system->curMissionSelect = curMissionSelect;
    if (system->missiontype == MissionType::Trial) {
        // Checked again because time passes between opening the panel and pressing start, and the
        // trial may no longer be playable.
        if (!CanStartSelectedBattle(*system)) {
            HideMe();
            system->missiontype = MissionType::Normal;
            return;
        }
        direct();
    }
    else
        BattleEquip::Open();
}

// Closing also returns to Normal, so the endless, sniper or trial mode does not carry over to the
// next mission opened.
void ControlMission::OnCloseClick()
{
    if (KSystem* system = KSystem::instance())
        system->missiontype = MissionType::Normal;
    HideMe();
}

void ControlMission::OnShopClick()
{
    OpenShopOn(0);
}

void ControlMission::RefreshTimesOfPlay()
{
    if (KSystem* system = KSystem::instance())
        system->userData.RemainTimeOfPlayEndless = 1;
    UpdateEndlessStatus();
}

// Restarts the tweens from their first frame, so the opening animation plays each time a mission
// is shown and not just the first time.
void ControlMission::ReplayTweens()
{
    for (engine::UITweener* tween : gameObject()->GetComponentsInChildren<engine::UITweener>(false)) {
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}

// The shift is relative to the current position: a second message would move the button 100 units
// in all, so it should be sent once per layout.
void ControlMission::AutoScaleIphoneX()
{
    if (engine::Transform* exit = startBattleBtnExit.Get())
        exit->localPosition(exit->localPosition() + engine::Vector3(50.0f, 0.0f, 0.0f));
}

// Applies fixed positions and scales to the panel's blocks. The values are absolute, so repeating
// the message gives the same layout, unlike AutoScaleIphoneX.
void ControlMission::AutoScale34()
{
    // A null pointer means that part keeps its present value, which lets a caller set y and leave
    // x alone. Pointers are used because any number, 0 included, could be a real coordinate.
    auto place = [](engine::Transform* t, const engine::Vector3* scale, const float* x, const float* y) {
        if (!t)
            return;
        if (scale)
            t->localScale(*scale);
        engine::Vector3 at = t->localPosition();
        if (x)
            at.x = *x;
        if (y)
            at.y = *y;
        t->localPosition(at);
    };
    const engine::Vector3 s87(0.87f, 0.87f, 1.0f), s80(0.8f, 0.8f, 1.0f), s82(0.82f, 0.82f, 1.0f);
    const float y21 = 21.0f, yM126 = -126.0f, xM134 = -134.0f, y23 = 23.0f, yM105 = -105.0f, y16 = 16.0f;
    place(EndlessRewardGroup1.Get(), &s87, nullptr, &y21);
    place(EndlessReward.Get(), nullptr, nullptr, &yM126);
    if (engine::UIGrid* grid = EndlessRewardGrid.Get()) {
        place(grid->transform(), &s80, &xM134, &y23);
        grid->cellWidth = 130.0f;
    }
    place(EndlessHighScore.Get(), &s87, nullptr, &yM105);
    if (engine::Transform* unlock = EndlessUnlock.Get()) {
        // Starts from the current scale so that just x changes; the y and z scales stay as the
        // layout has them.
        engine::Vector3 scale = unlock->localScale();
        scale.x = 0.871f;
        place(unlock, &scale, nullptr, &y16);
    }
    place(Content.Get(), &s82, nullptr, nullptr);
}

// Copies lineWidth to the description label; the cast drops any fraction.
void ControlMission::LineWidthUpdate()
{
    if (engine::UILabel* label = descript.Get())
        label->width(static_cast<int>(lineWidth));
}

// Pairs field names with the members that hold the widget references. The names are strings, so
// renaming a member does not rename its field, and data that uses the old name must be kept in
// step by hand.
SP_REGISTER_COMPONENT(
    ControlMission, "ControlMission", engine::Field("title", &ControlMission::title),
    engine::Field("descript", &ControlMission::descript),
    engine::Field("GunTrialTitle", &ControlMission::GunTrialTitle),
    engine::Field("txtMissionDiff", &ControlMission::txtMissionDiff),
    engine::Field("lbgoldReward", &ControlMission::lbgoldReward),
    engine::Field("lbcashReward", &ControlMission::lbcashReward), engine::Field("lbBonus", &ControlMission::lbBonus),
    engine::Field("lbNameZB", &ControlMission::lbNameZB), engine::Field("lbGunRecom", &ControlMission::lbGunRecom),
    engine::Field("lbRecommend", &ControlMission::lbRecommend),
    engine::Field("lockEndLessTxt1", &ControlMission::lockEndLessTxt1),
    engine::Field("lockEndLessTxt2", &ControlMission::lockEndLessTxt2),
    engine::Field("lbTimeResetReward", &ControlMission::lbTimeResetReward),
    engine::Field("lbRemainTimesOfPlay", &ControlMission::lbRemainTimesOfPlay),
    engine::Field("lbWave", &ControlMission::lbWave), engine::Field("lbZombieKilled", &ControlMission::lbZombieKilled),
    engine::Field("picScene", &ControlMission::picScene), engine::Field("picZB", &ControlMission::picZB),
    engine::Field("picZB2", &ControlMission::picZB2),
    engine::Field("picGunRecommend", &ControlMission::picGunRecommend),
    engine::Field("btnStart", &ControlMission::btnStart), engine::Field("btnBuy", &ControlMission::btnBuy),
    engine::Field("btnFreshTimeOfPlay", &ControlMission::btnFreshTimeOfPlay),
    engine::Field("dailyBonusOB", &ControlMission::dailyBonusOB),
    engine::Field("goWarning", &ControlMission::goWarning), engine::Field("goEquiped", &ControlMission::goEquiped),
    engine::Field("goRecommend", &ControlMission::goRecommend), engine::Field("goReward", &ControlMission::goReward),
    engine::Field("goRewardEndless", &ControlMission::goRewardEndless),
    engine::Field("goEndlessHighScore", &ControlMission::goEndlessHighScore),
    engine::Field("goEndlessStatus", &ControlMission::goEndlessStatus),
    engine::Field("goRewardEndlessGrid", &ControlMission::goRewardEndlessGrid),
    engine::Field("unlockEndLess", &ControlMission::unlockEndLess),
    engine::Field("_rightObj", &ControlMission::_rightObj), engine::Field("separator", &ControlMission::separator),
    engine::Field("arrStarA", &ControlMission::arrStarA), engine::Field("gunUsed1", &ControlMission::gunUsed1),
    engine::Field("gunUsed2", &ControlMission::gunUsed2),
    engine::Field("startBattleBtnExit", &ControlMission::startBattleBtnExit),
    engine::Field("downloadDescriptionSniper", &ControlMission::downloadDescriptionSniper),
    engine::Field("downloadDescriptionEndless", &ControlMission::downloadDescriptionEndless),
    engine::Field("progressDownloadSniper", &ControlMission::progressDownloadSniper),
    engine::Field("progressDownloadEndless", &ControlMission::progressDownloadEndless),
    engine::Field("progressDownloadValueSniper", &ControlMission::progressDownloadValueSniper),
    engine::Field("progressDownloadValueEndless", &ControlMission::progressDownloadValueEndless),
    engine::Field("btnDownloadSniper", &ControlMission::btnDownloadSniper),
    engine::Field("btnDownloadEndless", &ControlMission::btnDownloadEndless));
