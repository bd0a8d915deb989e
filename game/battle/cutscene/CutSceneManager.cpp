/*
 * Runs a scene's cut scene as a chain of camera elements and hands over to the battle when the
 * chain ends or may not play. Init decides whether to play, samples the routes and creates the
 * actors, so it has to run before StartCutScene, which saves the camera, hand and gun poses and
 * picks one scenario at random. An element starts tweens, a route mover or a clip, and a finish
 * callback or a timed routine then calls NextCutSceneElemt, which starts the next element or calls
 * CutSceneDone. The static isPlayingCutScene flag ties these together: once it is cleared, late
 * calls no longer advance the chain.
 */
#include "game/battle/cutscene/CutSceneManager.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/World.h"
#include "engine/random/Random.h"
#include "engine/scene/TemplateInstance.h"
#include "engine/time/Time.h"
#include "engine/ui/UITweener.h"
#include "game/battle/Gameplay.h"
#include "game/battle/cutscene/SceneRoute.h"
#include "game/battle/SoundManager.h"
#include "game/battle/cutscene/CameraAnim.h"
#include "game/battle/cutscene/CutSceneObjAction.h"
#include "game/battle/cutscene/CutSceneUIEvent.h"
#include "game/battle/cutscene/MovingOnKRoute.h"
#include "game/battle/cutscene/ZombieCutscene.h"
#include "game/core/CDebug.h"
#include "game/core/DynamicObjectManager.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/data/ConfigBattle.h"
#include "game/player/hud/BattleHud.h"
#include "game/player/BattlePlayer.h"
#include "game/tutorial/KTutorialManager.h"
#include "game/ui/GuiManager.h"

namespace {

// The controller held by the screen manager comes first; the scene search covers a battle without
// a screen manager or with no controller set on it. Callers must expect nullptr, which comes back
// when there is no controller or it holds no event object.
CutSceneUIEvent* Overlay()
{
    GuiManager* gui = GuiManager::Existing();
    CutSceneUIController* controller = gui ? gui->cutsceneUIController.Get() : nullptr;
    if (!controller)
        controller = engine::FindObjectOfType<CutSceneUIController>(true);
    return controller ? controller->cutsceneUIEvent.Get() : nullptr;
}

bool TutorialRuns()
{
    return KTutorialManager::isTutorialPlay;
}

bool Challenge()
{
    KSystem* system = KSystem::instance();
    return system && system->missiontype == MissionType::Challenge;
}

// The scripted objects are set up once the scene's dynamic objects may move.
void UpdateDynamicObjects()
{
    Gameplay* battle = Gameplay::Find();
    // A Challenge mission updates the objects whatever UsePhysicObjects says, even when no
    // Gameplay is found.
    if (Challenge() || (battle && battle->UsePhysicObjects))
        DynamicObjectManager::instance()->UpdateObjectBehavior();
}

// A world rotation as the camera's local Euler angles under its parent, which the rotation tween
// turns through angle by angle.
engine::Vector3 AnglesInParent(const engine::Transform& camera, const engine::Quaternion& world)
{
    // Taking the parent's rotation off the left side leaves the local one: under a parent turned
    // 90 degrees about y, a world turn of 120 becomes a local 30. Without a parent, world and
    // local are the same.
    engine::Transform* parent = camera.parent();
    return (parent ? engine::Quaternion::Inverse(parent->rotation()) * world : world).eulerAngles();
}

} // namespace

// The mission types listed in the switch never play a cut scene. Otherwise a scene plays for
// certain until CutSceneDone has entered it in CutSceneMapPlayed, and from then on it depends on a
// draw.
bool CutSceneManager::CanPlayCutScene()
{
    KSystem* system = KSystem::instance();
    if (!system)
        return false;
    switch (system->missiontype) {
    case MissionType::Challenge:
    case MissionType::Sniper:
    case MissionType::AR:
    case MissionType::CrossbowEventTrialTarget:
    case MissionType::CrossbowEventTrialZombie:
    case MissionType::CrossbowEventTrialBullseye:
        return false;
    default:
        break;
    }
    const auto& played = system->userData.CutSceneMapPlayed;
    const int32_t scene = static_cast<int32_t>(system->curSceneID);
    if (std::find(played.begin(), played.end(), scene) == played.end())
        return true;
    // A draw from 0 to 50 plays the cut scene again; 51 or more goes straight to the battle.
    return engine::Random::Range(0, 100) <= PERCENT_PLAY_CUTSCENE;
}

