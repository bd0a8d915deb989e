// The sniper gun's scope: the zoom steps of the hands' status machine, the slider and the field
// of view, and the last-shot camera.
#include <cmath>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/fx/ImageEffects.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/routine/Routine.h"
#include "engine/time/Time.h"
#include "game/battle/EffectPoolManager.h"
#include "game/battle/Gameplay.h"
#include "game/battle/cutscene/CameraAnim.h"
#include "game/core/KSystem.h"
#include "game/core/SceneID.h"
#include "game/enemies/ZombieBase.h"
#include "game/player/hud/MainUIController.h"
#include "game/player/GunController.h"
#include "game/player/HandAnimEvent.h"
#include "game/player/MainUIEvent.h"
#include "game/player/PlayerController.h"
#include "game/player/abilities/SniperBullet.h"
#include "game/profile/ProfileSave.h"
#include "game/tutorial/KTutorialManager.h"
#include "game/ui/ZoomSlider.h"

using engine::Vector3;

namespace {

// Searches the scene when the singleton is not valid, so the result can still be null and callers
// have to test it.
Gameplay* Battle()
{
    return Gameplay::IsInstanceValid() ? Gameplay::instance() : engine::FindObjectOfType<Gameplay>(false);
}

// Prefers the player's own camera and falls back to the main one, which keeps the zoom code
// working without a player.
engine::Camera* PlayerCamera()
{
    KSystem* system = KSystem::instance();
    PlayerController* player = system ? system->player.Get() : nullptr;
    if (player && player->mainCamera)
        return player->mainCamera.Get();
    return engine::Camera::main();
}

void NearClip(float value)
{
    if (engine::Camera* cam = PlayerCamera())
        cam->nearClipPlane = value;
}

void ShowScope(bool show)
{
    if (MainUIEvent* hud = MainUIController::RunningHud())
        hud->ShowZoomSniperUI(show);
}

// The child model is preferred when it is set, since it stands in for the whole gun model in the
// search for the event component.
GunAnimEvent* GunModelEvents(GunController& gun)
{
    engine::GameObject* model = gun.gunModelChild ? gun.gunModelChild.Get() : gun.gunModel.Get();
    return model ? model->GetComponentInChildren<GunAnimEvent>(true) : nullptr;
}

void SetHandMeshDrawn(GunController& gun, bool drawn)
{
    if (engine::GameObject* mesh = gun.handMesh.Get())
        mesh->SetActive(drawn);
}

} // namespace

// Turns the slider's 0 to 1 into a magnification from 1 to 9 with one decimal. At 0.33 the value
// is 3.64, scaled to 36.4, rounded to 36 and returned as 3.6.
float GunController::ZoomSideValue(float slider)
{
    const float m = engine::Mathf::Lerp(1.0f, 9.0f, slider) * 10.0f;
    return std::nearbyint(m) / 10.0f;
}

