#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "game/core/Loading.h"
#include "game/core/SceneID.h"

// The base of every battle scene loader: the steps every battle needs (battle data, zombie waves,
// zombie models and templates, the battle's start), one a frame. Each battle scene's loader adds
// its own steps: the scene load at 50, the scene's routes, walls and holes, and the switch to the
// battle state at 99, which waits for the touch to play. When the loading manager raises
// OnLoadedBattle the game resumes and the scene's cut scene starts.
class BattleLoading : public Loading
{
public:
    BattleLoading(LoadingManager* owner, SceneID scene, std::string sceneName, int steps = 100);
    ~BattleLoading() override;
    void FrameUpdate(int step) override;
    bool IsBattleLoading() const override { return true; }

    // The loader of a battle scene (the AR scene's too).
    static std::unique_ptr<Loading> Create(LoadingManager* owner, SceneID scene, const std::string& sceneName);

    // Whether the new-zombie preview has something to show, and showing it.
    virtual bool HasZombiePreview() const;
    virtual void ShowZombiePreview();
    void OnLoadedBattle();

    SceneID scene;
    std::string sceneName;

private:
    engine::Subscription loadedSub_;
};
