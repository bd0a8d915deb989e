#pragma once

#include <cstdint>

// The developer panel's choices that the game reads. The panel exists only in developer builds
// (KSystem.isUseCheat from the built-in build configuration); every reader checks that switch.
class FastPlay
{
public:
    // The mission the panel jumps to (0: none) and its gun-trial check box.
    static inline int32_t missionID = 0;
    static inline bool isGunTrial = false;
    // The achievement screen shows every current level as reached.
    static inline bool isCheatAchievement = false;

    // Both switches of the automatic player on, or both off.
    static void AutoPlayClick();
};
