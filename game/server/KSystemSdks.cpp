// The services and data started once the splash logos begin: the version of the downloadable
// data and the game-constants bundle.
#include <string>

#include "engine/resources/Resources.h"
#include "game/core/CDebug.h"
#include "game/core/KSystem.h"

void KSystem::init_sdks()
{
    if (std::optional<std::string> text = engine::Resources::LoadText("Utils/version")) {
        const size_t end = text->find_first_of("\r\n");
        dataControlVersion = text->substr(0, end);
    }
    // No content server is set up for this build: the game-constants bundle cannot arrive, so
    // the built-in data stays in use at once rather than after the 7 s limit.
    CDebug::Log("game constants: built-in data, version " + dataControlVersion);
    sdksStarted = true;
}
