// The keys the ad and offer-wall networks issued for the game. They are settings of the build
// (SP_ADS_* and SP_OFFERWALL_* in CMake), never constants of the code; the offer wall's security
// token is a secret and has no default, so no build of this repository ships one.
#include "game/services/AdsManager.h"
#include "game/services/FyberManager.h"
#include "game/services/IronSourceManager.h"
#include "game/services/TapjoyManager.h"

#ifndef SP_ADS_APP_KEY
#error "SP_ADS_APP_KEY comes from the build settings"
#endif

const std::string IronSourceManager::APP_KEY = SP_ADS_APP_KEY;
const std::string AdsManager::PUBLISHER_ID = SP_ADS_PUBLISHER_ID;
const std::string TapjoyManager::TAPJOYSDKKEY = SP_OFFERWALL_SDK_KEY;
const std::string FyberManager::FYBER_APP_ID = SP_OFFERWALL_APP_ID;
const std::string FyberManager::FYBER_SECURITY_TOKEN = SP_OFFERWALL_SECURITY_TOKEN;
