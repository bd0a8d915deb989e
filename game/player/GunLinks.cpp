// What the battle flow and the battle's presentation ask of the player's gun, filled in when the
// game library loads.
#include "engine/core/GameObject.h"
#include "game/battle/GameplayNeighbours.h"
#include "game/core/KSystem.h"
#include "game/player/FastCollider.h"
#include "game/player/GunController.h"
#include "game/player/MainUIEvent.h"
#include "game/player/PlayerController.h"
#include "game/player/TargetPanel.h"

namespace {

GunController* HeldGun()
{
    KSystem* system = KSystem::instance();
    PlayerController* player = system ? system->player.Get() : nullptr;
    return player ? player->gun.Get() : nullptr;
}

[[maybe_unused]] const bool installed = [] {
    GameplayNeighbours& flow = GameplayNeighbours::instance();
    flow.currentGunPiercesArmour = [] {
        GunController* gun = HeldGun();
        return gun && gun->gunConfig && gun->gunConfig->armorPiercing;
    };
    flow.currentGunId = [] {
        GunController* gun = HeldGun();
        return gun ? gun->gunID : 0;
    };
    flow.resetGunChangeCounter = [] {
        if (GunController* gun = HeldGun())
            gun->inBattleChangeGunCounter = 0;
    };
    // The rage made the crossbow's arc nearly straight; its end gives back the gun's own speed.
    flow.resetArrowVelocity = [] {
        KSystem* system = KSystem::instance();
        if (const UpgradeWeaponRecord* gun = system ? system->GetCurEquipedGun(0) : nullptr)
            DirectionLine::velocity = gun->arrowVelocity;
    };
    flow.showTargetPanel = [](bool show) {
        GunController* gun = HeldGun();
        if (MainUIEvent* hud = gun ? gun->mainUIEvent.Get() : nullptr) {
            if (show)
                hud->ShowTargetPanel(0);
            else
                hud->HideTargetPanel(0);
        }
    };
    flow.initColliderWalls = [] {
        if (FastColliderWallGroup::IsInstanceValid() || engine::FindObjectOfType<FastColliderWallGroup>(false))
            FastColliderWallGroup::instance()->InitMe();
    };
    return true;
}();

} // namespace
