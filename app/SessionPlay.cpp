#include "app/SessionPlay.h"

#include "DeveloperBuild.h"

#include "app/SessionClaims.h"
#include "app/SessionEvents.h"
#include "app/SessionLooks.h"
#include "app/SessionOffers.h"
#include "app/SessionRevive.h"
#include "app/SessionScreens.h"
#include "app/SessionSettings.h"
#include "app/SessionSocial.h"

#include "game/event_modes/BattlePassEvent.h"
#include "game/battle/BattleEquip.h"
#include "game/battle/BuyArrowUI.h"
#include "game/battle/Gameplay.h"
#include "game/battle/PauseGameUI.h"
#include "game/battle/cutscene/CutSceneManager.h"
#include "game/core/GameState.h"
#include "game/core/MissionType.h"
#include "game/data/ConfigBattle.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigZombie.h"
#include "game/core/KSystem.h"
#include "game/core/LoadingManager.h"
#include "game/enemies/ZombiePoolManager.h"
#include "game/event_modes/crossbow/EventGunTrialMiniItem.h"
#if SP_DEVELOPER_TOOLS
#include "game/dev/FastPlay.h"
#endif
#include "game/server/downloads/HalloweenEventButton.h"
#include "game/event_modes/GuiChallengeEvent.h"
#include "game/event_modes/GuiChallengeSkinItem.h"
#include "game/event_modes/TargetObject.h"
#include "game/events/screens/FrankensteinEvent.h"
#include "game/events/screens/HalloweenEvent.h"
#include "game/events/EventGunTrial.h"
#include "game/events/MiniEventInfo.h"
#include "game/events/LazyEventController.h"
#include "game/events/LazyEventRewardEnum.h"
#include "game/player/hud/MainUIController.h"
#include "game/map/ControlMap2D.h"
#include "game/map/ControlMission.h"
#include "game/map/ControlPointMap2D.h"
#include "game/map/Missions.h"
#include "game/offers/PiggyBankUI.h"
#include "game/profile/MiniEventStoreData.h"
#include "game/player/GunController.h"
#include "game/player/MainUIEvent.h"
#include "game/player/PlayerController.h"
#include "game/player/ReviveUI.h"
#include "game/player/abilities/SpAb.h"
#include "game/quests/GuiAchievementEvent.h"
#include "game/quests/GuiQuestEvent.h"
#include "game/results/ControlResult.h"
#include "game/results/ControlTimingGift.h"
#include "game/results/EndBattleVideoAdsPopup.h"
#include "game/tutorial/AutoPlay.h"
#include "game/tutorial/KTutorialManager.h"
#include "game/ui/GuiManager.h"
#include "game/ui/KMessageBox.h"
#include "game/ui/OptionController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <limits>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace app {

namespace {

// The most battles (endless runs aside) the player fights in a row without a spell of held fire.
constexpr int32_t kMostBattlesWithoutSpell = 7;
// How long a player holding fire waits unhurt before it fights again.
constexpr double kUnhurtHoldSeconds = 60.0;
// How long a battle may stand still (no zombie falls, nothing hurts the player) before the
// player leaves it from the pause screen.
constexpr double kStandStillSeconds = 180.0;
// How long the player fights with a gun that has not fired before it swaps it away all the same.
constexpr double kHeldUnfired = 30.0;

// The sniper battle the developer panel opens (the map places no sniper point of its own).
constexpr std::string_view kDeveloperSniper = "sniper";

constexpr std::array<std::string_view, 6> kBattleActions = {"Battle",    "Sniper",  "BattleSniper",
                                                            "Challenge", "ARPortal", "NoReloadTrial"};

// The battle of the open mission a map point shows (none for a point that shows none).
const BattleConfig* CampaignBattleOf(const ControlPointMap2D& point)
{
    KSystem* system = KSystem::instance();
    const auto& missions = system->userData.dicMission();
    auto mission = missions.find(point.idMark);
    return mission == missions.end() ? nullptr
                                      : GetConfigByID(*system, mission->second.battleInfoID, MissionType::None);
}

std::string BossName(int32_t boss)
{
    const ConfigZombie* zombies = ConfigManager::instance().configZombie();
    const ZombieRecord* row = zombies ? zombies->GetZombieRecord(boss) : nullptr;
    return row ? row->name : std::to_string(boss);
}

// The kind of mission a battle point starts: its mission type, and for the map's own missions
// whether the battle is a boss's or a bonus one.
std::string KindOf(const ControlPointMap2D& point)
{
    switch (point.missiontype) {
    case MissionType::Endless:
        return "endless";
    case MissionType::Sniper:
        return "sniper";
    case MissionType::Challenge:
        return "challenge";
    case MissionType::AR:
        return "AR";
    case MissionType::Trial:
        return "gun trial";
    default:
        break;
    }
    if (point.funcName != "Battle")
        return point.funcName;
    const BattleConfig* battle = CampaignBattleOf(point);
    if (battle && battle->bossID != 0)
        return "boss";
    if (battle && battle->biasReward != 1)
        return "bonus";
    return "normal";
}

bool BattleOnItsWay()
{
    const KSystem* system = KSystem::instance();
    return system && (system->subMapState() == SubMapState::MAP_STATE_BATLE ||
                      system->gameNextState == GameState::GAME_STATE_LOADING_SENCE ||
                      system->gameCurState() == GameState::GAME_STATE_LOADING_SENCE);
}

// One battle the player may choose on the map: a battle point, or one its event buttons open.
struct Candidate
{
    std::string kind;
    ControlPointMap2D* point = nullptr; // none for an event button's battle
    int32_t week = 0;                   // the crossbow event's week
    int32_t boss = 0;                   // a boss point's boss
    bool leftBehind = false;            // a campaign battle the map has moved on past
};

// What a campaign battle the map has moved on past is refused as.
constexpr std::string_view kLeftBehind = "left behind";

// The campaign's own missions: its normal battles, the bonus ones and the bosses'.
bool IsCampaign(std::string_view kind)
{
    return kind == "normal" || kind == "bonus" || kind == "boss";
}

// A side kind the player knows comes back after this many campaign battles or more, drawn anew
// after each side battle.
constexpr int32_t kSideRestLeast = 3, kSideRestMost = 5;

// A battle left behind that has stood on the map for this many battles, a day's play, nags: the
// player goes back for it next.
constexpr int32_t kLeftBehindPatience = 10;

// A map far on in the campaign shows several bosses at once: from this many, the player takes each
// boss for a kind of its own.
constexpr size_t kBossesForOwnKinds = 3;

// The crossbow battle a week of the event plays.
std::string CrossbowKind(int32_t gameplay)
{
    switch (gameplay) {
    case 1:
        return "crossbow targets";
    case 2:
        return "crossbow zombies";
    case 4:
        return "crossbow bullseye";
    default:
        return {};
    }
}

bool Shown(const engine::Ref<engine::UIButton>& button)
{
    const engine::UIButton* b = button.Get();
    return b && b->gameObject()->activeInHierarchy();
}

// The battles the map's event buttons open: the boss challenge while its button shows, and each
// open week of the crossbow event with a battle of its own while the crossbow button shows.
std::vector<Candidate> EventEntries(ControlMap2D& map)
{
    std::vector<Candidate> entries;
    if (Shown(map.bossChallengeBtn) && LazyEventController::isValidEventTimeAndDownloadDone())
        entries.push_back({"boss challenge"});
    if (Shown(map.eventCrossBowBtn))
        for (int32_t n = 1; n <= 4; ++n) {
            const auto week = static_cast<MiniEventWeek>(n);
            const MiniEventInfo* rule = LazyEventController::GetMiniEventInfo(week);
            if (LazyEventController::GetMiniEventStatus(week) != MiniEventStatus::Active || !rule)
                continue;
            if (std::string kind = CrossbowKind(rule->gameplay); !kind.empty())
                entries.push_back({std::move(kind), nullptr, n});
        }
    return entries;
}

#if SP_DEVELOPER_TOOLS
// The developer panel's buttons fold away under its show/hide button, whose caption says which
// way it goes ("Show Cheats" while folded); unfolded they cover the map's top left corner.
bool DeveloperButtonsUnfolded(const FastPlay& panel)
{
    const engine::UILabel* caption = panel.lbShowHide.Get();
    return caption && caption->text() == "Hide Cheats";
}

void ShowDeveloperButtons(FastPlay& panel, bool on)
{
    if (!panel.gameObject()->activeInHierarchy() || DeveloperButtonsUnfolded(panel) == on)
        return;
    engine::Transform* toggle = panel.transform()->Find("BtnShowHide");
    if (!toggle || !FingerTap(toggle->gameObject()))
        panel.ShowHide();
}
#endif

// The automatic player's next step was asked for to close what a look would open. Once the look
// is over on the bare map that step would be a quick play of the game's own: the player chooses
// its missions itself.
void ForgetTheBotsStep(KSystem& system)
{
    system.autoPlay()->needchecknewaction = false;
}

// A notice, or a screen with a back button other than the equip screen (whose step is the
// battle's start), over the map and no tutorial: the automatic player's next step closes it, and
// is asked for unless it is already due.
void HandTheBotWhatIsOpen(KSystem& system)
{
    const KMessageBox* box = KMessageBox::IsInstanceValid() ? KMessageBox::instance() : nullptr;
    if (KTutorialManager::AnyActive() || system.autoPlay()->needchecknewaction)
        return;
    if ((box && box->isShowing) ||
        (system.subMapState() != SubMapState::MAP_STATE_BATLE && !system.listBtnBack.empty()))
        system.autoPlay()->CheckNewAction();
}

// The pause as the player's finger makes it: a tap on the HUD's pause button. A tutorial's guide
// covers the button while it talks, and the tap then lands on the guide: false, with nothing done.
bool TapPause(MainUIEvent& hud)
{
    engine::Transform* button = hud.transform()->Find("TopRight/IGMBtn");
    return button && FingerTap(button->gameObject());
}

bool IsCrossbow(MissionType type)
{
    return type == MissionType::CrossbowEventTrialTarget || type == MissionType::CrossbowEventTrialZombie ||
           type == MissionType::CrossbowEventTrialBullseye;
}

} // namespace

