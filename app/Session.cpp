#include "app/Session.h"

#include "game/battle/Gameplay.h"
#include "game/core/GameState.h"
#include "game/core/Hook.h"
#include "game/core/KSystem.h"
#include "game/core/LoadingManager.h"
#include "game/results/ControlResult.h"
#include "game/tutorial/AutoPlay.h"

#include "engine/core/World.h"

#include <fmt/format.h>

#include <algorithm>

namespace app {

namespace {

std::string Signed(int64_t value)
{
    return fmt::format("{}{}", value >= 0 ? "+" : "", value);
}

} // namespace

std::string UnattendedSession::Line(int32_t number, const BattleSummary& b)
{
    const std::string name = b.tutorial ? std::string("tutorial battle") : fmt::format("battle {}", number);
    return fmt::format("{}: mission {} (battle {}), kind {}, waves {}, kills {}, head shots {}, outcome {}, rewards "
                       "cash {} gold {} xp {}",
                       name, b.mission, b.battleId, b.kind, b.waves, b.kills, b.headShots,
                       !b.decided ? "undecided"
                       : b.won    ? "won"
                                  : "lost",
                       Signed(b.cashGranted), Signed(b.goldGranted), Signed(b.xpGranted));
}

std::string UnattendedSession::Totals() const
{
    return fmt::format("session: {} battles, {} won, {} lost, kills {}, head shots {}, rewards cash {} gold {} xp {}, "
                       "tutorial {}",
                       fought_, won_, fought_ - won_, kills_, headShots_, Signed(cash_), Signed(gold_), Signed(xp_),
                       tutorialDone_ ? "completed" : "not completed");
}

void UnattendedSession::Begin()
{
    KSystem* system = KSystem::instance();
    BattleSummary battle;
    battle.mission = system->curMissionSelect;
    battle.battleId = system->GetCurMissionSelect().battleInfoID;
    battle.kind = system->GetMissionType();
    battle.tutorial = !system->IsFirstTutorialDone();
    current_ = battle;
    xpBefore_ = system->userData.XP;
}

void UnattendedSession::End(const Report& report)
{
    KSystem* system = KSystem::instance();
    BattleSummary& battle = *current_;
    // Cash and gold are what the results screen granted: the wallet's difference would also count
    // what the player spent in the battle and on the map before this look.
    battle.xpGranted = system->userData.XP - xpBefore_;
    if (!battle.tutorial)
        ++fought_;
    report(Line(fought_, battle));
    if (!battle.tutorial) {
        won_ += battle.won ? 1 : 0;
        kills_ += battle.kills;
        headShots_ += battle.headShots;
        cash_ += battle.cashGranted;
        gold_ += battle.goldGranted;
        xp_ += battle.xpGranted;
        if (fought_ < wanted_)
            shop_.Visit();
    }
    current_.reset();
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

bool UnattendedSession::Look(const Report& report)
{
    if (done_)
        return true;
    KSystem* system = KSystem::instance();
    if (!system)
        return false;
    if (!switchedOn_) {
        // As the developer panel does: both switches on, and a first decision scheduled.
        AutoPlay* bot = system->autoPlay();
        bot->isAutoProcessMission = true;
        bot->isAutoPlayBattle = true;
        bot->CheckNewAction();
        switchedOn_ = true;
        report("session: the automatic player drives the screens and fights");
        // From here on every empty hook the game asks for is counted by name.
        hooks::ClearEmptyCalls();
        hooks::Counting(true);
    }
    const GameState state = system->gameCurState();
    const bool tutorialDone = system->IsFirstTutorialDone();
    if (!tutorialAtStart_ && state == GameState::GAME_STATE_MAP) {
        tutorialAtStart_ = tutorialDone;
        report(fmt::format("session: on the world map with cash {} gold {} xp {}", system->userData.gameMoney,
                           system->userData.payMoney, system->userData.XP));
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
    if (!current_) {
        // Between battles the player spends in the weapon shop.
        LoadingManager* loading = LoadingManager::IsInstanceValid() ? LoadingManager::instance() : nullptr;
        if (state == GameState::GAME_STATE_MAP && (!loading || (!loading->currentLoading && loading->IsFinished())))
            shop_.Look(report);
        return false;
    }
    if (state == GameState::GAME_STATE_ACTION_PHRASE) {
        if (Gameplay::IsInstanceValid()) {
            Gameplay* battle = Gameplay::instance();
            current_->waves = std::max(current_->waves, battle->numberWaveBattle);
            current_->kills = std::max(current_->kills, battle->currentZombieDestroyed);
        }
        // The results screen keeps the head-shot cash in ControlResult::headShots; the count of
        // this battle's head shots is the battle's own.
        if (Gameplay::IsInstanceValid())
            current_->headShots = std::max(current_->headShots, Gameplay::instance()->CounterHeadShotPerBattle);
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
    LoadingManager* loading = LoadingManager::IsInstanceValid() ? LoadingManager::instance() : nullptr;
    const bool settled = !loading || (!loading->currentLoading && loading->IsFinished());
    if (state == GameState::GAME_STATE_MAP && settled) {
        End(report);
        if (fought_ >= wanted_) {
            done_ = true;
            report(Totals());
            report(fmt::format("session: shots fired {}, the player holds cash {} gold {} xp {}",
                               system->autoPlay()->firePresses, system->userData.gameMoney, system->userData.payMoney,
                               system->userData.XP));
            ReportEmptyHooks(report);
        }
    }
    return done_;
}

} // namespace app
