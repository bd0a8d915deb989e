#pragma once

// The tutorial flags the rest of the game reads: while any tutorial runs the back key cannot
// leave, automatic popups wait and the shop button of the rank-up popup stays hidden.
class KTutorialManager
{
public:
    static inline bool isTutorialPlay = false;
    static inline bool isActiveTutorial2 = false;
    static inline bool isActiveTutorial3 = false;
    // The tutorial slows the zombies down; new waves wait while it is set.
    static inline bool isSlowMotion = false;

    static bool AnyActive() { return isTutorialPlay || isActiveTutorial2 || isActiveTutorial3; }
    // The sniper tutorial is due: the first tutorial is over, the sniper tutorial is not switched
    // on, its saved step has not reached its table's end step, and the network is available.
    static bool IsActiveTutorialSniper();
};
