// Gameplay: what the battle scene links when it starts (the cut scenes' overlay).
#include "game/battle/Gameplay.h"
#include "game/battle/cutscene/CutSceneLinks.h"

void Gameplay::InstallLinks()
{
    cutscenelinks::Install();
}
