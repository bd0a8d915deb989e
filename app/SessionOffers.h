#pragma once

#include <span>

#include "app/SessionLooks.h"

namespace app {

// The looks that come after the further ones: the daily tasks claimed, the gift wheel's gold and
// video spins and its milestones, the weapon shop's locked guns tried with too little money (and
// the way the not-enough dialog offers to the bank), the equip screen's buttons and its gloves, and
// the bank's skin tab.
std::span<const MapLook> OfferMapLooks();

// Every settled world-map frame: the dialogs of the map's popup queue that only the player's own
// tap closes (the event's login reward, its OK; a daily pack bought on an earlier day, its day's gold accepted) and the offers it brings up (read, and turned
// down with their later button). The queue opens its next popup only once the open one closes.
void AnswerMapDialogs(const MapLook::Report& report);

} // namespace app
