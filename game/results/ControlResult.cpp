/*
 * Turns the end of a battle into profile changes and a results screen. ShowMe runs once per
 * battle: it copies the battle's kind and outcome into battleKind and battleWon, pays the rewards,
 * settles the mission, updates quests and saves, all before any numbers are drawn. Five real
 * seconds later OnCompleteAuto picks the view for that kind, and the view starts delayed routines
 * for counters, reward rows, offers and the continue button. The total row list is drawn from
 * grantedRewards, which holds the amounts paid rather than the amounts collected. A watched video
 * pays a further amount, updates grantedRewards, saves again and redraws that list. Close then
 * sends the game back to the map.
 */
#include "game/results/ControlResult.h"
#include "game/data/ChallengeDif.h"
#include "game/data/ConfigCrossbowObject.h"
#include "game/event_modes/GuiChallengeEvent.h"
#include "game/event_modes/TargetObject.h"
#include "game/map/Challenge.h"
#include "game/map/Missions.h"
#include "game/offers/Offers.h"
#include "game/profile/Boosts.h"
#include "game/profile/Currencies.h"
#include "game/profile/EventStatics.h"
#include "game/profile/PlayerDefaults.h"
#include "game/profile/ProfileSave.h"
#include "game/profile/Unlocks.h"
#include "game/results/EndBattleVideoAdsPopup.h"
#include "game/results/ResultsTracking.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "engine/core/Transform.h"
#include "engine/kvstore/KeyValueStore.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Template.h"
#include "engine/scene/TemplateInstance.h"
#include "engine/time/Clock.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "game/analytics/TrackingManager.h"
#include "game/battle/BattleData.h"
#include "game/battle/Gameplay.h"
#include "game/core/DataPlayerDefault.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/data/ConfigBattle.h"
#include "game/data/ConfigChallengeMode.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigWeapon.h"
#include "game/data/ConfigWeaponSkin.h"
#include "game/dev/FastPlay.h"
#include "game/events/EventGunTrial.h"
#include "game/events/items/EventController.h"
#include "game/map/ARScoreUI.h"
#include "game/offers/PiggyBankUI.h"
#include "game/offers/RecommendPackMng.h"
#include "game/player/GunController.h"
#include "game/player/PlayerController.h"
#include "game/player/ReviveUI.h"
#include "game/profile/BoostItems.h"
#include "game/quests/progress/DailyQuestManager.h"
#include "game/quests/progress/KAchievementManager.h"
#include "game/quests/QuestManager.h"
#include "game/results/EndBattleItemAlignment.h"
#include "game/results/ResultAmounts.h"
#include "game/server/ServerProfileCopy.h"
#include "game/services/AdsManager.h"
#include "game/services/FacebookEventManager.h"
#include "game/services/GPGSManager.h"
#include "game/shop/GunSkinManager.h"
#include "game/shop/OverHeatUIControl.h"
#include "game/tutorial/AutoPlay.h"
#include "game/tutorial/KTutorialManager.h"
#include "game/ui/GuiManager.h"
#include "game/ui/KMessageBox.h"

namespace {

// Equal to the half-second spacing at which the views start their three counters, so one count-up
// ends as the next begins. The counters share a single tween; a longer time here would have each
// one cut short by its successor.
constexpr float kCountUpSeconds = 0.5f;
// Space between neighbouring total rows. AlignListTotalReward gets it as its gap and
// GetTotalResultSize adds it between rows, so both must keep using the same value.
constexpr float kRowGap = 50.0f;
const engine::Color kYellow{251.0f / 255.0f, 224.0f / 255.0f, 56.0f / 255.0f, 1.0f};
const engine::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};

// These two kinds have no mission to win or lose: they skip base money, the win and loss
// settlement and the end-of-mission tracking, and save wave records instead.
bool EndlessOrAR(MissionType kind)
{
    return kind == MissionType::Endless || kind == MissionType::AR;
}

// Whether the screen celebrates, which is wider than having won. An Endless battle with battleWon
// false still gets the win banner and is not counted in playingFailed.
bool WinBanner(MissionType kind, bool won)
{
    return won || EndlessOrAR(kind) || kind == MissionType::CrossbowEventTrialZombie;
}

// Works on the whole subtree, so switching a parent on also switches on children that were hidden
// earlier. A reference that is not set is ignored.
void SetActive(const engine::Ref<engine::GameObject>& go, bool value)
{
    if (engine::GameObject* g = go.Get())
        g->SetActiveRecursively(value);
}

void SetScale(const engine::Ref<engine::GameObject>& go, float scale)
{
    if (engine::GameObject* g = go.Get())
        g->transform()->localScale(engine::Vector3{scale, scale, scale});
}

// The kind's rows that the row sequences and the grants walk, highest kind first.
void SortByKind(std::vector<ConfigLuckyMissionGiftRecord>& rows)
{
    // The sort is stable, so rows of one kind keep the order in which they were earned, for
    // instance two boosts with different values.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.typeGift > b.typeGift; });
}

// A row is identified by its kind and value together: 120 cash merged into a list holding 500 cash
// leaves one row of 620, while boosts 0 and 1 stay apart. A row with number 0 is added too, which
// gives AddLuckyBonus something to match.
void MergeRow(std::vector<ConfigLuckyMissionGiftRecord>& rows, const ConfigLuckyMissionGiftRecord& row)
{
    for (ConfigLuckyMissionGiftRecord& existing : rows) {
        if (existing.typeGift == row.typeGift && existing.value == row.value) {
            existing.number = results::SaturatingAdd(existing.number, row.number);
            return;
        }
    }
    rows.push_back(row);
}

// Which of the results screen's row lists a row goes to: they dress the same kind a little
// differently.
enum class RowList
{
    Total,
    PickedUp,
    WaveBonus,
};

struct RowIcon
{
    std::string sprite; // empty: the template's own icon stays
    float scale = 0.6f; // 0: the template's scale stays
};

// An empty RowIcon is not a no-op: the template keeps its picture but is still resized to the
// default 0.6. Leaving the size alone takes an explicit scale of 0, as the arrow row in the total
// list does.
RowIcon IconOf(eTypeLuckyGift kind, int32_t sub, RowList list)
{
    const auto& names = ControlResult::sprites;
    const bool wave = list == RowList::WaveBonus;
    switch (kind) {
    case eTypeLuckyGift::GameMoney:
        return {names[0]};
    case eTypeLuckyGift::PayMoney:
        return {names[1]};
    case eTypeLuckyGift::Consumable:
        // Value 0 and 1 have pictures of their own; another value gives an empty name, which keeps
        // the template's icon.
        return {sub == 0 ? names[2] : sub == 1 ? names[3] : std::string()};
    case eTypeLuckyGift::Boost: {
        // The picked-up rows show no boost of their own.
        if (list == RowList::PickedUp || sub < 0 || sub > 4)
            return {};
        // Position is the boost's value and content is the index in the sprites list. The last two
        // are crossed: boost 3 uses sprite 8 and boost 4 uses sprite 7. The range check above
        // keeps the lookup inside these five entries.
        constexpr size_t boostIcons[] = {4, 5, 6, 8, 7};
        return {names[boostIcons[sub]]};
    }
    case eTypeLuckyGift::Event:
        return {EventController::iconEventSprite};
    case eTypeLuckyGift::Piece:
        return list == RowList::Total ? RowIcon{"skin_part", 0.4f} : RowIcon{};
    case eTypeLuckyGift::FrankScore:
        return wave ? RowIcon{} : RowIcon{"Boss_Challenge_Icon", 0.5f};
    case eTypeLuckyGift::SpecialWeaponEventScore:
        // The token picture follows the form current at drawing time, for example monkeyToken_f2
        // for form 2.
        return wave ? RowIcon{} : RowIcon{"monkeyToken_f" + std::to_string(EventGunTrial::CurrentForm())};
    case eTypeLuckyGift::CrossbowPiece:
        return wave ? RowIcon{} : RowIcon{"skin_part"};
    case eTypeLuckyGift::CrossbowArrow:
        return {std::string(), list == RowList::Total ? 0.0f : 0.6f};
    }
    return {};
}

// Puts the row's own icon on a row made from a row template (its "icon" child): a grenade row
// shows a grenade, not the template's cash. A name no atlas holds keeps the template's icon.
void DressRowIcon(engine::GameObject* item, const ConfigLuckyMissionGiftRecord& row, RowList list)
{
    engine::Transform* child = item ? item->transform()->Find("icon") : nullptr;
    engine::UISprite* icon = child ? child->gameObject()->GetComponent<engine::UISprite>() : nullptr;
    if (!icon)
        return;
    const RowIcon look = IconOf(row.typeGift, row.value, list);
    if (!look.sprite.empty()) {
        const std::string before = icon->spriteName();
        // The check receives the icon itself and not just a name, so both the atlas and the sprite
        // name are remembered and put back together when it answers no.
        const auto atlas = icon->atlas();
        icon->spriteName(look.sprite);
        if (KUtil::CheckAtlatHaveSprite(*icon, false)) {
            icon->MakePixelPerfect();
        } else {
            icon->atlas(atlas);
            icon->spriteName(before);
        }
    }
    // Applied last, on top of the size MakePixelPerfect gave the new sprite, and also when the
    // template's own picture was kept.
    if (look.scale > 0.0f)
        child->localScale(engine::Vector3{look.scale, look.scale, look.scale});
}

} // namespace

// Raises rows that are already in the list and adds none of its own. A drawn gift of 50 cash turns
// a cash row of 200 into 250 and does nothing when no cash row exists. A gift drawn twice counts
// twice, and a row standing at 0 can be raised as well. Without the table the rows stay as they
// are.
void results::AddLuckyBonus(std::vector<ConfigLuckyMissionGiftRecord>& rows)
{
    const ConfigLuckyMissionGift* table = ConfigManager::instance().configLuckyMissionGift();
    if (!table)
        return;
    for (const ConfigLuckyMissionGiftRecord* lucky : table->GetRandomListLuckyMissionGift()) {
        for (ConfigLuckyMissionGiftRecord& row : rows) {
            if (row.typeGift == lucky->typeGift && row.value == lucky->value)
                row.number = SaturatingAdd(row.number, lucky->number);
        }
    }
}

