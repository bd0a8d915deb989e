#pragma once

// The zombie animation tables: variables, clips, states and transitions of every zombie family.
// The boot loading loads each kind in its own step; the map loading unloads the clips, states and
// transitions again (the variables stay, they are small and every battle reads them).
class AnimationLoader
{
public:
    void LoadAllVariables() { variablesLoaded = true; }
    void LoadAllAnimation() { animationsLoaded = true; }
    void LoadAllStates() { statesLoaded = true; }
    void LoadAllTransitions() { transitionsLoaded = true; }
    void UnLoadAllTransitions() { transitionsLoaded = false; }
    void UnLoadAllStates() { statesLoaded = false; }
    void UnLoadAllAnimation() { animationsLoaded = false; }

    bool variablesLoaded = false;
    bool animationsLoaded = false;
    bool statesLoaded = false;
    bool transitionsLoaded = false;
};