SessionPlayer::Choice SessionPlayer::ChooseMission(const Report& report)
{
    KSystem* system = KSystem::instance();
    GuiManager* gui = GuiManager::Existing();
    ControlMap2D* map = gui ? gui->bigMap.Get() : nullptr;
    KMessageBox* box = KMessageBox::IsInstanceValid() ? KMessageBox::instance() : nullptr;
    if (system && map && waitingForScene_)
        return StartWhenLoaded(*map, report);
    if (!system || !map || KTutorialManager::AnyActive() || system->subMapState() != SubMapState::MAP_STATE_NONE ||
        !system->listBtnBack.empty() || (box && box->isShowing)) {
        // A screen that came up after a look was over (a server's answer, a late popup) is the
        // automatic player's to close.
        if (system)
            HandTheBotWhatIsOpen(*system);
        return Choice::NotReady;
    }
    // Right after a load the map ignores taps for a few frames: a tap now would find every point
    // closed and refuse them all for the rest of the rank.
    if (ControlMap2D::ClickGuarded())
        return Choice::NotReady;
    // A rank up, or a campaign battle won, may open what a point refused before (the endless arena
    // opens with the campaign's battle 9).
    const int32_t highest = GetCrtHighestMainMissionID(*system);
    if (system->level() != refusedAtLevel_ || highest != refusedAtMission_) {
        refused_.clear();
        refusedAtLevel_ = system->level();
        refusedAtMission_ = highest;
    }
    std::vector<Candidate> candidates;
    for (ControlPointMap2D* point : engine::FindObjectsOfType<ControlPointMap2D>(false)) {
        // A point the map has put a new icon over stays, shrunk to nothing: the player never sees it.
        if (point->scriptToInvoke.Get() != map || !point->gameObject()->activeInHierarchy() ||
            point->transform()->lossyScale().x == 0.0f)
            continue;
        if (std::find(kBattleActions.begin(), kBattleActions.end(), point->funcName) != kBattleActions.end()) {
            std::string kind = KindOf(*point);
            const BattleConfig* battle = kind == "boss" ? CampaignBattleOf(*point) : nullptr;
            candidates.push_back({std::move(kind), point, 0, battle ? battle->bossID : 0});
        }
    }
    // Of the campaign's own battles (its normal, bonus and bosses' missions) the player takes the
    // newest, the one that moves the map on, and not one it has won before; a boss's battle it
    // never leaves behind, however old. The oldest other battle the map has moved on past it goes
    // back for now and then, as for a side kind: a battle left on the map holds its area, and the
    // battles due there (the Troll's among them) wait until it is won.
    auto campaign = [](const Candidate& c) {
        return IsCampaign(c.kind) ? CampaignBattleOf(*c.point) : nullptr;
    };
    int32_t newest = 0, oldest = std::numeric_limits<int32_t>::max();
    for (const Candidate& c : candidates)
        if (const BattleConfig* battle = campaign(c)) {
            newest = std::max(newest, battle->battleInfoID);
            oldest = std::min(oldest, battle->battleInfoID);
        }
    // How long each battle left behind has stood there, the ones set aside for now included.
    std::set<int32_t> standing;
    for (const Candidate& c : candidates)
        if (const BattleConfig* battle = campaign(c); battle && c.boss == 0 && battle->battleInfoID < newest)
            standing.insert(battle->battleInfoID);
    std::erase_if(leftBehindSince_, [&](const auto& entry) { return !standing.contains(entry.first); });
    for (int32_t id : standing)
        leftBehindSince_.emplace(id, battlesStarted_);
    std::erase_if(candidates, [&](const Candidate& c) {
        const BattleConfig* battle = campaign(c);
        return battle && c.boss == 0 && battle->battleInfoID < newest && battle->battleInfoID != oldest;
    });
    for (Candidate& c : candidates)
        if (const BattleConfig* battle = campaign(c))
            c.leftBehind = c.boss == 0 && battle->battleInfoID < newest;
    auto nagging = [&](const Candidate& c) {
        if (!c.leftBehind)
            return false;
        auto since = leftBehindSince_.find(campaign(c)->battleInfoID);
        return since != leftBehindSince_.end() && battlesStarted_ - since->second >= kLeftBehindPatience;
    };
    for (Candidate& entry : EventEntries(*map))
        candidates.push_back(std::move(entry));
    if (SniperOffered())
        candidates.push_back({std::string(kDeveloperSniper)});
    std::erase_if(candidates, [&](const Candidate& c) {
        auto retry = retryAt_.find(c.kind);
        return refused_.contains(c.leftBehind ? std::string(kLeftBehind) : c.kind) ||
               (retry != retryAt_.end() && Now() < retry->second);
    });
    if (candidates.empty())
        return Choice::NotReady;
    // On a map that shows several bosses each boss counts as a kind of its own, so that the player
    // meets every one of them.
    std::set<int32_t> bosses;
    for (const Candidate& c : candidates)
        if (c.boss != 0)
            bosses.insert(c.boss);
    // Once it has, each boss stays a kind of its own: the last bosses left are not counted
    // together with the ones fought already.
    bossKinds_ = bossKinds_ || bosses.size() >= kBossesForOwnKinds;
    const bool bossKinds = bossKinds_;
    auto played = [&](const Candidate& c) {
        if (bossKinds && c.boss != 0) {
            auto fought = bossesFought_.find(c.boss);
            return fought == bossesFought_.end() ? 0 : fought->second;
        }
        // The crossbow event's weeks are one event to the player: their battles count together.
        if (c.week > 0) {
            int32_t times = 0;
            for (const auto& [kind, count] : kindsPlayed_)
                times += kind.starts_with("crossbow ") ? count : 0;
            return times;
        }
        if (c.leftBehind)
            return leftBehindPlayed_;
        auto it = kindsPlayed_.find(c.kind);
        return it == kindsPlayed_.end() ? 0 : it->second;
    };
    // The player is keen on the story. What the map offers for the first time (the campaign's
    // first boss, a new mode, a crossbow week of a new game, the event's boss) it tries at once;
    // else it plays the campaign's newest battle, and a side kind it knows comes back only after a
    // rest of a few campaign battles, the one it has played least. A battle left behind for a day
    // it goes back for as it would for something new.
    std::vector<Candidate> fresh, side, story;
    for (const Candidate& c : candidates) {
        if (nagging(c))
            fresh.push_back(c);
        else if (c.leftBehind)
            side.push_back(c);
        else if (!kindsPlayed_.contains(c.kind))
            fresh.push_back(c);
        else if (IsCampaign(c.kind))
            story.push_back(c);
        else
            side.push_back(c);
    }
    const bool sideDue = sinceSide_ >= sideRest_ || story.empty();
    std::vector<Candidate>& pool = !fresh.empty() ? fresh : sideDue && !side.empty() ? side : story;
    if (pool.empty())
        return Choice::NotReady;
    int32_t fewest = std::numeric_limits<int32_t>::max();
    for (const Candidate& c : pool)
        fewest = std::min(fewest, played(c));
    std::erase_if(pool, [&](const Candidate& c) { return played(c) != fewest; });
    // Bosses met as often as each other are fought in the story's order.
    int32_t firstBossBattle = std::numeric_limits<int32_t>::max();
    for (const Candidate& c : pool)
        if (const BattleConfig* battle = c.boss != 0 ? campaign(c) : nullptr)
            firstBossBattle = std::min(firstBossBattle, battle->battleInfoID);
    if (firstBossBattle != std::numeric_limits<int32_t>::max())
        std::erase_if(pool, [&](const Candidate& c) {
            const BattleConfig* battle = c.boss != 0 ? campaign(c) : nullptr;
            return battle && battle->battleInfoID != firstBossBattle;
        });
    const Candidate picked = pool[std::uniform_int_distribution<size_t>(0, pool.size() - 1)(random_)];
    const std::string& kind = picked.kind;
    bossChosen_ = 0;
    leftBehindChosen_ = picked.leftBehind;
    if (picked.week > 0)
        return FightCrossbow(*map, picked.week, kind, report);
    if (!picked.point && kind == kDeveloperSniper)
        return FightDeveloperSniper(report);
    if (!picked.point)
        return FightBossChallenge(*map, report);
    ControlPointMap2D* chosen = picked.point;
    const int32_t mark = chosen->idMark;
    const BattleConfig* battle = kind == "boss" ? CampaignBattleOf(*chosen) : nullptr;
    bossChosen_ = battle ? battle->bossID : 0;
    bossBattle_ = battle ? battle->battleInfoID : 0;
    if (!FingerTap(chosen->gameObject()))
        chosen->OnClick();
    if (kind == "challenge")
        return FightChallenge(report);
    // The point opens the mission panel; its start button opens the equip screen (or, for the
    // sniper and the gun trials, the battle). A locked mission shows no start, and a point whose
    // screen the game does not have opens nothing: the player closes what opened and looks again.
    ControlMission* panel = map->controlMission();
    engine::UIButton* start = panel ? panel->btnStart.Get() : nullptr;
    // The endless arena comes from the content server: the player downloads it from the panel
    // (or waits while it loads) and starts once the start button shows.
    engine::UIButton* download = panel ? panel->btnDownloadEndless.Get() : nullptr;
    const bool startShown = start && start->gameObject()->activeInHierarchy();
    const bool downloadShown = download && download->gameObject()->activeInHierarchy();
    const bool loading = panel && panel->gameObject()->activeInHierarchy() && kind == "endless" && !startShown &&
                         (downloadShown || !panel->currentSceneNameOnDownloadFocus.empty());
    if (loading) {
        if (downloadShown) {
            report("session: downloads the endless arena from the mission panel");
            if (!FingerTap(download->gameObject()))
                panel->OnDownloadEndlessClick();
        }
        waitingForScene_ = true;
        waitingKind_ = kind;
        waitingMark_ = mark;
        waitingSince_ = Now();
        return Choice::NotReady;
    }
    if (!start || !start->gameObject()->activeInHierarchy()) {
        if (panel && panel->gameObject()->activeInHierarchy())
            panel->OnCloseClick();
        system->missiontype = MissionType::Normal;
        refused_.insert(leftBehindChosen_ ? std::string(kLeftBehind) : kind);
        report(fmt::format("session: the map's {} point offers no start yet", kind));
        return Choice::Refused;
    }
    return Start(*panel, *start, kind, mark, report);
}

