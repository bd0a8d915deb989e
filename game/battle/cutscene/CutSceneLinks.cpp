#include "game/battle/cutscene/CutSceneLinks.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/spline/Spline.h"
#include "game/battle/GameplayNeighbours.h"
#include "game/battle/cutscene/CameraAnim.h"
#include "game/battle/cutscene/CutSceneManager.h"
#include "game/battle/cutscene/CutSceneUIEvent.h"
#include "game/core/Current.h"
#include "game/core/HookFill.h"
#include "game/core/KSystem.h"
#include "game/enemies/body/KRoute.h"
#include "game/player/GunController.h"
#include "game/player/PlayerController.h"
#include "game/ui/GuiManager.h"

namespace {

engine::Transform* Camera()
{
    PlayerController* player = Player();
    if (!player)
        return nullptr;
    engine::Camera* camera = player->mainCamera.Get();
    if (!camera)
        camera = player->GetComponentInChildren<engine::Camera>(true);
    return camera ? camera->transform() : nullptr;
}

engine::Transform* GunObject()
{
    PlayerController* player = Player();
    GunController* gun = player ? player->gun.Get() : nullptr;
    return gun ? gun->transform() : nullptr;
}

} // namespace

void CutSceneLinks::Install()
{
    CutSceneLinks& links = instance();
    hooks::FillEmpty(links.playerBody, []() -> engine::Transform* {
        PlayerController* player = Player();
        return player ? player->transform() : nullptr;
    });
    hooks::FillEmpty(links.mainCamera, [] { return Camera(); });
    // The gun object turns with the hand; the hand below it holds the model that goes out of view.
    hooks::FillEmpty(links.gunParent, [] { return GunObject(); });
    hooks::FillEmpty(links.gun, []() -> engine::Transform* {
        engine::Transform* holder = GunObject();
        if (!holder)
            return nullptr;
        if (engine::Transform* hand = holder->Find("Hand"))
            return hand;
        return holder->childCount() > 0 ? holder->GetChild(0) : nullptr;
    });
    // The player's camera rig (player.cameraAnim); a player without one gets it on the camera, so
    // the battle's camera moves play there.
    hooks::FillEmpty(links.cameraAnim, []() -> CameraAnim* {
        PlayerController* player = Player();
        if (!player)
            return nullptr;
        if (CameraAnim* rig = player->cameraAnim.Get())
            return rig;
        if (CameraAnim* rig = player->GetComponentInChildren<CameraAnim>(true))
            return rig;
        engine::Transform* camera = Camera();
        return camera ? camera->gameObject()->AddComponent<CameraAnim>() : nullptr;
    });
    hooks::FillEmpty(links.setStand, [](int32_t line, int32_t colum) {
        if (PlayerController* player = Player())
            player->SetDefaultStandPos(line, colum);
    });
    GameplayNeighbours& battle = GameplayNeighbours::instance();
    hooks::FillEmpty(links.visibleAll, [](bool visible) {
        const GameplayNeighbours& hooks = GameplayNeighbours::instance();
        const auto& hook = visible ? hooks.showBattleHud : hooks.hideBattleHud;
        if (hook)
            hook();
    });

    hooks::FillEmpty(battle.startCutScene, [] {
        if (CutSceneManager* manager = CutSceneManager::instance())
            manager->StartCutScene();
    });
    // The overlay of this battle scene is shown with the battle, through the screen manager when
    // there is one.
    if (auto* controller = engine::FindObjectOfType<CutSceneUIController>(true)) {
        if (GuiManager* gui = GuiManager::Existing()) {
            gui->cutsceneUIController = controller;
            gui->Show(controller);
        } else {
            if (!controller->guiObject)
                controller->Init();
            controller->Show({});
        }
    }
}