// The plain states start an animation and the "end" states choose what follows. A scoped shot goes
// from endShoot through a wait to zoomOut, then endZoomOut to load, and endLoad back to zoomIn.
// isZoomIn stays true all that way, which is how the gun remembers to raise the scope again.
void GunController::UpdateSniper(STATESNIPER _state)
{
    MainUIEvent* hud = mainUIEvent.Get();
    switch (_state) {
    case STATESNIPER::endShoot:
        if (isZoomIn) {
            isZoomShot = true;
            StartRoutine(WaitShootSniper(ZOOMSHOOT_WAIT_TIME));
        } else {
            SetStatusAndPlayAni(SetStatusEvent(TwoHandStatus::SniperLoad));
        }
        break;
    case STATESNIPER::load:
        PlayHandAnimation("HandSniperLoad");
        PlayGunAnimation("GunSniperLoad");
        PlayLoadSound();
        break;
    case STATESNIPER::endLoad:
        // After the last hit the scope is not raised again, even if the player was zoomed in.
        if (isZoomIn && !isLastHit)
            SetStatusAndPlayAni(SetStatusEvent(TwoHandStatus::SniperZoomIn));
        else
            SetStatusAndPlayAni(SetStatusEvent(TwoHandStatus::Idle));
        break;
    case STATESNIPER::reLoad:
        if (hud)
            hud->SetZoomValue(0.0f);
        break;
    case STATESNIPER::endReLoad:
        SetStatusAndPlayAni(SetStatusEvent(TwoHandStatus::Idle, 0.2f, [this] { RefillAfterReload(); }));
        isZoomIn = false;
        break;
    case STATESNIPER::zoomIn:
        PlayHandAnimation("HandSniperZoomIn");
        PlayGunAnimation("GunSniperZoomIn");
        // The gun moves close to the camera while it is raised, and a near plane farther out would
        // cut into it. endZoomIn can widen it again because the meshes are hidden by then.
        NearClip(0.01f);
        break;
    case STATESNIPER::endZoomIn: {
        isZoomIn = true;
        isZoomCam = true;
        Gameplay* battle = Battle();
        // Step -1 means that no last-shot sequence is running. During one the scope overlay must
        // stay off, as SpawnSniperBullet has hidden it.
        if (!battle || battle->playingLastShotSniperStep == -1)
            ShowScope(true);
        if (GunAnimEvent* events = GunModelEvents(*this))
            events->HideMesh(false);
        SetHandMeshDrawn(*this, false);
        NearClip(0.3f);
        // Returns to the field of view on which UpdateZoom last settled, so the magnification
        // survives the reload between two shots.
        if (engine::Camera* cam = PlayerCamera())
            cam->fieldOfView = curFieldOfView;
        // Each slider latch is released at the end of the opposite movement: this one here,
        // isZoomInSlider in endZoomOut.
        isZoomOutSlider = false;
        if (KTutorialManager::isActiveTutorial3) {
            KTutorialManager::CompleteTutorialSniper();
            if (KSystem* system = KSystem::instance())
                SaveGame(*system);
        }
        break;
    }
    case STATESNIPER::zoomOut:
        if (GunAnimEvent* events = GunModelEvents(*this))
            events->HideMesh(true);
        SetHandMeshDrawn(*this, true);
        PlayHandAnimation("HandSniperZoomOut");
        PlayGunAnimation("GunSniperZoomOut");
        // Stops UpdateZoom, which would otherwise keep pulling the field of view towards the
        // slider's value.
        isZoomCam = false;
        ShowScope(false);
        if (engine::Camera* cam = PlayerCamera())
            cam->fieldOfView = fieldOfView;
        // UpdateSensitivity lowers the value for strong zoom, so the player's own setting is put
        // back here.
        if (KSystem* system = KSystem::instance())
            sensitivity = system->GetSensitivity();
        NearClip(0.01f);
        break;
    case STATESNIPER::endZoomOut:
        // The order decides: a pending reload comes first, then the bolt after a scoped shot, and
        // idle last. SniperZoomOut clears isZoomIn beforehand, so lowering the scope by hand ends
        // in idle.
        if (isZoomReload) {
            SetStatusAndPlayAni(SetStatusEvent(TwoHandStatus::Reloading));
            isZoomReload = false;
        } else if (isZoomIn) {
            SetStatusAndPlayAni(SetStatusEvent(TwoHandStatus::SniperLoad));
        } else {
            SetStatusAndPlayAni(SetStatusEvent(TwoHandStatus::Idle));
        }
        NearClip(0.01f);
        isZoomInSlider = false;
        break;
    default:
        break;
    }
}

engine::Routine GunController::WaitShootSniper(float wait)
{
    co_await engine::WaitSeconds(wait);
    // Checked again after the wait. Whoever clears the flag meanwhile cancels the zoom-out, and of
    // two overlapping waits only the first acts.
    if (isZoomShot) {
        SetStatusAndPlayAni(SetStatusEvent(TwoHandStatus::SniperZoomOut));
        isZoomShot = false;
    }
}

