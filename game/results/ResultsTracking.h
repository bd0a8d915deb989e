#pragma once

// The analytics reports of the results screen, the casino, the reel, the gift codes and the loot
// boxes, handed to the analytics hub's senders (game/analytics).

#include <cstdint>
#include <string>

// Where a currency or an item came from, as the reports name it.
enum class ResultsSource : int32_t
{
    CASINO = 100,
    LOOTBOX = 101,
    GIFTCODE = 102,
    ENDBATTLE = 103,
    BATTLE = 104,
};

// How a casino spin was paid, as the spin-start report names it.
enum class SpinPayment : int32_t
{
    FREE = 0,
    VIDEO = 1,
    GOLD = 2,
};

#include "game/analytics/DeltaDNATrackingManager.h"

struct ResultsTracking
{
    // A gift a killed zombie dropped: its kind and amount.
    static void GiftReceived(int32_t kind, int32_t value);
    static const char* SourceName(ResultsSource source);

    static void LogGA_SourceCash(int32_t amount, ResultsSource source);
    static void LogGA_SourceGold(int32_t amount, ResultsSource source);
    // An item or boost received: the currency it was paid in ("OTHER"), its price, its name, the
    // amount and the source.
    static void LogGA_BuyItem(const std::string& currency, int32_t price, const std::string& item, int32_t amount,
                              ResultsSource source);
    static void LogFBReceiveGold(ResultsSource source, int32_t amount);
    static void StartSpining(int32_t wheel, SpinPayment payment);
    static void EndSpinning(int32_t wheel, const std::string& giftType, int32_t amount);
    // The spin's transaction: the products received, the gold spent, the action ("CASINO",
    // "CASINO_ADS", "CASINO_FREE"), the player's level and the wheel.
    static void CasinoTransaction(const std::string& action, const std::string& product, int32_t amount,
                                  int32_t goldSpent, int32_t level, int32_t wheel);
    // A rewarded video's reward: kind, placement, screen, reward text, amount, value divisor,
    // provider and slot.
    static void TrackingAds(const std::string& kind, const std::string& placement, const std::string& screen,
                            const std::string& reward, int32_t amount, int32_t divisor, const std::string& provider,
                            int32_t slot);
    // An endless wave bonus booked: the wave, gold, cash, item name and item amount.
    static void LogFBMissionEndlessLuckyGift(int32_t wave, int32_t gold, int32_t cash, const std::string& item,
                                             int32_t amount);
    // The battle's end to the attribution service: the result, the battle number, the mission,
    // the difficulty and the place.
    static void TrackEventEndBattle(bool won, int32_t battle, int32_t mission, int32_t difficulty,
                                    const std::string& place);
    static void LogFirebase_CompleteMission(int32_t battle);
    // The crossbow mini-event's tokens from a battle, and the mini-game battle's end.
    static void LogFBCrossbowEventReceiveTokens(int32_t week, int32_t amount, const std::string& from);
    static void LogFBLazyEventEndMiniGameBattle(const std::string& event, int32_t code, int32_t form, int32_t week,
                                                int32_t amount);
    static void LazyEventEndMiniBattle(const std::string& event, int32_t code, int32_t form, int32_t week,
                                       int32_t amount);
    // Event tokens received from a gift code or a battle.
    static void LogFBWeeklyEventReceiveTokens(const std::string& eventTokenName, int32_t amount,
                                              const std::string& from);
};
