#pragma once

#include <cstdint>
#include <string>

// The screens of other subsystems that the world map and the dialogs open by name ("Quest" on a
// tab, "Casino", "PromoPack" ...), each opened by its owner. Open is false when no screen of that
// name is in the game, so the caller can say so and let the popup queue go on.
namespace MapScreens {

bool Open(const std::string& screen, int32_t argument = 0);

// The owners' parts, asked in this order; each is false for a name it does not own. The ads and
// the offer walls (game/services/ServicesLinks.cpp; the quest screen's interstitial comes first and
// lets the quest screen open), the casino and the gift codes (game/results/ResultsRegistration.cpp),
// the progress screens (game/quests/QuestScreens.cpp) and the offers (game/offers/OfferLinks.cpp).
bool OpenServicesScreen(const std::string& screen, int32_t argument);
bool OpenResultsScreen(const std::string& screen, int32_t argument);
bool OpenProgressScreen(const std::string& screen, int32_t argument);
bool OpenOfferScreen(const std::string& screen, int32_t argument);

} // namespace MapScreens
