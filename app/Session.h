#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string_view>
#include <string>
#include <vector>

#include "app/SessionLedger.h"
#include "app/SessionPlay.h"
#include "app/SessionBank.h"
#include "app/SessionDeveloper.h"
#include "app/SessionShop.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace app {

// What one battle of an unattended session came to.
struct BattleSummary
{
    int32_t mission = 0;  // the mission's position on the world map
    int32_t battleId = 0; // its battle row
    std::string kind;     // Normal, Endless, Challenge...
    bool boss = false;    // the battle row names a boss
    int32_t waves = 0;
    int32_t kills = 0;
    int32_t headShotKills = 0; // zombies killed by a shot to the head
    int32_t headShots = 0;     // head hits on living zombies
    bool tutorial = false;     // the first tutorial's guided battle
    bool won = false;
    bool decided = false; // the battle came to its results
    bool granted = false; // its results screen granted its rewards
    int32_t cashGranted = 0;
    int32_t goldGranted = 0;
    BattleActions actions;
    std::vector<int32_t> gunsFired; // the guns that fired in it, by id
};

// The program's main job without an input script: the automatic player drives the screens and
// fights, the session's own player chooses the missions and plays the battles' other buttons, the
// watch prints one line per wave and per battle from the world map through its results and back,
// one per grant and spend outside the results, and the run ends once the wanted number of battles
// have brought the player back to the map, with a ledger of the wallet that must add up.
class UnattendedSession
{
public:
    using Report = std::function<void(const std::string&)>;

    // Who plays: a non-payer never buys with real money, a small spender buys one pack in the
    // bank once, a payer buys there again once the server's offers make it a spender.
    enum class PlayerKind
    {
        NonPayer,
        SmallSpender,
        Payer,
    };
    // The kind of that name (non-payer, small-spender, payer); none for another text.
    static std::optional<PlayerKind> KindByName(std::string_view name);
    static const char* Name(PlayerKind kind);
    // The kind a seed draws: a non-payer six times in ten, a small spender a quarter, a payer the rest.
    static PlayerKind DrawKind(uint64_t seed);

    // `kind` empty: the kind is drawn from the seed. With `upTo` above `battles` the session plays
    // on past its battles, up to `upTo`, until it has met what a first day meets (a rank-up, a
    // claimed daily task, the day's timed event when one runs).
    explicit UnattendedSession(int32_t battles, uint64_t seed = 0, std::string_view kind = {}, int32_t upTo = 0);

    // Once per frame, after the frame: switches the bot on when the game is up, follows the
    // battles and reports them. True once the session is over.
    bool Look(const Report& report);
    // The last line: the totals of the battles fought.
    std::string Totals() const;

    // Called when the run ends before the session is over (a frame cap, a closed window): says
    // how far it came, with the totals. False when the session was over.
    bool ReportUnfinished(const Report& report) const;
    // One line per empty hook the game asked for since the session started, with the owner it
    // waits for, or "filled by nothing".
    static void ReportEmptyHooks(const Report& report);

    int32_t battlesFought() const { return fought_; }
    int32_t battlesWanted() const { return wanted_; }
    bool tutorialCompleted() const { return tutorialDone_; }
    // The closing ledger found money that moved without a line.
    bool ledgerMismatch() const { return ledgerMismatch_; }
    const SessionLedger& ledger() const { return ledger_; }

    // The line printed for one battle.
    static std::string Line(int32_t number, const BattleSummary& battle);

    // With the screen check on: `unread` numbers the set of screens showing while the check has
    // not read it (0 once it has), and the player waits on the map until it has, as a person reads
    // what opens before answering it (four seconds at the most for one set, for a screen that
    // never stands still).
    void ReadScreensFirst(std::function<int64_t()> unread) { unread_ = std::move(unread); }

private:
    void Begin();
    void End(const Report& report);
    void Moved(const WalletNotice::Move& move, const Report& report);
    void CloseLedger(const Report& report);
    // The closing lines of what the run met: the rank, the claims, the timed events, the kinds.
    void MetLines(const Report& report) const;
    // The closing lines, once the last stay on the map is over.
    void Finish(const Report& report);
    std::string Where() const;
    // Whether the player waits this frame for the screen check to read what shows on the map.
    bool Reading(bool onMap);

    // Whether another battle is due: the battles asked for, or, up to `upTo_`, what a first day
    // has not met yet (named in a list, empty once it is all met).
    bool WantsMore() const;
    std::string FirstDayMissing() const;

    int32_t wanted_;
    int32_t upTo_;
    bool playingOnTold_ = false;
    PlayerKind kind_;
    bool kindDrawn_;
    bool bankAsked_ = false;
    bool closing_ = false; // the last battle is over: the player claims what it holds, then the run ends
    int32_t rankAtStart_ = 0;
    std::set<std::string> kindsMet_; // the battle lines' kinds
    int32_t fought_ = 0;
    int32_t won_ = 0;
    int64_t kills_ = 0, headShotKills_ = 0, headShots_ = 0, cash_ = 0, gold_ = 0;
    bool switchedOn_ = false;
    // The running central object: a restart of the game (a restored server copy) makes another,
    // whose automatic player is switched on again.
    engine::Ref<engine::Object> running_;
    bool tutorialDone_ = false;
    std::optional<bool> tutorialAtStart_;
    std::optional<BattleSummary> current_;
    int32_t wave_ = -1;
    // What the current battle's results moved, by currency, against the rows they show.
    SessionLedger::Wallet resultsMoved_;
    bool battleInLedger_ = false;
    bool done_ = false;
    bool inShop_ = false;
    bool choiceMade_ = false; // the session chose this map visit's mission
    
    bool ledgerMismatch_ = false;
    SessionShop shop_;
    SessionBank bank_;
    SessionPlayer player_;
    SessionDeveloper developer_;
    SessionLedger ledger_;
    engine::Subscription wallet_;
    Report report_; // where the wallet's notices are printed, between looks
    std::function<int64_t()> unread_;
    int64_t readingSet_ = 0;
    std::optional<double> readingSince_;
};

} // namespace app
