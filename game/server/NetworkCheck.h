#pragma once

#include <functional>
#include <string>

#include "engine/routine/Routine.h"

class KSystem;

// The checks of whether the game's servers can really be reached, against the content server's
// status file (KSystemNetwork.cpp).

// The start-up check: decides isNetworkAvailable until the next check, then starts the A/B groups.
engine::Routine CheckInternetConnection(KSystem& system);
// The quick check before a download: answers `callback` with whether the servers are reachable.
void QuickCheckNetworkShell(KSystem& system, std::function<void(bool)> callback);
engine::Routine QuickCheckNetwork(KSystem& system, std::function<void(bool)> callback);
// "ONLINE" or "OFFLINE", for analytics.
std::string getNetworkStatus(const KSystem& system);
