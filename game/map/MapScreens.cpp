/*
 * Asks each owner in turn; the short-circuit stops at the first that accepts the name.
 */
#include "game/map/MapScreens.h"

namespace MapScreens {

bool Open(const std::string& screen, int32_t argument)
{
    return OpenServicesScreen(screen, argument) || OpenResultsScreen(screen, argument) ||
           OpenProgressScreen(screen, argument) || OpenOfferScreen(screen, argument);
}

} // namespace MapScreens
