#pragma once

// The shared in-memory form of the animation tables: one copy of every loaded family's clips,
// states and transitions (with their parsed conditions) for all zombies, and the declared
// variables with their start values. Per-zombie state lives in AnimationVars.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "game/enemies/anim/AnimTables.h"

class AnimationVars;
class AnimationTransitionsLoader;

struct AnimationMapData
{
    int32_t id = 0;
    std::string name;
    // The family's own copy of the clip (clip events attached to it belong to this load); none
    // when the resource is missing, so positions still match the states' animID.
    std::shared_ptr<engine::AnimationClip> clip;
    engine::WrapMode wrapMode = engine::WrapMode::Default;
    int32_t layer = 0;
    int32_t eventCount = 0;
};

struct AnimationStateData
{
    int32_t id = 0;
    std::string name;
    int32_t animID = 0;
    AnimationStateType type = AnimationStateType::None;
    // The move speed the clip was authored at; 1 for every other kind.
    float speed = 1.0f;
    // Fractions of the clip length where clip events go.
    std::vector<float> eventInfos;
};

struct AnimationTransitionData
{
    int32_t id = 0;
    int32_t sourceStateID = 0;
    int32_t destStateID = 0;
    std::string condition;
    AnimPlayMode playMode = AnimPlayMode::CrossFade;
    float fadeLength = 0.0f;
};

// One item of a transition's condition.
class AnimationConditionData
{
public:
    virtual ~AnimationConditionData() = default;
    virtual bool Holds(const AnimationVars& vars) const = 0;
};

template <class T> class AnimationConditionDataType final : public AnimationConditionData
{
public:
    AnimationConditionDataType(std::string name, T v, std::string op)
        : varName(std::move(name)), value(v), operation(std::move(op))
    {}
    bool Holds(const AnimationVars& vars) const override;

    std::string varName;
    T value;
    std::string operation;
};

class AnimationConditionDataExitTime final : public AnimationConditionData
{
public:
    AnimationConditionDataExitTime(int32_t state, float time) : stateID(state), exitTime(time) {}
    bool Holds(const AnimationVars& vars) const override;

    int32_t stateID;
    float exitTime;
};

// The parsed condition of one transition: every item must hold.
class AnimationConditions
{
public:
    // Parses `trans.condition`. A malformed item logs "Format exception. Wrong condition !!!" and
    // leaves the transition never eligible (`malformed`), so one bad row cannot fire at random.
    AnimationConditions(const AnimationTransitionsLoader* owner, const AnimationTransitionData& trans);

    bool isEligible(const AnimationVars* vars) const;
    size_t count() const { return items.size(); }
    void UnLoad() { items.clear(); }

    std::vector<std::unique_ptr<AnimationConditionData>> items;
    const AnimationTransitionsLoader* owner = nullptr;
    bool malformed = false;
};

class AnimationVarsLoader
{
public:
    void LoadVariable();
    size_t count() const { return boolVar.size() + intVar.size() + floatVar.size(); }

    std::map<std::string, bool, std::less<>> boolVar;
    std::map<std::string, int32_t, std::less<>> intVar;
    std::map<std::string, float, std::less<>> floatVar;
};

class AnimationMapLoader
{
public:
    explicit AnimationMapLoader(AnimGlobalState family) : globalSateIdx(family) {}
    void LoadAllAnimationInFile(std::string_view path);
    float GetClipTime(int32_t animID) const;
    size_t count() const { return animData.size(); }

    AnimGlobalState globalSateIdx;
    std::vector<AnimationMapData> animData;
};

class AnimationStatesLoader
{
public:
    explicit AnimationStatesLoader(AnimGlobalState family) : globalSateIdx(family) {}
    void LoadAllState(std::string_view path);
    // The ids of the states of that kind, ascending (cached for the six common kinds).
    std::vector<int32_t> GetListStateType(AnimationStateType type) const;
    std::vector<int32_t> GenListStateType(AnimationStateType type) const;
    size_t count() const { return stateData.size(); }

    // Parses a state table's type text into a state (kind, speed, event fractions).
    static void ParseType(std::string_view text, AnimationStateData& state);

    AnimGlobalState globalSateIdx;
    std::vector<AnimationStateData> stateData;
    int32_t defaultState = -1;
    std::vector<int32_t> stateMoveType, stateAttackType, stateThrowType, stateBehitType, stateDeadType, statePowHitType;
};

class AnimationTransitionsLoader
{
public:
    explicit AnimationTransitionsLoader(AnimGlobalState family) : globalSateIdx(family) {}
    void LoadAllTransition(std::string_view path);
    // Length of the clip of a state of the family (loads the clip table when missing).
    float GetStateTime(int32_t stateID) const;
    size_t count() const { return transData.size(); }

    // The candidates of a state, any-state rows first, then the state's own in row order, worked
    // out when the table is read; nullptr when there are none (or for a negative id).
    const std::vector<int32_t>* TransitionsOfState(int32_t stateID) const;

    AnimGlobalState globalSateIdx;
    std::vector<AnimationTransitionData> transData;
    std::unordered_map<int32_t, std::unique_ptr<AnimationConditions>> transCon;
    std::vector<int32_t> listAnyStateTransID;

private:
    // By source state id, for the states that have rows of their own.
    std::vector<std::vector<int32_t>> transOfState_;
};

class AnimationLoader
{
public:
    static constexpr size_t kFamilies = AnimConst::ANIM_NAME_OF_GLOBAL_STATE;

    // The loader of KSystem (created when missing), or a process-wide one when no KSystem runs.
    static AnimationLoader& Shared();

    void LoadAll();
    void LoadAllVariables() { LoadVariables(); }
    void LoadVariables();
    void LoadAllAnimation();
    void LoadAllStates();
    void LoadAllTransitions();
    void LoadAnimation(AnimGlobalState f);
    void LoadStates(AnimGlobalState f);
    void LoadTransitions(AnimGlobalState f);
    void UnLoadAllAnimation();
    void UnLoadAllStates();
    void UnLoadAllTransitions();
    void UnLoadAnimation(AnimGlobalState f);
    void UnLoadStates(AnimGlobalState f);
    void UnLoadTransitions(AnimGlobalState f);
    void UnLoad();

    // The family's loaders, or nullptr when not loaded (and, for families beyond the catalogue).
    AnimationMapLoader* Map(AnimGlobalState f) const;
    AnimationStatesLoader* States(AnimGlobalState f) const;
    AnimationTransitionsLoader* Transitions(AnimGlobalState f) const;
    // The same, loading the table first when the slot is empty.
    AnimationMapLoader* MapLoaded(AnimGlobalState f);
    AnimationStatesLoader* StatesLoaded(AnimGlobalState f);
    AnimationTransitionsLoader* TransitionsLoaded(AnimGlobalState f);

    std::unique_ptr<AnimationVarsLoader> animVars;
    std::array<std::unique_ptr<AnimationMapLoader>, kFamilies> animMap;
    std::array<std::unique_ptr<AnimationStatesLoader>, kFamilies> animStates;
    std::array<std::unique_ptr<AnimationTransitionsLoader>, kFamilies> animTrans;

    // What the loading steps have done (the boot loading and the map loading report on them).
    bool variablesLoaded = false;
    bool animationsLoaded = false;
    bool statesLoaded = false;
    bool transitionsLoaded = false;
};
