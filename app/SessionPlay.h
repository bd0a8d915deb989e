#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>

#include "app/SessionBattleKinds.h"
#include "engine/core/Event.h"
#include "game/profile/WalletNotice.h"

class ControlMap2D;
class KSystem;
class ControlMission;
namespace engine {
class UIButton;
}

namespace app {

struct MapLook;

// What the unattended session's player did in one battle besides aiming and shooting (the
// automatic player's part).
struct BattleActions
{
    int32_t fire = 0, frost = 0, lightning = 0; // abilities used
    int32_t grenades = 0, aidKits = 0, gunSwaps = 0, pauses = 0;
    int32_t rages = 0;    // rages taken (the rage button, at low health)
    int32_t scopes = 0;   // the sniper's scope raised
    int32_t switches = 0; // turns with the stand-point switch
    int32_t revivesTaken = 0, revivesDeclined = 0;
    int32_t videosWatched = 0, videosDeclined = 0; // the results' video offer
    bool holdFire = false; // the player stopped shooting for a while
    bool left = false;     // the player left the battle from the pause screen (it stood still, or an
                           // endless run whose wave bonus was won)
    bool optionsInPause = false; // the player opened the options from the pause screen
};

// The session's own player on top of the automatic one: on the world map it chooses the next
// mission among every battle point the map shows and the battles its event buttons open (the boss
// challenge, each open week of the crossbow event), as a player keen on the story: a kind the map
// offers for the first time it tries at once, else the campaign's newest battle (of the
// campaign's battles the newest only, so that the map moves on), and only after three to five
// campaign battles a side kind it knows (the endless mode, the crossbow weeks, which count as one
// kind there, the gun trial, the challenges...), the one it has played least; on a map that shows
// three bosses or more, each boss a kind of its own; ties by its seed; in a battle it uses its
// abilities, grenades and aid kits, swaps guns, pauses and resumes once in a while, stops shooting
// for a spell in some battles (so that it loses some; low on health then, it takes the rage as a
// last stand and shoots through it), and answers the revive dialog: it takes the
// revive (for gold, or for a video when gold is short) or declines it, in turn; it leaves a battle
// that stands still from the pause screen, as every second endless run once its wave bonus is won,
// opens the options from the pause screen now and then, and on the results watches the video offer
// or turns it down, in turn. It acts through the same handlers the player's taps reach.
class SessionPlayer
{
public:
    using Report = std::function<void(const std::string&)>;

    explicit SessionPlayer(uint64_t seed);

    enum class Choice
    {
        NotReady, // the map is not ready for a choice (a screen, a box or the tutorial is up)
        Refused,  // the chosen point offered no start (locked, or its screen is not in the game)
        Failed,   // the start did not take; the automatic player goes on from there
        Started,  // the mission's equip screen (or its battle) is on its way
    };
    // The settled world map with nothing open: taps a battle point and its start button.
    Choice ChooseMission(const Report& report);
    // Between battles, before the choice, the player looks into one of the map's screens, a new
    // one each visit (quests, the gift wheel, awards, the events...); the automatic player closes
    // it with its back button. True while such a look keeps the map busy.
    bool LookAround(const Report& report);
    // After the last battle: the stay on the map that follows holds only what is due to claim.
    void LastVisit()
    {
        looksDue_ = 0;
        ++visits_;
    }
    // With developer tools the map shows the developer panel unfolded, over the map's top left
    // corner: the player folds it before it taps anything on the map. True once its buttons are
    // out of the way (at once without the panel).
    bool DeveloperPanelAside();
    // A battle starts: draws this battle's plan.
    void BattleStarts(bool tutorial, const std::string& kind);
    // Every battle frame after the frame (running or paused); `number` names the battle in lines.
    void Look(int32_t number, const Report& report);
    // Every frame of a battle's end: the results screen's video offer, watched in one battle,
    // turned down in the next, while the automatic player waits with its quit.
    void Results(int32_t number, const Report& report);
    // True while the piggy bank's popup covers the results.
    bool LookIntoPiggyBank(int32_t number, const Report& report, double now);
    // The battle is over: the automatic player fights again in the next one.
    const BattleActions& BattleEnds();

    const std::map<std::string, int32_t>& kindsPlayed() const { return kindsPlayed_; }

private:
    double Draw(double low, double high) { return std::uniform_real_distribution<double>(low, high)(random_); }
    bool Chance(double p) { return std::bernoulli_distribution(p)(random_); }
    void HoldFire(bool hold);
    // The options opened from the pause screen; true while they keep the pause up.
    bool OptionsInPause(int32_t number, const Report& report, double now);
    // A boss that calls its servants in waves (the Troll, the Queen): the player holds fire at the
    // start of the fight so that the later waves come and act. True while it waits.
    bool WaitForServants(int32_t number, const Report& report, double now);
    void AnswerRevive(int32_t number, const Report& report);
    // The bullseye battle's arrow dialog once the arrows are spent: a ticket the player holds
    // becomes one more arrow; without one the player ends the battle rather than pay gold.
    void AnswerArrows(int32_t number, const Report& report);
    void AimAtTarget(KSystem& system);
    // The challenge screen the map's point opened: a skin, its difficulty and the fight.
    Choice FightChallenge(const Report& report);
    // The map's crossbow button, the week's tile and its start, while the week holds a ticket.
    Choice FightCrossbow(ControlMap2D& map, int32_t week, const std::string& kind, const Report& report);
    // The map's boss challenge button and its screen's start (to the equip screen).
    Choice FightBossChallenge(ControlMap2D& map, const Report& report);
    // A battle of the kind is on its way: counted, and the side kinds' rest moves on.
    void Played(const std::string& kind);
    Choice Refuse(const std::string& kind, const std::string& why, const Report& report);
    // Taps the mission panel's start and tells whether the battle is on its way.
    Choice Start(ControlMission& panel, engine::UIButton& start, const std::string& kind, int32_t mark,
                 const Report& report);
    // The mission panel waits for its arena (downloaded or loading): its start once it shows.
    Choice StartWhenLoaded(ControlMap2D& map, const Report& report);
    // With developer tools, once a session: the developer panel's SniperMap button, the sniper
    // arena's download from the mission panel and its start.
    bool SniperOffered() const;
    Choice FightDeveloperSniper(const Report& report);