void CutSceneManager::SetCameraAnimSpeed(float speed)
{
    if (CameraAnim* rig = battleplayer::CameraRig())
        rig->SetAnimationSpeed(speed);
}

void CutSceneManager::Init()
{
    // The flag is static and outlives the manager of an earlier scene, so it is cleared before any
    // early return.
    isPlayingCutScene = false;
    canPlayCutScene = USE_CUTSCENE && CanPlayCutScene();
    if (!canPlayCutScene || TutorialRuns())
        return;
    // The scenario is picked later, in StartCutScene, so the routes of all route elements below
    // this object are sampled, not just those about to be used. The extra routes in Path follow.
    for (CutSceneElemBase* elem : gameObject()->GetComponentsInChildren<CutSceneElemBase>(true))
        if (auto* route = dynamic_cast<CutSceneElemRoute*>(elem))
            SampleRoute(route->Route.Get());
    for (const auto& route : Path)
        SampleRoute(route.Get());
    InitZombieAction();
}

void CutSceneManager::InitZombieAction()
{
    if (ZombieActions.empty())
        return;
    ZombieInCutscene.clear();
    for (const auto& action : ZombieActions)
        if (CutSceneAction* a = action.Get())
            InitZombieAction(*a);
}

// Creates one actor for the action from a randomly picked source. An empty list, an empty slot or
// a failed copy leaves the action without an actor, and the cut scene plays on without it.
void CutSceneManager::InitZombieAction(CutSceneAction& action)
{
    if (action.ZombieCutscene.empty())
        return;
    // The upper bound is exclusive: with three sources the pick is 0, 1 or 2.
    const int32_t pick = engine::Random::Range(0, static_cast<int32_t>(action.ZombieCutscene.size()));
    const auto source = action.ZombieCutscene[static_cast<size_t>(pick)].Get();
    if (!source)
        return;
    // The actor waits at the hidden place, turned like its action, until StartZombieAction sets it
    // going.
    engine::GameObject* actor =
        engine::Instantiate(source, Gameplay::ZOMBIE_HIDDEN_PLACE, action.transform()->rotation(), nullptr);
    if (!actor)
        return;
    actor->SetActive(true);
    ZombieCutscene* zombie = actor->GetComponent<ZombieCutscene>();
    if (!zombie)
        zombie = actor->AddComponent<ZombieCutscene>();
    zombie->Init(action);
    ZombieInCutscene.emplace_back(zombie);
}

void CutSceneManager::StartCutScene()
{
    if (!canPlayCutScene || TutorialRuns()) {
        SkipCutSceneForTutorial();
        return;
    }
    // A scene that may play but has nothing to play starts its battle as a scene without one, so
    // the HUD shows and the first wave comes.
    if (Scenarios.empty()) {
        SkipCutSceneForTutorial();
        return;
    }
    // The flag must be up before the first element starts, because NextCutSceneElemt ignores calls
    // while it is down. The count goes back to 0 so that CutSceneDone can run for this play.
    isPlayingCutScene = true;
    doneCount_ = 0;
    if (engine::Transform* body = battleplayer::Body())
        body->rotation(engine::Quaternion::Euler(0.0f, -180.0f, 0.0f));
    // The poses are saved before the first element moves the camera and before the gun is lowered.
    // CutSceneDone writes them back, so saving any later would bring a cut-scene pose into the
    // battle.
    if (engine::Transform* camera = battleplayer::CameraTransform()) {
        camorgpos = camera->localPosition();
        camorgrot = camera->localRotation();
    }
    engine::Transform* gunParent = battleplayer::GunHolder();
    engine::Transform* gun = battleplayer::GunInHand();
    if (gunParent) {
        handorgrot = gunParent->localRotation();
        handorgpos_ = gunParent->localPosition();
    }
    if (gun)
        gunorgpos_ = gun->localPosition();

    CurrentScenario = engine::Random::Range(0, static_cast<int32_t>(Scenarios.size()));
    CurrentElemt = 0;
    StartZombieAction();
    StartObjAction();
    PlayCutSceneSound();
    PlayCutScene(CurrentScenario, CurrentElemt);

    CutSceneUIEvent* overlay = Overlay();
    if (overlay)
        overlay->transform()->localPosition(engine::Vector3{0.0f, 0.0f, 0.0f});
    // If the cut scene has already ended inside PlayCutScene, CutSceneDone has put the gun back,
    // and lowering it now would leave it out of view for the battle.
    if (gun && isPlayingCutScene)
        gun->Translate(engine::Vector3{0.0f, -10.0f, 0.0f});
    battleplayer::SetAimLine(false);
    battlehud::SetThumbEffect(false);

    // Endless missions share one fixed text and the others take theirs from the battle's config.
    // With neither at hand the text stays empty and is still passed to the overlay.
    std::string description;
    KSystem* system = KSystem::instance();
    if (system && system->missiontype == MissionType::Endless) {
        description = KUtil::GetString(5195);
    } else if (Gameplay* battle = Gameplay::Find()) {
        if (const BattleConfig* config = battle->GetBattleConfig())
            description = KUtil::GetString(config->desID);
    }
    if (overlay)
        overlay->SetCutSceneDes(description);
}

