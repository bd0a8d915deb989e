#pragma once

#include <cstdint>

// The second offer wall reports deltas of coins with fractions. The fraction is kept in the
// settings store until it adds up to a whole coin, so a run of 0.5-coin offers pays one gold
// every second offer instead of nothing.
namespace offerwallcoins {

// Adds a delta (negative or not-a-number deltas add nothing) to the kept fraction and returns the
// whole coins now due, keeping the rest.
int32_t TakeWholeCoins(double delta);

} // namespace offerwallcoins
