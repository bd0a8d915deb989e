/*
 * Small scene helpers that share a file but not state. Each is a component that reads its
 * registered fields, prepares itself on its first frame where it needs to, and then runs by frame
 * updates, physics steps, contact events or timed routines. Two of them reach into the battle: the
 * stand-point grid sets the player's default cell, and the position filter waits for the battle's
 * configuration. Several write their object's transform outright, so two such helpers on one
 * object would overwrite each other.
 */
#include "game/battle/cutscene/SceneUtility.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/physics/Collider.h"
#include "engine/random/Random.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/TemplateInstance.h"
#include "engine/time/Time.h"
#include "game/battle/Gameplay.h"
#include "game/data/ConfigBattle.h"
#include "game/player/BattlePlayer.h"

SP_REGISTER_COMPONENT(PointStandOnScene, "PointStandOnScene",
                      engine::Field("arrPointStand", &PointStandOnScene::arrPointStand),
                      engine::Field("pointStandDefault", &PointStandOnScene::pointStandDefault),
                      engine::Field("maxLine", &PointStandOnScene::maxLine),
                      engine::Field("maxColum", &PointStandOnScene::maxColum),
                      engine::Field("defaultLine", &PointStandOnScene::defaultLine),
                      engine::Field("defaultColum", &PointStandOnScene::defaultColum));
SP_REGISTER_COMPONENT(MapHieghtController, "MapHieghtController",
                      engine::Field("heightPlus", &MapHieghtController::heightPlus),
                      engine::Field("t", &MapHieghtController::t));
SP_REGISTER_COMPONENT(CustomByPlayerPos, "CustomByPlayerPos",
                      engine::Field("DeactivePos", &CustomByPlayerPos::DeactivePos));
SP_REGISTER_COMPONENT(
    speedController, "speedController", engine::Field("AnimSpeed", &speedController::AnimSpeed),
    engine::Field("IsLoop", &speedController::IsLoop), engine::Field("percentStart", &speedController::percentStart),
    engine::Field("IsRandomStart", &speedController::IsRandomStart),
    engine::Field("IsScale", &speedController::IsScale), engine::Field("ScaleX", &speedController::ScaleX),
    engine::Field("ScaleY", &speedController::ScaleY), engine::Field("ScaleZ", &speedController::ScaleZ),
    engine::Field("isDelay", &speedController::isDelay), engine::Field("timeDelay", &speedController::timeDelay),
    engine::Field("objReference", &speedController::objReference));
SP_REGISTER_COMPONENT(playEF, "playEF", engine::Field("Effect", &playEF::Effect),
                      engine::Field("DelayPlay", &playEF::DelayPlay), engine::Field("RandomPlay", &playEF::RandomPlay),
                      engine::Field("RandomFrom", &playEF::RandomFrom), engine::Field("RandlomTo", &playEF::RandlomTo));
SP_REGISTER_COMPONENT(YAnimator, "YAnimator", engine::Field("yOffset", &YAnimator::yOffset),
                      engine::Field("speed", &YAnimator::speed));
SP_REGISTER_COMPONENT(MyRotation, "MyRotation", engine::Field("rot", &MyRotation::rot));
SP_REGISTER_COMPONENT(FollowTarget, "FollowTarget", engine::Field("Target", &FollowTarget::Target));

// --- PointStandOnScene

void PointStandOnScene::OnFirstFrame()
{
    // Negative sizes give an empty grid. Cells start as empty references and stay so when
    // arrPointStand is too short.
    gridPointStand.assign(static_cast<size_t>(std::max(maxLine, 0)),
                          std::vector<engine::Ref<engine::Transform>>(static_cast<size_t>(std::max(maxColum, 0))));
    for (int32_t i = 0; i < maxLine; ++i)
        for (int32_t j = 0; j < maxColum; ++j) {
            const size_t entry = static_cast<size_t>(i * maxColum + j);
            if (entry < arrPointStand.size())
                gridPointStand[static_cast<size_t>(i)][static_cast<size_t>(j)] = arrPointStand[entry];
        }
    Replay();
}

engine::Vector3 PointStandOnScene::GetPosStandByIndex(int32_t line, int32_t colum) const
{
    if (line >= maxLine)
        line = maxLine - 1;
    if (colum >= maxColum)
        colum = maxColum - 1;
    line = std::max(line, 0);
    colum = std::max(colum, 0);
    if (static_cast<size_t>(line) >= gridPointStand.size())
        return engine::Vector3{0.0f, 0.0f, 0.0f};
    const auto& row = gridPointStand[static_cast<size_t>(line)];
    if (static_cast<size_t>(colum) >= row.size() || !row[static_cast<size_t>(colum)])
        return engine::Vector3{0.0f, 0.0f, 0.0f};
    return row[static_cast<size_t>(colum)]->position();
}

void PointStandOnScene::Replay()
{
    // Sends the default cell as it stands; the clamping of GetPosStandByIndex is not applied here.
    battleplayer::SetStand(defaultLine, defaultColum);
}

// --- MapHieghtController: the zombie's height controller answers ObjEnter, ObjStay and ObjExit.

void MapHieghtController::OnContactEnter(engine::Collider& other)
{
    // The zone keeps no list of who is inside. The receiver gets the height on entering and again
    // on each stay event, and the exit message carries no height.
    other.gameObject()->SendMessage("ObjEnter", heightPlus, false);
}

void MapHieghtController::OnContactStay(engine::Collider& other)
{
    other.gameObject()->SendMessage("ObjStay", heightPlus, false);
}

void MapHieghtController::OnContactExit(engine::Collider& other)
{
    other.gameObject()->SendMessage("ObjExit", engine::MessageArg{}, false);
}

// --- CustomByPlayerPos