void CutSceneManager::StartZombieAction()
{
    for (const auto& actor : ZombieInCutscene)
        if (ZombieCutscene* zombie = actor.Get())
            zombie->Action();
}

void CutSceneManager::StartObjAction()
{
    for (const auto& action : ObjectAction)
        if (CutSceneObjAction* prop = action.Get())
            prop->Action();
}

void CutSceneManager::PlayCutSceneSound()
{
    // Each sound waits in a routine of its own, so the list needs no order by time. An id of 0
    // counts as no sound.
    for (const CutSceneSound& sound : Sounds)
        if (static_cast<int32_t>(sound.soundid) != 0)
            StartRoutine(PlaySoundWithDelay(sound.time, sound.soundid));
}

engine::Routine CutSceneManager::PlaySoundWithDelay(float delay, EffectID id)
{
    co_await engine::WaitSeconds(delay);
    // The flag is read after the wait, so a sound that falls due after a skip stays silent.
    if (isPlayingCutScene)
        SoundManager::instance()->PlayAudio2D(KUtil::GetPathEffByID(static_cast<int32_t>(id)));
}

CutSceneElemBase* CutSceneManager::CurrentElement() const
{
    if (CurrentScenario < 0 || CurrentScenario >= static_cast<int32_t>(Scenarios.size()))
        return nullptr;
    const auto& elements = Scenarios[static_cast<size_t>(CurrentScenario)].Elements;
    if (CurrentElemt < 0 || CurrentElemt >= static_cast<int32_t>(elements.size()))
        return nullptr;
    return elements[static_cast<size_t>(CurrentElemt)].Get();
}

void CutSceneManager::PlayCutScene(int32_t scenario, int32_t elemt)
{
    if (scenario < 0 || scenario >= static_cast<int32_t>(Scenarios.size()))
        return;
    const auto& elements = Scenarios[static_cast<size_t>(scenario)].Elements;
    if (elemt < 0 || elemt >= static_cast<int32_t>(elements.size()))
        return;
    CutSceneElemBase* elem = elements[static_cast<size_t>(elemt)].Get();
    // The element's class picks the player. None of the three kinds derives from another, so the
    // order of the casts does not matter.
    if (auto* simple = dynamic_cast<CutSceneElemSimple*>(elem))
        PlayCutSceneSimple(*simple);
    else if (auto* route = dynamic_cast<CutSceneElemRoute*>(elem))
        PlayCutSceneRoute(*route);
    else if (auto* anim = dynamic_cast<CutSceneElemRouteAnim*>(elem))
        PlayCutSceneRouteAnim(*anim);
}

