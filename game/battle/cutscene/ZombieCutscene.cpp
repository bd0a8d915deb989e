/*
 * Plays one scripted actor from its action point. Init must come first: it copies the point's
 * settings and loads the clips, and leaves the actor idling if it has an idle clip. Action then
 * starts independent timers for the move, the effect on the view, the sounds and the exit. Nothing
 * chains one timer to another, so their order comes purely from the configured times.
 */
#include "game/battle/cutscene/ZombieCutscene.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/battle/SoundManager.h"
#include "game/battle/cutscene/CameraAnim.h"
#include "game/battle/cutscene/CutSceneManager.h"
#include "game/battle/cutscene/MovingOnKRoute.h"
#include "game/core/CDebug.h"
#include "game/core/KUtil.h"
#include "game/player/hud/BattleHud.h"
#include "game/player/BattlePlayer.h"

SP_REGISTER_COMPONENT(
    CutSceneAction, "CutSceneAction", engine::Field("Route", &CutSceneAction::Route),
    engine::Field("Speed", &CutSceneAction::Speed), engine::Field("isLoopAnim", &CutSceneAction::isLoopAnim),
    engine::Field("ZombieCutscene", &CutSceneAction::ZombieCutscene),
    engine::Field("MoveType", &CutSceneAction::MoveType), engine::Field("ActionType", &CutSceneAction::ActionType),
    engine::Field("StartActionTime", &CutSceneAction::StartActionTime),
    engine::Field("ActionObject", &CutSceneAction::ActionObject), engine::Field("ForceDir", &CutSceneAction::ForceDir),
    engine::Field("Anim", &CutSceneAction::Anim), engine::Field("Idle", &CutSceneAction::Idle),
    engine::Field("StartTime", &CutSceneAction::StartTime), engine::Field("EndTime", &CutSceneAction::EndTime),
    engine::Field("Sounds", &CutSceneAction::Sounds), engine::Field("SoundTiming", &CutSceneAction::SoundTiming));
SP_REGISTER_COMPONENT(ZombieCutscene, "ZombieCutscene");

namespace {

engine::Animation* ActorAnimation(engine::GameObject& actor)
{
    engine::Animation* anim = actor.GetComponent<engine::Animation>();
    // Adds the component if the actor has none. Init and BeginAction dereference the result
    // unchecked, so this must not return null.
    return anim ? anim : actor.AddComponent<engine::Animation>();
}

void AddState(engine::Animation& anim, const engine::AssetRef& clip, const char* name, bool loop)
{
    // An empty path means the clip is not used. A clip that fails to load or to be added is
    // dropped quietly, leaving no state under that name.
    if (clip.path.empty())
        return;
    auto loaded = engine::AnimationClip::Load(clip.path);
    if (!loaded || !anim.AddClip(std::move(loaded), name))
        return;
    if (engine::AnimationState* state = anim.GetState(name)) {
        // The mode is set explicitly per state: "Idle" loops until replaced, while "Action" plays
        // once unless isLoopAnim is set.
        state->wrapMode = loop ? engine::WrapMode::Loop : engine::WrapMode::Once;
        state->layer = 0;
        state->speed = 1.0f;
    }
}

void ShakeCamera()
{
    // Without a camera rig the shake is skipped. Attack and Poison both end here.
    if (CameraAnim* rig = battleplayer::CameraRig())
        rig->PlayCamAnim(CameraAnim::PosCamAnim::BossLeft);
}

} // namespace

void ZombieCutscene::Init(CutSceneAction& action)
{
    // The point itself is kept for its transform, which is read when the action begins and not
    // now, so moving the point before then still counts.
    _action = &action;
    engine::Animation& anim = *ActorAnimation(*gameObject());
    anim.cullingType = engine::AnimationCullingType::AlwaysAnimate;
    anim.playAutomatically = false;
    anim.wrapMode = engine::WrapMode::Default;
    AddState(anim, action.Anim, "Action", action.isLoopAnim);
    timebegin = action.StartTime;
    timeend = action.EndTime;
    ActionType = action.ActionType;
    MoveType = action.MoveType;
    StartActionTime = action.StartActionTime;
    ActionObject = action.ActionObject;
    ForceDir = action.ForceDir;
    Route = action.Route;
    Speed = action.Speed;
    Sounds = action.Sounds;
    SoundTiming = action.SoundTiming;
    if (!action.Idle.path.empty()) {
        AddState(anim, action.Idle, "Idle", true);
        anim.Play("Idle");
    }
}