SessionPlayer::Choice SessionPlayer::Start(ControlMission& panel, engine::UIButton& start, const std::string& kind,
                                           int32_t mark, const Report& report)
{
    if (!FingerTap(start.gameObject()))
        panel.OnStartClick();
    if (!BattleOnItsWay()) {
        report(fmt::format("session: the {} mission of map point {} did not start; the automatic player goes on",
                           kind, mark));
        return Choice::Failed;
    }
    Played(kind);
    const bool back = std::exchange(leftBehindChosen_, false);
    if (back) {
        // Going back for a battle left behind is a rest from the story, as a side kind is.
        ++leftBehindPlayed_;
        sinceSide_ = 0;
        sideRest_ = std::uniform_int_distribution<int32_t>(kSideRestLeast, kSideRestMost)(random_);
    }
    const bool fromPanel = std::exchange(sniperFromPanel_, false);
    if (const int32_t boss = std::exchange(bossChosen_, 0); boss != 0) {
        ++bossesFought_[boss];
        report(fmt::format("session: chose a boss mission (map point {}, {}'s battle {}), {} kinds and {} bosses "
                           "played so far",
                           mark, BossName(boss), bossBattle_, kindsPlayed_.size(), bossesFought_.size()));
    } else if (fromPanel) {
        report(fmt::format("session: chose a sniper mission (the developer panel's sniper battle {}), {} kinds played "
                           "so far",
                           mark, kindsPlayed_.size()));
    } else {
        const char first = kind.empty() ? 'x' : static_cast<char>(std::tolower(static_cast<unsigned char>(kind[0])));
        report(fmt::format("session: chose {} {} mission (map point {}{}), {} kinds played so far",
                           std::string_view("aeiou").find(first) == std::string_view::npos ? "a" : "an", kind, mark,
                           back ? ", left behind" : "", kindsPlayed_.size()));
    }
    return Choice::Started;
}

namespace {

// The map's screens the player looks into between battles, in turn.
using MapScreen = MapLook;

template <typename Screen> void Use(void (Screen::*button)())
{
    Screen* screen = engine::FindObjectOfType<Screen>(false);
    if (screen && screen->gameObject()->activeInHierarchy())
        (screen->*button)();
}

// The box event's rules, opened once its crate (if any) is revealed: since when they are up.
std::optional<double> eventRulesSince;
constexpr double kRulesReadSeconds = 1.5;

// The timed event's screen: a silver crate when the event tokens the player holds pay for one; a
// battle-pass event's screen is its pass, a rank event's its ranks.
void OpenEventCrate(const MapLook::Report& report)
{
    PlayBattlePass(report);
    BrowseBattlePassOffers(report);
    ClaimEventRanks(report);
    OpenBattlePassBox(report);
    eventRulesSince.reset();
    KSystem* system = KSystem::instance();
    HalloweenEvent* screen = app::ContentShown<HalloweenEvent>();
    if (!system || !screen)
        return;
    const int32_t before = system->lazyEventTokens();
    const int32_t cost = LazyEventController::GetTokensCost(static_cast<int32_t>(LazyEventCrate::CHEAP));
    if (cost < 0 || before < cost) {
        report(fmt::format("session: the timed event's silver crate costs {} tokens, the player holds {}", cost, before));
        return;
    }
    screen->BuySilverBox();
    if (system->lazyEventTokens() < before)
        ++Claims().cratesOpened;
    if (system->lazyEventTokens() < before)
        report(fmt::format("session: opens the timed event's silver crate for {} tokens, tokens left {}",
                           before - system->lazyEventTokens(), system->lazyEventTokens()));
}

// The crate's opening runs as any box's; then the box event's rules are read for a moment and
// closed again.
bool TakeRewardsThenReadRules(const MapLook::Report& report, double seconds)
{
    if (!TakeBoxRewards(report, seconds))
        return false;
    HalloweenEvent* screen = app::Shown<HalloweenEvent>();
    const auto rulesUp = [screen] { return screen && screen->goInfo.Get() && screen->goInfo->activeInHierarchy(); };
    if (!eventRulesSince) {
        const bool open = screen && screen->goContent.Get() && screen->goContent->activeInHierarchy();
        if (!open)
            return true;
        screen->ShowInfo();
        if (!rulesUp())
            return true;
        eventRulesSince = seconds;
        return false;
    }
    if (rulesUp() && seconds < *eventRulesSince + kRulesReadSeconds)
        return false;
    if (rulesUp())
        screen->HideInfo();
    eventRulesSince.reset();
    report("session: the box event's rules read and closed");
    return true;
}

// The day's timed event, the options and the gift wheel come first: a visit's looks meet
// them before the screens that the claims' looks visit again.
constexpr std::array<MapScreen, 16> kMapScreens = {{
    {"timed event", [](ControlMap2D& m) { m.OpenHalloweenEvent(); }, &OpenEventCrate, &TakeRewardsThenReadRules},
    {"options", [](ControlMap2D& m) { m.OptionBtnClick(); }, &TryOptions},
    {"gift wheel", [](ControlMap2D& m) { m.OpenCasino(); }},
    {"quests", [](ControlMap2D& m) { m.OpenQuest(); },
     [](const MapLook::Report& report) {
         TurnDownQuestSkipOffer(report);
         Use(&GuiQuestEvent::DailyClick);
         Use(&GuiQuestEvent::EventClick);
         ClaimEventTasks(report);
         Use(&GuiQuestEvent::QuestClick);
     }},
    {"awards", [](ControlMap2D& m) { m.OpenAchievement(); }, &ClaimAwards, &LeaveAwards},
    {"crossbow event", [](ControlMap2D& m) { m.OpenCrossBowEvent(); }, &PlayCrossbowWeeks, &TakeBoxRewards},
    {"bank's gold", [](ControlMap2D& m) { m.AddMoreClickGold(); }},
    {"leaderboard", [](ControlMap2D& m) { m.LeaderBoard(); }},
    {"boss challenge", [](ControlMap2D& m) { m.OpenFrankensteinEvent(); }, &ClaimBossLadder},
    {"sale-off event", [](ControlMap2D& m) { m.OpenSaleoffEvent(); }},
    {"bank's cash", [](ControlMap2D& m) { m.AddMoreClickCash(); }},
    {"free cash", [](ControlMap2D& m) { m.FreeCashOpen(); }, &TakeFreeGold},
    {"recommended pack", [](ControlMap2D& m) { m.RecommendPackOpenDialog(); }},
    {"gift code", [](ControlMap2D& m) { m.GiftCode(); }, &EnterGiftCode},
    {"bank's diamonds", [](ControlMap2D& m) { m.AddMoreClickDiamond(); }},
    {"events", [](ControlMap2D& m) { m.EventIconClick(0); }, &ExchangeEventItems},
}};
// The screens a stay on the map between two battles looks into.
constexpr int32_t kLooksPerVisit = 4;

} // namespace