// Places the camera at From, then runs up to two tweens side by side, one for the move and one for
// the turn. FinishedMove and FinishedRot use isInMoving and isInRotate to find out which of them
// ends last.
void CutSceneManager::PlayCutSceneSimple(CutSceneElemSimple& elem)
{
    engine::Transform* camera = battleplayer::CameraTransform();
    engine::Transform* from = elem.From.Get();
    engine::Transform* to = elem.To.Get();
    isInMoving = isInRotate = false;
    float total = 0.0f;
    if (camera && from && to) {
        // The jump comes even when both tweens are left out, so an element whose From and To agree
        // is a still shot held for EndSceneDelay.
        camera->rotation(from->rotation());
        camera->position(from->position());
        engine::Transform* parent = camera->parent();
        float moveEnd = 0.0f;
        const float distance = engine::Vector3::Distance(to->position(), from->position());
        if (distance > 0.1f) {
            engine::TweenPosition* tween = camera->gameObject()->GetComponent<engine::TweenPosition>();
            if (!tween)
                tween = camera->gameObject()->AddComponent<engine::TweenPosition>();
            tweenpos = tween;
            // Both ends are converted once into the space of the camera's parent. The parent
            // therefore has to stay still during the move for the path to meet the world points.
            tween->from = parent ? parent->InverseTransformPoint(from->position()) : from->position();
            tween->to = parent ? parent->InverseTransformPoint(to->position()) : to->position();
            tween->delay = elem.MoveDelay;
            tween->ignoreTimeScale = false;
            tween->style = engine::UITweener::Style::Once;
            // MoveSpeed is in units per second: 6 units at speed 2 take 3 seconds, and a MoveDelay
            // of 0.5 makes moveEnd 3.5.
            tween->duration = distance / elem.MoveSpeed;
            tween->AddOnFinished([this] { FinishedMove(); }, true);
            tween->ResetToBeginning();
            tween->enabled(true);
            isInMoving = true;
            moveEnd = tween->duration + elem.MoveDelay;
        }
        total = moveEnd;
        const float angle = engine::Quaternion::Angle(from->rotation(), to->rotation());
        if (angle > 0.5f) {
            engine::TweenRotation* tween = camera->gameObject()->GetComponent<engine::TweenRotation>();
            if (!tween)
                tween = camera->gameObject()->AddComponent<engine::TweenRotation>();
            tweenrot = tween;
            tween->from = AnglesInParent(*camera, from->rotation());
            engine::Vector3 end = AnglesInParent(*camera, to->rotation());
            // A nonzero ForceRotate component replaces the computed local end angle, which sets
            // the way round. From 10 to a computed 350 the tween would turn 340 degrees forward;
            // forcing -10 turns it 20 degrees back. Zero means not forced, so an end angle of
            // exactly 0 cannot be asked for here.
            if (elem.ForceRotate.x != 0.0f)
                end.x = elem.ForceRotate.x;
            if (elem.ForceRotate.y != 0.0f)
                end.y = elem.ForceRotate.y;
            if (elem.ForceRotate.z != 0.0f)
                end.z = elem.ForceRotate.z;
            tween->to = end;
            tween->delay = elem.RotateDelay;
            tween->ignoreTimeScale = false;
            tween->style = engine::UITweener::Style::Once;
            // The duration uses the shortest angle between the two rotations, so a forced longer
            // way round takes the same time and turns faster.
            tween->duration = angle / elem.RotSpeed;
            tween->AddOnFinished([this] { FinishedRot(); }, true);
            tween->ResetToBeginning();
            tween->enabled(true);
            isInRotate = true;
            // The later end counts: 90 degrees at RotSpeed 30 with a RotateDelay of 1 end at 4
            // seconds, which beats a moveEnd of 3.5.
            total = std::max(moveEnd, tween->duration + elem.RotateDelay);
        }
    }
    // With no tween running no finish callback will come, so a timer has to end the element. This
    // also covers a missing camera, From or To.
    if (!isInMoving && !isInRotate)
        StartRoutine(NextCutSceneElemtDelay(elem.EndSceneDelay));
    // The fade starts one second before the element ends: a total of 4 and an EndSceneDelay of 0.5
    // start it at 3.5, and the next element comes at 4.5.
    if (elem.UseBlackScene)
        StartRoutine(ShowTransparent(total - 1.0f + elem.EndSceneDelay));
}

// Holds the finished element for its EndSceneDelay and then moves on. The lookup relies on the
// current indices, which still point at this element until NextCutSceneElemt advances them.
void CutSceneManager::ElementMotionDone()
{
    CutSceneElemBase* elem = CurrentElement();
    const float delay = elem ? elem->EndSceneDelay : 0.0f;
    if (delay > 0.0f)
        StartRoutine(NextCutSceneElemtDelay(delay));
    else
        NextCutSceneElemt();
}

// Whichever tween ends last moves the chain on. If the move ends at 3.5 seconds and the turn at 4,
// this call just clears isInMoving, and FinishedRot goes on to ElementMotionDone.
void CutSceneManager::FinishedMove()
{
    isInMoving = false;
    if (isInRotate)
        return;
    ElementMotionDone();
}

void CutSceneManager::FinishedRot()
{
    isInRotate = false;
    if (isInMoving)
        return;
    ElementMotionDone();
}

