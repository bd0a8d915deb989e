#pragma once

#include "app/SessionLooks.h"
#include "game/profile/WalletNotice.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace app {

// The looks into the social network and the profile's server copy: the friends screen, where the
// player logs in to the social network from the invite tab, invites, and claims the friends'
// reward it has reached; and the options' save and load, whose sync dialog puts the phone's
// profile beside the server's copy. The first visit keeps one of them on both sides (the phone's
// when the server holds none, else the one the seed picks), a later one signs out of the games
// service and in again and takes the server's copy back, which restarts the game on it.
// They come as the profile's state calls for them, beside a visit's own looks: the friends screen
// on the first visit after a battle while the player is not logged in to the social network, the
// sync dialog on the second (the games service signed in, the profile not yet kept in step with
// the server's copy) and again three battles later to take the copy back, and, once logged in to
// the social network, from the fifth battle on the awards' challenge to friends, shared once, and
// from the third battle on the map's like button: its offer of gold for
// liking the game's page taken, the page opened in the browser (the game in the background for a
// frame) and, back in the game, the like checked with the social network, which pays the gold.
const MapLook* DueSocialLook();
// Every frame on the world map: answers the game's question whether to load another device's
// copy found on the server (yes or no as the seed says, the sync dialog's first choice the other
// one), and, when a copy was taken, reads what its restoring moved off the wallet before its
// notice's OK restarts the game.
void TendServerCopy(const MapLook::Report& report);
// Every move of the wallet the session prints: while a copy is being restored, it is left out of
// what the copy itself moved.
void SocialWalletMoved(const WalletNotice::Move& move);
// A battle other than the tutorial's starts.
void SocialBattleStarts();

// The seed of the looks' own choices (drawn apart from the session player's, so that they move
// none of its draws), for a new session: the map's notices and the splash menu's cloud buttons
// start unanswered too.
void SeedSocialLooks(uint64_t seed);

// Under the another-device server, whose social network fails now and then
// (content/Social/Scenarios/another-device.json), the friends screen comes again after a failed
// log-in, on a later visit, up to three tries in all, and once logged in the awards screen's
// challenge to friends is shared on three later visits, one a visit (the share fails, is
// cancelled on its sheet, goes out), each answer read off the game's box. So too where the
// services are unreliable (--services unreliable).
void PlanSocialLooks(std::string_view serverScenario, std::string_view services = "reliable");

// What a restored server copy changed in the wallet (cash, gold, diamonds), once: the session
// puts it in its ledger, since the game replaced the balances without a currency operation.
struct RestoredCopy
{
    int64_t cash = 0, gold = 0, diamonds = 0;
};
std::optional<RestoredCopy> TakeRestoredCopy();
// Whether the game the player told to restart on a restored copy is still there: until it has gone
// the player starts nothing on it.
bool GameRestarting();

} // namespace app
