// Scene registration of the service managers the splash scene links.
#include "engine/scene/ComponentRegistry.h"
#include "game/services/AdsManager.h"
#include "game/services/FyberManager.h"
#include "game/services/LocalNotificationManager.h"

SP_REGISTER_COMPONENT(AdsManager, "AdsManager");
SP_REGISTER_COMPONENT(LocalNotificationManager, "LocalNotificationManager");
SP_REGISTER_COMPONENT(FyberManager, "FyberManager");