// The end comes from the mover's callback and not from a timer, so EndSceneDelay plays no part in
// a route element; DelayBlack shifts its fade instead.
void CutSceneManager::PlayCutSceneRoute(CutSceneElemRoute& elem)
{
    engine::Transform* camera = battleplayer::CameraTransform();
    if (!camera) {
        // Nothing to carry: the element is over at once.
        StartRoutine(NextCutSceneElemtDelay(0.0f));
        return;
    }
    MovingOnKRoute* mover = camera->gameObject()->AddComponent<MovingOnKRoute>();
    moveonroute = mover;
    mover->Route = elem.Route;
    mover->Speed = elem.Speed;
    // Acceleration and minimum speed follow from Speed: a Speed of 5 gives 10 and 1.
    mover->Accelerate = elem.Speed * 2.0f;
    mover->Rotate = elem.Rotate;
    mover->AutoBrake = elem.AutoBrake;
    mover->MinSpeed = elem.Speed / 5.0f;
    mover->OnFinishedKRoute = [this] { MovingOnKRouteFinished(); };
    // The fade is timed as if the whole route were ridden at Speed: a length of 20 at speed 5 with
    // a DelayBlack of 1 gives 5 seconds. The check on Speed keeps the division from a zero.
    if (elem.UseBlackScene && elem.Speed > 0.0f)
        StartRoutine(ShowTransparent(RouteLength(elem.Route.Get()) / elem.Speed + elem.DelayBlack));
}

void CutSceneManager::MovingOnKRouteFinished()
{
    NextCutSceneElemt();
}

void CutSceneManager::PlayCutSceneRouteAnim(CutSceneElemRouteAnim& elem)
{
    CameraAnim* rig = battleplayer::CameraRig();
    auto clip = elem.Anim.path.empty() ? nullptr : engine::AnimationClip::Load(elem.Anim.path);
    // A missing clip counts as zero seconds, so the chain still goes on after EndSceneDelay. A
    // clip without a rig is not played, but its length is still waited out.
    const float length = clip ? clip->length : 0.0f;
    if (rig && clip) {
        engine::Animation* anim = rig->animation();
        anim->AddClip(clip, elem.Name);
        anim->Play(elem.Name);
    }
    // A clip of 4 seconds with an EndSceneDelay of 0.5 fades at 3.5 and hands over at 4.5.
    if (elem.UseBlackScene)
        StartRoutine(ShowTransparent(length + elem.EndSceneDelay - 1.0f));
    StartRoutine(NextCutSceneElemtDelay(length + elem.EndSceneDelay));
}

engine::Routine CutSceneManager::ShowTransparent(float seconds)
{
    co_await engine::WaitSeconds(seconds);
    if (CutSceneUIEvent* overlay = Overlay())
        overlay->StartTransparent();
}

// A wait still running when the cut scene is skipped ends without effect, because
// NextCutSceneElemt checks the flag first.
engine::Routine CutSceneManager::NextCutSceneElemtDelay(float seconds)
{
    co_await engine::WaitSeconds(seconds);
    NextCutSceneElemt();
}

void CutSceneManager::NextCutSceneElemt()
{
    if (!isPlayingCutScene)
        return;
    const int32_t count = CurrentScenario >= 0 && CurrentScenario < static_cast<int32_t>(Scenarios.size())
                              ? static_cast<int32_t>(Scenarios[static_cast<size_t>(CurrentScenario)].Elements.size())
                              : 0;
    // With three elements, indices 0 and 1 advance and index 2 ends the cut scene. A count of 0
    // ends it at once.
    if (CurrentElemt >= count - 1) {
        CutSceneDone();
        return;
    }
    ++CurrentElemt;
    PlayCutScene(CurrentScenario, CurrentElemt);
}