// Handlers are reached by the text given here, which the compiler cannot compare with what senders
// use. Renaming a method must leave its string alone unless the senders change too.
ControlResult::ControlResult()
{
    RegisterMessage<ControlResult>("Init", &ControlResult::Init);
    RegisterMessage<ControlResult>("ShowMe", &ControlResult::ShowMe);
    RegisterMessage<ControlResult>("OnComplete", &ControlResult::OnComplete);
    RegisterMessage<ControlResult>("OnCloseClick", &ControlResult::OnCloseClick);
    RegisterMessage<ControlResult>("DoubleRewardClick", &ControlResult::DoubleRewardClick);
    RegisterMessage<ControlResult>("CheckNotShowRewardClick", &ControlResult::CheckNotShowRewardClick);
    RegisterMessage<ControlResult>("Sharefacebook", &ControlResult::Sharefacebook);
    RegisterMessage<ControlResult>("Leaderboard", &ControlResult::Leaderboard);
}

// The counts feed quests, achievements, the endless record and the screen's counters, so this has
// to run before a new battle starts counting and not before the results have been read. The
// destroyed-object list belongs to TargetObject and is what ShowCrossbowResult counts from.
void ControlResult::ResetScore()
{
    headShots = 0;
    comboKillBonus = 0;
    headShotContinuously = 0;
    zombieKilled = 0;
    gunpiece = 0;
    TargetObject::destroyobject.clear();
}

// ---------------------------------------------------------------- opening

void ControlResult::ShowMe()
{
    // A second message for the same battle stops here, so the failure counters, the reserve refill
    // and the rewards are not applied again.
    if (isEndBattle)
        return;
    isEndBattle = true;
    KSystem* system = KSystem::instance();
    if (system)
        system->isGameEnded = true;
    // Everything is hidden first, then one banner is switched on. The main panel stays off until
    // OnCompleteAuto shows a view.
    SetActive(goMain, false);
    SetActive(goWin, false);
    SetActive(goLos, false);
    isClosing = false;

    // Copied because GrantBattleRewards sets the system's missiontype back to Normal. From here on
    // the screen relies on the copies; without a system the battle counts as a lost Normal one.
    battleKind = system ? system->missiontype : MissionType::Normal;
    battleWon = system && system->IsWin();
    const bool winBanner = WinBanner(battleKind, battleWon);
    if (!winBanner && system)
        system->playingFailed = results::SaturatingAdd(system->playingFailed, 1);
    AdsManager* ads = AdsManager::Existing();
    // Narrower than the failure count above: only a lost Normal mission is reported to the ads
    // manager, not a lost challenge or trial.
    if (!winBanner && battleKind == MissionType::Normal && ads)
        ads->OnFailedBattle();
    SetActive(winBanner ? goWin : goLos, true);

    if (Gameplay* battle = Gameplay::Find())
        battle->PauseAllZombie();

    // The clips go back to the reserve once, whichever view shows, before the grant saves.
    if (PlayerController* player = system ? system->player.Get() : nullptr)
        if (GunController* gun = player->gun.Get())
            gun->ReAddBullet();
    // Everything the battle earned reaches the profile now; the views only show it.
    GrantBattleRewards();
    // The current idShow goes along as a ticket. If a view has raised it by the time the wait
    // ends, the routine drops out and no second view is opened.
    StartRoutine(OnCompleteAuto(5.0f, idShow));
    if (ads) {
        ads->Fetch(AdsManager::MEDIATION_TYPE::INTERSTITIAL, AdsManager::MEDIATION_STATE::WINGAME);
        ads->isShowInterstitial = true;
        ads->isWinBattle = battleWon;
    }
    if (system)
        system->needIgnoredNextAds = false;
}

// For AR the score is compared here, ahead of the view: the flag must be cleared before
// CheckHighScoreAR may set it, and OnCompleteAuto reads it to show or hide the marker.
void ControlResult::OnFirstFrame()
{
    SetText(lbBtnQuit, "TOUCH TO CONTINUE");
    KSystem::battleState = BattleState::END;
    needToShowNewText = false;
    if (battleKind == MissionType::AR)
        CheckHighScoreAR();
}

// Ends the shake that FinishScaleTitle starts with 0.25 seconds on the clock. While the time is at
// or below zero the position tween is switched off on every frame, so whoever enables it must also
// set shakeScreenTime.
void ControlResult::FrameUpdate()
{
    if (shakeScreenTime > 0.0f)
        shakeScreenTime -= engine::Time::deltaTime();
    if (shakeScreenTime <= 0.0f)
        if (engine::TweenPosition* shake = resultEffectTweenPositionContent.Get(); shake && shake->enabled())
            shake->enabled(false);
}

// The answer depends on the selected mission and on the system's missiontype, both of which the
// settlement can change. Facts about the finished battle that are needed later are therefore kept
// in battleHasRecord, battleHadBoss and battleInfoID. Gives null without a system.
const BattleConfig* ControlResult::CurrentRecord() const
{
    KSystem* system = KSystem::instance();
    if (!system)
        return nullptr;
    return GetConfigByID(*system, GetCurMissionSelect(*system).battleInfoID, system->missiontype);
}

// ---------------------------------------------------------------- grants

int32_t ControlResult::LoseShare(int32_t amount)
{
    // The share comes from the system's percentLoseReward, with 30 percent standing in when there
    // is no system: a lost 1000 cash then pays 300.
    const KSystem* system = KSystem::instance();
    const float percent = system ? system->percentLoseReward : 30.0f;
    return results::TruncatedShare(amount, percent);
}

// A loss shrinks just the two money kinds. Pieces, boosts, consumables and event scores are paid
// in full whatever the outcome.
int32_t ControlResult::GrantedAmount(const ConfigLuckyMissionGiftRecord& row, bool won)
{
    const bool money = row.typeGift == eTypeLuckyGift::GameMoney || row.typeGift == eTypeLuckyGift::PayMoney;
    return money && !won ? LoseShare(row.number) : row.number;
}

std::pair<int32_t, int32_t> ControlResult::BaseMoney(const BattleConfig& record, bool won)
{
    const KSystem* system = KSystem::instance();
    const bool doubleGold = system && system->curBoostItemUsed[static_cast<size_t>(BoostItems::DoubleGold)];
    // The double gold boost doubles the cash part, gamemoney; paymoney is untouched. A record with
    // 500 cash and 2 gold gives 1000 and 2.
    int32_t cash = doubleGold ? results::SaturatingAdd(record.gamemoney, record.gamemoney) : record.gamemoney;
    int32_t gold = record.paymoney;
    if (!won) {
        // The loss percentage of the defaults is 0: a lost battle adds no base money.
        const Gameplay* battle = Gameplay::Find();
        // A battle with no zombies, or no battle object at all, would make the killed share a
        // division by zero, so total is tested before each use.
        const int32_t total = battle ? battle->totalZombie : 0;
        constexpr double percent = 0.0;
        const double killed = total > 0 ? static_cast<double>(zombieKilled) / total : 0.0;
        cash = total > 0 ? static_cast<int32_t>(cash * percent / 100.0 * killed) : 0;
        gold = total > 0 ? static_cast<int32_t>(gold * percent / 100.0 * killed) : 0;
    }
    return {cash, gold};
}

// Pays one row into the profile and answers whether anything was handed over. Amounts below 1 and
// unknown values are refused with false, which lets callers pass empty rows without checking
// first. Nothing is saved here: the caller ends its batch with SaveNow.
bool ControlResult::GrantRow(const ConfigLuckyMissionGiftRecord& row, int32_t amount, bool endless)
{
    (void)endless;
    KSystem* system = KSystem::instance();
    if (!system || amount < 1)
        return false;
    switch (row.typeGift) {
    case eTypeLuckyGift::GameMoney:
        AddGameMoneyInvi(*system, amount);
        return true;
    case eTypeLuckyGift::PayMoney:
        AddPayMoneyInvi(*system, amount);
        return true;
    case eTypeLuckyGift::Consumable:
        if (row.value == 0)
            UpdateGrenades(*system, results::Headroom(system->grenadesCount(), amount), true);
        else if (row.value == 1)
            UpdateAidKit(*system, results::Headroom(system->aidKitCount(), amount), true);
        else
            return false;
        return true;
    case eTypeLuckyGift::Boost:
        // Values 0 to 2 go to the ordinary boost stock, while 3 and 4 are added as trial boosts.
        switch (row.value) {
        case 0:
            AddBoostItems(*system, BoostItems::IncreaseDamage50, amount, true);
            return true;
        case 1:
            AddBoostItems(*system, BoostItems::DoubleFatalRate, amount, true);
            return true;
        case 2:
            AddBoostItems(*system, BoostItems::IncreaseFireSpeed30, amount, true);
            return true;
        case 3:
            AddBoostItemTrial(*system, BoostItems::NeverReload, amount, true);
            return true;
        case 4:
            AddBoostItemTrial(*system, BoostItems::NoLimitBullet, amount, true);
            return true;
        default:
            return false;
        }
    case eTypeLuckyGift::Event:
        AddLazyEventTokens(*system, amount, true);
        ResultsTracking::LogFBWeeklyEventReceiveTokens(EventStatics::currentEventCodeName, amount, "BATTLE");
        return true;
    case eTypeLuckyGift::FrankScore:
        system->userData.lazyEventFrankensteinScore =
            results::SaturatingAdd(system->userData.lazyEventFrankensteinScore, amount);
        // The score is written straight into the user data, so the change has to be flagged by
        // hand here.
        system->isGameResourceChanged = true;
        return true;
    case eTypeLuckyGift::SpecialWeaponEventScore: {
        // Read once, so the tokens and the two reports that follow name the same form.
        const int32_t form = EventGunTrial::CurrentForm();
        AddMonkeyEventTokensFromBattle(*system, amount, form);
        const int32_t week = EventStatics::currentMonkeyEventCodeNumer;
        ResultsTracking::LogFBCrossbowEventReceiveTokens(week, amount, "battle");
        ResultsTracking::LogFBLazyEventEndMiniGameBattle(EventStatics::currentEventCodeName,
                                                         EventStatics::currentEventCodeNumer, form, week, amount);
        ResultsTracking::LazyEventEndMiniBattle(EventStatics::currentEventCodeName, EventStatics::currentEventCodeNumer,
                                                form, week, amount);
        return true;
    }
    case eTypeLuckyGift::Piece:
        return GunSkinManager::GrantSkinPieces(row.typeGift, amount);
    case eTypeLuckyGift::CrossbowPiece: {
        // Pieces of the crossbow event's skin of its gun.
        const ConfigWeapon* weapons = ConfigManager::instance().configItem();
        // The event stores its gun by name, while skin parts are kept under the gun's item id.
        // Without a matching gun record no part is given.
        const ItemConfig* gun = weapons ? weapons->GetConfigByName(EventStatics::monkeyEventGunName) : nullptr;
        if (!gun)
            return false;
        AddSkinPart(*system, gun->idItem, EventStatics::monkeyEventSkinId, amount, true);
        system->isGameResourceChanged = true;
        return true;
    }
    case eTypeLuckyGift::CrossbowArrow:
        return false;
    }
    return false;
}

