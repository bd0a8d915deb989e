#pragma once

#include <cstdint>
#include <vector>

#include "game/events/EventReward.h"

enum class MiniEventGachaOpenType : int32_t;
enum class MiniEventWeek : int32_t;
struct MiniEventInfo;
struct MiniEventStoreData;

// The crossbow mini-event screen: the selected week, its tickets (a daily top-up, gold purchases,
// store packs), the daily reset and the start of the week's crossbow battle. When the screen is
// open, a change of the mini-event tickets or tokens refreshes it; it sets HAS_INSTANCE while it
// exists.
class EventGunTrial
{
public:
    static inline bool HAS_INSTANCE = false;
    // Refreshes the tickets and score shown.
    static void UpdateCurrentScore() { ++scoreRefreshes; }
    // Reloads the screen's data (tokens).
    static void UpdateData() { ++dataReloads; }
    // The screen refreshes its piece progress when the weapon shop closes.
    static inline bool isUpdateProcessPieceFormShop = false;
    // Opens the crossbow mini-event screen (the shop sends a player short of crossbow pieces).
    static void ShowEvent() { ++showings; }
    static inline int showings = 0;
    // Selects a week and shows its view (a tile tap, or the map's event button when exactly one
    // week is open).
    static void MiniGameClick(MiniEventWeek week);
    static inline int weekViews = 0;
    // The screen takes its pictures from the two mini-event atlases once the mini-event bundle is
    // in use; false until then.
    static void InitSprite();
    static inline bool spritesFromBundle = false;

    // The current event week of the crossbow mini event.
    static inline int32_t curEventWeek = 0;
    // The form of the current week's rule (curminieventinfo.form); 0 when no rule holds the week.
    static int32_t CurrentForm();

    // The selected week's rule and the player's saved state of it (entry week - 1 of the profile's
    // list); nothing when there is none.
    static const MiniEventInfo* curminieventinfo();
    static MiniEventStoreData* curuserData();

    // The selected week's ticket status.
    enum class ticketInfo : int32_t
    {
        EMPTY_OUTOFTIME = 0, // no ticket and no gold purchase left today
        EMPTY_GET = 1,       // no ticket, a gold purchase is possible
        NORMAL = 2,
        FULL = 3,
    };
    static ticketInfo GetTicketInfo();
    static int32_t GetTicketData();
    static void SetTicketData(int32_t value);
    static int32_t GetTokenData();
    static void SetTokenData(int32_t value);
    // Spends `price` gold for `playtime` tickets; false (nothing bought) when the gold does not reach.
    static bool BuyTicket(int32_t price, int32_t playtime);
    // Spends a ticket and starts the selected week's battle; false when there is no ticket, no week
    // or its gameplay has no battle.
    static bool GoToGame();
    // The three crossbow battles: a random row of the gameplay's battle table under its mission kind.
    static void StartTrialTarget();
    static void StartTrialZombie();
    static void StartTrialBullseye();
    // The new day: forms 1 and 2 top their tickets up to the daily amount and clear today's
    // purchases; form 3 clears today's box opens.
    static void MonkeyEventResetDaily();
    // One saved state per week rule, made the first time the screen opens.
    static void initMiniEventUserData();

    // --- the gacha boxes of a form-3 week (its saved state: timenextfree and rankclaimed)
    // The box's next timed free open in server ticks; a box seen for the first time stores the
    // server time now, so its first timed open is there at once.
    static int64_t GetNextFreeByBoxId(int32_t boxId);
    static void SetNextFreeByBoxId(int32_t boxId, int64_t ticks);
    // Total opens and today's opens of a box by an open type; 0 when never opened that way.
    static int32_t GetTimeOpen(int32_t boxId, int32_t openType);
    static int32_t GetTimeOpenInDay(int32_t boxId, int32_t openType);
    // Writes both counts (each kept below 100, the width the packed entry gives them).
    static void SetTimeOpen(int32_t boxId, int32_t openType, int32_t total, int32_t today);
    // Opens a box the player has paid for: draws its rewards, grants them, records the open and
    // saves before the opening screen shows them, so that leaving the app during the show loses
    // nothing; OpenBoxScreenDone runs when the show ends.
    static void OpenGacha(int32_t boxId, MiniEventGachaOpenType openType);
    static void OpenBoxScreenDone();
    // The box being opened and its drawn rewards.
    static inline int32_t curboxid = 0;
    static inline int32_t curopentype = 0;
    static inline int32_t curopentime = 0;
    static inline int32_t curopeninday = 0;
    static inline std::vector<EventReward> curGachaRewards;

    static inline int scoreRefreshes = 0;
    static inline int dataReloads = 0;
};