void ZombieCutscene::BeginAction()
{
    if (MoveType == CutSceneAction::eMoveType::MoveOnPath) {
        // The mover keeps its default AutoBrake of false, so it walks at a constant speed. It gets
        // no finish callback: on arrival it just switches itself off.
        MovingOnKRoute* mover = gameObject()->AddComponent<MovingOnKRoute>();
        mover->Route = Route;
        mover->Speed = Speed;
        mover->Rotate = true;
    }
    // The actor jumps from its waiting place to the point. With a route, the mover's next update
    // takes over the position and rotation.
    if (CutSceneAction* point = _action.Get())
        transform()->SetPositionAndRotation(point->transform()->position(), point->transform()->rotation());
    ActorAnimation(*gameObject())->Play("Action");
}

void ZombieCutscene::Action()
{
    CDebug::LogG("zombie in cutscene -> start action");
    // With no start time the action begins within this call instead of through a routine.
    if (timebegin <= 0.0f)
        BeginAction();
    else
        StartRoutine(Action(timebegin));
    // StartActionTime counts from the start of the action, but timeend counts from this call. With
    // StartTime 2, StartActionTime 1.5 and EndTime 6, the action begins at 2 s, the effect comes
    // at 3.5 s and the actor vanishes at 6 s.
    const float effectAt = timebegin + StartActionTime;
    switch (ActionType) {
    case CutSceneAction::eActionType::Attack:
        StartRoutine(AttackDelay(effectAt));
        break;
    case CutSceneAction::eActionType::Poison:
        StartRoutine(AttackPoisonDelay(effectAt));
        break;
    case CutSceneAction::eActionType::AttackWindow:
        StartRoutine(AttackWindowDelay(effectAt));
        break;
    case CutSceneAction::eActionType::None:
        break;
    }
    SoundEffects();
    StartRoutine(End(timeend));
}

engine::Routine ZombieCutscene::Action(float seconds)
{
    co_await engine::WaitSeconds(seconds);
    BeginAction();
}

engine::Routine ZombieCutscene::AttackDelay(float seconds)
{
    co_await engine::WaitSeconds(seconds);
    ShakeCamera();
}

engine::Routine ZombieCutscene::AttackPoisonDelay(float seconds)
{
    co_await engine::WaitSeconds(seconds);
    // The venom on the player's view comes on top of the shake that a plain attack gives.
    battlehud::BehitVenom(1.25f);
    ShakeCamera();
}

engine::Routine ZombieCutscene::AttackWindowDelay(float seconds)
{
    co_await engine::WaitSeconds(seconds);
    CDebug::LogG("Zombie cutscene -> Attack window");
    engine::GameObject* thrown = ActionObject.Get();
    engine::Transform* dir = ForceDir.Get();
    engine::Rigidbody* body = thrown ? thrown->GetComponent<engine::Rigidbody>() : nullptr;
    // Both the body and the direction are needed; if either is missing the object stays put.
    if (body && dir) {
        // A kinematic body ignores forces, so this must come before the push. Applying the force
        // at dir's position can also make the object spin.
        body->isKinematic = false;
        body->AddForceAtPosition(dir->forward() * 1500.0f, dir->position());
    }
}

void ZombieCutscene::SoundEffects()
{
    // A sound without its timing is not played.
    for (size_t i = 0; i < Sounds.size() && i < SoundTiming.size(); ++i)
        StartRoutine(PlaySoundWithDelay(SoundTiming[i] + timebegin, Sounds[i]));
}

engine::Routine ZombieCutscene::PlaySoundWithDelay(float delay, EffectID id)
{
    co_await engine::WaitSeconds(delay);
    // Checked after the wait, so sounds still pending when the cut scene ends or is skipped stay
    // silent.
    if (CutSceneManager::isPlayingCutScene)
        SoundManager::instance()->PlayAudio2D(KUtil::GetPathEffByID(static_cast<int32_t>(id)));
}

engine::Routine ZombieCutscene::End(float seconds)
{
    co_await engine::WaitSeconds(seconds);
    // The actor is deactivated, not destroyed, so references to it remain usable.
    gameObject()->SetActive(false);
}
