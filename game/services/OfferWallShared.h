#pragma once
// What both offer walls ask of the game: whether a request can go out, and taking the map's
// free-cash loading off once a wall answers.

namespace offer_wall {

bool Online();
void HideMapLoading();

} // namespace offer_wall
