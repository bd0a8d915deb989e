/*
 * Gathers the network checks into one answer for both walls and finds the map through the GUI
 * manager; without a system, manager or map it reports offline or does nothing.
 */
#include "game/services/OfferWallShared.h"

#include "game/core/KSystem.h"
#include "game/map/ControlMap2D.h"
#include "game/profile/PlayerDefaults.h"
#include "game/ui/GuiManager.h"

namespace offer_wall {

bool Online()
{
    KSystem* system = KSystem::instance();
    return system && HasInternetStatus() && system->isNetworkAvailable();
}

void HideMapLoading()
{
    GuiManager* gui = GuiManager::Existing();
    if (ControlMap2D* map = gui ? gui->bigMap.Get() : nullptr)
        map->FreeCashOpenLoading(false);
}

} // namespace offer_wall
