#include "game/battle/cutscene/CutSceneLinks.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/spline/Spline.h"
#include "game/battle/GameplayNeighbours.h"
#include "game/battle/cutscene/CameraAnim.h"
#include "game/battle/cutscene/CutSceneManager.h"
#include "game/battle/cutscene/CutSceneUIEvent.h"
#include "game/core/KSystem.h"
#include "game/core/KSystemNeighbours.h"
#include "game/enemies/body/KRoute.h"
#include "game/player/GunController.h"
#include "game/player/PlayerController.h"
#include "game/ui/GuiManager.h"

namespace {

// Fills an empty hook; the test is a filler's, not a call, so it is not counted as one.
template <typename F, typename G> void Fill(F& hook, G&& with)
{
    bool filled = false;
    if constexpr (requires { hook.filled(); })
        filled = hook.filled();
    else
        filled = static_cast<bool>(hook);
    if (!filled)
        hook = std::forward<G>(with);
}

PlayerController* Player()
{
    KSystem* system = KSystem::instance();
    return system ? system->player.Get() : nullptr;
}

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

engine::Spline* SplineOf(engine::GameObject* route)
{
    return route ? route->GetComponent<engine::Spline>() : nullptr;
}

} // namespace

void CutSceneLinks::Install()
{
    CutSceneLinks& links = instance();
    Fill(links.playerBody, []() -> engine::Transform* {
        PlayerController* player = Player();
        return player ? player->transform() : nullptr;
    });
    Fill(links.mainCamera, [] { return Camera(); });
    // The gun object turns with the hand; the hand below it holds the model that goes out of view.
    Fill(links.gunParent, [] { return GunObject(); });
    Fill(links.gun, []() -> engine::Transform* {
        engine::Transform* holder = GunObject();
        if (!holder)
            return nullptr;
        if (engine::Transform* hand = holder->Find("Hand"))
            return hand;
        return holder->childCount() > 0 ? holder->GetChild(0) : nullptr;
    });
    // The player's camera rig (player.cameraAnim); a player without one gets it on the camera, so
    // the battle's camera moves play there.
    Fill(links.cameraAnim, []() -> CameraAnim* {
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
    Fill(links.playerRotationDefaltY, [] {
        PlayerController* player = Player();
        return player ? player->PlayerRotationDefaltY : 0.0f;
    });
    Fill(links.setStand, [](int32_t line, int32_t colum) {
        if (PlayerController* player = Player())
            player->SetDefaultStandPos(line, colum);
    });
    GameplayNeighbours& battle = GameplayNeighbours::instance();
    Fill(links.visibleAll, [](bool visible) {
        const GameplayNeighbours& hooks = GameplayNeighbours::instance();
        const auto& hook = visible ? hooks.showBattleHud : hooks.hideBattleHud;
        if (hook)
            hook();
    });
    Fill(links.setAimLine, [](bool active) {
        if (engine::Transform* holder = GunObject())
            if (engine::Transform* line = holder->Find("DirectionLine"))
                line->gameObject()->SetActive(active);
    });

    Fill(battle.cameraAnimSpeed, [](float speed) {
        if (const auto& hook = instance().cameraAnim)
            if (CameraAnim* rig = hook())
                rig->SetAnimationSpeed(speed);
    });

    // Routes are sampled KRoutes, or plain splines, on their scene objects.
    Fill(battle.sampleRoute, [](engine::GameObject* route) {
        if (KRoute* sampled = route ? route->GetComponent<KRoute>() : nullptr)
            sampled->CalculateSegments();
    });
    Fill(battle.routeLength, [](engine::GameObject* route) {
        if (KRoute* sampled = route ? route->GetComponent<KRoute>() : nullptr)
            return sampled->GetLength();
        engine::Spline* spline = SplineOf(route);
        return spline ? spline->Length() : 0.0f;
    });
    Fill(battle.routePose,
         [](engine::GameObject* route, float t, engine::Vector3& position, engine::Quaternion& rotation) {
             if (KRoute* sampled = route ? route->GetComponent<KRoute>() : nullptr) {
                 if (!sampled->isValid())
                     sampled->CalculateSegments();
                 position = sampled->GetPositionOnRoute(t);
                 rotation = sampled->GetOrientationOnRoute(t);
             } else if (engine::Spline* spline = SplineOf(route)) {
                 position = spline->GetPosition(t);
                 rotation = spline->GetOrientation(t);
             }
         });

    Fill(battle.initCutScene, [] {
        if (CutSceneManager* manager = CutSceneManager::instance())
            manager->Init();
    });
    Fill(battle.startCutScene, [] {
        if (CutSceneManager* manager = CutSceneManager::instance())
            manager->StartCutScene();
    });
    Fill(KSystemNeighbours::instance().isCutScenePlaying, [] { return CutSceneManager::isPlayingCutScene; });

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