void CutSceneManager::CutSceneDone()
{
    // The skip can land on the frame the last element ends: the end runs once.
    if (!isPlayingCutScene || doneCount_ > 0)
        return;
    ++doneCount_;
    // Tweens and mover are stopped before the camera's pose is written back below; left enabled,
    // they could carry it off again.
    if (engine::TweenPosition* tween = tweenpos.Get())
        tween->enabled(false);
    if (engine::TweenRotation* tween = tweenrot.Get())
        tween->enabled(false);
    if (MovingOnKRoute* mover = moveonroute.Get())
        mover->enabled(false);
    isPlayingCutScene = false;
    KSystem* system = KSystem::instance();
    if (system) {
        // The scene is entered once, at the first end or skip, and this is what makes
        // CanPlayCutScene draw the next time. The changed flag is raised just when the list grew.
        auto& played = system->userData.CutSceneMapPlayed;
        const int32_t scene = static_cast<int32_t>(system->curSceneID);
        if (std::find(played.begin(), played.end(), scene) == played.end()) {
            played.push_back(scene);
            system->isGameResourceChanged = true;
        }
    }
    StartRoutine(DestroyZombieInCutscene());
    EndObjAction();
    UpdateDynamicObjects();
    Gameplay* battle = Gameplay::Find();
    if (battle)
        battle->SpawnZombieImmediately();

    battlehud::VisibleAll(true);
    // The clip stops before the rig is put to rest further down, so that it does not go on driving
    // the rig.
    CameraAnim* rig = battleplayer::CameraRig();
    if (rig)
        rig->animation()->Stop();
    if (system)
        system->ResetPlayerPos();
    if (engine::Transform* body = battleplayer::Body())
        body->rotation(engine::Quaternion::Euler(0.0f, battleplayer::RotationDefaultY(), 0.0f));
    engine::Transform* camera = battleplayer::CameraTransform();
    // A rig of its own is put back to rest; a rig on the camera itself gets the camera's saved pose.
    if (rig && (!camera || rig->transform() != camera)) {
        rig->transform()->localPosition(engine::Vector3{0.0f, 0.0f, 0.0f});
        rig->transform()->localRotation(engine::Quaternion::identity());
        if (rig->transform()->childCount() > 0) {
            engine::Transform* child = rig->transform()->GetChild(0);
            child->localPosition(engine::Vector3{0.0f, 0.0f, 0.0f});
            child->localRotation(engine::Quaternion::Euler(0.0f, 180.0f, 0.0f));
        }
    }
    // This comes after the rig's first child is set, so if the camera is that child, its saved
    // pose replaces the half turn given above.
    if (camera) {
        camera->localPosition(camorgpos);
        camera->localRotation(camorgrot);
    }
    engine::Transform* gunParent = battleplayer::GunHolder();
    if (gunParent)
        gunParent->localRotation(handorgrot);
    if (battle)
        battle->ShowGuiCooldown();
    if (CutSceneUIEvent* overlay = Overlay())
        overlay->HideCutSceneUI();
    // The gun comes back from below the view to where it was held.
    if (gunParent)
        gunParent->localPosition(handorgpos_);
    if (engine::Transform* gun = battleplayer::GunInHand())
        gun->localPosition(gunorgpos_);
    battleplayer::SetAimLine(battleplayer::GunId() == 18);
    battlehud::SetThumbEffect(true);
    battlehud::UpdateAnchor();
}

// Hides all actors together, then destroys them half a second apart, which spreads the cost over
// the start of the battle: four actors go at 0, 0.5, 1 and 1.5 seconds.
engine::Routine CutSceneManager::DestroyZombieInCutscene()
{
    if (ZombieInCutscene.empty())
        co_return;
    std::vector<engine::Ref<engine::GameObject>> actors;
    for (const auto& actor : ZombieInCutscene)
        if (ZombieCutscene* zombie = actor.Get()) {
            zombie->gameObject()->SetActive(false);
            actors.emplace_back(zombie->gameObject());
        }
    // The manager's list is emptied before the first wait; the routine carries on with its own
    // references and skips an actor that is gone by its turn.
    ZombieInCutscene.clear();
    for (const auto& actor : actors) {
        if (engine::GameObject* go = actor.Get())
            engine::Component::Destroy(go);
        co_await engine::WaitSeconds(0.5f);
    }
}

void CutSceneManager::EndObjAction()
{
    for (const auto& action : ObjectAction)
        if (CutSceneObjAction* prop = action.Get()) {
            // Done puts the prop back first. What is then switched off is the object carrying the
            // action, which need not be the prop in Obj.
            prop->Done();
            prop->gameObject()->SetActive(false);
        }
}

// Starts the battle without a cut scene, for tutorials and for every other case StartCutScene
// turns away. Camera, hand and gun are left alone because no pose has been saved, and the scene is
// not entered as played.
void CutSceneManager::SkipCutSceneForTutorial()
{
    isPlayingCutScene = false;
    UpdateDynamicObjects();
    Gameplay* battle = Gameplay::Find();
    if (battle)
        battle->SpawnZombieImmediately();
    if (KSystem* system = KSystem::instance())
        system->ResetPlayerPos();
    if (engine::Transform* body = battleplayer::Body())
        body->rotation(engine::Quaternion::Euler(0.0f, battleplayer::RotationDefaultY(), 0.0f));
    battlehud::VisibleAll(true);
    if (battle)
        battle->ShowGuiCooldown();
    if (CutSceneUIEvent* overlay = Overlay())
        overlay->HideCutSceneUI();
}
