#pragma once

namespace app {

struct EngineContext;

// The game's side of the program. The engine's services and the world are ready when BootGame
// runs: it is where the game is given its settings (the addresses it may contact, say) and
// where the first scene is loaded. From then on the world's frames run the game's components.
// ShutDownGame runs after the last frame, before the settings are saved.
void BootGame(EngineContext& context);
void ShutDownGame(EngineContext& context);

} // namespace app