// The order matters: read the record, complete and sort the rows, pay them, settle the mission,
// count quests, reset the mission kind, save once. Views run later and show the result through
// grantedRewards.
void ControlResult::GrantBattleRewards()
{
    // The rows are changed in place below and money is paid, so a second pass would add the base
    // money and the lucky bonus on top of themselves.
    if (rewardsGranted)
        return;
    rewardsGranted = true;
    KSystem* system = KSystem::instance();
    Gameplay* battle = Gameplay::Find();
    const BattleConfig* record = CurrentRecord();
    battleHasRecord = record != nullptr;
    // The config of the battle that was running takes precedence; the mission selection is the
    // fallback. ShowBtnQuit uses the id later.
    if (const BattleConfig* running = battle ? battle->GetBattleConfig() : nullptr)
        battleInfoID = running->battleInfoID;
    else if (record)
        battleInfoID = record->battleInfoID;
    // Read before the settlement: a won normal mission leaves the map below.
    battleHadBoss = record && record->bossID != 0;

    std::vector<ConfigLuckyMissionGiftRecord> empty;
    // A reference, not a copy: merging, bonus and sorting alter the battle's own totalReward. The
    // empty list stands in when no battle is found, so the base money can still be paid.
    std::vector<ConfigLuckyMissionGiftRecord>& rows = battle ? battle->totalReward : empty;
    const bool mainView = !EndlessOrAR(battleKind) && battleKind != MissionType::CrossbowEventTrialTarget;
    if (mainView && record) {
        // The zombie trial gets its full base money even when the battle was not won.
        const bool fullBase = battleWon || battleKind == MissionType::CrossbowEventTrialZombie;
        const auto [cash, gold] = BaseMoney(*record, fullBase);
        // After a loss both amounts are 0, yet the rows go in: a lucky money gift can still land
        // on them, and those that stay at 0 are dropped by the loop below.
        MergeRow(rows, ConfigLuckyMissionGiftRecord(eTypeLuckyGift::GameMoney, 0, cash));
        MergeRow(rows, ConfigLuckyMissionGiftRecord(eTypeLuckyGift::PayMoney, 0, gold));
        if (battleWon && battleKind == MissionType::Challenge && system)
            MergeRow(rows, ConfigLuckyMissionGiftRecord(eTypeLuckyGift::Piece, 0,
                                                        GetCurPieceNum(*system, system->curChallengeDiffSelect)));
    }
    // Runs after the base money and pieces are merged, so the bonus can raise those too, and
    // before the loss share is taken.
    results::AddLuckyBonus(rows);
    SortByKind(rows);
    if (battle) {
        SortByKind(battle->itemDrops);
        SortByKind(battle->waveRewards);
    }

    grantedRewards.clear();
    for (const ConfigLuckyMissionGiftRecord& row : rows) {
        if (row.number < 1)
            continue;
        // The copy holds the amount paid. With a 30 percent loss share, a collected row of 200
        // cash is paid and listed as 60, while totalReward keeps 200.
        ConfigLuckyMissionGiftRecord granted = row;
        granted.number = GrantedAmount(row, battleWon);
        // Gold is reported to tracking only when GrantRow says it was paid.
        if (GrantRow(granted, granted.number, EndlessOrAR(battleKind)) && granted.typeGift == eTypeLuckyGift::PayMoney)
            TrackingManager::LogFBReceiveGold(battleKind == MissionType::Endless
                                                  ? TrackingManager::GoldReceivedSource::ENDLESS_MISSION
                                                  : TrackingManager::GoldReceivedSource::NORMAL_MISSION_WIN,
                                              granted.number);
        // Added whatever GrantRow answered, so a crossbow arrow row, which it refuses, still
        // appears on the screen.
        grantedRewards.push_back(granted);
    }

    // Target practice goes back to its screen with or without a win, so this stands outside the
    // win and loss branches.
    if (battleKind == MissionType::CrossbowEventTrialTarget)
        ReturnToCrossbowScreen();
    if (EndlessOrAR(battleKind)) {
        SaveEndlessHighScore();
        SaveEndlessBonusWave();
        if (system)
            system->userData.FirstTimeEndlessMission = false;
    } else if (battleWon || battleKind == MissionType::CrossbowEventTrialZombie) {
        // Settling comes first because it raises consWin, and CountWin reports that new value to
        // the streak quests.
        SettleWin();
        CountWin();
    } else {
        SettleLoss();
        CountLoss();
    }
    if (record && !EndlessOrAR(battleKind)) {
        ResultsTracking::TrackEventEndBattle(battleWon, record->battleInfoID, record->missionID, record->difficultInfo,
                                             BattleData::LocationName(*record));
        if (battleWon)
            ResultsTracking::LogFirebase_CompleteMission(record->battleInfoID);
    }
    // Has to follow CountWin, which reads CountPlayerBehit for the unhurt quest; CountCommon sets
    // that counter to 0.
    CountCommon();
    if (system) {
        UpdateBattleResultForUpgradeGunSuggestion(*system);
        // Left until the settlement and the quest counts are done, because CurrentRecord looks the
        // battle up by this kind. The views use battleKind instead.
        system->missiontype = MissionType::Normal;
    }
    SaveNow();
}

// The flag goes up before SaveGame because some steps, such as the endless records, write the user
// data without raising it themselves.
void ControlResult::SaveNow()
{
    KSystem* system = KSystem::instance();
    if (!system)
        return;
    system->isGameResourceChanged = true;
    SaveGame(*system);
}

// ---------------------------------------------------------------- settlement

namespace {

// The challenge battle's end to analytics ("Won" or "Lose"); the first challenge ever played
// raises its event.
void ChallengeEndReport(KSystem& system, const char* word)
{
    const ConfigChallengeModeRecord* challenge = GetCurChallenge(system);
    // Stays at -1 when no challenge is selected, and the report is still sent.
    const int32_t missionId = challenge ? GetCurrentChallengeMissionId(system, challenge->gunid) : -1;
    TrackingManager::LogFBChallengeModeEndBattle(DifficultyName(system.curChallengeDiffSelect),
                                                 KSystem::currentSkinRecord ? KSystem::currentSkinRecord->picName : "",
                                                 word, missionId);
    // Cleared before the hook is called, so the first-challenge event is raised once per profile.
    if (system.userData.FirstTimeChallengeMission) {
        system.userData.FirstTimeChallengeMission = false;
        system.CallFirstChallengeMissionComplete();
    }
    // The fight put the gun in its own look; it wears its chosen skin again.
    GuiChallengeEvent::RestoreIndexInShop();
}

} // namespace

// The map opens the crossbow screen again, on the week just played, once it is back.
void ControlResult::ReturnToCrossbowScreen()
{
    if (GuiManager* gui = GuiManager::Existing())
        gui->autoShowMonkeyEvent = true;
}

// Also runs for a zombie trial that was not won. Per kind it moves the player's progress on, then
// extends the win streak for whichever kind was played.
void ControlResult::SettleWin()
{
    KSystem* system = KSystem::instance();
    if (!system)
        return;
    UserData& u = system->userData;
    // The developer panel's mission number raises the campaign; only developer builds have it.
    if (system->isUseCheat && FastPlay::missionID() != 0 && !FastPlay::isGunTrial() &&
        u.curIndexMission < FastPlay::missionID())
        u.curIndexMission = FastPlay::missionID();
    if (battleKind == MissionType::Challenge)
        ChallengeEndReport(*system, "Won");
    switch (battleKind) {
    case MissionType::Trial:
        // Puts the backed-up trial mission back and spends the backup, so a backup of 0 ends the
        // trial with no mission set.
        u.MissionTrialId = system->BackupTrialMissionId != 0 ? system->BackupTrialMissionId : 0;
        system->BackupTrialMissionId = 0;
        u.GunTrialSkin = 0;
        break;
    case MissionType::Sniper:
        // Progress stops at 10: a win at 9 moves to 10, and a win at 10 stays there.
        u.CurMissionSniper = std::min(results::SaturatingAdd(u.CurMissionSniper, 1), 10);
        break;
    case MissionType::Frankenstein:
        u.frankensteinBattelId = 0;
        break;
    case MissionType::CrossbowEventTrialZombie:
        SetText(lbMission, KUtil::GetString(100127));
        ReturnToCrossbowScreen();
        break;
    case MissionType::CrossbowEventTrialBullseye:
        ReturnToCrossbowScreen();
        break;
    case MissionType::Normal:
        // Takes the won mission off the map. Code that needs this battle's record must have read
        // it before this point.
        RemoveMission(*system, system->curMissionSelect);
        break;
    default:
        break;
    }
    system->consWin = results::SaturatingAdd(system->consWin, 1);
}

