#pragma once

#include <string>

#include "game/core/Loading.h"
#include "game/core/SceneID.h"

// A battle loading: it loads its scene at step 1 and asks for the running battle on its last
// step, which waits for the touch to play.
class BattleLoading : public Loading
{
public:
    BattleLoading(LoadingManager* owner, SceneID scene, std::string sceneName, int steps = 10);
    void FrameUpdate(int step) override;
    bool IsBattleLoading() const override { return true; }

    // Whether the new-zombie preview has something to show, and showing it.
    virtual bool HasZombiePreview() const { return false; }
    virtual void ShowZombiePreview() {}

    SceneID scene;
    std::string sceneName;
};
