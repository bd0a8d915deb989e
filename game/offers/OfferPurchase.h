#pragma once

#include <cstdint>

#include "game/offers/RecommendPackMng.h"

// The one road a pack of an offer takes when the player buys it. The store's verified grant
// gives the contents; this books the pack (RecommendPackMng::OnPurchased, which saves), moves
// the starter offer on and refreshes the map's offer button.
class OfferPurchase
{
public:
    // False, with nothing booked, when the family's tables have no pack of that index in that offer.
    static bool Buy(RecommendPackMng::TYPE type, int32_t offerId, int32_t packIndex);
};
