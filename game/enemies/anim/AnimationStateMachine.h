#pragma once

// The table-driven animation state machine of one zombie: its variables and current state, the
// family's shared clips, states and transitions seen through four small views, and the clips
// played on the zombie's legacy animation component.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/enemies/ZombieEnums.h"
#include "game/enemies/anim/AnimationLoader.h"
#include "game/enemies/anim/AnimationVars.h"

enum class eAttackAnimation : int32_t
{
    LeftHandDown = 0,
    LeftHandUp = 1,
    RightHandDown = 2,
    RightHandUp = 3,
    Head = 4,
    Throw = 5,
};

// Views of one family's shared tables; reading an empty slot loads the table.
class AnimationMap
{
public:
    explicit AnimationMap(AnimGlobalState family) : globalSateIdx(family) {}
    const std::vector<AnimationMapData>* animData() const;
    float GetClipTime(int32_t animID) const;
    size_t count() const;

    AnimGlobalState globalSateIdx;
};

class AnimationStates
{
public:
    explicit AnimationStates(AnimGlobalState family);
    const std::vector<AnimationStateData>* stateData() const;
    const AnimationStateData* State(int32_t id) const;
    float GetStateTime(int32_t id) const;
    std::vector<int32_t> GetListStateType(AnimationStateType type) const;
    // The lowest state id of that kind; -1 for None, Dead, ChangeState, values past Idle, or none.
    int32_t GetStateType(AnimationStateType type) const;
    int32_t defaultState() const;
    size_t count() const;

    AnimGlobalState globalSateIdx;
};

class AnimationTransitions
{
public:
    explicit AnimationTransitions(AnimGlobalState family) : globalSateIdx(family) {}
    const AnimationTransitionsLoader* loader() const;
    const std::vector<int32_t>* listAnyStateTransID() const;
    // Makes the state's candidates current: any-state rows first, then the state's own.
    void UpdateCurTransition(int32_t stateID);
    std::vector<int32_t> GetListTransitionOfState(int32_t stateID) const;
    // The current state's candidates (the family's list, worked out when its table was read);
    // nullptr when it has none.
    const std::vector<int32_t>* curListTransID() const;
    // Transition id to transition, for the state's own and the any-state transitions; nothing for
    // a negative id or when the state has none.
    std::optional<std::map<int32_t, const AnimationTransitionData*>>
    GetDictionaryTransitionOfState(int32_t stateID) const;
    bool isEligibleTrans(int32_t transID, const AnimationVars& vars) const;
    // The first eligible candidate of the current state, or nothing.
    const AnimationTransitionData* TransEligibleOfCurState(int32_t stateID, const AnimationVars& vars);
    size_t count() const;

    AnimGlobalState globalSateIdx;
    int32_t localCurStateID = -1;
};

// The reported state: its table name ("Move.MoveWalk1") and clip speed.
struct AnimationInfo
{
    std::string stateName;
    float speed = 1.0f;
    bool IsName(std::string_view name) const { return stateName == name; }
    eAttackAnimation GetAttackAnimation() const;
};

// The state-change notice: the state left and the state entered.
using StateChangeHandler = engine::Event<const AnimationInfo&, const AnimationInfo&>;

class AnimationManager
{
public:
    AnimationManager(AnimGlobalState family, engine::GameObject* owner);
    AnimationManager(const AnimationManager&) = delete;
    AnimationManager& operator=(const AnimationManager&) = delete;

    // One step with the frame's time (the zombie's per-frame step passes engine::Time::deltaTime).
    void FrameUpdate(float deltaTime);
    void SwitchState(int32_t stateID);
    void InitAppearState(AnimAppearType appear);
    void SetAnimationSpeed(float factor);
    void Reset(AnimGlobalState family, engine::GameObject* owner);
    void Deactive();

    void SetBool(std::string_view name, bool value);
    void SetInteger(std::string_view name, int32_t value);
    void SetFloat(std::string_view name, float value);
    bool GetBool(std::string_view name) const { return animVars ? animVars->GetBool(name) : false; }
    int32_t GetInteger(std::string_view name) const { return animVars ? animVars->GetInteger(name) : 0; }
    float GetFloat(std::string_view name) const { return animVars ? animVars->GetFloat(name) : 0.0f; }

    float GetClipTime(int32_t animID) const { return animMap ? animMap->GetClipTime(animID) : 0.0f; }
    float GetStateTime(int32_t stateID) const { return animStates ? animStates->GetStateTime(stateID) : 0.0f; }
    engine::AnimationState* GetCurrentAnimationState() const;
    int32_t prevStateID() const { return animVars ? animVars->prevStateID : -1; }
    int32_t curStateID() const { return animVars ? animVars->curStateID : -1; }
    float curStateTime() const { return animVars ? animVars->curStateTime : 0.0f; }
    float curDeltaTime() const { return animVars ? animVars->curDeltaTime : 0.0f; }
    void curDeltaTime(float value)
    {
        if (animVars)
            animVars->curDeltaTime = value;
    }
    int32_t prevAnimID() const { return AnimIDOf(prevStateID()); }
    int32_t curAnimID() const { return AnimIDOf(curStateID()); }
    const std::vector<int32_t>* curListTransID();

    void Blend(std::string_view clip, float fadeLength);
    void CrossFade(std::string_view clip, float fadeLength);
    void CrossFadeQueued(std::string_view clip, float fadeLength);
    void Play(std::string_view clip);
    void PlayQueued(std::string_view clip);

    // The clip name of a state (its clip row's name), or empty.
    std::string ClipNameOfState(int32_t stateID) const;
    const AnimationStateData* State(int32_t stateID) const { return animStates ? animStates->State(stateID) : nullptr; }

    std::optional<AnimationMap> animMap;
    std::optional<AnimationVars> animVars;
    std::optional<AnimationStates> animStates;
    std::optional<AnimationTransitions> animTrans;
    StateChangeHandler OnStateChanged;
    AnimGlobalState globalSate;
    engine::Ref<engine::GameObject> owner;
    bool isNeedUpdateAnimation = false;
    bool isSetDefaultState = false;
    float curMoveSpeed = 1.0f;
    float curAnimSpeed = 1.0f;
    engine::Animation* animation = nullptr;

private:
    // The state-change notices of the last switch, and whether their handlers are running.
    AnimationInfo noticeBefore_, noticeAfter_;
    bool notifying_ = false;

    int32_t AnimIDOf(int32_t stateID) const;
    void EnterState(int32_t stateID);
    void AttachClipEvents();
    void SetupComponent();
    void ScaleMoveClips();
    float ClipSpeedOf(int32_t stateID);
    engine::AnimationState* ClipStateOf(int32_t stateID);
    const AnimationMapData* ClipRowOf(int32_t stateID) const;
};
