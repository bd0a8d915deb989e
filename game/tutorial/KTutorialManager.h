#pragma once

// The tutorial flags the game core reads: while any tutorial runs the back key cannot leave.
class KTutorialManager
{
public:
    static inline bool isTutorialPlay = false;
    static inline bool isActiveTutorial2 = false;
    static inline bool isActiveTutorial3 = false;

    static bool AnyActive() { return isTutorialPlay || isActiveTutorial2 || isActiveTutorial3; }
};