    std::mt19937_64 random_;
    std::map<std::string, int32_t> kindsPlayed_;
    int32_t sinceSide_ = 0; // the campaign battles played since the last side battle
    int32_t sideRest_ = 0;  // and how many of them a known side kind waits for
    std::map<int32_t, int32_t> bossesFought_; // the campaign's bosses, by zombie id
    int32_t leftBehindPlayed_ = 0;            // campaign battles gone back for
    int32_t battlesStarted_ = 0;              // every battle the player has set off for
    std::map<int32_t, int32_t> leftBehindSince_; // battles left behind, by id: battles started when each was first seen
    bool leftBehindChosen_ = false;           // the point being started holds one
    bool bossKinds_ = false; // the map has shown enough bosses for each to count on its own
    int32_t bossChosen_ = 0, bossBattle_ = 0; // the boss of the point being started, its battle
    std::set<std::string> refused_; // kinds whose point offered no start, until the next rank or win
    std::map<std::string, double> retryAt_; // kinds whose entry is still fetching, until then
    bool sniperDone_ = false;       // the developer panel's sniper battle was tried
    bool sniperFromPanel_ = false;  // and its start is under way
    int32_t refusedAtLevel_ = -1;
    int32_t refusedAtMission_ = -1; // the campaign's highest battle when the refusals began
    BattleActions actions_;
    BattleTools tools_; // the gun's own tools the HUD shows
    double fightFrom_ = -1;     // the battle's first frame of fighting
    double servantsUntil_ = -1; // the player waits for the boss's servants until then
    bool servantsLooked_ = false; // the battle's boss was looked at
    int32_t servantsWave_ = -1, servantCalls_ = 0; // the servants' wave, the boss's calls so far
    double calledAt_ = 0;                           // and when it called first
    bool active_ = false;   // a battle other than the tutorial's
    bool endless_ = false;
    bool endlessBonus_ = false;  // the endless run's first wave bonus has come up
    double holdFireAt_ = -1, pauseAt_ = -1, resumeAt_ = -1;
    double nextAbility_[3] = {}, nextGrenade_ = 0, nextSwap_ = 0;
    int32_t heldGun_ = 0;                  // the gun in hand
    double heldFor_ = 0, foughtAt_ = 0;    // the seconds fought with it, the last frame of fighting
    bool paused_ = false, holding_ = false, reviveAnswered_ = false;
    bool raging_ = false, rageInHold_ = false; // the player rages; a rage taken while holding fire
    enum class Leaving
    {
        No,
        Paused, // the pause screen is up: its exit next
        Asked,  // the exit's question is up: yes next
        Left,
    };
    Leaving leaving_ = Leaving::No;
    // Over the session every third pause (the second, the fifth...) the player opens the options
    // from the pause screen and turns the music over; every other endless run it ends from the pause
    // screen once the run's first wave bonus is won, where the others end by holding fire.
    enum class PauseOptions
    {
        No,
        Due,  // its button next
        Open, // the options are coming up: the music's switch and the accept next
        Done,
    };
    PauseOptions pauseOptions_ = PauseOptions::No;
    double optionsAt_ = -1;
    int32_t pausesTaken_ = 0;
    int32_t endlessRuns_ = 0;
    int32_t battlesWithoutSpell_ = 0; // battles other than endless runs since the last spell of held fire
    bool leaveEndless_ = false; // this endless run is ended from the pause screen
    double leaveAt_ = -1;       // when
    int64_t progress_ = -1;   // kills and health when the battle last moved
    double movedAt_ = 0;      // and when
    int32_t heldHealth_ = 0;      // the player's health when it was last hurt while holding fire
    double heldUnhurtSince_ = 0; // and when
    bool waitingForScene_ = false;
    std::string waitingKind_;
    int32_t waitingMark_ = 0;
    double waitingSince_ = 0;
    size_t nextScreen_ = 0;       // the map screen the next look opens
    const MapLook* look_ = nullptr; // the look under way
    bool tended_ = true;            // its later part is done
    std::optional<WalletNotice::Paying> paying_; // names the look's grants and spends
    int32_t looksDue_ = 1; // the looks left before this visit's choice
    int32_t visits_ = 0;   // the stays on the map, counted by the battles that ended them
    bool looking_ = false, spun_ = false;
    std::set<std::string> lookOpened_; // the screens the look opened that are still open
    engine::Subscription screens_;
    double lookedAt_ = 0;
    // Since when the map, between looks, has stood in a screen's state with no way back offered
    // (told once per stand: a session that waits there for ever says why).
    std::optional<double> stuckSince_;
    bool stuckTold_ = false;
    bool offerAnswered_ = false;
    double offerWatchedUntil_ = -1; // the automatic player's quit waits for the video's reward
    bool piggyLooked_ = false;      // the piggy bank's icon of these results was seen
    double piggyClosesAt_ = -1;     // when the player closes the piggy bank's popup
    int32_t offersSeen_ = 0;
    int64_t videosPaidBefore_ = 0; // the profile's paid results' videos when the last one started
    int32_t revivesSeen_ = 0; // over the session: the first revive is taken, the next declined...
};

} // namespace app