const MapLook* PlainMapLook(std::string_view name)
{
    for (const MapLook& look : kMapScreens)
        if (name == look.name)
            return &look;
    return nullptr;
}

namespace {

// The n-th look: the map's plain screens, then the further ones and the offers' ones, round and round.
const MapLook& LookAt(size_t n)
{
    const std::span<const MapLook> further = FurtherMapLooks();
    const std::span<const MapLook> offers = OfferMapLooks();
    n %= kMapScreens.size() + further.size() + offers.size();
    if (n < kMapScreens.size())
        return kMapScreens[n];
    n -= kMapScreens.size();
    return n < further.size() ? further[n] : offers[n - further.size()];
}

} // namespace

SessionPlayer::SessionPlayer(uint64_t seed) : random_(seed)
{
    SeedSocialLooks(seed);
    // The screens a look at the map opens, until they close again.
    screens_ = GuiManager::Report().Subscribe([this](const std::string& line) {
        constexpr std::string_view opened = "screen opened: ", closed = "screen closed: ";
        if (looking_ && line.starts_with(opened))
            lookOpened_.insert(line.substr(opened.size()));
        else if (line.starts_with(closed))
            lookOpened_.erase(line.substr(closed.size()));
    });
}

bool SessionPlayer::LookAround(const Report& report)
{
    KSystem* system = KSystem::instance();
    GuiManager* gui = GuiManager::Existing();
    ControlMap2D* map = gui ? gui->bigMap.Get() : nullptr;
    if (!system || !map)
        return false;
    const double now = Now();
    // What a look's screens grant or take is named after the look, unless the game names it.
    if (!looking_)
        paying_.reset();
    if (looking_) {
        // A screen that comes up a moment later (a dialog of the popup queue, a server's answer).
        if (!tended_ && look_ && look_->tend)
            tended_ = look_->tend(report, now - lookedAt_);
        // The quest screen that comes up again once the look is done (after an advert, or with a
        // rank reached) brings its offer to skip a quest: the player turns it down before the
        // screen under it is closed, which would leave the offer standing on the map.
        if (tended_)
            TurnDownQuestSkipOffer(report);
        // On the bare map the automatic player's step would be a quick play of its own: it waits
        // for a screen to close.
        if (MapIdle(*system))
            ForgetTheBotsStep(*system);
        else
            HandTheBotWhatIsOpen(*system);
        // Back on the bare map: the look is over. A screen that gives no way back is left to the
        // automatic player after a while.
        if (MapIdle(*system) && lookOpened_.empty() && now >= lookedAt_ + 0.5 && tended_) {
            looking_ = false;
            ForgetTheBotsStep(*system);
            return looksDue_ > 0;
        }
        // A screen with no back button for the automatic player: the player closes it, before
        // the automatic player, seeing no back button, goes for a mission of its own.
        if (MapIdle(*system) && now >= lookedAt_ + 1.0 && !lookOpened_.empty() && tended_) {
            for (const std::string& name : std::set<std::string>(lookOpened_)) {
                auto it = gui->_dicGui.find(name);
                if (GuiController* controller = it == gui->_dicGui.end() ? nullptr : it->second.Get())
                    gui->HideController(controller, {});
                lookOpened_.erase(name);
            }
            looking_ = false;
            ForgetTheBotsStep(*system);
            return looksDue_ > 0;
        }
        // The gift wheel has no back button: the player spins a free wheel when it holds one,
        // and leaves by the exit button once the wheels stand.
        ControlTimingGift* wheel = engine::FindObjectOfType<ControlTimingGift>(false);
        if (wheel && wheel->gameObject()->activeInHierarchy() && now >= lookedAt_ + 1.0) {
            if (!spun_) {
                spun_ = true;
                for (size_t w = 0; w < wheel->btnFreeSpin.size(); ++w) {
                    engine::UIButton* button = wheel->btnFreeSpin[w].Get();
                    if (button && button->gameObject()->activeInHierarchy() && button->isEnabled()) {
                        report(fmt::format("session: spins the free wheel {}", w + 1));
                        wheel->OnClick(fmt::format("btnFreeSpin{}", w + 1));
                        break;
                    }
                }
            } else if (!wheel->isSpinning() && !ControlTimingGift::isRunVideoSpin && now >= lookedAt_ + 2.0) {
                // A video spin's wheel turns once its video has played.
                wheel->OnClick("btnExit");
            }
        }
        if (now >= lookedAt_ + 30.0) {
            report(fmt::format("session: the map's {} screen is still open after 30 s; the player closes it",
                               look_ ? look_->name : "?"));
            // A notice over it first (its OK), then the screen's own exit and the back key.
            if (KMessageBox* box = KMessageBox::IsInstanceValid() ? KMessageBox::instance() : nullptr;
                box && box->isShowing)
                box->PressYes();
            if (system->isPauseGameBoxShowing)
                system->HideGamePausedBox(false);
            Use(&GuiQuestEvent::OnBtnExitClick);
            // The awards screen leaves the map's awards state by its own exit, not by its
            // controller alone.
            Use(&GuiAchievementEvent::OnBtnExitClick);
            // The battle pass gives the automatic player no back button: its own exit.
            Use(&BattlePassEvent::Hide);
            // The crossbow screen's back arrow goes from a week's page to the tiles, then out.
            for (int step = 0; step < 2 && system->subMapState() == SubMapState::MAP_STATE_MONKEYEVENT; ++step)
                if (EventGunTrial* crossbow = EventGunTrial::Existing())
                    crossbow->Hide();
            if (!system->listBtnBack.empty())
                if (engine::GameObject* back = system->listBtnBack.front().Get()) {
                    engine::UICamera::hoveredObject = back;
                    back->SendMessage("OnClick", {}, false);
                    engine::UICamera::hoveredObject = {};
                }
            for (const std::string& name : std::set<std::string>(lookOpened_)) {
                auto it = gui->_dicGui.find(name);
                if (GuiController* controller = it == gui->_dicGui.end() ? nullptr : it->second.Get())
                    gui->HideController(controller, {});
            }
            lookOpened_.clear();
            looking_ = false;
            // What is still up (a screen that a box-opening show covered and the quick play behind
            // it opened again) is the automatic player's to close with its back button.
            if (!MapIdle(*system))
                system->autoPlay()->CheckNewAction();
            return looksDue_ > 0;
        }
        return true;
    }
    // The next look waits for the map to be idle again (a screen closing, a popup).
    // What the profile holds to claim comes first, on every stay on the map.
    const bool claims = ClaimsDue(visits_);
    if (looksDue_ <= 0 && !claims)
        return false;
    if (!MapIdle(*system)) {
        // What came up after the last look (a notice, a late screen) is the automatic player's to
        // close.
        HandTheBotWhatIsOpen(*system);
        const KMessageBox* box = KMessageBox::IsInstanceValid() ? KMessageBox::instance() : nullptr;
        const bool wayBack = !system->listBtnBack.empty() || (box && box->isShowing) || KTutorialManager::AnyActive();
        if (wayBack || system->subMapState() == SubMapState::MAP_STATE_NONE) {
            stuckSince_.reset();
            stuckTold_ = false;
        } else if (!stuckSince_) {
            stuckSince_ = now;
        } else if (!stuckTold_ && now >= *stuckSince_ + 60.0) {
            stuckTold_ = true;
            report(fmt::format("session: the map has stood in screen state {} for 60 s with nothing open to close",
                               static_cast<int>(system->subMapState())));
        }
        return true;
    }
    stuckSince_.reset();
    stuckTold_ = false;
    // Then a social look the profile's state calls for, beside the visit's own looks, and the
    // settings' look when the session's server calls for it.
    const MapLook* social = claims ? DueClaimsLook(visits_) : nullptr;
    if (!social && looksDue_ <= 0)
        return false;
    if (!social)
        social = DueSocialLook();
    if (!social)
        social = DueSettingsLook();
    if (!social)
        --looksDue_;
    const MapLook& screen = social ? *social : LookAt(nextScreen_++);
    look_ = &screen;
    tended_ = !screen.tend;
    paying_.emplace(fmt::format("the map's {}", screen.name));
    report(fmt::format("session: looks into the map's {}", screen.name));
    looking_ = true;
    spun_ = false;
    lookOpened_.clear();
    lookedAt_ = now;
    screen.open(*map);
    if (screen.use)
        screen.use(report);
    // The automatic player closes what opened.
    system->autoPlay()->CheckNewAction();
    return true;
}