void ControlResult::SettleLoss()
{
    KSystem* system = KSystem::instance();
    if (!system)
        return;
    if (battleKind == MissionType::Challenge)
        ChallengeEndReport(*system, "Lose");
    // Three counters rise together on a loss and are kept apart, so each can be reset without
    // touching the others. The two win streaks start over.
    system->countLose = results::SaturatingAdd(system->countLose, 1);
    system->countLoseToSale = results::SaturatingAdd(system->countLoseToSale, 1);
    system->countLoseToAd = results::SaturatingAdd(system->countLoseToAd, 1);
    system->consWin = 0;
    system->consWinFullHP = 0;
}

namespace {

// A rank quest's counter by its type name: `report` 0 adds, 1 raises to a measured value, 2
// completes an upper-limit quest.
void Quest(std::string_view name, int32_t value = 1, int32_t report = 0)
{
    const std::optional<QuestType> type = QuestTypeByName(name);
    if (!type)
        return;
    switch (report) {
    case 1:
        QuestManager::CheckProperty(*type, value);
        break;
    case 2:
        QuestManager::CheckProperty2(*type, value);
        break;
    default:
        QuestManager::Counter(*type, -1, value);
        break;
    }
}

void Daily(std::string_view name, int32_t value = 1)
{
    if (const std::optional<DailyQuestType> type = DailyQuestTypeByName(name))
        DailyQuestManager::Counter(*type, value);
}

// The achievement types the results screen counts by name.
std::optional<AchievementType> AchievementByName(std::string_view name)
{
    // The names must match the strings passed to Achievement below; a name missing from this table
    // is ignored silently.
    static constexpr std::pair<std::string_view, AchievementType> kNames[] = {
        {"KillBoss", AchievementType::KillBoss},
        {"WinSeriesFullHP", AchievementType::WinSeriesFullHP},
        {"KillZBSeriesNoReload", AchievementType::KillZBSeriesNoReload},
        {"WinBattle0amTo1am", AchievementType::WinBattle0amTo1am},
        {"BehitCount", AchievementType::BehitCount},
    };
    for (const auto& [text, type] : kNames)
        if (text == name)
            return type;
    return std::nullopt;
}

// With report set, value is a measured level to check against the goal; otherwise it is an amount
// to add. The full-health streak reports its length, while the night win adds 1.
void Achievement(std::string_view name, int32_t value = 1, bool report = false)
{
    const std::optional<AchievementType> type = AchievementByName(name);
    if (!type)
        return;
    if (report)
        KAchievementManager::CheckProperty(*type, value);
    else
        KAchievementManager::_Counter(*type, value);
}

// Today at 01:00:00 local time, in clock ticks.
int64_t OneAmToday()
{
    const engine::DateTime now = engine::Clock::Now();
    return now.Date().AddHours(1.0).Ticks();
}

} // namespace

// A whole percentage, rounded down: 20 hits from 30 shots is 66.67 and gives 66. No shots gives 0
// instead of a division by zero.
int32_t ControlResult::Accuracy(int32_t fired, int32_t onZombies)
{
    if (fired <= 0)
        return 0;
    return static_cast<int32_t>(static_cast<double>(onZombies) / static_cast<double>(fired) * 100.0);
}

void ControlResult::CountWin()
{
    KSystem* system = KSystem::instance();
    const Gameplay* battle = Gameplay::Find();
    const BattleConfig* record = CurrentRecord();
    Quest("WinBattle");
    Daily("WinBattle");
    if (record) {
        switch (record->difficultInfo) {
        case 1:
            Daily("WinEasy");
            break;
        case 2:
            Daily("WinNormal");
            break;
        case 3:
            Daily("WinHard");
            break;
        default:
            break;
        }
    }
    // Uses the flag taken before the settlement, since the won mission may already be off the map.
    if (battleHadBoss)
        Daily("KillBoss");
    const int32_t consWin = system ? system->consWin : 0;
    // Reported as a level and not added: after a third win in a row the quest is told 3.
    Quest("ConsWin", consWin, 1);
    if (battle && !battle->isAttacked)
        Quest("WinWithoutZombieAttacked");
    if (headShots == 0) {
        Quest("WinWithoutHeadShot");
        Daily("WinWithoutHeadshot");
    }
    Daily("ContinuousWin", consWin);
    if (!DailyQuestManager::BuyBullet)
        Daily("NotBuyBullet");
    // Counts when no zombie died from a body shot, which includes a battle won without firing.
    if (battle && battle->deadByShotBody == 0)
        Quest("WinOnlyHeadShot");
    const int32_t fired = battle ? battle->numberOfShootedAmmo : 0;
    // An upper-limit quest: the number of shots is compared with the most allowed, so fewer is
    // better.
    Quest("WinWithXXBullet", fired, 2);
    if (fired == 0)
        Quest("WinOnlyUseGrenades");
    if (system) {
        PlayerController* player = system->player.Get();
        // A missing player counts as not at full health, which breaks the streak just as lost
        // health does.
        const bool fullHealth = player && player->curHP() == player->maxHP();
        if (fullHealth) {
            system->consWinFullHP = results::SaturatingAdd(system->consWinFullHP, 1);
            Achievement("WinSeriesFullHP", system->consWinFullHP, true);
        } else {
            system->consWinFullHP = 0;
        }
    }
    oneAM = OneAmToday();
    // Midnight has passed by definition of the current day, so being earlier than one o'clock is
    // the whole test: a win at 00:40 counts, one at 01:00 does not.
    if (engine::Clock::Now().Ticks() < oneAM)
        Achievement("WinBattle0amTo1am");
    if (battle && battle->CountPlayerBehit == 0)
        Daily("NotLostHealth");
}

void ControlResult::CountLoss()
{
    Quest("Rampage");
}

void ControlResult::CountCommon()
{
    Gameplay* battle = Gameplay::Find();
    if (battle) {
        Quest("Accuracy", Accuracy(battle->numberOfShootedAmmo, battle->numberOfShootedAmmoOnZombie), 1);
        if (battle->CountZBDeadAtOneReload != 0) {
            Achievement("KillZBSeriesNoReload", battle->CountZBDeadAtOneReload, true);
            // Zeroed once reported, so the next battle's series starts from nothing.
            battle->CountZBDeadAtOneReload = 0;
        }
        Achievement("BehitCount", battle->CountPlayerBehit, true);
        battle->CountPlayerBehit = 0;
    }
    KAchievementManager::SubmitAchievement();
    if (headShots > 0)
        KAchievementManager::ReportAchievementHeadShot(headShots);
    if (zombieKilled > 0)
        KAchievementManager::ReportAchievementKillZombies(zombieKilled);
}

void ControlResult::SaveEndlessHighScore()
{
    KSystem* system = KSystem::instance();
    const Gameplay* battle = Gameplay::Find();
    if (!system || !battle)
        return;
    UserData& u = system->userData;
    const int32_t wave = battle->GetCurrentWave();
    // Waves decide and kills break ties. Against a best of wave 5 with 80 kills, wave 5 with 90
    // and wave 6 with 10 both replace it; wave 4 with 200 does not.
    if (wave > u.CurrentEndlessWave || (wave == u.CurrentEndlessWave && zombieKilled > u.CurrentEndlessZombieKilled)) {
        u.CurrentEndlessWave = wave;
        u.CurrentEndlessZombieKilled = zombieKilled;
    }
}

void ControlResult::SaveEndlessBonusWave()
{
    KSystem* system = KSystem::instance();
    const Gameplay* battle = Gameplay::Find();
    if (!system || !battle)
        return;
    UserData& u = system->userData;
    // Kept apart from the record above and judged by wave alone; it can only go up.
    u.CurrentBonusEndlessWave = std::max(u.CurrentBonusEndlessWave, battle->GetCurrentWave());
}

// ---------------------------------------------------------------- views

engine::Routine ControlResult::OnCompleteAuto(float time, int32_t show)
{
    co_await engine::WaitRealSeconds(time);
    if (idShow != show)
        co_return;
    if (WinBanner(battleKind, battleWon)) {
        // The scale-in's end starts the shake and the burst; without the tween they start now.
        if (engine::TweenScale* scale = resultEffectTweenScaleTitle.Get()) {
            // The callback holds an engine reference and tests it when it fires, so a tween that
            // ends after the screen is gone does nothing.
            engine::Ref<ControlResult> self(this);
            scale->SetOnFinished([self] {
                if (ControlResult* screen = self.Get())
                    screen->FinishScaleTitle();
            });
            scale->enabled(true);
            scale->ResetToBeginning();
            scale->PlayForward();
        } else {
            FinishScaleTitle();
        }
    } else if (engine::TweenAlpha* fade = resultEffectTweenAlphaTitle.Get()) {
        fade->enabled(true);
        fade->ResetToBeginning();
        fade->PlayForward();
    }
    if (PiggyBankUI* piggy = PiggyBank())
        piggy->Check(battleKind, battleWon);
    switch (battleKind) {
    case MissionType::Endless:
        ShowMainResultEndless();
        break;
    case MissionType::AR:
        ShowMainResultAR();
        break;
    case MissionType::CrossbowEventTrialTarget:
        ShowCrossbowResult();
        break;
    default:
        ShowMainResult();
        break;
    }
    // Set after the view is open, because switching on the main panel recursively would also light
    // this marker if it sits below that panel.
    if (engine::GameObject* marker = lbZBKillTitle_New.Get())
        marker->SetActive(needToShowNewText);
}

