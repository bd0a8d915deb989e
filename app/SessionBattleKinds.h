#pragma once

#include <cstdint>

class MainUIEvent;

namespace app {

// What the session's player does in a battle with the tools the HUD shows for the gun in hand,
// beside the automatic player's aiming and firing: with the sniper gun it looks through the scope
// from the zoom button, fires a few shots scoped and lowers it again.
class BattleTools
{
public:
    // A battle starts: nothing is scoped.
    void BattleStarts();
    // One frame of the running battle; true when the player tapped something.
    bool Use(MainUIEvent& hud, double now);
    // The times the player looked through the scope this battle.
    int32_t scopes() const { return scopes_; }

private:
    double scopedAt_ = -1;  // when the scope went up (none while it is down)
    double loweredAt_ = -1; // when it went down last
    int32_t scopes_ = 0;
};

} // namespace app
