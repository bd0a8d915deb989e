/*
 * Carries the battle's requests to the current player, gun and profile. The functions look up
 * Player(), Gun() or System() at the time of the call and keep no pointer, so a player that comes
 * or goes between calls is met by the null checks. The transforms handed out belong to the scene,
 * so callers should ask again and not hold them past the player's life.
 */
#include "game/player/BattlePlayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/battle/cutscene/CameraAnim.h"
#include "game/core/Current.h"
#include "game/player/FastCollider.h"
#include "game/player/GunController.h"
#include "game/player/MainUIEvent.h"
#include "game/player/PlayerController.h"
#include "game/player/ReviveUI.h"
#include "game/player/TargetPanel.h"
#include "game/profile/Guns.h"

namespace battleplayer {

void Immortal()
{
    if (PlayerController* player = Player())
        player->Immortal();
}

bool IsDead()
{
    PlayerController* player = Player();
    return player && player->AlreadyDead();
}

void CameraLose()
{
    if (PlayerController* player = Player())
        player->CameraLose();
}

void Pow()
{
    if (PlayerController* player = Player())
        player->PlayerPow();
}

void UnPow()
{
    if (PlayerController* player = Player())
        player->PlayerUnPow();
}

void StopRoutines()
{
    if (PlayerController* player = Player()) {
        // The flag stays false after this call; nothing here sets it back.
        player->canBeRotated = false;
        player->StopAllRoutines();
    }
}

bool ReviveHoldsZombies()
{
    return ReviveUI::isNeedPauseZB;
}

engine::Vector3 Position()
{
    PlayerController* player = Player();
    return player ? player->transform()->position() : engine::Vector3{0.0f, 0.0f, 0.0f};
}

float RotationDefaultY()
{
    PlayerController* player = Player();
    return player ? player->PlayerRotationDefaltY : 0.0f;
}

void SetAimLine(bool active)
{
    // A gun without a DirectionLine child is left as it is.
    if (GunController* gun = Gun())
        if (engine::Transform* line = gun->transform()->Find("DirectionLine"))
            line->gameObject()->SetActive(active);
}

engine::Vector3 Forward()
{
    PlayerController* player = Player();
    return player ? player->transform()->forward() : engine::Vector3{0.0f, 0.0f, 1.0f};
}

void SetForward(const engine::Vector3& forward)
{
    // LookAt takes a point, not a direction: a player at (1, 0, 2) turned along (0, 0, 1) looks at
    // (1, 0, 3).
    if (PlayerController* player = Player())
        player->transform()->LookAt(player->transform()->position() + forward);
}

bool GunPiercesArmour()
{
    GunController* gun = Gun();
    return gun && gun->gunConfig && gun->gunConfig->armorPiercing;
}

int32_t GunId()
{
    GunController* gun = Gun();
    return gun ? gun->gunID : 0;
}

void ResetGunChangeCounter()
{
    if (GunController* gun = Gun())
        gun->inBattleChangeGunCounter = 0;
}

void ResetArrowVelocity()
{
    KSystem* system = System();
    // The velocity belongs to DirectionLine as a whole, not to one line. It is read from the
    // equipped gun's record, and stays as it is when there is no such gun.
    if (const UpgradeWeaponRecord* gun = system ? GetCurEquipedGun(*system, 0) : nullptr)
        DirectionLine::velocity = gun->arrowVelocity;
}

void ShowTargetPanel(bool show)
{
    // The HUD is reached through the gun, so without a gun the panel is neither shown nor hidden
    // here.
    GunController* gun = Gun();
    if (MainUIEvent* hud = gun ? gun->mainUIEvent.Get() : nullptr) {
        if (show)
            hud->ShowTargetPanel(0);
        else
            hud->HideTargetPanel(0);
    }
}

void InitColliderWalls()
{
    // instance() is used only once a group is known to exist, either already valid or found in the
    // scene; a battle without walls skips the setup.
    if (FastColliderWallGroup::IsInstanceValid() || engine::FindObjectOfType<FastColliderWallGroup>(false))
        FastColliderWallGroup::instance()->InitMe();
}

engine::Transform* Body()
{
    PlayerController* player = Player();
    return player ? player->transform() : nullptr;
}

engine::Transform* CameraTransform()
{
    PlayerController* player = Player();
    if (!player)
        return nullptr;
    // The player's own camera reference comes first; if it is unset, a camera below the player
    // serves for this call and is not stored.
    engine::Camera* camera = player->mainCamera.Get();
    if (!camera)
        camera = player->GetComponentInChildren<engine::Camera>(true);
    return camera ? camera->transform() : nullptr;
}

engine::Transform* GunHolder()
{
    GunController* gun = Gun();
    return gun ? gun->transform() : nullptr;
}

engine::Transform* GunInHand()
{
    engine::Transform* holder = GunHolder();
    if (!holder)
        return nullptr;
    // A holder without a Hand child gives its first child, and an empty holder gives null.
    if (engine::Transform* hand = holder->Find("Hand"))
        return hand;
    return holder->childCount() > 0 ? holder->GetChild(0) : nullptr;
}

// Tries the player's own reference, then a rig below the player, and only then adds one to the
// camera. With no camera either, the answer is null.
CameraAnim* CameraRig()
{
    PlayerController* player = Player();
    if (!player)
        return nullptr;
    if (CameraAnim* rig = player->cameraAnim.Get())
        return rig;
    if (CameraAnim* rig = player->GetComponentInChildren<CameraAnim>(true))
        return rig;
    engine::Transform* camera = CameraTransform();
    return camera ? camera->gameObject()->AddComponent<CameraAnim>() : nullptr;
}

void SetStand(int32_t line, int32_t colum)
{
    if (PlayerController* player = Player())
        player->SetDefaultStandPos(line, colum);
}

void UseFireEnvirSpAb(const engine::Vector3& position)
{
    if (PlayerController* player = Player())
        player->UseFireEnvirSpAb(position);
}

void UseNovaSpAb(const engine::Vector3& position)
{
    if (PlayerController* player = Player())
        player->UseNovaSpAb(position);
}

} // namespace battleplayer
