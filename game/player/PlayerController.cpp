#include "game/player/PlayerController.h"

#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/player/GunController.h"
#include "game/player/GunNeighbours.h"

void PlayerController::Init()
{
    ++inits;
    if (!gun)
        gun = engine::Ref<GunController>(gameObject()->GetComponentInChildren<GunController>(true));
    if (GunController* held = gun.Get())
        held->Init(0, true);
}

void PlayerController::Fire(bool isFirstTime, std::function<void()> callbackEvent)
{
    if (GunController* held = gun.Get())
        held->Fire(isFirstTime, std::move(callbackEvent));
}

void PlayerController::SimulateFire()
{
    if (GunController* held = gun.Get())
        held->SimulateFire();
}

void PlayerController::UseMiniGrenades(const engine::Vector3& point, bool freeze)
{
    if (gunNeighbours().useMiniGrenades)
        gunNeighbours().useMiniGrenades(point, freeze);
}

SP_REGISTER_COMPONENT(PlayerController, "PlayerController", engine::Field("gun", &PlayerController::gun));
