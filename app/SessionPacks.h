#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "app/Session.h"

namespace app {

// The session's player as a spender while the server runs its special offers: the offer popup of
// each family the map's queue brings up (the starter pack, the special offers of both forms, the
// static selling) is bought once, its first pack card through the store. The first purchase the
// player starts is cancelled on the store's sheet, the second meets a payment the store cannot
// take, and from then on the player pays, as many packs as its kind pays for (a non-payer none,
// a small spender one, a payer four): each answer is waited for (the store answers on a later
// frame, the game server verifies the receipt), the success notice is answered with its OK and a
// line says what was bought, for how much real money, and what the wallet holds after. A player
// under any other server answers buys nothing here.
using PackReport = std::function<void(const std::string&)>;

// Once per settled world-map frame, before the popups are turned down: true while a purchase of
// an offer popup's pack is under way or was started in this frame (the popup is then left as it is).
bool BuyOfferPopupPack(const PackReport& report);

// On the bank's pack tab, the first card of a family not yet bought, as the popups' are (the same
// turns: cancelled, failed, then paid). True when a purchase was started.
bool BuyBankOfferCard(const PackReport& report);

// On the battle pass's offers screen, the first card the game can grant, bought through the store
// (the player pays for the pass it came for, whatever its earlier turns were). True when a purchase
// was started.
bool BuyPassCard(const PackReport& report);

// A new session's player has bought nothing and spends only once the server runs its offers, as
// many packs as `mostBought` (MostBoughtBy its kind): a game played before in the same process (a
// test's) leaves nothing behind.
void ResetPurchases(int32_t mostBought);
int32_t MostBoughtBy(UnattendedSession::PlayerKind kind);

// The player's kind pays real money at all (a non-payer never does, wherever the game asks).
bool PaysRealMoney();

// The server runs its special offers (or did since the session began) and the player's kind pays:
// the player spends.
bool OfferSpender();

// A purchase started from an offer popup waits for its answer.
bool OfferPurchaseUnderWay();

} // namespace app
