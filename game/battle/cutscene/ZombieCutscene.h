#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/scene/Fields.h"
#include "game/battle/fx/EffectID.h"

// A cut-scene actor's action point: where a scripted zombie stands, what it plays and when, the
// route it may walk and the one effect it has on the player's view.
class CutSceneAction : public engine::Component
{
public:
    enum class eMoveType : int32_t
    {
        None = 0,
        MoveOnPath = 1,
    };
    enum class eActionType : int32_t
    {
        None = 0,
        Poison = 1,
        Attack = 2,
        AttackWindow = 3,
    };

    engine::Ref<engine::GameObject> Route;
    float Speed = 1.0f;
    bool isLoopAnim = false;
    std::vector<engine::TemplateRef> ZombieCutscene;
    eMoveType MoveType = eMoveType::None;
    eActionType ActionType = eActionType::None;
    float StartActionTime = 0.0f;
    engine::Ref<engine::GameObject> ActionObject;
    engine::Ref<engine::Transform> ForceDir;
    engine::AssetRef Anim;
    engine::AssetRef Idle;
    float StartTime = 0.0f;
    float EndTime = 0.0f;
    std::vector<EffectID> Sounds;
    std::vector<float> SoundTiming;
};

// A scripted zombie of a cut scene: no hits, no hit points; it idles at the hidden place, acts at
// its time, may walk a route, shakes the view or smashes a window, and disappears.
class ZombieCutscene : public engine::Component
{
public:
    void Init(CutSceneAction& action);
    void Action();

    engine::Routine Action(float seconds);
    engine::Routine AttackDelay(float seconds);
    engine::Routine AttackPoisonDelay(float seconds);
    engine::Routine AttackWindowDelay(float seconds);
    engine::Routine PlaySoundWithDelay(float delay, EffectID id);
    engine::Routine End(float seconds);
    void SoundEffects();

    float timebegin = 0.0f;
    float timeend = 0.0f;
    CutSceneAction::eActionType ActionType = CutSceneAction::eActionType::None;
    CutSceneAction::eMoveType MoveType = CutSceneAction::eMoveType::None;
    float StartActionTime = 0.0f;
    engine::Ref<engine::GameObject> ActionObject;
    engine::Ref<engine::Transform> ForceDir;
    engine::Ref<engine::GameObject> Route;
    float Speed = 1.0f;
    std::vector<EffectID> Sounds;
    std::vector<float> SoundTiming;
    engine::Ref<CutSceneAction> _action;

private:
    void BeginAction();
};