void GunController::SniperZoomIn()
{
    // Only an idle hand may raise the scope, and the latch stops repeated slider calls from
    // restarting the animation.
    if (handStatus != TwoHandStatus::Idle || isZoomIn || isZoomInSlider)
        return;
    SetStatusAndPlayAni(SetStatusEvent(TwoHandStatus::SniperZoomIn));
    isZoomInSlider = true;
}

void GunController::SniperZoomOut()
{
    if (handStatus != TwoHandStatus::SniperZoomIn || !isZoomIn || isZoomOutSlider)
        return;
    // Must be cleared before the status changes, because endZoomOut reads it to tell a plain
    // zoom-out from a shot.
    isZoomIn = false;
    SetStatusAndPlayAni(SetStatusEvent(TwoHandStatus::SniperZoomOut));
    isZoomOutSlider = true;
}

void GunController::SniperZoom()
{
    if (!IsSniperGun())
        return; // no scope to raise
    MainUIEvent* hud = mainUIEvent.Get();
    if (isZoomIn) {
        SniperZoomOut();
        if (hud)
            hud->SetZoomValue(0.0f);
    } else {
        SniperZoomIn();
        // The button starts at 0.8 of the slider, which reads as 7.4X and means a field of view of
        // 11.4.
        if (hud)
            hud->SetZoomValue(0.8f);
    }
    UpdateZoomSideValue();
}

void GunController::UpdateZoomSlider()
{
    if (!IsSniperGun())
        return;
    MainUIEvent* hud = mainUIEvent.Get();
    if (!hud)
        return;
    // Can be called repeatedly: the guards in both methods ignore a request that does not fit the
    // current state.
    if (hud->zoomValue > 0.0f)
        SniperZoomIn();
    else
        SniperZoomOut();
}

void GunController::UpdateZoom()
{
    MainUIEvent* hud = mainUIEvent.Get();
    engine::Camera* cam = PlayerCamera();
    if (!hud || !cam || !(hud->zoomValue > 0.0f) || !isZoomCam)
        return;
    const float target = engine::Mathf::Lerp(45.0f, 3.0f, hud->zoomValue);
    UpdateZoomSideValue();
    // An exact comparison works, because curFieldOfView is assigned from this same calculation
    // once the camera arrives.
    if (target == curFieldOfView)
        return;
    const float dt = engine::Time::deltaTime();
    if (target > cam->fieldOfView) {
        cam->fieldOfView += 3.0f + 10.0f * dt;
        if (cam->fieldOfView >= target) {
            cam->fieldOfView = target;
            curFieldOfView = target;
        }
    } else if (target < cam->fieldOfView) {
        // Narrowing is faster than widening. With the slider at 0.5 the target is 24; at a frame
        // time of 0.02 each step is 12, so 45 goes to 33, then to 21, which is past the target and
        // set to 24.
        cam->fieldOfView -= 10.0f + 100.0f * dt;
        if (cam->fieldOfView <= target) {
            cam->fieldOfView = target;
            curFieldOfView = target;
        }
    }
}

void GunController::UpdateZoomSideValue()
{
    MainUIEvent* hud = mainUIEvent.Get();
    if (!hud)
        return;
    const float m = ZoomSideValue(hud->zoomValue);
    char text[32];
    const float whole = std::floor(m);
    // Whole values drop the decimal: 5.0 is shown as "5X" and 7.4 as "7.4X".
    if (whole == m)
        std::snprintf(text, sizeof text, "%dX", static_cast<int>(whole));
    else
        std::snprintf(text, sizeof text, "%.1fX", static_cast<double>(m));
    if (ZoomSlider* label = engine::FindObjectOfType<ZoomSlider>(false))
        label->SetZoomSide(text);
}

