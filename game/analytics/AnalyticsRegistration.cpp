// Scene registration of the analytics managers the splash scene links.
#include "engine/scene/ComponentRegistry.h"
#include "game/analytics/DeltaDNATrackingManager.h"
#include "game/analytics/TrackingManager.h"

SP_REGISTER_COMPONENT(TrackingManager, "TrackingManager");
SP_REGISTER_COMPONENT(DeltaDNATrackingManager, "DeltaDNATrackingManager");
