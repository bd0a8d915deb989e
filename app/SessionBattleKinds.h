#pragma once

#include <cstdint>

class MainUIEvent;

namespace app {

// What the session's player does in a battle with the tools the HUD shows for the gun in hand,
// beside the automatic player's aiming and firing: with the sniper gun it looks through the scope
// from the zoom button, fires a few shots scoped and lowers it again; where the stand has two
// views it turns with the stand-point switch now and then.
class BattleTools
{
public:
    // A battle starts: nothing is scoped.
    void BattleStarts();
    // One frame of the running battle; true when the player tapped something.
    bool Use(MainUIEvent& hud, double now);
    // With the sniper gun the battle's last zombie is left to a shot of the gun, for the camera
    // that follows the last bullet: the abilities and grenades wait.
    bool LastLeftToTheGun(MainUIEvent& hud) const;
    // Where the HUD shows the stand-point switch, the player turns to the stand's other view with
    // it now and then; true when it tapped.
    bool Switch(MainUIEvent& hud, double now);
    // While the automatic player does not aim (the player holds fire), the player looks around
    // now and then as a finger does: a drag on the screen's left half, a few frames long, through
    // the input queue. True while a drag is under way.
    bool LookAround(double now, bool aiming);
    // The drags this battle.
    int32_t drags() const { return drags_; }
    // The times the player looked through the scope this battle.
    int32_t scopes() const { return scopes_; }
    // The times it turned with the stand-point switch.
    int32_t switches() const { return switches_; }

private:
    double scopedAt_ = -1;  // when the scope went up (none while it is down)
    double loweredAt_ = -1; // when it went down last
    double switchAt_ = -1;  // when the player next turns with the stand-point switch
    double dragAt_ = -1;    // when the player next drags to look around
    int32_t dragStep_ = 0;  // the frame of the drag under way (none at 0)
    int32_t scopes_ = 0, switches_ = 0, drags_ = 0;
};

} // namespace app