// Shows the wear of the gun that fired most in this battle: with 40 shots from gun 3 and 55 from
// gun 7 it picks 7. On a tie the first one met stays. If no shots were counted, the gun in the
// default slot is used, and with none there the panel is hidden.
void ControlResult::ShowGunWear()
{
    OverHeatUIControl* panel = gunWear.Get();
    const KSystem* system = KSystem::instance();
    if (!panel || !system)
        return;
    int32_t gun = -1, most = 0;
    for (const auto& [id, shots] : dicBulShtCo)
        if (shots > most)
            gun = id, most = shots;
    if (gun < 0)
        if (auto it = system->userData.equipedItems.find(DataPlayerDefault::Default_SlotEqui1);
            it != system->userData.equipedItems.end())
            gun = it->second;
    panel->gameObject()->SetActive(gun >= 0);
    if (gun >= 0)
        panel->SetData(gun);
}

// Asking for the lazy screen may build it. Code that only wants to hide it should test
// IsLazyScreenBuilt first, as Close does.
PiggyBankUI* ControlResult::PiggyBank()
{
    GuiManager* gui = GuiManager::Existing();
    return gui ? gui->lazyScreen<PiggyBankUI>(LazyScreen::piggyBankUI) : nullptr;
}

void ControlResult::SetText(const engine::Ref<engine::UILabel>& label, const std::string& text)
{
    if (engine::UILabel* l = label.Get())
        l->text(text);
}

void ControlResult::ShowMainResult()
{
    ++idShow;
    // The panel goes on before its parts are hidden. Switching it on is recursive, so the other
    // order would bring back any hidden part below it.
    SetActive(goMain, true);
    SetActive(goBtnQuit, false);
    SetActive(goWaveBonus, false);
    SetActive(goLine6, false);
    SetActive(goCrossbowResult, false);
    SetActive(endBattleVideoPopup, false);
    SetText(lbZBKill, "0");
    SetText(lbHS, "0");
    SetText(lbCKB, "0");
    SetText(lbXp, "");
    SetText(lbMission, battleKind == MissionType::Trial                      ? "GUN TRIAL"
                       : battleKind == MissionType::CrossbowEventTrialZombie ? KUtil::GetString(100127)
                                                                             : std::string("MISSION"));
    const bool winTitle = battleWon || battleKind == MissionType::CrossbowEventTrialZombie;
    SetText(lbtitle, winTitle ? "MISSION COMPLETE" : "MISSION FAILED");
    if (engine::UILabel* title = lbtitle.Get())
        title->color(winTitle ? kYellow : kRed);
    ShowGunWear();
    const BattleConfig* record = CurrentRecord();
    SetText(lbLevel, battleKind == MissionType::Normal && record ? std::to_string(record->battleInfoID) : "");
    if (!battleHasRecord)
        engine::Log::Warning("if (configBT == null)");

    const Gameplay* battle = Gameplay::Find();
    const bool pickedUp = battle && !battle->itemDrops.empty();
    // Kills start at 0.5 seconds, headshots at 1.0 and combo at 1.5, each running half a second.
    // Picked-up items follow at 2.0, and the totals wait until 3.0 if there were any, else they
    // take the 2.0 slot.
    StartRoutine(RunLikeGameZBK_HS(0.5f, zombieKilled, lbZBKill));
    StartRoutine(RunLikeGameZBK_HS(1.0f, headShots, lbHS));
    StartRoutine(RunLikeGameZBK_HS(1.5f, comboKillBonus, lbCKB));
    StartRoutine(CreateItemDrop(2.0f));
    StartRoutine(CreateTotalReward(pickedUp ? 3.0f : 2.0f, false));
    StartRoutine(ChaylbZBKill(0.5f));
    StartRoutine(ChayHitShot(1.0f));
    StartRoutine(ChayComboSkill(1.5f));

    // Offers.
    if (battleWon) {
        const bool eventKind = battleKind == MissionType::Challenge ||
                               battleKind == MissionType::CrossbowEventTrialZombie ||
                               battleKind == MissionType::CrossbowEventTrialBullseye;
        // The win offer is left out for the event kinds, for boss battles and when no rewarded
        // video is ready. The popup itself also stays away if the player hid it for today, but the
        // timing of the continue button is the same.
        if (!eventKind && HaveVideoForDoubelReward(true)) {
            const float t = pickedUp ? 3.5f : 2.5f;
            if (!IsHiddenToday())
                StartRoutine(ShowVideoBtn(t));
            else
                engine::Log::Info("not show rewards ads in sameday");
            ScheduleQuit(t + 0.5f);
            if (AdsManager* ads = AdsManager::Existing())
                adsRewardConefficient = ads->GetRewardConefficient();
            SetText(lbAdsReward,
                    fmt::format("x{} {}", adsRewardConefficient, KUtil::GetString("REWARDS", false)));
            ScaleBtnVideo(0.0f, 1.0f);
        } else {
            ScheduleQuit(3.5f);
        }
        return;
    }
    RecommendPackMng::isBattleWin = false;
    // False without a record, so the branch below can read record without testing it again.
    const bool paysMoney = record && (record->paymoney >= 1 || record->gamemoney > 0);
    const bool canShow = CanShowLoseRewardVideo();
    const bool haveVideo = canShow && HaveVideoForDoubelReward(false);
    if (battleKind == MissionType::Normal && paysMoney && haveVideo) {
        // Gold is all or nothing: a random draw either offers the mission's full paymoney or none.
        // Cash is a fixed percentage; at a rate of 40, 250 cash gives 100. The product is taken in
        // 64 bits so large amounts do not overflow before the division.
        goldbonusfailedbattlevideo =
            engine::Random::Range(0, 100) < AdsManager::SHOW_ADS_FAILED_BATTLE_RATE_OF_GOLD ? record->paymoney : 0;
        cashbonusfailedbattlevideo = static_cast<int32_t>(static_cast<int64_t>(record->gamemoney) *
                                                          AdsManager::SHOW_ADS_FAILED_BATTLE_RATE_OF_CASH / 100);
        if (!IsHiddenToday())
            StartRoutine(ShowVideoBtnForLose(1.5f));
        else
            engine::Log::Info("not show rewards ads in sameday");
        ScheduleQuit(3.0f);
        SetText(lbAdsReward, KUtil::GetString("Bonus", false) + "!");
        ScaleBtnVideo(0.0f, 1.0f);
    } else {
        ScheduleQuit(2.5f);
    }
}

// Serves both Endless and AR. There is no win or loss title and no video offer; instead it adds
// the wave bonus row and the share button.
void ControlResult::ShowMainResultEndless()
{
    ++idShow;
    SetActive(goMain, true);
    SetActive(goBtnQuit, false);
    SetActive(goWaveBonus, true);
    SetActive(goLine6, true);
    SetActive(goCrossbowResult, false);
    SetActive(endBattleVideoPopup, false);
    SetText(lbZBKill, "0");
    SetText(lbHS, "0");
    SetText(lbCKB, "0");
    SetText(lbtitle, "MISSION COMPLETE");
    SetText(lbMission, battleKind == MissionType::AR ? "MISSION AR" : "MISSION ENDLESS");
    SetText(lbLevel, "");
    const Gameplay* battle = Gameplay::Find();
    // Waves count from 0, so the first wave, 0, is shown as 1; the same value stands in when no
    // battle is found.
    SetText(lbXp, "WAVE: " + std::to_string(battle ? battle->GetCurrentWave() + 1 : 1));
    ShowGunWear();
    const bool pickedUp = battle && !battle->itemDrops.empty();
    StartRoutine(RunLikeGameZBK_HS(0.5f, zombieKilled, lbZBKill));
    StartRoutine(RunLikeGameZBK_HS(1.0f, headShots, lbHS));
    StartRoutine(RunLikeGameZBK_HS(1.5f, comboKillBonus, lbCKB));
    // With picked-up items the rows come at 2.0, 2.5 and 3.0 seconds, the buttons at 3.5 and
    // continue at 4.0. Without them the steps after the first move half a second earlier.
    const float t = pickedUp ? 3.0f : 2.5f;
    StartRoutine(CreateItemDrop(2.0f));
    StartRoutine(CreateWaveBonus(pickedUp ? 2.5f : 2.0f));
    StartRoutine(CreateTotalReward(t, true));
    StartRoutine(ShowBtnShareFb(t + 0.5f));
    if (battleKind == MissionType::AR)
        StartRoutine(ShowBtnLeaderboard(t + 0.5f));
    ScheduleQuit(t + 1.0f);
}

void ControlResult::ShowMainResultAR()
{
    SetText(lbZBKillTitle, "HIGH SCORE");
    ShowMainResultEndless();
}