void GunController::UpdateSensitivity()
{
    MainUIEvent* hud = mainUIEvent.Get();
    KSystem* system = KSystem::instance();
    if (!hud || !system)
        return;
    float v = engine::Mathf::Lerp(1.0f, 14.0f, hud->zoomValue);
    // This map shifts the middle range down, which keeps full sensitivity for longer. At slider
    // 0.5 v is 7.5, normally a divisor; here it becomes 0.5 and the setting is used unchanged.
    if (system->IsChinaTownMap()) {
        if (v > 6.0f && v <= 12.0f)
            v -= 7.0f;
        else if (v > 4.0f && v <= 6.0f)
            v -= 3.0f;
    }
    sensitivity = v <= 4.0f ? system->GetSensitivity() : system->GetSensitivity() / v;
}

void GunController::ZoomCamera()
{
    if (!isZoomCam)
        return;
    engine::Camera* cam = PlayerCamera();
    if (!cam)
        return;
    if (cam->fieldOfView < minFieldOfView) {
        cam->fieldOfView = minFieldOfView;
        isZoomCam = false;
    } else {
        // The step is taken per call, not per second, until the value falls below the minimum and
        // is clamped.
        cam->fieldOfView -= static_cast<float>(FIELDOFVIEW_D);
    }
}

// --- the last shot

engine::GameObject* GunController::SpawnSniper(const Vector3& position)
{
    EffectPoolManager* effects = EffectPoolManager::instance();
    engine::GameObject* bullet = effects ? effects->SpawnEff(strBulletSniper) : nullptr;
    if (bullet)
        bullet->transform()->position(position);
    return bullet;
}

void GunController::SpawnSniperBullet(const Vector3& point, engine::GameObject* zombie)
{
    SpawnSniperBullet(point, zombie ? zombie->GetComponent<ZombieBase>() : nullptr);
}

void GunController::SpawnSniperBullet(const Vector3& des, ZombieBase* zombie)
{
    // Stages the last shot: the battle is paused, the bullet launched, the camera attached to it,
    // the interface hidden and time slowed. A missing bullet or battle skips its own part, and the
    // rest still runs.
    if (engine::Animation* hands = handAnimation.Get())
        hands->enabled(false);
    Gameplay* battle = Battle();
    if (battle) {
        battle->playingLastShotSniperStep = 1;
        battle->PauseAllZombie();
    }
    engine::GameObject* bullet = SpawnSniper(obFire ? obFire->transform()->position() : transform()->position());
    KSystem* system = KSystem::instance();
    if (system)
        system->sniperBullet = bullet;
    if (bullet) {
        SniperBullet* flight = bullet->GetComponent<SniperBullet>();
        if (!flight)
            flight = bullet->AddComponent<SniperBullet>();
        flight->Init(des, zombie);
    }
    engine::Camera* main = engine::Camera::main();
    if (main && bullet) {
        main->transform()->SetParent(bullet->transform(), true);
        if (engine::MotionBlurEffect* blur = main->GetComponent<engine::MotionBlurEffect>())
            blur->enabled(true);
        // From the scope the camera gets a fixed place relative to the bullet; otherwise it is not
        // repositioned here.
        if (isZoomIn) {
            main->transform()->localPosition(Vector3(-78.0f, 15.0f, -510.0f));
            main->transform()->localRotation(engine::Quaternion());
        }
    }
    if (main)
        main->fieldOfView = 45.0f;
    ShowScope(false);
    if (MainUIEvent* hud = MainUIController::RunningHud())
        hud->VisibleAll(false);
    if (GunAnimEvent* events = GunModelEvents(*this))
        events->HideMesh(true);
    engine::Camera* mainCamera = engine::Camera::main();
    CameraMoveLastShot::StartLastShot(mainCamera ? mainCamera->gameObject() : nullptr);
    // Game time runs at a twentieth of its speed, so one game second lasts about twenty real ones.
    engine::Time::timeScale(0.05f);
    NearClip(0.01f);
}
