#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

class ControlMap2D;

namespace app {

// One of the map's screens the session's player looks into between battles: what its button or
// point opens, the screen's own buttons the player tries once it is up (its tabs, its info, a
// purchase with what it holds), and, for a screen that comes up a moment later (a dialog of the
// popup queue, a server's answer), what it does every frame of the look until that is done.
struct MapLook
{
    using Report = std::function<void(const std::string&)>;
    const char* name;
    void (*open)(ControlMap2D&);
    void (*use)(const Report&) = nullptr;
    // Given the seconds since the look opened; true once the look has nothing more to do, and the
    // player's own frames and the automatic player's back button close the screen as for any
    // other look (a look still busy after 30 s is closed all the same).
    bool (*tend)(const Report&, double seconds) = nullptr;
};

// The map's plain screen of that name ("timed event", "crossbow event"), or none.
const MapLook* PlainMapLook(std::string_view name);

// The looks that come after the map's plain screens: the rank, the weapon shop's guns and skins,
// the bank's items, extras and promotions, the customer support from the options, the gun sale
// of the popup queue and the timed event's golden crate.
std::span<const MapLook> FurtherMapLooks();

// The item-collection event's screen: the items collected, and every row whose items are in hand
// exchanged for its reward (the items stay: each row pays once).
void ExchangeEventItems(const MapLook::Report& report);
// The gift code screen: types the next code the player knows and sends it.
void EnterGiftCode(const MapLook::Report& report);
// The map's free-gold box: takes one of its offers, a new one each visit (the two offer walls and
// the video).
void TakeFreeGold(const MapLook::Report& report);
// The quest screen's offer, as it opens, to skip a quest that has waited its battles: read and
// turned down; false, with nothing done, when it is not up.
bool TurnDownQuestSkipOffer(const MapLook::Report& report);
// The awards screen: claims every award whose level is reached.
void ClaimAwards(const MapLook::Report& report);
// The awards screen has no back button for the automatic player: once its claims are in, the
// player leaves by the screen's own exit (true once it is closed).
bool LeaveAwards(const MapLook::Report& report, double seconds);
// The options screen: turns sound, music, the automatic ammunition, the notifications and the
// damage numbers over and releases the sensitivity slider, then puts them back with its close
// button.
void TryOptions(const MapLook::Report& report);

// The battle pass of a form-4 timed event, once its screen is up: the tier reached and the tokens
// spent on tiers, every reward of the reached tiers collected, the next tier bought for diamonds
// when the player holds its price (and its rewards collected).
void PlayBattlePass(const MapLook::Report& report);
// The pass's normal box, when the player holds one: its opening show stands over the pass until
// its rewards are claimed, so it comes after everything else the look does on the pass.
void OpenBattlePassBox(const MapLook::Report& report);
// The quest screen's daily tab: every task that is done claimed for its cash and gold, then the
// big reward once enough are.
void ClaimDailyTasks(const MapLook::Report& report);
// The quest screen's event tab: claims the event tasks that are done, for their tokens.
void ClaimEventTasks(const MapLook::Report& report);

} // namespace app
