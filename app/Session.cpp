#include "app/Session.h"

#include "app/SessionClaims.h"
#include "app/SessionNotices.h"
#include "app/SessionOffers.h"
#include "app/SessionOvernight.h"
#include "app/SessionPacks.h"
#include "app/SessionScreens.h"
#include "app/SessionSocial.h"

#include "game/battle/Gameplay.h"
#include "game/core/GameState.h"
#include "game/core/Hook.h"
#include "game/core/KSystem.h"
#include "game/core/LoadingManager.h"
#include "game/data/ConfigBattle.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigWeapon.h"
#include "game/map/Missions.h"
#include "game/player/PlayerController.h"
#include "game/player/ReviveUI.h"
#include "game/results/ControlResult.h"
#include "game/tutorial/AutoPlay.h"
#include "game/ui/KMessageBox.h"

#include "engine/core/World.h"
#include "engine/time/Time.h"

#include "platform/ads/AdMediation.h"
#include "platform/games/GamesService.h"
#include "platform/notifications/PushService.h"
#include "platform/social/SocialClient.h"

#include <fmt/format.h>

#include <algorithm>
#include <random>

namespace app {

namespace {

// The game's automatic player, when it has a step to take, keeps its usual pause from now on: it
// waits while the session's player does (reading a screen, or under an advert).
void HoldTheAutomaticPlayer(KSystem& system)
{
    AutoPlay* bot = system.autoPlay();
    if (bot->needchecknewaction)
        bot->timenewaction = std::max(bot->timenewaction, engine::Time::realtimeSinceStartupAsDouble() +
                                                              static_cast<double>(AutoPlay::kDecisionPause));
}

std::string Signed(int64_t value)
{
    return fmt::format("{}{}", value >= 0 ? "+" : "", value);
}

SessionLedger::Wallet Holds(const KSystem& system)
{
    return {system.userData.gameMoney, system.userData.payMoney, system.userData.diamond};
}

std::string Balance(const KSystem& system)
{
    return fmt::format("balance cash {} gold {} diamonds {}", system.userData.gameMoney, system.userData.payMoney,
                       system.userData.diamond);
}

std::string Actions(const BattleActions& a)
{
    std::string text = fmt::format("abilities fire {} frost {} lightning {}, grenades {}, aid kits {}, gun swaps {}, "
                                   "pauses {}",
                                   a.fire, a.frost, a.lightning, a.grenades, a.aidKits, a.gunSwaps, a.pauses);
    if (a.revivesTaken + a.revivesDeclined > 0)
        text += fmt::format(", revives taken {} declined {}", a.revivesTaken, a.revivesDeclined);
    if (a.videosWatched + a.videosDeclined > 0)
        text += fmt::format(", results' videos watched {} declined {}", a.videosWatched, a.videosDeclined);
    if (a.rages > 0)
        text += fmt::format(", rages {}", a.rages);
    if (a.scopes > 0)
        text += fmt::format(", scoped {} times", a.scopes);
    if (a.switches > 0)
        text += fmt::format(", turned with the stand switch {} times", a.switches);
    if (a.holdFire)
        text += ", held fire";
    if (a.optionsInPause)
        text += ", the options opened from the pause screen";
    if (a.left)
        text += ", left from the pause screen";
    return text;
}

std::string Guns(const std::vector<int32_t>& ids)
{
    const ConfigWeapon* guns = ConfigManager::instance().configItem();
    std::string text;
    for (int32_t id : ids) {
        const ItemConfig* gun = guns ? guns->GetConfigByID(id) : nullptr;
        text += fmt::format("{}{}", text.empty() ? "" : ", ", gun ? gun->picName : std::to_string(id));
    }
    return text.empty() ? std::string("none") : text;
}

// The kind the battle line names: the game's own name of the mission kind, a campaign battle
// against a boss as such, and the crossbow event's battles by what they play.
std::string KindName(const KSystem& system, bool boss)
{
    switch (system.missiontype) {
    case MissionType::CrossbowEventTrialTarget:
        return "CrossbowTargets";
    case MissionType::CrossbowEventTrialZombie:
        return "CrossbowZombies";
    case MissionType::CrossbowEventTrialBullseye:
        return "CrossbowBullseye";
    case MissionType::Normal:
        return boss ? "Boss" : GetMissionType(system);
    default:
        return GetMissionType(system);
    }
}

// The longest the player waits for the screen check to read a set of screens.
constexpr double kReadSeconds = 4.0;

bool Settled()
{
    LoadingManager* loading = LoadingManager::IsInstanceValid() ? LoadingManager::instance() : nullptr;
    return !loading || (!loading->currentLoading && loading->IsFinished());
}

} // namespace

std::optional<UnattendedSession::PlayerKind> UnattendedSession::KindByName(std::string_view name)
{
    for (PlayerKind kind : {PlayerKind::NonPayer, PlayerKind::SmallSpender, PlayerKind::Payer})
        if (name == Name(kind))
            return kind;
    return std::nullopt;
}

const char* UnattendedSession::Name(PlayerKind kind)
{
    switch (kind) {
    case PlayerKind::SmallSpender:
        return "small-spender";
    case PlayerKind::Payer:
        return "payer";
    case PlayerKind::NonPayer:
        break;
    }
    return "non-payer";
}

UnattendedSession::PlayerKind UnattendedSession::DrawKind(uint64_t seed)
{
    // A draw of its own, so that the player's other draws stay as the seed made them.
    std::mt19937_64 draw(seed ^ 0x9e3779b97f4a7c15ull);
    const double p = std::uniform_real_distribution<double>(0.0, 1.0)(draw);
    return p < 0.6 ? PlayerKind::NonPayer : p < 0.85 ? PlayerKind::SmallSpender : PlayerKind::Payer;
}

UnattendedSession::UnattendedSession(int32_t battles, uint64_t seed, std::string_view kind, int32_t upTo)
    : wanted_(battles), upTo_(std::max(battles, upTo)), kind_(KindByName(kind).value_or(DrawKind(seed))), kindDrawn_(!KindByName(kind)),
      player_(seed)
{
    ResetClaims();
    ResetPurchases(MostBoughtBy(kind_));
    wallet_ = WalletNotice::Moved().Subscribe([this](const WalletNotice::Move& move) { Moved(move, report_); });
}

std::string UnattendedSession::Line(int32_t number, const BattleSummary& b)
{
    const std::string name = b.tutorial ? std::string("tutorial battle") : fmt::format("battle {}", number);
    return fmt::format("{}: mission {} (battle {}), kind {}{}, waves {}, kills {} (head-shot kills {}), head-shot hits "
                       "{}, outcome {}, rewards cash {} gold {} - guns fired {} - {}",
                       name, b.mission, b.battleId, b.kind, b.boss && b.kind != "Boss" ? " (boss)" : "", b.waves, b.kills, b.headShotKills,
                       b.headShots,
                       !b.decided ? "undecided"
                       : b.won    ? "won"
                                  : "lost",
                       Signed(b.cashGranted), Signed(b.goldGranted), Guns(b.gunsFired),
                       Actions(b.actions));
}

std::string UnattendedSession::Totals() const
{
    return fmt::format("session: {} battles, {} won, {} lost, kills {} (head-shot kills {}), head-shot hits {}, "
                       "rewards cash {} gold {}, tutorial {}",
                       fought_, won_, fought_ - won_, kills_, headShotKills_, headShots_, Signed(cash_), Signed(gold_),
                       tutorialDone_ ? "completed" : "not completed");
}

std::string UnattendedSession::Where() const
{
    if (current_)
        return current_->tutorial ? std::string("in the tutorial battle") : fmt::format("in battle {}", fought_ + 1);
    return "on the world map";
}

void UnattendedSession::Moved(const WalletNotice::Move& move, const Report& report)
{
    SocialWalletMoved(move);
    if (!ledger_.open() || done_)
        return;
    // The results' grants are the battle line's; the shop's purchases are its own lines.
    const KSystem* system = KSystem::instance();
    if (current_ && (current_->decided || (system && system->isGameEnded))) {
        resultsMoved_[move.currency] += move.amount;
        return;
    }
    // The shop's purchases are its own lines; what is paid meanwhile (a video's reward that comes
    // while the shop is open) is the wallet's as anywhere else.
    if ((inShop_ || shop_.busy()) && move.amount < 0)
        return;
    std::string what = move.what;
    if (what.empty()) {
        const ReviveUI* revive = current_ ? engine::FindObjectOfType<ReviveUI>(true) : nullptr;
        what = revive && revive->IsShowing() ? "a revive" : "";
    }
    const std::string kind = what.rfind("ammunition", 0) == 0 ? std::string("ammunition")
                             : what.empty()                   ? (current_ ? "in battle" : "on the world map")
                                                              : what;
    ledger_.Add(move.currency, kind, move.amount);
    if (!report)
        return;
    const std::string purpose = what.empty() ? std::string() : fmt::format(" {} {}", move.amount < 0 ? "on" : "from", what);
    report(fmt::format("session: {} {} {}{} {}, {}", move.amount < 0 ? "spent" : "earned",
                       move.amount < 0 ? -static_cast<int64_t>(move.amount) : move.amount,
                       SessionLedger::Name(move.currency), purpose, Where(),
                       system ? Balance(*system) : std::string()));
}

void UnattendedSession::Begin()
{
    KSystem* system = KSystem::instance();
    BattleSummary battle;
    battle.mission = system->curMissionSelect;
    battle.battleId = GetCurMissionSelect(*system).battleInfoID;
    if (const BattleConfig* row = GetConfigByID(*system, battle.battleId, system->missiontype))
        battle.boss = row->bossID != 0;
    battle.kind = KindName(*system, battle.boss);
    battle.tutorial = !system->IsFirstTutorialDone();
    if (!battle.tutorial) {
        kindsMet_.insert(battle.kind);
        if (const std::string event = RunningTimedEvent(); !event.empty())
            ++Claims().eventBattles[event];
    }
    current_ = battle;
    wave_ = -1;
    resultsMoved_ = {};
    battleInLedger_ = ledger_.open();
    choiceMade_ = false;
    player_.BattleStarts(battle.tutorial, battle.kind);
}

void UnattendedSession::End(const Report& report)
{
    KSystem* system = KSystem::instance();
    BattleSummary& battle = *current_;
    battle.actions = player_.BattleEnds();
    // Cash and gold are what the results screen granted: the wallet's difference would also count
    // what the player spent in the battle and on the map before this look.
    if (!battle.tutorial)
        ++fought_;
    report(Line(fought_, battle));
    if (!battle.tutorial)
        shop_.Fired(fought_, battle.gunsFired, report);
    // A battle under way when the ledger opened is in its starting balance already.
    if (battleInLedger_) {
        ledger_.Add(WalletNotice::Currency::Cash, "results", battle.cashGranted);
        ledger_.Add(WalletNotice::Currency::Gold, "results", battle.goldGranted);
    }
    // What the results moved beyond their rows (a doubled reward, a spin) is a line of its own.
    const SessionLedger::Wallet rows{battle.cashGranted, battle.goldGranted, 0};
    for (WalletNotice::Currency currency : SessionLedger::kCurrencies) {
        const int64_t beyond = battleInLedger_ ? resultsMoved_[currency] - rows[currency] : 0;
        if (beyond == 0)
            continue;
        ledger_.Add(currency, "results beyond their rows", beyond);
        report(fmt::format("session: the results of {} {} {} {} beyond their reward rows, {}",
                           battle.tutorial ? std::string("the tutorial battle") : fmt::format("battle {}", fought_),
                           beyond < 0 ? "took" : "granted", beyond < 0 ? -beyond : beyond,
                           SessionLedger::Name(currency), Balance(*system)));
    }
    if (!battle.tutorial) {
        won_ += battle.won ? 1 : 0;
        kills_ += battle.kills;
        headShotKills_ += battle.headShotKills;
        headShots_ += battle.headShots;
        cash_ += battle.cashGranted;
        gold_ += battle.goldGranted;
        if (WantsMore()) {
            shop_.Visit();
            // A non-payer never opens the bank to pay; a small spender once.
            if (kind_ == PlayerKind::Payer || (kind_ == PlayerKind::SmallSpender && !bankAsked_)) {
                bank_.Visit();
                bankAsked_ = true;
            }
        }
    }
    current_.reset();
}

std::string UnattendedSession::FirstDayMissing() const
{
    const KSystem* system = KSystem::instance();
    const ClaimTally& claims = Claims();
    std::string missing;
    const auto add = [&missing](const char* what) { missing += fmt::format("{}{}", missing.empty() ? "" : ", ", what); };
    if (!system || system->level() <= rankAtStart_)
        add("a rank-up");
    if (claims.tasksClaimed <= 0)
        add("a claimed daily task");
    if (claims.eventBattles.empty() && !RunningTimedEvent().empty())
        add("the day's timed event");
    return missing;
}

bool UnattendedSession::WantsMore() const
{
    return fought_ < wanted_ || (fought_ < upTo_ && !FirstDayMissing().empty());
}

void UnattendedSession::MetLines(const Report& report) const
{
    const KSystem* system = KSystem::instance();
    const ClaimTally& claims = Claims();
    report(fmt::format("session: met rank {} (from rank {}, skulls {}), rank quests claimed {}, rank-ups {}, daily "
                       "tasks claimed {} (the day's big reward {}), awards claimed {}",
                       system ? system->level() : 0, rankAtStart_, system ? system->currSkull() : 0,
                       claims.questsClaimed, system ? std::max(system->level() - rankAtStart_, 0) : 0,
                       claims.tasksClaimed, claims.bigRewards, claims.awardsClaimed));
    report(fmt::format("session: met the timed event's tasks claimed {}, its crates opened {}", claims.eventTasksClaimed,
                       claims.cratesOpened));
    std::string events;
    for (const auto& [event, battles] : claims.eventBattles)
        events += fmt::format("{}{} in {} battles", events.empty() ? "" : ", ", event, battles);
    report(fmt::format("session: met timed events: {}", events.empty() ? std::string("none running") : events));
    std::string kinds;
    for (const auto& [kind, times] : player_.kindsPlayed())
        kinds += fmt::format("{}{}", kinds.empty() ? "" : ", ", kind);
    std::string lines;
    for (const std::string& kind : kindsMet_)
        lines += fmt::format("{}{}", lines.empty() ? "" : ", ", kind);
    report(fmt::format("session: met {} mission kinds: {} (the battle lines' kinds: {})", player_.kindsPlayed().size(),
                       kinds.empty() ? "none" : kinds, lines.empty() ? "none" : lines));
    // What the phone's services answered: the asks, and those that failed and were asked again.
    const platform::HeadlessSocialClient& social = platform::SocialClient::Headless();
    const platform::HeadlessGamesService& games = platform::GamesService::Headless();
    const platform::HeadlessPushService& push = platform::PushService::Headless();
    report(fmt::format("session: met the services: social log-ins {}, social errors {}, games service sign-ins {} "
                       "({} refused), signed in {}, push id asks {}, push id {}",
                       social.logins.size(), social.errorsGiven, games.authenticateCalls, games.refusedSignIns,
                       games.IsAuthenticated() ? "yes" : "no", push.idRequests,
                       system && !system->oneSignalId.empty() ? "known" : "unknown"));
}

void UnattendedSession::CloseLedger(const Report& report)
{
    KSystem* system = KSystem::instance();
    if (!ledger_.open() || !system)
        return;
    const SessionLedger::Wallet holds = Holds(*system);
    for (const std::string& line : ledger_.Close(holds))
        report(line);
    ledgerMismatch_ = !ledger_.AddsUp(holds);
}

void UnattendedSession::ReportEmptyHooks(const Report& report)
{
    for (const auto& [name, calls] : hooks::EmptyCalls()) {
        const std::string_view owner = hooks::OwnerStillToCome(name);
        report(owner.empty()
                   ? fmt::format("session: empty hook {} asked for {} times, filled by nothing", name, calls)
                   : fmt::format("session: empty hook {} asked for {} times, waits for the {}", name, calls, owner));
    }
}

bool UnattendedSession::ReportUnfinished(const Report& report) const
{
    if (done_)
        return false;
    report(fmt::format("session: the run ended after {} of {} battles{}", fought_, wanted_,
                       current_ ? ", one of them under way" : ""));
    report(Totals());
    return true;
}

bool UnattendedSession::Reading(bool onMap)
{
    const double now = Now();
    // Not in the middle of the shop's or the bank's steps, nor over a question, which those
    // steps answer in turn as they come.
    const bool question = KMessageBox::IsInstanceValid() && KMessageBox::instance()->isShowing;
    const bool between = !shop_.busy() && !shop_.pending() && !bank_.busy() && !question;
    const int64_t unread = onMap && between && unread_ ? unread_() : 0;
    if (unread == 0) {
        readingSince_.reset();
    } else if (!readingSince_ || unread != readingSet_) {
        readingSince_ = now;
        readingSet_ = unread;
    }
    const bool reading = unread != 0 && now - *readingSince_ < kReadSeconds;
    // The game's automatic player waits with it, and takes its usual pause once the screens are
    // read: what it answers on the map would otherwise be answered before it is read, or beside
    // what the player does next.
    if (KSystem* system = KSystem::instance(); reading && system)
        HoldTheAutomaticPlayer(*system);
    return reading;
}

bool UnattendedSession::Look(const Report& report)
{
    if (done_)
        return true;
    report_ = report;
    // Back from a call first: a restart the game began meanwhile waits on the game's clock, which
    // stands still while the game is in the background, and there is no central object until it ends.
    ComeBackFromACall(report);
    KSystem* system = KSystem::instance();
    if (!system)
        return false;
    // A full-screen advert covers the game until it ends: nothing under it takes a tap, so the
    // player waits, and the game's automatic player with it (the game's pause box under a video
    // is answered once the video is over).
    if (platform::AdMediation::Current().AdSecondsLeft()) {
        HoldTheAutomaticPlayer(*system);
        return done_;
    }
    if (!switchedOn_ || running_.Get() != static_cast<engine::Object*>(system)) {
        // As the developer panel does: both switches on, and a first decision scheduled.
        AutoPlay* bot = system->autoPlay();
        bot->isAutoProcessMission = true;
        bot->isAutoPlayBattle = true;
        bot->CheckNewAction();
        running_ = engine::Ref<engine::Object>(static_cast<engine::Object*>(system));
        if (switchedOn_) {
            report("session: the game restarted; the automatic player drives it again");
        } else {
            switchedOn_ = true;
            report("session: the automatic player drives the screens and fights");
            report(fmt::format("session: the player is a {}{}", Name(kind_),
                               kindDrawn_ ? " (drawn from the seed)" : " (--player-kind)"));
            // From here on every empty hook the game asks for is counted by name.
            hooks::ClearEmptyCalls();
            hooks::Counting(true);
        }
    }
    // A restored server copy replaced the balances: the ledger takes the difference as such.
    if (const std::optional<RestoredCopy> restored = TakeRestoredCopy()) {
        ledger_.Add(WalletNotice::Currency::Cash, "restored server copy", restored->cash);
        ledger_.Add(WalletNotice::Currency::Gold, "restored server copy", restored->gold);
        ledger_.Add(WalletNotice::Currency::Diamond, "restored server copy", restored->diamonds);
    }
    const GameState state = system->gameCurState();
    const bool tutorialDone = system->IsFirstTutorialDone();
    if (!tutorialAtStart_ && state == GameState::GAME_STATE_MAP) {
        tutorialAtStart_ = tutorialDone;
        rankAtStart_ = system->level();
        ledger_.Open(Holds(*system));
        report(fmt::format("session: on the world map with cash {} gold {} diamonds {}, skulls {}, rank {}",
                           system->userData.gameMoney, system->userData.payMoney, system->userData.diamond,
                           system->currSkull(), system->level()));
    }
    // Whether the player is new or returning is known on the first world map: a saved profile
    // says the tutorial is done from the first frame on.
    if (tutorialAtStart_ && tutorialDone && !tutorialDone_) {
        tutorialDone_ = true;
        report(tutorialAtStart_ && *tutorialAtStart_ ? "session: a returning player, the tutorial was done before"
                                                     : "session: the tutorial is completed");
    }
    if (!current_ && state == GameState::GAME_STATE_LOADING_SENCE)
        Begin();
    if (Reading(state == GameState::GAME_STATE_MAP))
        return done_;
    if (closing_) {
        if (state == GameState::GAME_STATE_MAP && Settled() && player_.DeveloperPanelAside()) {
            AnswerMapDialogs(report);
            if (!player_.LookAround(report))
                Finish(report);
        }
        return done_;
    }
    if (!current_) {
        if (GameRestarting())
            return done_;
        if (state == GameState::GAME_STATE_MAP) {
            TendServerCopy(report);
            TendMapNotices(report);
            if (PutThePhoneAwayOvernight(fought_, wanted_, choiceMade_, report))
                return false;
        }
        // Between battles the player spends in the weapon shop, then chooses the next mission.
        // Late in a session with developer tools, the player looks at the developer panel once.
        if (state == GameState::GAME_STATE_MAP && WantsMore() && !choiceMade_ &&
            developer_.OnMap(fought_, Settled(), report))
            return false;
        // With developer tools the player first folds the developer panel out of the way.
        if (state == GameState::GAME_STATE_MAP && Settled() && player_.DeveloperPanelAside()) {
            AnswerMapDialogs(report);
            if (OfferPurchaseUnderWay())
                return false;
            inShop_ = true;
            shop_.Look(report);
            inShop_ = false;
            for (const SessionShop::Purchase& bought : shop_.TakePurchases())
                ledger_.Add(bought.currency, "shop", -bought.price);
            // Then, once a session, a real-money pack from the bank.
            if (!shop_.busy() && !shop_.pending() && player_.DeveloperPanelAside())
                bank_.Look(report);
            if (!shop_.busy() && !shop_.pending() && !bank_.busy() && fought_ < upTo_ && !choiceMade_ &&
                player_.DeveloperPanelAside() && !player_.LookAround(report)) {
                if (WantsMore()) {
                    choiceMade_ = player_.ChooseMission(report) >= SessionPlayer::Choice::Failed;
                } else {
                    // Playing on, the first day met what it was missing on this stay's looks.
                    closing_ = true;
                    player_.LastVisit();
                }
            }
        }
        return false;
    }
    player_.Look(current_->tutorial ? 0 : fought_ + 1, report);
    if (!current_->tutorial)
        developer_.InBattle(fought_ + 1, report);
    if (system->isGameEnded)
        player_.Results(current_->tutorial ? 0 : fought_ + 1, report);
    if (state == GameState::GAME_STATE_ACTION_PHRASE && Gameplay::IsInstanceValid()) {
        Gameplay* battle = Gameplay::instance();
        current_->waves = std::max(current_->waves, battle->numberWaveBattle);
        current_->kills = std::max(current_->kills, battle->zombiesKilled);
        current_->headShotKills = std::max(current_->headShotKills, battle->headShotKillsPerBattle);
        // The results screen keeps the head-shot cash in ControlResult::headShots; the count of
        // this battle's head hits is the battle's own.
        current_->headShots = std::max(current_->headShots, battle->CounterHeadShotPerBattle);
        for (int32_t gun : battle->listGunFireInBattle)
            if (std::find(current_->gunsFired.begin(), current_->gunsFired.end(), gun) == current_->gunsFired.end())
                current_->gunsFired.push_back(gun);
        // An endless run steps into its next set of waves a moment before it counts them (wave 6
        // of 5): its line waits for the count, as the HUD's does.
        const bool counted = battle->numberWaveBattle <= 0 || battle->currWaveBattle < battle->numberWaveBattle;
        if (battle->currWaveBattle != wave_ && battle->currWaveBattle >= 0 && counted && !system->isGameEnded) {
            wave_ = battle->currWaveBattle;
            const PlayerController* player = system->player.Get();
            report(fmt::format("{}: wave {}{}, zombies left {}, health {}/{}",
                               current_->tutorial ? std::string("tutorial battle")
                                                  : fmt::format("battle {}", fought_ + 1),
                               wave_ + 1, battle->numberWaveBattle > 0 ? fmt::format("/{}", battle->numberWaveBattle) : "",
                               std::max(battle->totalZombie - battle->currentZombieDestroyed, 0),
                               player ? player->curHP() : 0, player ? player->maxHP() : 0));
        }
        if (system->isGameEnded && !current_->decided) {
            current_->decided = true;
            current_->won = system->IsWin();
        }
    }
    if (system->isGameEnded && !current_->granted) {
        const engine::World* world = engine::World::Current();
        const ControlResult* results = world ? world->FindObjectOfType<ControlResult>(true) : nullptr;
        if (results && results->rewardsGranted) {
            current_->granted = true;
            for (const ConfigLuckyMissionGiftRecord& row : results->grantedRewards) {
                if (row.typeGift == eTypeLuckyGift::GameMoney)
                    current_->cashGranted += row.number;
                else if (row.typeGift == eTypeLuckyGift::PayMoney)
                    current_->goldGranted += row.number;
            }
        }
    }
    if (state == GameState::GAME_STATE_MAP && Settled()) {
        End(report);
        // After the last battle the player stays on the map for what it has to claim. A first
        // day that has not yet met its rank-up, its daily task or the day's event plays on.
        if (!WantsMore()) {
            closing_ = true;
            player_.LastVisit();
        } else if (fought_ >= wanted_ && !playingOnTold_) {
            playingOnTold_ = true;
            report(fmt::format("session: after {} battles the first day has not met {} yet; the player plays on, "
                               "up to {} battles",
                               fought_, FirstDayMissing(), upTo_));
        }
    }
    return done_;
}

void UnattendedSession::Finish(const Report& report)
{
    KSystem* system = KSystem::instance();
    report(Totals());
    if (system)
        report(fmt::format("session: shots fired {}, the player holds cash {} gold {} diamonds {}, skulls {}, rank {}",
                           system->autoPlay()->firePresses, system->userData.gameMoney, system->userData.payMoney,
                           system->userData.diamond, system->currSkull(), system->level()));
    std::string kinds;
    for (const auto& [kind, times] : player_.kindsPlayed())
        kinds += fmt::format("{}{} {}", kinds.empty() ? "" : ", ", kind, times);
    report(fmt::format("session: missions chosen by kind: {}", kinds.empty() ? "none" : kinds));
    MetLines(report);
    CloseLedger(report);
    done_ = true;
    ReportEmptyHooks(report);
}

} // namespace app