SessionPlayer::Choice SessionPlayer::FightChallenge(const Report& report)
{
    KSystem* system = KSystem::instance();
    // Without a connection the map says so first; its OK opens the screen on the pictures at hand.
    KMessageBox* box = KMessageBox::IsInstanceValid() ? KMessageBox::instance() : nullptr;
    if (box && box->isShowing && box->YesAction)
        box->YesAction();
    GuiChallengeEvent* screen = GuiChallengeEvent::Existing();
    if (!screen || !screen->gameObject()->activeInHierarchy()) {
        refused_.insert("challenge");
        report("session: the map's challenge point offers no start yet");
        return Choice::Refused;
    }
    // The first skin whose challenge the player's guns are up to, on the difficulty the screen
    // offers; the others are left for later.
    for (GuiChallengeSkinItem* cell : screen->Cells()) {
        if (!FingerTap(cell->gameObject()))
            screen->SetIndex(cell->Index);
        engine::UIButton* accept = screen->BtnAccept.Get();
        if (!accept || !accept->isEnabled())
            continue;
        if (!FingerTap(accept->gameObject()))
            screen->OnBtnAcceptClick();
        engine::GameObject* difficulty = screen->Screen_SelectDifficulty.Get();
        if (!difficulty || !difficulty->activeSelf())
            continue;
        if (GuiChallengeEvent::PlayChallengeRequire() == GuiChallengeEvent::kReady) {
            TryChallengeDifficulties(*screen, report);
            const WeaponSkinRecord* skin = GuiChallengeEvent::SelectedSkin();
            const std::string name = skin ? skin->picName : std::string("?");
            screen->OnBtnFightClick();
            if (BattleOnItsWay() && system && system->missiontype == MissionType::Challenge) {
                Played("challenge");
                report(fmt::format("session: chose a challenge mission ({}'s skin), {} kinds played so far", name,
                                   kindsPlayed_.size()));
                return Choice::Started;
            }
        }
        screen->OnBtnExitClick(); // back to the skin list
    }
    screen->OnBtnExitClick();
    refused_.insert("challenge");
    report("session: the challenge screen offers no fight the player's guns are up to");
    return Choice::Refused;
}

void SessionPlayer::Played(const std::string& kind)
{
    ++battlesStarted_;
    ++kindsPlayed_[kind];
    if (IsCampaign(kind)) {
        ++sinceSide_;
        return;
    }
    sinceSide_ = 0;
    sideRest_ = std::uniform_int_distribution<int32_t>(kSideRestLeast, kSideRestMost)(random_);
}

SessionPlayer::Choice SessionPlayer::Refuse(const std::string& kind, const std::string& why, const Report& report)
{
    refused_.insert(kind);
    report(fmt::format("session: the map's {} {}", kind, why));
    return Choice::Refused;
}

SessionPlayer::Choice SessionPlayer::FightCrossbow(ControlMap2D& map, int32_t week, const std::string& kind,
                                                   const Report& report)
{
    KSystem* system = KSystem::instance();
    engine::UIButton* button = map.eventCrossBowBtn.Get();
    // The button opens the event once the event's own bundle is at hand; before, a tap fetches it.
    const HalloweenEventButton* fetch = button ? button->gameObject()->GetComponent<HalloweenEventButton>() : nullptr;
    const bool ready = !fetch || fetch->state == HalloweenEventButton::EventState::Ready;
    if ((!button || !FingerTap(button->gameObject())) && ready)
        map.OpenCrossBowEvent();
    EventGunTrial* screen = EventGunTrial::Existing();
    if (!ready) {
        // The bundle is on its way: the week is tried again a minute later.
        retryAt_[kind] = Now() + 60.0;
        report(fmt::format("session: the map's {} event's button fetches the event's bundle first", kind));
        return Choice::Refused;
    }
    if (!screen || EventGunTrial::curStateEvent == EventGunTrial::stateEvent::None)
        return Refuse(kind, "event opens no screen", report);
    // Its back button: from the week to the tiles, from the tiles to the map.
    auto leave = [screen] {
        for (int i = 0; i < 2 && (EventGunTrial::curStateEvent == EventGunTrial::stateEvent::EventInfo ||
                                  EventGunTrial::curStateEvent == EventGunTrial::stateEvent::EventPanel);
             ++i)
            screen->Hide();
    };
    // With more than one week open the screen shows their tiles: the player taps the week's.
    if (EventGunTrial::curStateEvent != EventGunTrial::stateEvent::EventInfo || EventGunTrial::curEventWeek != week) {
        for (const engine::Ref<EventGunTrialMiniItem>& ref : screen->miniEventItem) {
            EventGunTrialMiniItem* tile = ref.Get();
            if (!tile || !tile->gameObject()->activeInHierarchy() || static_cast<int32_t>(tile->eventWeek) != week)
                continue;
            if (!FingerTap(tile->gameObject()))
                tile->OnClick();
            break;
        }
    }
    const MiniEventStoreData* held = EventGunTrial::curuserData();
    if (EventGunTrial::curStateEvent != EventGunTrial::stateEvent::EventInfo || EventGunTrial::curEventWeek != week ||
        !held) {
        leave();
        return Refuse(kind, fmt::format("event's week {} does not open", week), report);
    }
    if (held->ticket < 1) {
        // Tickets come back with the next day: the player leaves the event for now.
        leave();
        return Refuse(kind, fmt::format("event's week {} holds no ticket today", week), report);
    }
    const int32_t tickets = held->ticket;
    if (engine::GameObject* start = screen->btnStart.Get(); !start || !FingerTap(start))
        screen->StartGame();
    // A week that pays its reached milestones first says so; its OK goes on to the battle.
    if (KMessageBox* box = KMessageBox::IsInstanceValid() ? KMessageBox::instance() : nullptr;
        box && box->isShowing && box->YesAction)
        box->YesAction();
    if (!system || !BattleOnItsWay() || !IsCrossbow(system->missiontype)) {
        report(fmt::format("session: the crossbow event's week {} did not start; the automatic player goes on", week));
        return Choice::Failed;
    }
    Played(kind);
    report(fmt::format("session: chose a {} battle (the crossbow event's week {}, tickets {} before), {} kinds played "
                       "so far",
                       kind, week, tickets, kindsPlayed_.size()));
    return Choice::Started;
}

SessionPlayer::Choice SessionPlayer::FightBossChallenge(ControlMap2D& map, const Report& report)
{
    const std::string kind = "boss challenge";
    KSystem* system = KSystem::instance();
    if (engine::UIButton* button = map.bossChallengeBtn.Get(); !button || !FingerTap(button->gameObject()))
        map.OpenFrankensteinEvent();
    FrankensteinEvent* screen = FrankensteinEvent::Get();
    engine::GameObject* content = screen ? screen->goContent.Get() : nullptr;
    // What the game answers in a message box instead, read and closed as the player does.
    auto answered = []() -> std::optional<std::string> {
        KMessageBox* box = KMessageBox::IsInstanceValid() ? KMessageBox::instance() : nullptr;
        if (!box || !box->isShowing)
            return std::nullopt;
        std::string caption = box->shownCaption;
        box->PressYes();
        return caption;
    };
    if (!screen || !screen->gameObject()->activeInHierarchy() || (content && !content->activeInHierarchy())) {
        const std::optional<std::string> said = answered();
        return Refuse(kind, said ? "opens no screen: \"" + *said + "\"" : std::string("opens no screen"), report);
    }
    screen->OnStartClick();
    // A start the game refuses leaves its screen open under its message: the player closes both.
    if (const std::optional<std::string> said = answered()) {
        screen->Hide();
        return Refuse(kind, "starts no battle: \"" + *said + "\"", report);
    }
    // The start opens the equip screen, whose play the automatic player leaves to a mission
    // panel's battle: the player taps it.
    BattleEquip* equip = engine::FindObjectOfType<BattleEquip>(false);
    if (system && system->missiontype == MissionType::Frankenstein && equip && equip->gameObject()->activeInHierarchy())
        equip->OnPlayClick();
    if (!system || system->missiontype != MissionType::Frankenstein || !BattleOnItsWay()) {
        report("session: the boss challenge did not start; the automatic player goes on");
        return Choice::Failed;
    }
    Played(kind);
    report(fmt::format("session: chose the boss challenge (battle {}), {} kinds played so far",
                       system->userData.frankensteinBattelId, kindsPlayed_.size()));
    return Choice::Started;
}

bool SessionPlayer::DeveloperPanelAside()
{
#if SP_DEVELOPER_TOOLS
    GuiManager* gui = GuiManager::Existing();
    ControlMap2D* map = gui ? gui->bigMap.Get() : nullptr;
    FastPlay* panel = map && map->gameObject()->activeInHierarchy() ? FastPlay::Existing() : nullptr;
    if (!panel)
        return true;
    ShowDeveloperButtons(*panel, false);
    // The map turns its whole tree on as a screen closes; the folded panel hides its buttons again
    // on its next frame, and a tap meanwhile would land on them.
    const engine::GameObject* functions = panel->goFunctions.Get();
    return !functions || !functions->activeInHierarchy();
#else
    return true; // a build without the developer tools has no panel to fold
#endif
}

