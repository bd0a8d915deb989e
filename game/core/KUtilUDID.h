#pragma once

#include <string>

#include "game/core/KUtil.h"

// The user id a new profile is created with: a hash of the time and a random part, in base 36
// (at most 8 characters of 0-9 and a-z). Worked out once per run and kept in memory only; the
// profile keeps its own copy, which is why only a new player's profile takes it.
class KUtil::UDID
{
public:
    // The cached id, made by computeDeviceUniqueID on first use.
    static const std::string& deviceUniqueID();
    // Fills the cache with GenUserID.
    static void computeDeviceUniqueID();
    static std::string GenUserID();
    // "-" + hex(seconds since 1970-01-01 08:00 UTC) + "-" + hex(random 0..999999999).
    static std::string GetUniqueID();
    // Base 62 of the first Ethernet interface's hardware address; the headless device exposes
    // none, so it is empty.
    static std::string GetMacAddress() { return {}; }
    static std::string GetPlatform() { return {}; }
    // Forgets the cached id (tests only).
    static void ResetForTests();
};
