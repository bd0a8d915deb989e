#pragma once

#include <string>
#include <vector>

// The game's sounds. The boot loading preloads every "sound" row of the effect table.
class SoundManager
{
public:
    static void InitAllResource();

    // Resource paths preloaded.
    static inline std::vector<std::string> preloaded;
};