bool SessionPlayer::SniperOffered() const
{
    const KSystem* system = KSystem::instance();
#if SP_DEVELOPER_TOOLS
    return !sniperDone_ && system && system->isUseCheat && FastPlay::Existing();
#else
    (void)system;
    return false;
#endif
}

SessionPlayer::Choice SessionPlayer::FightDeveloperSniper(const Report& report)
{
    const std::string kind(kDeveloperSniper);
#if !SP_DEVELOPER_TOOLS
    return Refuse(kind, "developer panel is not in this build", report);
#else
    KSystem* system = KSystem::instance();
    GuiManager* gui = GuiManager::Existing();
    ControlMap2D* map = gui ? gui->bigMap.Get() : nullptr;
    FastPlay* panel = FastPlay::Existing();
    if (!system || !map || !panel)
        return Refuse(kind, "developer panel is not on the map", report);
    engine::GameObject* functions = panel->goFunctions.Get();
    ShowDeveloperButtons(*panel, true);
    engine::Transform* button = functions ? functions->transform()->Find("Actions/SniperMap") : nullptr;
    if (!button || !FingerTap(button->gameObject()))
        panel->SniperMap();
    // The button writes a battle into the panel's mission box, which would replace the map's own
    // missions from here on: the player empties it and folds the panel again.
    if (engine::UILabel* input = panel->lbInput.Get())
        input->text("0");
    ShowDeveloperButtons(*panel, false);
    ControlMission* mission = map->controlMission();
    if (system->missiontype != MissionType::Sniper || !mission || !mission->gameObject()->activeInHierarchy())
        return Refuse(kind, "button of the developer panel opens no mission panel", report);
    const int32_t battle = system->userData.CurMissionSniper;
    engine::UIButton* start = mission->btnStart.Get();
    engine::UIButton* download = mission->btnDownloadSniper.Get();
    const bool startShown = start && start->gameObject()->activeInHierarchy();
    const bool downloadShown = download && download->gameObject()->activeInHierarchy();
    report(fmt::format("session: opens the developer panel's SniperMap: sniper battle {}, arena {}", battle,
                       mission->currentSceneNameOnDownloadFocus.empty() ? std::string("?")
                                                                        : mission->currentSceneNameOnDownloadFocus));
    const engine::GameObject* lock = mission->unlockEndLess.Get();
    if ((lock && lock->activeInHierarchy()) ||
        (!startShown && !downloadShown && mission->currentSceneNameOnDownloadFocus.empty())) {
        // Locked (rank 6 and below: the panel says so) or no arena to fetch: perhaps after the
        // next rank.
        mission->OnCloseClick();
        system->missiontype = MissionType::Normal;
        return Refuse(kind, "mission panel offers no start", report);
    }
    sniperDone_ = true;
    sniperFromPanel_ = true;
    if (startShown)
        return Start(*mission, *start, kind, battle, report);
    if (downloadShown) {
        report("session: downloads the sniper arena from the mission panel");
        if (!FingerTap(download->gameObject()))
            mission->OnDownloadSniperClick();
    }
    waitingForScene_ = true;
    waitingKind_ = kind;
    waitingMark_ = battle;
    waitingSince_ = Now();
    return Choice::NotReady;
#endif
}

SessionPlayer::Choice SessionPlayer::StartWhenLoaded(ControlMap2D& map, const Report& report)
{
    ControlMission* panel = map.controlMission();
    engine::UIButton* start = panel ? panel->btnStart.Get() : nullptr;
    if (panel && panel->gameObject()->activeInHierarchy() && start && start->gameObject()->activeInHierarchy()) {
        waitingForScene_ = false;
        return Start(*panel, *start, waitingKind_, waitingMark_, report);
    }
    // A panel closed meanwhile, or a download that does not end: the player looks elsewhere.
    if (!panel || !panel->gameObject()->activeInHierarchy() || Now() >= waitingSince_ + 120.0) {
        waitingForScene_ = false;
        if (panel && panel->gameObject()->activeInHierarchy())
            panel->OnCloseClick();
        if (KSystem* system = KSystem::instance())
            system->missiontype = MissionType::Normal;
        refused_.insert(waitingKind_);
        sniperFromPanel_ = false;
        report(fmt::format("session: the map's {} arena did not arrive; the player looks elsewhere", waitingKind_));
        return Choice::Refused;
    }
    return Choice::NotReady;
}

void SessionPlayer::BattleStarts(bool tutorial, const std::string& kind)
{
    actions_ = {};
    tools_.BattleStarts();
    fightFrom_ = -1.0;
    servantsUntil_ = -1.0;
    servantsLooked_ = false;
    looksDue_ = tutorial ? 0 : kLooksPerVisit;
    ++visits_;
    if (!tutorial) {
        SocialBattleStarts();
        SettingsBattleStarts();
    }
    looking_ = false;
    paying_.reset();
    active_ = !tutorial;
    endless_ = kind == "Endless";
    paused_ = false;
    holding_ = false;
    raging_ = false;
    rageInHold_ = false;
    piggyLooked_ = false;
    piggyClosesAt_ = -1.0;
    reviveAnswered_ = false;
    offerAnswered_ = false;
    leaving_ = Leaving::No;
    progress_ = -1;
    const double now = Now();
    movedAt_ = now;
    // Some battles the player stops shooting for a while after a good start, and endless runs end
    // that way, once their first wave bonus is won (or after a long fight that never reaches it),
    // but every second one, which it leaves from the pause screen after that bonus; it pauses in
    // half of them.
    endlessBonus_ = false;
    leaveEndless_ = endless_ && ++endlessRuns_ % 2 == 0;
    leaveAt_ = -1.0;
    pauseOptions_ = PauseOptions::No;
    // About one battle in seven has its spell, and never more than seven in a row go without one:
    // a longer life meets lost battles as a player's does.
    bool spell = false;
    if (!endless_) {
        spell = Chance(0.15) || battlesWithoutSpell_ >= kMostBattlesWithoutSpell;
        battlesWithoutSpell_ = spell ? 0 : battlesWithoutSpell_ + 1;
    }
    holdFireAt_ = endless_ ? now + Draw(180.0, 240.0) : spell ? now + Draw(15.0, 45.0) : -1.0;
    pauseAt_ = Chance(0.5) ? now + Draw(5.0, 30.0) : -1.0;
    resumeAt_ = -1.0;
    for (double& next : nextAbility_)
        next = now + Draw(4.0, 12.0);
    nextGrenade_ = now + Draw(6.0, 15.0);
    nextSwap_ = now + Draw(15.0, 30.0);
    heldGun_ = 0;
    heldFor_ = 0.0;
    foughtAt_ = now;
}

const BattleActions& SessionPlayer::BattleEnds()
{
    if (offerWatchedUntil_ >= 0.0) {
        offerWatchedUntil_ = -1.0;
        if (KSystem* system = KSystem::instance())
            system->autoPlay()->isAutoProcessMission = true;
    }
    if (holding_ || servantsUntil_ >= 0.0)
        HoldFire(false);
    holding_ = false;
    servantsUntil_ = -1.0;
    active_ = false;
    actions_.scopes = tools_.scopes();
    actions_.switches = tools_.switches();
    return actions_;
}

void SessionPlayer::Results(int32_t number, const Report& report)
{
    KSystem* system = KSystem::instance();
    if (!active_ || !system)
        return;
    const double now = Now();
    if (offerWatchedUntil_ >= 0.0) {
        if (now < offerWatchedUntil_)
            return;
        offerWatchedUntil_ = -1.0;
        // Only a video that played to its end and paid its bonus counts as watched.
        const VideoAdsInfo& paid = system->userData.dicVideoAdsInfo;
        if (int64_t{paid.adsDoubReward} + paid.adsFailedBattle > videosPaidBefore_)
            ++actions_.videosWatched;
        system->autoPlay()->isAutoProcessMission = true;
        system->autoPlay()->CheckNewAction();
    }
    // The results' video offer waits under the piggy bank's popup until the player has closed it.
    if (LookIntoPiggyBank(number, report, now) || offerAnswered_)
        return;
    ControlResult* results = engine::FindObjectOfType<ControlResult>(true);
    engine::GameObject* popup = results ? results->endBattleVideoPopup.Get() : nullptr;
    EndBattleVideoAdsPopup* offer = popup && popup->activeInHierarchy() ? popup->GetComponent<EndBattleVideoAdsPopup>()
                                                                       : nullptr;
    if (!offer)
        return;
    offerAnswered_ = true;
    if (offersSeen_++ % 2 == 0) {
        videosPaidBefore_ = int64_t{system->userData.dicVideoAdsInfo.adsDoubReward} +
                            system->userData.dicVideoAdsInfo.adsFailedBattle;
        report(fmt::format("session: battle {}: watches the results' video for their bonus", number));
        // The reward comes once the video has played: the player taps quit after it.
        system->autoPlay()->isAutoProcessMission = false;
        offerWatchedUntil_ = now + 8.0;
        offer->OnWatchVideoClick();
    } else {
        ++actions_.videosDeclined;
        report(fmt::format("session: battle {}: turns the results' video offer down", number));
        offer->OnCloseClick();
    }
}