void CustomByPlayerPos::FrameUpdate()
{
    if (!isApply)
        Aplly();
}

void CustomByPlayerPos::Aplly()
{
    Gameplay* battle = Gameplay::Find();
    const BattleConfig* config = battle ? battle->GetBattleConfig() : nullptr;
    // No battle or configuration yet: isApply stays false, so FrameUpdate tries again next frame.
    if (!config)
        return;
    isApply = true;
    // With DeactivePos {1, 3} and PlayerPos 3 the object is hidden; with PlayerPos 2 it stays.
    // Either way the check is settled and the component switches itself off.
    if (std::find(DeactivePos.begin(), DeactivePos.end(), config->PlayerPos) != DeactivePos.end())
        gameObject()->SetActive(false);
    enabled(false);
}

// --- speedController

namespace {

// Sets the flag on every descendant too, not just on the root, so children that were individually
// inactive are also switched on. A null root is ignored.
void SetTreeActive(engine::GameObject* root, bool active)
{
    if (!root)
        return;
    root->SetActive(active);
    for (engine::Transform* child : root->transform()->children())
        SetTreeActive(child->gameObject(), active);
}

} // namespace

float speedController::PlayClip()
{
    engine::Animation* anim = gameObject()->GetComponent<engine::Animation>();
    const auto& clip = anim ? anim->clip() : nullptr;
    engine::AnimationState* state = clip ? anim->GetState(clip->name) : nullptr;
    if (!state)
        return 0.0f;
    const float r = engine::Random::Range(0.0f, 1.0f);
    const float length = clip->length;
    // The returned length is in clip time, before AnimSpeed is applied; callers divide it by
    // SpeedDivisor to get seconds. For a clip of 4 with percentStart 0.25, a random start returns
    // 1, a plain start 4.
    const float play = IsRandomStart ? percentStart * length : length;
    if (IsRandomStart) {
        // A random start begins within the last second of the clip: length 4 and r 0.3 give 3.7.
        state->time(length - r);
        anim->CrossFade(clip->name, play);
    } else {
        state->time(0.0f);
        anim->Play(clip->name);
    }
    return play;
}

void speedController::OnFirstFrame()
{
    // Scaling comes before the animation check, so it also works on an object with no clip.
    if (IsScale)
        transform()->localScale(engine::Vector3{ScaleX, ScaleY, ScaleZ});
    engine::Animation* anim = gameObject()->GetComponent<engine::Animation>();
    const auto& clip = anim ? anim->clip() : nullptr;
    engine::AnimationState* state = clip ? anim->GetState(clip->name) : nullptr;
    if (!state)
        return;
    state->speed = AnimSpeed;
    state->wrapMode = IsLoop ? engine::WrapMode::Loop : engine::WrapMode::Default;
    state->time(0.0f);
    const float play = PlayClip();
    if (isDelay) {
        // Two timers run side by side. With a clip of 4, AnimSpeed 0.5, timeDelay 2 and no random
        // start, objReference is hidden at 8 s and shown again at 10 s.
        StartRoutine(HideObject(play / SpeedDivisor()));
        StartRoutine(DelayPlay());
    }
}

engine::Routine speedController::HideObject(float seconds)
{
    co_await engine::WaitSeconds(seconds);
    SetTreeActive(objReference.Get(), false);
}

engine::Routine speedController::DelayPlay()
{
    engine::Animation* anim = gameObject()->GetComponent<engine::Animation>();
    const float length = anim && anim->clip() ? anim->clip()->length : 0.0f;
    // The wait covers the whole clip plus timeDelay, even when a random start made the hide come
    // earlier.
    co_await engine::WaitSeconds(timeDelay + length / SpeedDivisor());
    SetTreeActive(objReference.Get(), true);
    const float play = PlayClip();
    StartRoutine(HideObject(play / SpeedDivisor()));
    // Starting itself again keeps the cycle going; each round queues one hide and one replay.
    StartRoutine(DelayPlay());
}

// --- playEF

void playEF::OnFirstFrame()
{
    // The random value overwrites the DelayPlay field, so the set delay is lost.
    if (RandomPlay)
        DelayPlay = engine::Random::Range(RandomFrom, RandlomTo);
    StartRoutine(playEffect());
}

engine::Routine playEF::playEffect()
{
    co_await engine::WaitSeconds(DelayPlay);
    // The pose is read after the wait, so the effect appears where the object is by then, as its
    // child.
    if (auto effect = Effect.Get())
        engine::Instantiate(effect, transform()->position(), transform()->rotation(), transform());
}

// --- YAnimator

void YAnimator::OnFirstFrame()
{
    // The world position is taken once. Later frames offset from it instead of from the current
    // position, so the bobbing does not drift, but other movement of the object is overwritten.
    normalPosition = transform()->position();
}

void YAnimator::FrameUpdate()
{
    // speed scales the phase, not the height: with speed 2 and yOffset 0.5 the object peaks 0.5 up
    // after about 0.79 s and completes a cycle in about 3.14 s.
    passedTime += engine::Time::deltaTime() * speed;
    transform()->position(normalPosition + engine::Vector3{0.0f, 1.0f, 0.0f} * (yOffset * std::sin(passedTime)));
}

// --- MyRotation

void MyRotation::OnFirstFrame()
{
    if (engine::Random::Range(0, 2) == 0)
        rot = -rot;
}

void MyRotation::FrameUpdate()
{
    // rot is a rate per second: a component of 90 turns by 1.5 in a frame of 1/60 s.
    transform()->Rotate(rot * engine::Time::deltaTime());
}

// --- FollowTarget

void FollowTarget::PhysicsUpdate()
{
    // Copies the position but not the rotation; without a target the object stays where it is.
    if (engine::Transform* target = Target.Get())
        transform()->position(target->position());
}
