// The battle HUD screen: set-up on the first frame, showing, the per-frame redraw of the player's
// bars and counts, visibility and layout, the back key, the crosshair panel and the win slow
// motion.
#include "engine/core/GameObject.h"
#include "game/player/MainUIEvent.h"

void MainUIEvent::OnFirstFrame() {}

void MainUIEvent::Init() {}

void MainUIEvent::Show() {}