void ControlResult::ShowCrossbowResult()
{
    ++idShow;
    SetActive(goMain, true);
    SetActive(goBtnQuit, false);
    SetActive(goWaveBonus, false);
    SetActive(goLine, false);
    SetActive(goCrossbowResult, true);
    SetActive(endBattleVideoPopup, false);
    // The target rows take the panel's place: no gun's wear is shown.
    if (OverHeatUIControl* panel = gunWear.Get())
        panel->gameObject()->SetActive(false);
    SetText(lbXp, "");
    SetText(lbtitle, "MISSION COMPLETE");
    SetText(lbMission, KUtil::GetString(100127));
    if (!battleHasRecord)
        engine::Log::Warning("if (configBT == null)");
    // One row per scoring crossbow object: the targets of it destroyed and the tokens they gave.
    engine::GameObject* items = goCrossbowResultItem.Get();
    const ConfigCrossbowObject* objects = ConfigManager::instance().configCrossbowObject();
    const int32_t form = EventGunTrial::CurrentForm();
    const auto find = [](engine::Transform* row, const char* name) -> engine::GameObject* {
        engine::Transform* child = row->Find(name);
        return child ? child->gameObject() : nullptr;
    };
    // Object i is shown in child i of the item panel. Objects without a score are skipped but keep
    // their place, so the children must stand in the config's order. Objects beyond the last child
    // are not shown.
    for (int i = 0; objects && items && i < objects->count(); ++i) {
        const ConfigCrossbowObjectRecord* object = objects->GetRecordAt(i);
        const auto& rows = items->transform()->children();
        if (!object || object->Score <= 0 || static_cast<size_t>(i) >= rows.size())
            continue;
        engine::Transform* row = rows[static_cast<size_t>(i)];
        const int32_t destroyed = TargetObject::GetNumofObjectDestroyed(object->ObjectId);
        if (engine::GameObject* count = find(row, "lbnumofobject"))
            if (engine::UILabel* label = count->GetComponent<engine::UILabel>())
                label->text(fmt::format("x{}", destroyed));
        if (engine::GameObject* icon = find(row, "Icon"))
            if (engine::UISprite* sprite = icon->GetComponent<engine::UISprite>())
                sprite->spriteName(object->spritename);
        if (engine::GameObject* token = find(row, "TokenIcon"))
            if (engine::UISprite* sprite = token->GetComponent<engine::UISprite>())
                sprite->spriteName("monkeyToken_f" + std::to_string(form));
        // Tokens are targets destroyed times the object's score: 4 targets worth 5 each show 20.
        // This is display only; the payment came from the reward rows.
        if (engine::GameObject* tokens = find(row, "lbnumoftoken"))
            if (engine::UILabel* label = tokens->GetComponent<engine::UILabel>())
                label->text(std::to_string(results::SaturatingMul(destroyed, object->Score)));
    }
    StartRoutine(CreateTotalReward(2.0f, false));
    ScheduleQuit(2.5f);
}

void ControlResult::ScheduleQuit(float delay)
{
    StartRoutine(ShowBtnQuit(delay));
}

engine::Routine ControlResult::RunLikeGameZBK_HS(float delay, int32_t target, engine::Ref<engine::UILabel> label)
{
    co_await engine::WaitRealSeconds(delay);
    // One tween and one tempNum serve all counters. A counter that is still running is completed
    // first, so it jumps to its final number before tempNum is set back to 0 for the next.
    if (tweenNum) {
        tweenNum->Complete();
        tweenNum.reset();
    }
    tempNum = 0.0f;
    engine::Ref<ControlResult> self(this);
    auto tween = engine::Tweens::To<float>([self] { return self ? self->tempNum : 0.0f; },
                                           [self](const float& v) {
                                               if (ControlResult* r = self.Get())
                                                   r->tempNum = v;
                                           },
                                           static_cast<float>(target), kCountUpSeconds);
    tween->SetLink([self] { return static_cast<bool>(self); });
    tween->OnUpdate([self, label] {
        if (ControlResult* r = self.Get(); r && label)
            label->text(KUtil::GetStringFormatNum(static_cast<int32_t>(r->tempNum)));
    });
    // Writes the whole-number target instead of the tweened float, which cannot hold every large
    // value: 16777217 would be shown as 16777216.
    tween->OnComplete([label, target] {
        if (label)
            label->text(KUtil::GetStringFormatNum(target));
    });
    tweenNum = tween;
}

engine::Routine ControlResult::CreateTotalReward(float delay, bool endless)
{
    (void)endless;
    // Old rows go before the wait, so the redraw after a watched video replaces the list and does
    // not extend it.
    if (engine::GameObject* list = listLuckyItem.Get())
        for (engine::Transform* child : list->transform()->children())
            engine::Component::Destroy(child->gameObject());
    co_await engine::WaitRealSeconds(delay);
    SetScale(luckyGO, 0.0f);
    auto source = engine::Template::Load("Prefab/UI/EndBattle_ItemTotal");
    totalsize = 0.0f;
    // Read when the wait is over, so the rows show grantedRewards as it stands then, including
    // amounts a video has added.
    for (const ConfigLuckyMissionGiftRecord& row : grantedRewards) {
        // The container was scaled to 0 above and returns with the first row, so a battle that
        // paid nothing shows no reward box.
        SetScale(luckyGO, 1.0f);
        engine::GameObject* list = listLuckyItem.Get();
        if (!source || !list)
            continue;
        engine::GameObject* item = engine::Instantiate(source, list->transform());
        engine::UILabel* value = item ? item->GetComponentInChildren<engine::UILabel>() : nullptr;
        if (value) {
            value->color(kYellow);
            value->text(KUtil::GetStringFormatNum(row.number));
        }
        DressRowIcon(item, row, RowList::Total);
        if (EndBattleItemAlignment* align = item ? item->GetComponent<EndBattleItemAlignment>() : nullptr)
            totalsize += align->Align(row.typeGift, row.value);
        // Single-digit amounts keep the text written above; a count-up is used from 10 upwards.
        if (value && row.number > 9)
            StartRoutine(RunLikeGameZBK_HS(0.0f, row.number, engine::Ref<engine::UILabel>(value)));
    }
    AlignListTotalReward(totalsize, kRowGap);
}

// Gaps lie between rows, so there is one fewer than rows: three rows measuring 240 together give
// 240 + 2 * 50 = 340.
float ControlResult::GetTotalResultSize() const
{
    const engine::GameObject* list = listLuckyItem.Get();
    const size_t rows = list ? list->transform()->children().size() : 0;
    return totalsize + (rows > 1 ? kRowGap * static_cast<float>(rows - 1) : 0.0f);
}

// Measures each row anew instead of using totalWidth. Rows and widths are filled in step, so
// position i belongs to row i; a row without an alignment component counts as 0 wide but still
// gets a place. Height is set to 0 and depth is kept.
void ControlResult::AlignListTotalReward(float totalWidth, float gap)
{
    (void)totalWidth;
    engine::GameObject* list = listLuckyItem.Get();
    if (!list)
        return;
    std::vector<engine::Transform*> rows;
    std::vector<float> widths;
    for (engine::Transform* child : list->transform()->children()) {
        const EndBattleItemAlignment* align = child->gameObject()->GetComponent<EndBattleItemAlignment>();
        rows.push_back(child);
        widths.push_back(align ? align->GetTotalSize() : 0.0f);
    }
    const std::vector<float> xs = EndBattleItemAlignment::LinePositions(widths, gap);
    for (size_t i = 0; i < rows.size(); ++i)
        rows[i]->localPosition(engine::Vector3{xs[i], 0.0f, rows[i]->localPosition().z});
}

engine::Routine ControlResult::RunTweenScaleDelay(engine::Ref<engine::GameObject> target, float delay)
{
    SetScale(target, 0.0f);
    co_await engine::WaitRealSeconds(delay);
    SetScale(target, 1.0f);
}

// This and the next two bring a counter label to full size. The views give each the same delay as
// its count-up, so the label appears as its number starts to run.
engine::Routine ControlResult::ChaylbZBKill(float delay)
{
    co_await engine::WaitRealSeconds(delay);
    if (engine::UILabel* l = lbZBKill.Get())
        l->gameObject()->transform()->localScale(engine::Vector3::one());
}

engine::Routine ControlResult::ChayHitShot(float delay)
{
    co_await engine::WaitRealSeconds(delay);
    if (engine::UILabel* l = lbHS.Get())
        l->gameObject()->transform()->localScale(engine::Vector3::one());
}

engine::Routine ControlResult::ChayComboSkill(float delay)
{
    co_await engine::WaitRealSeconds(delay);
    if (engine::UILabel* l = lbCKB.Get())
        l->gameObject()->transform()->localScale(engine::Vector3::one());
}

// First link of the title effect: shake and burst start together, then the highlight fades in.
// Each fade's end callback starts the next one, through FinishHighlightTitle to
// FinishHighlightTitle2.
void ControlResult::FinishScaleTitle()
{
    if (engine::TweenPosition* shake = resultEffectTweenPositionContent.Get()) {
        shake->enabled(true);
        shake->ResetToBeginning();
        shake->PlayForward();
    }
    if (engine::ParticleSystem* burst = resultEffectParticle.Get())
        burst->Play();
    shakeScreenTime = 0.25f;
    SetActive(lbtitle_Shadow, true);
    SetActive(lbtitle_Highlight, true);
    if (engine::GameObject* highlight = lbtitle_Highlight.Get())
        if (engine::TweenAlpha* glow = highlight->GetComponent<engine::TweenAlpha>()) {
            engine::Ref<ControlResult> self(this);
            glow->SetOnFinished([self] {
                if (ControlResult* screen = self.Get())
                    screen->FinishHighlightTitle();
            });
            glow->enabled(true);
            glow->ResetToBeginning();
            glow->PlayForward();
        }
}

void ControlResult::FinishHighlightTitle()
{
    SetActive(lbtitle_Highlight, true);
    engine::GameObject* highlight = lbtitle_Highlight.Get();
    engine::TweenAlpha* glow = highlight ? highlight->GetComponent<engine::TweenAlpha>() : nullptr;
    if (!glow)
        return;
    // Holds for a second, then dims from 0.75 to 0.5, where the following pulse begins, so the
    // brightness does not jump. The values must be set before ResetToBeginning, which rewinds the
    // tween to its start.
    glow->from = 0.75f;
    glow->to = 0.5f;
    glow->delay = 1.0f;
    glow->duration = 0.25f;
    glow->style = engine::UITweener::Style::Once;
    engine::Ref<ControlResult> self(this);
    glow->SetOnFinished([self] {
        if (ControlResult* screen = self.Get())
            screen->FinishHighlightTitle2();
    });
    glow->ResetToBeginning();
    glow->PlayForward();
}

