/*
 * Makes windows, tubes and train doors sway each frame and carries out their breaking or opening.
 * Windows and tubes break through PlayNext, which takes bursts in turn from a list of children,
 * then play a sound and switch themselves off. A tube can also break after a delay, through a
 * routine that ends in the same immediate path. A door plays no burst: opening it enables its two
 * tweens.
 */
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"
#include "game/battle/SoundManager.h"
#include "game/battle/fx/ObjTrainDoor.h"
#include "game/battle/fx/ObjTube.h"
#include "game/battle/fx/ObjWindow.h"
#include "game/battle/fx/PropSway.h"
#include "game/core/CDebug.h"

// The registered fields are the settings; movedistance and the effect index are left out, being
// state that changes at run time.
SP_REGISTER_COMPONENT(ObjWindow, "ObjWindow", engine::Field("Obj", &ObjWindow::Obj),
                      engine::Field("EffectRoot", &ObjWindow::EffectRoot),
                      engine::Field("moveDirection", &ObjWindow::moveDirection),
                      engine::Field("speed", &ObjWindow::speed), engine::Field("distance", &ObjWindow::distance));
SP_REGISTER_COMPONENT(ObjTube, "ObjTube", engine::Field("Obj", &ObjTube::Obj),
                      engine::Field("ShowObj", &ObjTube::ShowObj), engine::Field("EffectRoot", &ObjTube::EffectRoot),
                      engine::Field("PoisonWaterEffect", &ObjTube::PoisonWaterEffect),
                      engine::Field("moveDirection", &ObjTube::moveDirection), engine::Field("speed", &ObjTube::speed),
                      engine::Field("distance", &ObjTube::distance));
SP_REGISTER_COMPONENT(ObjTrainDoor, "ObjTrainDoor", engine::Field("TweenDoor1", &ObjTrainDoor::TweenDoor1),
                      engine::Field("TweenDoor2", &ObjTrainDoor::TweenDoor2),
                      engine::Field("speed", &ObjTrainDoor::speed), engine::Field("distance", &ObjTrainDoor::distance));

namespace {

// The next burst of a list shared by every prop of its kind: back to the first once past the
// last; the burst stands at the prop, turned as given, and plays from the start.
void PlayNext(const engine::Ref<engine::GameObject>& root, int32_t& index, const engine::Vector3& position,
              const engine::Quaternion* rotation)
{
    engine::GameObject* list = root.Get();
    if (!list)
        return;
    const int32_t count = list->transform()->childCount();
    // Wrapping before the read also covers an index left over from a longer list: with three
    // children, index 3 becomes 0, and so does index 5. An empty list returns before GetChild is
    // reached.
    if (index >= count)
        index = 0;
    if (count == 0)
        return;
    engine::Transform* child = list->transform()->GetChild(index);
    ++index;
    child->gameObject()->SetActive(true);
    child->position(position);
    if (rotation)
        child->rotation(*rotation);
    if (engine::ParticleSystem* burst = child->gameObject()->GetComponent<engine::ParticleSystem>()) {
        // The burst may still be running from an earlier break once the list has come round, so it
        // is stopped and emptied before it plays again.
        burst->Stop();
        burst->Clear();
        burst->Play();
    }
}

void PlayBreakSound()
{
    if (SoundManager* sound = SoundManager::instance())
        sound->WindowBroken();
}

} // namespace

// --- Window

void ObjWindow::OnFirstFrame()
{
    // Zero counts as not set, so a window cannot be held still by giving it a speed of zero.
    if (speed == 0.0f)
        speed = kDefaultSpeed;
    gameObject()->tag("window");
}

void ObjWindow::FrameUpdate()
{
    SwayStep(*transform(), moveDirection, speed, distance, movedistance, engine::Time::deltaTime());
}

void ObjWindow::PlayBrokenEffect(engine::Transform* zombie)
{
    // The zombie gives the burst its heading; with null the window's own rotation is used.
    const engine::Quaternion rotation = zombie ? zombie->rotation() : transform()->rotation();
    PlayNext(EffectRoot, curEffectIndex, transform()->position(), &rotation);
}

void ObjWindow::Broken(engine::Transform* zombie)
{
    CDebug::LogG("window was broken");
    PlayBrokenEffect(zombie);
    PlayBreakSound();
    if (Obj)
        Obj->SetActive(false);
    gameObject()->SetActive(false);
}

// --- Tube

void ObjTube::OnFirstFrame()
{
    if (speed == 0.0f)
        speed = ObjWindow::kDefaultSpeed;
}

void ObjTube::FrameUpdate()
{
    SwayStep(*transform(), moveDirection, speed, distance, movedistance, engine::Time::deltaTime());
}

void ObjTube::Broken(engine::Transform* zombie, float delay)
{
    StartRoutine(BrokenDelay(zombie, delay));
}

engine::Routine ObjTube::BrokenDelay(engine::Ref<engine::Transform> zombie, float delay)
{
    // The routine outlives the call that started it, so the zombie is held as a Ref across the
    // wait and turned into a pointer only afterwards. Broken accepts null and then uses the tube's
    // rotation.
    co_await engine::WaitSeconds(delay);
    Broken(zombie.Get());
}

void ObjTube::PlayBrokenEffect(engine::Transform* zombie)
{
    const engine::Quaternion rotation = zombie ? zombie->rotation() : transform()->rotation();
    PlayNext(EffectRoot, curEffectIndex, transform()->position(), &rotation);
}

void ObjTube::PlaySmokeEffect()
{
    // With no rotation passed, the smoke keeps the one its child already has. It has its own
    // index, so smoke and break bursts advance separately.
    PlayNext(PoisonWaterEffect, curWaterEffectIndex, transform()->position(), nullptr);
}

void ObjTube::Broken(engine::Transform* zombie)
{
    CDebug::LogG("tube was broken");
    PlayBrokenEffect(zombie);
    PlaySmokeEffect();
    PlayBreakSound();
    if (Obj)
        Obj->SetActive(false);
    if (ShowObj)
        ShowObj->SetActive(true);
    gameObject()->SetActive(false);
}

// --- Train door

void ObjTrainDoor::OnCreated()
{
    RegisterMessage("Open", &ObjTrainDoor::Open);
}

void ObjTrainDoor::FrameUpdate()
{
    // The door sways along its own forward axis, read again each frame, where the window and tube
    // use a configured direction.
    SwayStep(*transform(), transform()->forward(), speed, distance, movedistance, engine::Time::deltaTime());
}

void ObjTrainDoor::Open()
{
    CDebug::LogG("door was opened");
    if (TweenDoor1)
        TweenDoor1->enabled(true);
    if (TweenDoor2)
        TweenDoor2->enabled(true);
    gameObject()->SetActive(false);
}
