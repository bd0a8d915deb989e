// The offer switches of KSystem.
#include "game/core/KSystem.h"
#include "game/services/GuiWatchVideo2.h"

void KSystem::CheckingABTestVideoAdsOffer()
{
    // Only an explicit "off" turns the offer off; nothing here turns it on again in the run.
    auto it = userData.abTestingInfo.find("WMVideoAdsOffer");
    if (it != userData.abTestingInfo.end() && it->second == "off")
        GuiWatchVideo2::isEnableGuiWatchVideoFromDeltaDNA = false;
}