void ControlResult::FinishHighlightTitle2()
{
    SetActive(lbtitle_Highlight, true);
    engine::GameObject* highlight = lbtitle_Highlight.Get();
    engine::TweenAlpha* glow = highlight ? highlight->GetComponent<engine::TweenAlpha>() : nullptr;
    if (!glow)
        return;
    // From here the highlight pulses for as long as the screen lives.
    glow->from = 0.5f;
    glow->to = 0.25f;
    glow->delay = 0.0f;
    glow->duration = 1.0f;
    glow->style = engine::UITweener::Style::PingPong;
    // Removes the callback left by the previous step, so the pulse cannot start this step over
    // again.
    glow->SetOnFinished(std::function<void()>{});
    glow->ResetToBeginning();
    glow->PlayForward();
}

engine::Routine ControlResult::CreateItemDrop(float delay)
{
    co_await engine::WaitRealSeconds(delay);
    const Gameplay* battle = Gameplay::Find();
    auto source = engine::Template::Load("Prefab/UI/EndBattle_Item");
    engine::GameObject* list = listBonusItem.Get();
    if (!battle || !source || !list)
        co_return;
    // Lists the pickups as collected. After a loss the money here can be higher than in the
    // totals, which show the share that was paid.
    for (const ConfigLuckyMissionGiftRecord& row : battle->itemDrops) {
        if (row.number < 1)
            continue;
        engine::GameObject* item = engine::Instantiate(source, list->transform());
        if (engine::UILabel* value = item ? item->GetComponentInChildren<engine::UILabel>() : nullptr)
            value->text(KUtil::GetStringFormatNum(row.number));
        DressRowIcon(item, row, RowList::PickedUp);
    }
    // The new rows stand side by side in their grid, not on top of each other.
    if (engine::UIGrid* grid = list->GetComponent<engine::UIGrid>())
        grid->Reposition();
}

engine::Routine ControlResult::CreateWaveBonus(float delay)
{
    co_await engine::WaitRealSeconds(delay);
    const Gameplay* battle = Gameplay::Find();
    auto source = engine::Template::Load("Prefab/UI/EndBattle_Item");
    engine::GameObject* list = listWaveBonusItem.Get();
    if (!battle || !source || !list)
        co_return;
    for (const ConfigLuckyMissionGiftRecord& row : battle->waveRewards) {
        if (row.number < 1)
            continue;
        engine::GameObject* item = engine::Instantiate(source, list->transform());
        if (engine::UILabel* value = item ? item->GetComponentInChildren<engine::UILabel>() : nullptr)
            value->text(KUtil::GetStringFormatNum(row.number));
        DressRowIcon(item, row, RowList::WaveBonus);
    }
    // The new rows stand side by side in their grid, not on top of each other.
    if (engine::UIGrid* grid = list->GetComponent<engine::UIGrid>())
        grid->Reposition();
}

// ---------------------------------------------------------------- offers

bool ControlResult::CheckHaveBossMission() const
{
    return battleHadBoss;
}

bool ControlResult::CanShowLoseRewardVideo() const
{
    AdsManager* ads = AdsManager::Existing();
    return ads && ads->CanShowLoseBattleBonusVideo();
}

void ControlResult::ScaleBtnVideo(float from, float to)
{
    SetScale(btnVideoTweener, to);
    (void)from;
}

// Battles with a boss get no video offer, won or lost, however many videos are ready. The boss
// flag is the one taken before the settlement.
bool ControlResult::HaveVideoForDoubelReward(bool win) const
{
    return IsRewardedVideoReady(win) && !CheckHaveBossMission();
}

bool ControlResult::IsRewardedVideoReady(bool win)
{
    const AdsManager* ads = AdsManager::Existing();
    using State = AdsManager::MEDIATION_STATE;
    return ads && ads->IsVideoAdsAvailable(AdsManager::MEDIATION_TYPE::REWARDED_VIDEO,
                                           win ? State::WINGAME : State::FAILEDBATTLE);
}

// Packs the day into one number with two digits each for month and day: year 2000, month 1, day 2
// gives 20000000 + 100 + 2 = 20000102. Different days cannot collide.
int32_t ControlResult::TodayKey()
{
    const engine::DateTime today = engine::Clock::Now();
    return today.Year() * 10000 + today.Month() * 100 + today.Day();
}

bool ControlResult::IsHiddenToday()
{
    // The stored key is compared for equality, so the choice lapses by itself when the day
    // changes. The default of -1 equals no day, so a player who has not chosen sees the offer.
    return engine::KeyValueStore::Current().GetInt(notShowToday, -1) == TodayKey();
}

void ControlResult::CheckNotShowRewardAds()
{
    if (!checkboxNotShowTodayActive)
        return;
    engine::KeyValueStore& store = engine::KeyValueStore::Current();
    store.SetInt(notShowToday, TodayKey());
    store.Save();
}

// The tap flips the box, stores the day if the box is now set, and closes the offer along with it.
void ControlResult::CheckNotShowRewardClick()
{
    checkboxNotShowTodayActive = !checkboxNotShowTodayActive;
    if (engine::GameObject* tick = goCheckIconDoNotShowToday.Get())
        tick->SetActive(checkboxNotShowTodayActive);
    CheckNotShowRewardAds();
    SetActive(endBattleVideoPopup, false);
}

// Asks for the video but pays nothing; DoubleReward and GiveRewardVideoAdsFailedBattle do the
// paying. Without a connection a message is shown instead.
void ControlResult::DoubleRewardClick()
{
    engine::Log::Info("Open video for double reward");
    KSystem* system = KSystem::instance();
    if (system && HasInternetStatus() && system->isNetworkAvailable()) {
        system->needIgnoredNextAds = true;
        if (AdsManager* ads = AdsManager::Existing()) {
            const auto state =
                battleWon ? AdsManager::MEDIATION_STATE::WINGAME : AdsManager::MEDIATION_STATE::FAILEDBATTLE;
            // The state is recorded only if the ad was really shown, so a refused request leaves
            // the manager's state as it was.
            if (ads->Show(AdsManager::MediationStateToTag(state), AdsManager::MEDIATION_TYPE::REWARDED_VIDEO))
                ads->SetState(state);
        }
        return;
    }
    KMessageBox::instance()->Show(KMessageType::Information, KUtil::GetString(5178), KUtil::GetString(5233),
                                  [] { KMessageBox::HideExisting(); });
}

engine::Routine ControlResult::DoubleReward()
{
    // The video is spent: its button folds away, off the continue area.
    ScaleBtnVideo(1.0f, 0.0f);
    co_await engine::WaitRealSeconds(0.5f);
    GiveAndDisplayForWatchingVideo();
}

engine::Routine ControlResult::GiveRewardVideoAdsFailedBattle()
{
    // The video is spent: its button folds away, off the continue area.
    ScaleBtnVideo(1.0f, 0.0f);
    co_await engine::WaitRealSeconds(0.5f);
    GiveAndDisplayForWatchingVideoFailedBattle();
}

void ControlResult::GiveAndDisplayForWatchingVideo()
{
    totalsize = 0.0f;
    convertRewardToRealMoney = 0.0;
    // The first share was paid when the battle ended, so a factor of 3 pays 2 more: a row of 100
    // pays another 200 and then reads 300. A factor of 1 or less gives an extra of 0, which
    // GrantRow refuses.
    const int32_t extraFactor = std::max(adsRewardConefficient - 1, 0);
    for (ConfigLuckyMissionGiftRecord& row : grantedRewards) {
        switch (row.typeGift) {
        case eTypeLuckyGift::SpecialWeaponEventScore:
        case eTypeLuckyGift::CrossbowPiece:
        case eTypeLuckyGift::CrossbowArrow:
            // Skips the row altogether: event tokens, crossbow pieces and arrows are not
            // multiplied, and the list keeps showing their single amount.
            continue;
        default:
            break;
        }
        const int32_t extra = results::SaturatingMul(row.number, extraFactor);
        GrantRow(row, extra, EndlessOrAR(battleKind));
        // Must come before the row is raised, because VideoRewardMoney multiplies the original
        // number by the extra factor itself.
        convertRewardToRealMoney += VideoRewardMoney(row, extraFactor);
        row.number = results::SaturatingAdd(row.number, extra);
    }
    SaveNow();
    StartRoutine(CreateTotalReward(0.0f, EndlessOrAR(battleKind)));
}

void ControlResult::GiveAndDisplayForWatchingVideoFailedBattle()
{
    const ConfigLuckyMissionGiftRecord cash(eTypeLuckyGift::GameMoney, 0, cashbonusfailedbattlevideo);
    const ConfigLuckyMissionGiftRecord gold(eTypeLuckyGift::PayMoney, 0, goldbonusfailedbattlevideo);
    GrantRow(cash, cash.number, false);
    GrantRow(gold, gold.number, false);
    // The rows show what reached the profile: the loss share plus the consolation.
    if (cash.number > 0)
        MergeRow(grantedRewards, cash);
    if (gold.number > 0)
        MergeRow(grantedRewards, gold);
    SortByKind(grantedRewards);
    // Spent offers are set to 0 before saving, so running this again would pay nothing: GrantRow
    // refuses amounts below 1.
    cashbonusfailedbattlevideo = 0;
    goldbonusfailedbattlevideo = 0;
    SaveNow();
    StartRoutine(CreateTotalReward(0.0f, false));
}

engine::Routine ControlResult::ShowVideoBtn(float delay)
{
    co_await engine::WaitRealSeconds(delay);
    SetActive(endBattleVideoPopup, true);
    if (engine::GameObject* popup = endBattleVideoPopup.Get())
        if (EndBattleVideoAdsPopup* offer = popup->GetComponent<EndBattleVideoAdsPopup>())
            offer->ShowWinVideoAdsPopup(adsRewardConefficient);
    if (engine::GameObject* tick = goCheckIconDoNotShowToday.Get())
        tick->SetActive(false);
}

