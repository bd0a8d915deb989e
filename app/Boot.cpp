#include "app/Boot.h"

#include "app/Program.h"

#include "engine/log/Log.h"
#include "engine/scene/SceneLoader.h"

namespace app {

void BootGame(EngineContext& context)
{
    // The game's component types are registered and its settings handed to the engine here,
    // before anything is loaded (the addresses it may contact go to context.http.SetSettings). Then the first scene of
    // the build list comes up, as on the phone: scene 0, whose boot component shows the logo and loads the splash scene
    // (1), which holds the game's central object and starts everything else.
    engine::SceneLoader& scenes = context.scenes;
    if (scenes.sceneCountInBuildSettings() == 0) {
        engine::Log::Info("boot: the build list has no scenes; running an empty world");
        return;
    }
    if (!scenes.LoadScene(0))
        engine::Log::Error("boot: the first scene ({}) could not be loaded", scenes.GetSceneNameByBuildIndex(0));
}

void ShutDownGame(EngineContext& context)
{
    (void)context;
}

} // namespace app
