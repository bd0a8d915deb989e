#pragma once

#include <cstdint>
#include <string>

class KSystem;

// The second offer wall reports deltas of coins with fractions. The fraction is kept in the
// settings store until it adds up to a whole coin, so a run of 0.5-coin offers pays one gold
// every second offer instead of nothing.
namespace offerwallcoins {

// Adds a delta (negative or not-a-number deltas add nothing) to the kept fraction and returns the
// whole coins now due, keeping the rest.
int32_t TakeWholeCoins(double delta);

} // namespace offerwallcoins

// Offer-wall currency as gold (KSystemOfferWall.cpp), credited and saved at once (on the map a box
// then tells what was credited). The first wall's balance is spent on its service first and
// credited for what the service confirms; GiveGoldFromOfferWall is that credit.
void ApplyResponseGoldFromOfferWall(KSystem& system, const std::string& tag, int32_t amount);
void GiveGoldFromOfferWall(KSystem& system, const std::string& tag, int32_t amount);