engine::Routine ControlResult::ShowVideoBtnForLose(float delay)
{
    co_await engine::WaitRealSeconds(delay);
    SetActive(endBattleVideoPopup, true);
    if (engine::GameObject* popup = endBattleVideoPopup.Get())
        if (EndBattleVideoAdsPopup* offer = popup->GetComponent<EndBattleVideoAdsPopup>())
            offer->ShowLostVideoAdsPopup(goldbonusfailedbattlevideo, cashbonusfailedbattlevideo);
    if (engine::GameObject* tick = goCheckIconDoNotShowToday.Get())
        tick->SetActive(false);
}

// Until this has run the player has no continue button, so each path through a view must schedule
// it once. The sync reminder is left out for battles numbered 17 or lower.
engine::Routine ControlResult::ShowBtnQuit(float delay)
{
    co_await engine::WaitRealSeconds(delay);
    SetActive(goBtnQuit, true);
    if (KSystem* system = KSystem::instance()) {
        system->autoPlay()->CheckNewAction();
        if (battleInfoID > 17)
            QuickRemindSyncDataWhenCompleteBattle(*system);
    }
}

engine::Routine ControlResult::ShowBtnShareFb(float delay)
{
    co_await engine::WaitRealSeconds(delay);
    if (engine::GameObject* b = goBtnShareFacebook.Get())
        b->transform()->localScale(engine::Vector3{1.0f, 1.0f, 0.0f});
}

engine::Routine ControlResult::ShowBtnLeaderboard(float delay)
{
    co_await engine::WaitRealSeconds(delay);
    if (engine::GameObject* b = goBtnLeaderBoard.Get())
        b->transform()->localScale(engine::Vector3{1.0f, 1.0f, 0.0f});
}

// ---------------------------------------------------------------- leaving

void ControlResult::OnCloseClick()
{
    if (engine::GameObject* popup = endBattleVideoPopup.Get(); popup && popup->activeSelf()) {
        popup->SetActiveRecursively(false);
        return;
    }
    Close();
}

void ControlResult::Close()
{
    // Further taps while the map loads are ignored, so the battle is counted once and the state
    // switch is asked for once. ShowMe clears the flag for the next battle.
    if (isClosing)
        return;
    isClosing = true;
    // The piggy bank shown over the results goes with them, however they are left: its popup's
    // blocker would take every tap of the next screens.
    if (GuiManager* gui = GuiManager::Existing(); gui && gui->IsLazyScreenBuilt(LazyScreen::piggyBankUI))
        if (PiggyBankUI* piggy = PiggyBank())
            piggy->Hide();
    if (tweenNum) {
        tweenNum->Complete();
        tweenNum.reset();
    }
    KSystem* system = KSystem::instance();
    if (!system)
        return;
    // The count stops at the largest value instead of overflowing when raised.
    if (system->userData.playBatleTime < std::numeric_limits<int32_t>::max())
        ++system->userData.playBatleTime;
    GPGSManager* games = system->gPGSManager.get();
    // Mission progress is sent only after a win by a signed-in player, and not with cheats on,
    // which can raise curIndexMission by themselves.
    if (games && games->isSignedIn() && battleWon && !system->isUseCheat)
        games->ReportScoreLeaderboard(GPGSManager::kLeaderboardMissionProgress, system->userData.curIndexMission, {});
    system->SwitchState(GameState::GAME_STATE_LOADING_MAP);
    SetText(lbBtnQuit, "Loading...");
    // A revive declined in this battle left its hold on: the next battle's zombies would start
    // paused and never move.
    ReviveUI::isNeedPauseZB = false;
    if (EventServerWindow::isMonkeyEventValid && LazyEventController::isValidMonkeyEventTime() &&
        !KTutorialManager::isTutorialPlay)
        AddMonkeyEventZombieKillFromBattle(*system, zombieKilled);
    CheckTierBattlePassEvent();
}

void ControlResult::Sharefacebook()
{
    // The button is scaled away at once, so one battle is shared one time. The wave is given plus
    // one, as the endless view shows it.
    SetScale(goBtnShareFacebook, 0.0f);
    const Gameplay* battle = Gameplay::Find();
    if (FacebookEventManager* social = FacebookEventManager::Existing())
        social->FeedBattleEndlessResults(true, battle ? battle->GetCurrentWave() + 1 : 1, zombieKilled);
}

void ControlResult::Leaderboard()
{
    if (KSystem* system = KSystem::instance())
        system->OpenLeaderBoard();
}

void ControlResult::CheckHighScoreAR()
{
    KSystem* system = KSystem::instance();
    GPGSManager* games = system ? system->gPGSManager.get() : nullptr;
    if (!games || !games->isSignedIn() || !ARScoreUI::Instance)
        return;
    const float score = static_cast<float>(ARScoreUI::Instance->GetCurrentScore());
    // Only a strictly higher score counts; an equal one changes nothing and shows no marker.
    // Without a signed-in player the comparison is not reached, and neither the profile nor the
    // leaderboard changes.
    if (system->userData.highScoreAR < score) {
        system->userData.highScoreAR = score;
        games->ReportScoreLeaderboardAR(GPGSManager::kLeaderboardHighScoreAR, score, {});
        needToShowNewText = true;
    }
}

// Estimates for tracking what the video's extra part is worth. Kinds without a divisor count as 0;
// the exact comparison with 0.0 holds because the divisor is assigned only from the literals here.
double ControlResult::VideoRewardMoney(const ConfigLuckyMissionGiftRecord& row, int32_t extraFactor)
{
    double divisor = 0.0;
    if (row.typeGift == eTypeLuckyGift::GameMoney)
        divisor = 100000.0;
    else if (row.typeGift == eTypeLuckyGift::PayMoney)
        divisor = 100.0;
    else if (row.typeGift == eTypeLuckyGift::Consumable && (row.value == 0 || row.value == 1))
        divisor = 20.0;
    if (divisor == 0.0)
        return 0.0;
    return TrackingManager::convertVirtualItemToRealMoney(row.number, divisor) * extraFactor;
}

void ControlResult::CheckTierBattlePassEvent()
{
    // The tokens the battle brought climb the board's tiers.
    if (EventStatics::Form == static_cast<int32_t>(LazyEventController::EventForm::FORM4) &&
        LazyEventController::isValidEventTimeAndDownloadDone())
        LazyEventController::Form4TokensToTiers();
}

// Ties each member to a field name in the scene data. A reference whose name does not match stays
// unset, and since the code tests references before use, the effect would be a missing element on
// the screen rather than an error.
SP_REGISTER_COMPONENT(
    ControlResult, "ControlResult", engine::Field("lbtitle", &ControlResult::lbtitle),
    engine::Field("gunWear", &ControlResult::gunWear), engine::Field("lbLevel", &ControlResult::lbLevel),
    engine::Field("lbMission", &ControlResult::lbMission), engine::Field("lbXp", &ControlResult::lbXp),
    engine::Field("lbZBKillTitle_New", &ControlResult::lbZBKillTitle_New),
    engine::Field("lbZBKillTitle", &ControlResult::lbZBKillTitle), engine::Field("lbZBKill", &ControlResult::lbZBKill),
    engine::Field("lbAdsReward", &ControlResult::lbAdsReward), engine::Field("lbHS", &ControlResult::lbHS),
    engine::Field("lbCKB", &ControlResult::lbCKB), engine::Field("listLuckyItem", &ControlResult::listLuckyItem),
    engine::Field("listBonusItem", &ControlResult::listBonusItem),
    engine::Field("listWaveBonusItem", &ControlResult::listWaveBonusItem),
    engine::Field("goCheckIconDoNotShowToday", &ControlResult::goCheckIconDoNotShowToday),
    engine::Field("goMain", &ControlResult::goMain), engine::Field("goWin", &ControlResult::goWin),
    engine::Field("goLos", &ControlResult::goLos),
    engine::Field("goBtnShareFacebook", &ControlResult::goBtnShareFacebook),
    engine::Field("goBtnLeaderBoard", &ControlResult::goBtnLeaderBoard),
    engine::Field("luckyGO", &ControlResult::luckyGO), engine::Field("goBtnQuit", &ControlResult::goBtnQuit),
    engine::Field("lbBtnQuit", &ControlResult::lbBtnQuit), engine::Field("goLine6", &ControlResult::goLine6),
    engine::Field("goWaveBonus", &ControlResult::goWaveBonus), engine::Field("goLine", &ControlResult::goLine),
    engine::Field("goCrossbowResult", &ControlResult::goCrossbowResult),
    engine::Field("endBattleVideoPopup", &ControlResult::endBattleVideoPopup),
    engine::Field("lbtitle_Shadow", &ControlResult::lbtitle_Shadow),
    engine::Field("lbtitle_Highlight", &ControlResult::lbtitle_Highlight),
    engine::Field("goCrossbowResultItem", &ControlResult::goCrossbowResultItem),
    engine::Field("btnVideoTweener", &ControlResult::btnVideoTweener),
    engine::Field("resultEffectTweenScaleTitle", &ControlResult::resultEffectTweenScaleTitle),
    engine::Field("resultEffectTweenAlphaTitle", &ControlResult::resultEffectTweenAlphaTitle),
    engine::Field("resultEffectTweenPositionContent", &ControlResult::resultEffectTweenPositionContent),
    engine::Field("resultEffectParticle", &ControlResult::resultEffectParticle));

// Adds to the running total that the third counter shows. The addition stops at the limit rather
// than wrapping, and ResetScore sets the total back to 0.
void ControlResult::AddComboKillBonus(int32_t amount)
{
    comboKillBonus = results::SaturatingAdd(comboKillBonus, amount);
}
