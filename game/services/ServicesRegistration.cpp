// Scene registration of the service managers the splash scene links.
#include "engine/scene/ComponentRegistry.h"
#include "game/services/AdsManager.h"
#include "game/services/HeyzapManager.h"
#include "game/services/IRSShowInterstitial.h"
#include "game/services/IRSShowRewardVideo.h"
#include "game/services/IronSourceManager.h"
#include "game/services/LocalNotificationManager.h"
#include "game/services/PubCenterAdManager.h"

// The strings are the names these members are registered under, so renaming a member in C++ need
// not change its string. Both network managers and the choice between them are exposed here.
SP_REGISTER_COMPONENT(AdsManager, "AdsManager", engine::Field("hzManager", &AdsManager::hzManager),
                      engine::Field("irsManager", &AdsManager::irsManager),
                      engine::Field("isUsingIRS", &AdsManager::isUsingIRS));
// Its two helpers are components of their own, registered just below, and are exposed here as
// fields.
SP_REGISTER_COMPONENT(IronSourceManager, "IronSourceManager",
                      engine::Field("irsShowRewardVideo", &IronSourceManager::irsShowRewardVideo),
                      engine::Field("irsShowInterstitial", &IronSourceManager::irsShowInterstitial));
// This component and those after it register a name and no fields.
SP_REGISTER_COMPONENT(IRSShowRewardVideo, "IRSShowRewardVideo");
SP_REGISTER_COMPONENT(IRSShowInterstitial, "IRSShowInterstitial");
SP_REGISTER_COMPONENT(HeyzapManager, "HeyzapManager");
SP_REGISTER_COMPONENT(PubCenterAdManager, "PubCenterAdManager");
SP_REGISTER_COMPONENT(LocalNotificationManager, "LocalNotificationManager");