bool SessionPlayer::LookIntoPiggyBank(int32_t number, const Report& report, double now)
{
    // The piggy bank fills on the results of a won battle. Now and then the player taps the pig to
    // see the gold it holds, reads the popup a moment and closes it (it does not buy it open).
    PiggyBankUI* piggy = engine::FindObjectOfType<PiggyBankUI>(false);
    if (!piggy)
        return false;
    engine::GameObject* popup = piggy->PiggyPopup.Get();
    if (popup && popup->activeInHierarchy()) {
        if (piggyClosesAt_ < 0.0) {
            piggyClosesAt_ = now + 1.5;
        } else if (now >= piggyClosesAt_) {
            piggyClosesAt_ = -1.0;
            engine::Transform* close = popup->transform()->Find("Frame/BtnClose");
            if (!close || !FingerTap(close->gameObject()))
                piggy->PopupPiggy_CloseButton_OnClick();
            report(fmt::format("session: battle {}: reads the piggy bank's offer ({} gold saved) and closes it", number,
                               piggy->CurGoldNum));
        }
        return popup->activeInHierarchy();
    }
    engine::GameObject* icon = piggy->PiggyIcon.Get();
    if (piggyLooked_ || !icon || !icon->activeInHierarchy())
        return false;
    piggyLooked_ = true;
    if (!Chance(0.5))
        return false;
    report(fmt::format("session: battle {}: taps the piggy bank on the results ({} gold saved)", number,
                       piggy->CurGoldNum));
    engine::Transform* pig = icon->transform()->Find("Pig");
    if (!pig || !FingerTap(pig->gameObject()))
        piggy->IconPiggy_OnClick();
    return popup && popup->activeInHierarchy();
}

void SessionPlayer::HoldFire(bool hold)
{
    KSystem* system = KSystem::instance();
    if (!system)
        return;
    AutoPlay* bot = system->autoPlay();
    bot->isAutoPlayBattle = !hold;
    if (hold) {
        // The finger leaves the fire button and the bot's targets are forgotten.
        if (MainUIEvent* hud = MainUIController::RunningHud())
            hud->SimulateFireButtonFressed(false);
        bot->isShot = false;
        bot->curtargetzombie = {};
        bot->stone = {};
    }
}

bool SessionPlayer::OptionsInPause(int32_t number, const Report& report, double now)
{
    switch (pauseOptions_) {
    case PauseOptions::No:
    case PauseOptions::Done:
        return false;
    case PauseOptions::Due: {
        if (now < optionsAt_)
            return false;
        PauseGameUI* pause = engine::FindObjectOfType<PauseGameUI>(true);
        if (!pause || !pause->gameObject()->activeInHierarchy())
            return false;
        engine::Transform* button = pause->transform()->Find("BtnSetting");
        if (!button || !FingerTap(button->gameObject()))
            pause->OnSettingCLick();
        // The player reads them for a moment and a half before its finger moves.
        pauseOptions_ = PauseOptions::Open;
        optionsAt_ = now + 1.5;
        return true;
    }
    case PauseOptions::Open: {
        OptionController* options = Shown<OptionController>();
        if (!options || now < optionsAt_) {
            // Options that never come up leave the pause to end as usual.
            if (!options && now >= optionsAt_ + 5.0) {
                pauseOptions_ = PauseOptions::Done;
                report(fmt::format("session: battle {}: the pause screen's options never came up", number));
            }
            return true;
        }
        const KSystem* system = KSystem::instance();
        const bool before = system && system->userData.isEnableSoundBG;
        engine::Transform* music = options->transform()->Find("Rows/0Music/Btn");
        engine::Transform* accept = options->transform()->Find("BtnAccept");
        if (!music || !FingerTap(music->gameObject()))
            options->MusicClick(music ? music->gameObject() : nullptr);
        const bool after = system && system->userData.isEnableSoundBG;
        if (!accept || !FingerTap(accept->gameObject()))
            options->OnAcceptClick();
        pauseOptions_ = PauseOptions::Done;
        actions_.optionsInPause = true;
        resumeAt_ = std::max(resumeAt_, now + 1.0);
        report(fmt::format("session: battle {}: from the pause screen the player opens the options, turns the music "
                           "{} and accepts{}",
                           number, after ? "on" : "off", before == after ? " (the switch did not turn)" : ""));
        return true;
    }
    }
    return false;
}

void SessionPlayer::AimAtTarget(KSystem& system)
{
    // The crossbow event's targets are no zombies, so the automatic player does not look for them:
    // the player points it at a target that is up, and it turns, aims and shoots as at a stone.
    if (system.missiontype != MissionType::CrossbowEventTrialTarget &&
        system.missiontype != MissionType::CrossbowEventTrialBullseye)
        return;
    AutoPlay* bot = system.autoPlay();
    if (!bot->isAutoPlayBattle || bot->stone)
        return;
    for (const engine::Ref<TargetObject>& ref : Gameplay::instance()->targetObjects)
        if (TargetObject* target = ref.Get();
            target && target->status == TargetObject::ObjectState::Active && target->gameObject()->activeInHierarchy()) {
            bot->stone = engine::Ref<engine::GameObject>(target->gameObject());
            return;
        }
}

void SessionPlayer::AnswerArrows(int32_t number, const Report& report)
{
    BuyArrowUI* dialog = engine::FindObjectOfType<BuyArrowUI>(false);
    if (!dialog || !dialog->gameObject()->activeInHierarchy())
        return;
    if (dialog->ticket > 0) {
        report(fmt::format("session: battle {}: the arrows are spent; a ticket becomes one more arrow", number));
        dialog->BtnClick_OK();
    } else {
        report(fmt::format("session: battle {}: the arrows are spent and no ticket is left; the player ends the "
                           "battle",
                           number));
        dialog->BtnClick_Cancel();
    }
}

void SessionPlayer::AnswerRevive(int32_t number, const Report& report)
{
    ReviveUI* revive = engine::FindObjectOfType<ReviveUI>(true);
    if (!revive || !revive->IsShowing()) {
        reviveAnswered_ = false;
        return;
    }
    if (reviveAnswered_ || revive->isWaitingVideo)
        return;
    const SecondRevive second = AtSecondRevive(*revive, number, report);
    if (second == SecondRevive::Wait)
        return;
    KSystem* system = KSystem::instance();
    reviveAnswered_ = true;
    const bool take = revivesSeen_++ % 2 == 0;
    if (second == SecondRevive::Video) {
        ++actions_.revivesTaken;
        report(fmt::format("session: battle {}: the player takes the second revive for a video", number));
        revive->VideoClick();
    } else if (take && system && system->userData.payMoney >= revive->price) {
        ++actions_.revivesTaken;
        report(fmt::format("session: battle {}: the player died and takes the revive for {} gold", number,
                           revive->price));
        revive->OkClick();
    } else if (take && revive->HaveVideoForFreeRevive()) {
        ++actions_.revivesTaken;
        report(fmt::format("session: battle {}: the player died and takes the revive for a video", number));
        revive->VideoClick();
    } else {
        ++actions_.revivesDeclined;
        report(fmt::format("session: battle {}: the player died and declines the revive", number));
        revive->CancleClick();
        return;
    }
    // Back on its feet, the player fights again; an endless run is ended the same way later.
    if (holding_) {
        HoldFire(false);
        holding_ = false;
        holdFireAt_ = endless_ ? Now() + Draw(30.0, 60.0) : -1.0;
    }
}

