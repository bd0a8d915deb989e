#pragma once

// What the battle reaches of the scene's cut scenes. The cut scenes call the player and the battle
// HUD directly (game/player/BattlePlayer.h, game/player/hud/BattleHud.h).
namespace cutscenelinks {

// At the battle's start: shows the scene's cut-scene overlay with the battle.
void Install();

} // namespace cutscenelinks
