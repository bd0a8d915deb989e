/*
 * Carries out the prop changes of a cut scene and undoes them: CutSceneManager calls Action when
 * the cut scene starts and Done when it ends. Both kinds make their change at once or, with a
 * positive StartTime, from a routine that waits first. Done restores the prop only if
 * isStoreOriginal is set.
 */
#include "game/battle/cutscene/CutSceneObjAction.h"

#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/ComponentRegistry.h"

SP_REGISTER_COMPONENT(CutSceneObjAction, "CutSceneObjAction", engine::Field("Obj", &CutSceneObjAction::Obj),
                      engine::Field("isStoreOriginal", &CutSceneObjAction::isStoreOriginal),
                      engine::Field("StartTime", &CutSceneObjAction::StartTime));
SP_REGISTER_COMPONENT(CutSceneObjActionRotate, "CutSceneObjActionRotate", engine::BaseFields<CutSceneObjAction>(),
                      engine::Field("from", &CutSceneObjActionRotate::from),
                      engine::Field("to", &CutSceneObjActionRotate::to),
                      engine::Field("duration", &CutSceneObjActionRotate::duration),
                      engine::Field("style", &CutSceneObjActionRotate::style));
SP_REGISTER_COMPONENT(CutSceneWindowBreak, "CutSceneWindowBreak", engine::BaseFields<CutSceneObjAction>(),
                      engine::Field("BrokenEffect", &CutSceneWindowBreak::BrokenEffect),
                      engine::Field("EffectDir", &CutSceneWindowBreak::EffectDir));

// --- CutSceneObjActionRotate

void CutSceneObjActionRotate::Action()
{
    if (StartTime <= 0.0f)
        PlayTweenRotate();
    else
        StartRoutine(ActionByTime());
}

engine::Routine CutSceneObjActionRotate::ActionByTime()
{
    co_await engine::WaitSeconds(StartTime);
    PlayTweenRotate();
}

void CutSceneObjActionRotate::PlayTweenRotate()
{
    engine::GameObject* obj = Obj.Get();
    if (!obj)
        return;
    // Read before either path below writes new angles, because Done restores from this value.
    OriginalRotation = obj->transform()->localEulerAngles();
    // Equal ends mean a fixed pose, which is set directly without starting a tween.
    if (from == to) {
        obj->transform()->localEulerAngles(from);
        return;
    }
    engine::TweenRotation* tween = obj->GetComponent<engine::TweenRotation>();
    if (!tween)
        tween = obj->AddComponent<engine::TweenRotation>();
    rotate = tween;
    tween->from = from;
    tween->to = to;
    tween->duration = duration;
    tween->style = style;
    // A tween already on the prop is reused and may have run before, so it is rewound ahead of
    // playing.
    tween->ResetToBeginning();
    tween->PlayForward();
}

void CutSceneObjActionRotate::Done()
{
    // The tween stops first; one still running would turn the prop away again after the restore.
    if (engine::TweenRotation* tween = rotate.Get())
        tween->enabled(false);
    if (isStoreOriginal)
        if (engine::GameObject* obj = Obj.Get())
            obj->transform()->localEulerAngles(OriginalRotation);
}

// --- CutSceneWindowBreak

void CutSceneWindowBreak::Action()
{
    if (StartTime <= 0.0f)
        WindowBroken();
    else
        StartRoutine(ActionByTime());
}

engine::Routine CutSceneWindowBreak::ActionByTime()
{
    co_await engine::WaitSeconds(StartTime);
    WindowBroken();
}

void CutSceneWindowBreak::WindowBroken()
{
    engine::GameObject* obj = Obj.Get();
    if (obj)
        obj->SetActive(false);
    engine::GameObject* burst = BrokenEffect.Get();
    engine::ParticleSystem* shards = burst ? burst->GetComponent<engine::ParticleSystem>() : nullptr;
    // The window is already hidden by now, so a missing effect costs only the burst.
    if (!shards)
        return;
    burst->SetActive(true);
    // The hidden window's transform still gives its place, and EffectDir, when set, gives the
    // direction of the burst.
    if (obj)
        burst->transform()->position(obj->transform()->position());
    if (engine::GameObject* dir = EffectDir.Get())
        burst->transform()->rotation(dir->transform()->rotation());
    // Particles left from an earlier burst are dropped so that the shards start from nothing.
    shards->Stop();
    shards->Clear();
    shards->Play();
}

void CutSceneWindowBreak::Done()
{
    // Only the window comes back; the burst object is left as it is.
    if (isStoreOriginal)
        if (engine::GameObject* obj = Obj.Get())
            obj->SetActive(true);
}