void SessionPlayer::Look(int32_t number, const Report& report)
{
    KSystem* system = KSystem::instance();
    if (!active_ || !system || !Gameplay::IsInstanceValid())
        return;
    const double now = Now();
    // The player's pause comes off after its moment. A battle that ended under it (the boss fell in
    // the frame the pause was tapped) put its results in the pause screen's place: nothing to resume.
    if (paused_) {
        if (OptionsInPause(number, report, now))
            return;
        if (now >= resumeAt_) {
            PauseGameUI* pause = engine::FindObjectOfType<PauseGameUI>(true);
            const bool up = pause && pause->gameObject()->activeInHierarchy();
            if (up)
                pause->OnResumeClick();
            paused_ = false;
            report(up ? fmt::format("session: battle {}: resumed", number)
                      : fmt::format("session: battle {}: ended under the pause", number));
        }
        return;
    }
    if (system->isGameEnded)
        return;
    switch (leaving_) {
    case Leaving::No:
        break;
    case Leaving::Paused:
        if (PauseGameUI* pause = engine::FindObjectOfType<PauseGameUI>(true); pause && pause->gameObject()->activeInHierarchy()) {
            pause->OnExitClick();
            leaving_ = Leaving::Asked;
        }
        return;
    case Leaving::Asked:
        if (KMessageBox* box = KMessageBox::IsInstanceValid() ? KMessageBox::instance() : nullptr;
            box && box->isShowing && box->shownType == KMessageType::Question) {
            box->PressYes();
            leaving_ = Leaving::Left;
            actions_.left = true;
            report(fmt::format("session: battle {}: leaves the battle from the pause screen", number));
        }
        return;
    case Leaving::Left:
        return;
    }
    AnswerRevive(number, report);
    AnswerArrows(number, report);
    if (system->gameCurState() != GameState::GAME_STATE_ACTION_PHRASE || CutSceneManager::isPlayingCutScene)
        return;
    LoadingManager* loading = LoadingManager::IsInstanceValid() ? LoadingManager::instance() : nullptr;
    if (engine::GameObject* touch = loading ? loading->touchToPlay.Get() : nullptr; touch && touch->activeInHierarchy())
        return;
    // The new zombies' preview covers the HUD: its buttons (the pause among them) wait until it
    // closes, as the back key does.
    if (system->isOpenIntroNewZombie)
        return;
    MainUIEvent* hud = MainUIController::RunningHud();
    PlayerController* player = system->player.Get();
    if (!hud || !player || player->isDead())
        return;
    if (player->IsPow() && !raging_) {
        ++actions_.rages;
        report(fmt::format("session: battle {}: the player rages at {} health", number, player->curHP()));
    } else if (!player->IsPow() && raging_ && rageInHold_) {
        // The rage of a last stand is over: the player stops shooting again.
        rageInHold_ = false;
        if (holding_)
            HoldFire(true);
    }
    raging_ = player->IsPow();
    // While it holds fire the player looks around with a finger now and then.
    const int32_t drags = tools_.drags();
    if (tools_.LookAround(now, system->autoPlay()->isAutoPlayBattle)) {
        if (drags == 0 && tools_.drags() == 1)
            report(fmt::format("session: battle {}: the player looks around with a drag", number));
        return;
    }
    // A battle that stands still is left from the pause screen.
    const int64_t progress = int64_t{Gameplay::instance()->currentZombieDestroyed} * 100000 + player->curHP();
    if (progress != progress_ || holding_) {
        progress_ = progress;
        movedAt_ = now;
    } else if (now >= movedAt_ + kStandStillSeconds) {
        if (!TapPause(*hud))
            return;
        report(fmt::format("session: battle {}: nothing has moved for {:.0f} s; the player pauses to leave", number,
                           now - movedAt_));
        leaving_ = Leaving::Paused;
        return;
    }
    if (pauseAt_ >= 0.0 && now >= pauseAt_ && TapPause(*hud)) {
        pauseAt_ = -1.0;
        // The state follows on the next frame; the pause screen is up from here.
        paused_ = true;
        const bool options = pausesTaken_++ % 3 == 1;
        pauseOptions_ = options ? PauseOptions::Due : PauseOptions::No;
        optionsAt_ = now + 0.5;
        resumeAt_ = now + 2.0;
        ++actions_.pauses;
        report(fmt::format("session: battle {}: paused", number));
        return;
    }
    if (WaitForServants(number, report, now))
        return;
    if (endless_ && !endlessBonus_ && Gameplay::instance()->isLoadingEndlessWave) {
        endlessBonus_ = true;
        const double later = now + Draw(20.0, 45.0);
        if (leaveEndless_)
            leaveAt_ = later;
        else
            holdFireAt_ = later;
    }
    if (leaveAt_ >= 0.0 && now >= leaveAt_ && !system->isPauseGameBoxShowing && TapPause(*hud)) {
        leaveAt_ = -1.0;
        report(fmt::format("session: battle {}: the endless run's wave bonus is won; the player pauses to end the run",
                           number));
        if (holding_) {
            HoldFire(false);
            holding_ = false;
        }
        holdFireAt_ = -1.0;
        leaving_ = Leaving::Paused;
        return;
    }
    // The spell comes after a few kills, so that every battle is fought for a while.
    if (holdFireAt_ >= 0.0 && now >= holdFireAt_ && !holding_ && Gameplay::instance()->currentZombieDestroyed >= 3) {
        holding_ = true;
        holdFireAt_ = -1.0;
        actions_.holdFire = true;
        HoldFire(true);
        heldHealth_ = player->curHP();
        heldUnhurtSince_ = now;
        report(fmt::format("session: battle {}: the player stops shooting", number));
    }
    if (holding_ && !rageInHold_ && hud->ReadyForRage() && Gameplay::instance()->isPlayerLowHP) {
        // Low on health while it holds fire, the player takes the glowing rage button as a last
        // stand: the rage turns the view from zombie to zombie and the player shoots through it.
        if (const ZombiePoolManager* pool = ZombiePoolManager::Current(); pool && pool->NumOfActiveZombie() > 0) {
            rageInHold_ = true;
            HoldFire(false);
            hud->BtnPowOnClick();
            report(fmt::format("session: battle {}: in danger while holding fire, the player takes the rage", number));
            return;
        }
    }
    if (holding_) {
        // A spell of held fire waits for the zombies to come; one that cannot reach the player
        // (a Boomer waits at a standing fence until it falls) would hold the battle for ever, so
        // a player left unhurt for a while fights again, and an endless run holds fire later.
        if (player->curHP() < heldHealth_)
            heldUnhurtSince_ = now;
        heldHealth_ = player->curHP();
        if (now >= heldUnhurtSince_ + kUnhurtHoldSeconds) {
            HoldFire(false);
            holding_ = false;
            holdFireAt_ = endless_ ? now + Draw(30.0, 60.0) : -1.0;
            report(fmt::format("session: battle {}: nothing reaches the player, who shoots again", number));
        }
        return;
    }
    AimAtTarget(*system);
    const ZombiePoolManager* pool = ZombiePoolManager::Current();
    const bool zombies = pool && pool->NumOfActiveZombie() > 0;
    if (!zombies)
        return;
    if (tools_.Use(*hud, now) || tools_.LastLeftToTheGun(*hud) || tools_.Switch(*hud, now))
        return;
    // The abilities when they are ready, each after a pause of its own.
    const struct
    {
        bool ready;
        const char* button;
        int32_t BattleActions::*count;
    } abilities[] = {{player->IsFireSpAbReady(), "SpAbFireBtn", &BattleActions::fire},
                     {player->IsNovaSpAbReady(), "SpAbIceBtn", &BattleActions::frost},
                     {player->IsLightningSpAbReady(), "SpAbLightningBtn", &BattleActions::lightning}};
    for (size_t i = 0; i < 3; ++i) {
        if (!abilities[i].ready || now < nextAbility_[i])
            continue;
        hud->OnClickObject(abilities[i].button);
        ++(actions_.*abilities[i].count);
        nextAbility_[i] = now + Draw(8.0, 20.0);
        return;
    }
    // Only what the HUD shows can be tapped: China Town's battles hide the grenade, aid-kit and
    // gun-swap buttons, and the trial, challenge and crossbow battles the gun swap.
    const auto shown = [](const engine::Ref<engine::GameObject>& button) {
        const engine::GameObject* object = button.Get();
        return object && object->activeInHierarchy();
    };
    if (shown(hud->btnGrenades) && player->grenadesCount() > 0 && now >= nextGrenade_) {
        hud->BtnGrenadesOnClick();
        ++actions_.grenades;
        nextGrenade_ = now + Draw(10.0, 25.0);
        return;
    }
    if (shown(hud->btnAidKit) && player->aidKitCount() > 0 && player->curHP() * 2 < player->maxHP()) {
        hud->OnClickObject("BtnAidKit");
        ++actions_.aidKits;
        return;
    }
    // How long the gun in hand has been fought with: the spells of held fire and the frames without
    // zombies do not count.
    GunController* held = hud->Gun();
    if (held && held->gunID != heldGun_) {
        heldGun_ = held->gunID;
        heldFor_ = 0.0;
    } else {
        heldFor_ += std::min(now - foughtAt_, 0.5);
    }
    foughtAt_ = now;
    auto second = system->userData.equipedItems.find(1);
    if (held && shown(hud->btnChangeGun) && second != system->userData.equipedItems.end() && second->second > 0 &&
        now >= nextSwap_) {
        // The gun in hand has fired before the player swaps it away (or has been fought with for
        // long), so that each gun carried fires; a swap the hands refuse (a grenade, a swap under
        // way) is tried again shortly.
        const std::vector<int32_t>& fired = Gameplay::instance()->listGunFireInBattle;
        if (std::find(fired.begin(), fired.end(), held->gunID) == fired.end() && heldFor_ < kHeldUnfired) {
            nextSwap_ = now + 1.0;
            return;
        }
        const int32_t swaps = held->inBattleChangeGunCounter;
        hud->OnClickObject("BtnChangeGun");
        if (held->inBattleChangeGunCounter > swaps) {
            ++actions_.gunSwaps;
            nextSwap_ = now + Draw(20.0, 40.0);
        } else {
            nextSwap_ = now + 1.0;
        }
    }
}

} // namespace app
