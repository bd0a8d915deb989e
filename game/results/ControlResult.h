#pragma once

#include <cstdint>
#include <map>

// The results screen, as far as the central object reaches it: the shots fired with each gun in
// the last battle. The battle fills it; reaching the world map turns it into gun wear and
// empties it.
class ControlResult
{
public:
    static inline std::map<int32_t, int32_t> dicBulShtCo; // gun id -> bullets fired
};
