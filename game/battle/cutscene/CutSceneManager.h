#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/scene/Fields.h"
#include "engine/scene/RefFields.h"
#include "game/battle/fx/EffectID.h"
#include "game/core/SingletonMono.h"

class CutSceneAction;
class CutSceneObjAction;
class MovingOnKRoute;
class ZombieCutscene;
namespace engine {
class TweenPosition;
class TweenRotation;
} // namespace engine

// One camera element of a cut-scene scenario; the three kinds below are told apart by class.
class CutSceneElemBase : public engine::Component
{
public:
    // The fade to black near the element's end.
    bool UseBlackScene = true;
    // Hold after the element's motion before the next element.
    float EndSceneDelay = 0.0f;
};

// The camera jumps to From and tweens to To.
class CutSceneElemSimple : public CutSceneElemBase
{
public:
    engine::Ref<engine::Transform> From;
    engine::Ref<engine::Transform> To;
    float MoveSpeed = 1.0f;
    float RotSpeed = 30.0f;
    float MoveDelay = 0.0f;
    float RotateDelay = 0.0f;
    engine::Vector3 ForceRotate{0.0f, 0.0f, 0.0f};
};

// The camera rides a route.
class CutSceneElemRoute : public CutSceneElemBase
{
public:
    engine::Ref<engine::GameObject> Route;
    float Speed = 1.0f;
    bool Rotate = true;
    bool AutoBrake = false;
    float DelayBlack = 0.0f;
};

// The camera-animation object plays a clip.
class CutSceneElemRouteAnim : public CutSceneElemBase
{
public:
    engine::AssetRef Anim;
    std::string Name;
};

// One alternative camera sequence, played in array order.
struct CutSceneItem
{
    std::vector<engine::Ref<CutSceneElemBase>> Elements;
};

// A sound played a set time after the cut scene starts.
struct CutSceneSound
{
    EffectID soundid = static_cast<EffectID>(0);
    float time = 0.0f;
};

// The short camera sequence of a battle scene between its loading and the first wave: HUD hidden,
// gun out of sight, actors and props on their own timers, the mission's description typed into the
// overlay. Its end (last element or skip) puts camera, hand and HUD back and starts the first wave.
class CutSceneManager : public SingletonMono<CutSceneManager>
{
public:
    static inline bool isPlayingCutScene = false;
    static constexpr bool USE_CUTSCENE = true;
    static constexpr int32_t PERCENT_PLAY_CUTSCENE = 50;
    // The speed of the player's camera rig (the rage slows it with the zombies).
    static void SetCameraAnimSpeed(float speed);

    bool CanPlayCutScene();
    void Init();
    void StartCutScene();
    void CutSceneDone();
    void SkipCutSceneForTutorial();

    void InitZombieAction();
    void InitZombieAction(CutSceneAction& action);
    void StartZombieAction();
    void StartObjAction();
    void PlayCutSceneSound();
    void PlayCutScene(int32_t scenario, int32_t elemt);
    void PlayCutSceneSimple(CutSceneElemSimple& elem);
    void PlayCutSceneRoute(CutSceneElemRoute& elem);
    void PlayCutSceneRouteAnim(CutSceneElemRouteAnim& elem);
    void NextCutSceneElemt();
    void FinishedMove();
    void FinishedRot();
    void MovingOnKRouteFinished();
    void EndObjAction();
    engine::Routine ShowTransparent(float seconds);
    engine::Routine PlaySoundWithDelay(float delay, EffectID id);
    engine::Routine NextCutSceneElemtDelay(float seconds);
    engine::Routine DestroyZombieInCutscene();

    // The element now playing (nullptr past the end or without scenarios).
    CutSceneElemBase* CurrentElement() const;
    // How many times the end of this cut scene has run.
    int32_t doneCount() const { return doneCount_; }

    engine::Vector3 camorgpos;
    engine::Quaternion camorgrot;
    engine::Quaternion handorgrot;
    engine::Ref<engine::TweenPosition> tweenpos;
    engine::Ref<engine::TweenRotation> tweenrot;
    engine::Ref<MovingOnKRoute> moveonroute;
    bool isInMoving = false;
    bool isInRotate = false;
    std::vector<CutSceneItem> Scenarios;
    std::vector<engine::Ref<CutSceneAction>> ZombieActions;
    std::vector<engine::Ref<CutSceneObjAction>> ObjectAction;
    std::vector<CutSceneSound> Sounds;
    std::vector<engine::Ref<engine::GameObject>> Path;
    std::vector<engine::Ref<ZombieCutscene>> ZombieInCutscene;
    int32_t CurrentScenario = 0;
    int32_t CurrentElemt = 0;
    bool canPlayCutScene = false;

private:
    void ElementMotionDone();
    int32_t doneCount_ = 0;
    // Where the hand and the gun were held before the gun went out of view.
    engine::Vector3 handorgpos_;
    engine::Vector3 gunorgpos_;
};

namespace engine {
// A scenario in a scene: {"Elements": ["CutScene/Scenario0/Elem0", ...]}.
template <> struct FieldCodec<CutSceneItem>
{
    using Inner = FieldCodec<std::vector<Ref<CutSceneElemBase>>>;
    using Parsed = Inner::Parsed;
    static bool Read(const nlohmann::json& json, Parsed& out, FieldReader& reader);
    static void Apply(const Parsed& parsed, CutSceneItem& out, FieldApply& apply)
    {
        Inner::Apply(parsed, out.Elements, apply);
    }
    static nlohmann::json Write(const CutSceneItem& value, FieldWriter& writer);
};
// A scheduled sound: {"soundid": 224, "time": 1.5}.
template <> struct FieldCodec<CutSceneSound> : PlainCodec<CutSceneSound>
{
    static bool Read(const nlohmann::json& json, CutSceneSound& out, FieldReader& reader);
    static nlohmann::json Write(const CutSceneSound& value, FieldWriter& writer);
};
} // namespace engine
