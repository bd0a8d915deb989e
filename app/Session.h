#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "app/SessionShop.h"

namespace app {

// What one battle of an unattended session came to.
struct BattleSummary
{
    int32_t mission = 0;  // the mission's position on the world map
    int32_t battleId = 0; // its battle row
    std::string kind;     // Normal, Endless, Challenge...
    int32_t waves = 0;
    int32_t kills = 0;
    int32_t headShots = 0;
    bool tutorial = false; // the first tutorial's guided battle
    bool won = false;
    bool decided = false; // the battle came to its results
    bool granted = false; // its results screen granted its rewards
    int32_t cashGranted = 0;
    int32_t goldGranted = 0;
    int32_t xpGranted = 0;
};

// The program's main job without an input script: the automatic player drives the screens and
// fights, the watch prints one line per battle from the world map through its results and back,
// and the run ends once the wanted number of battles have brought the player back to the map.
class UnattendedSession
{
public:
    using Report = std::function<void(const std::string&)>;

    explicit UnattendedSession(int32_t battles) : wanted_(battles) {}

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
    bool tutorialCompleted() const { return tutorialDone_; }

    // The line printed for one battle.
    static std::string Line(int32_t number, const BattleSummary& battle);

private:
    void Begin();
    void End(const Report& report);

    int32_t wanted_;
    int32_t fought_ = 0;
    int32_t won_ = 0;
    int64_t kills_ = 0, headShots_ = 0, cash_ = 0, gold_ = 0, xp_ = 0;
    bool switchedOn_ = false;
    bool tutorialDone_ = false;
    std::optional<bool> tutorialAtStart_;
    std::optional<BattleSummary> current_;
    int32_t xpBefore_ = 0;
    bool done_ = false;
    SessionShop shop_;
};

} // namespace app
