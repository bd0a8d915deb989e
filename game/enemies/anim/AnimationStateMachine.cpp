/*
 * Runs a zombie's animation state machine over tables shared through AnimationLoader, while each
 * AnimationManager keeps its own current state, variables and clip speeds. The view classes hold
 * little more than a family index and look the tables up again on each call, so pointers they
 * return lead into loader-owned data. A variable change or the end of a state's time raises
 * isNeedUpdateAnimation, and the next FrameUpdate then looks for the first eligible transition,
 * enters its destination, notifies listeners and starts the new clip. An appear state has to be
 * set through InitAppearState before FrameUpdate evaluates transitions.
 */
#include "game/enemies/anim/AnimationStateMachine.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/random/Random.h"

namespace {

AnimationLoader& Loader()
{
    return AnimationLoader::Shared();
}

// The ids of the states of a kind, read from the loader's own list for the kinds it keeps one
// for (a zombie's reset asks for them each time it enters the battle), else worked out into
// `made` (in its own room: a list kept from call to call allocates nothing once it is big enough).
const std::vector<int32_t>& StateIds(const AnimationStatesLoader& states, AnimationStateType type,
                                     std::vector<int32_t>& made)
{
    switch (type) {
    case AnimationStateType::Move:
        return states.stateMoveType;
    case AnimationStateType::Attack:
        return states.stateAttackType;
    case AnimationStateType::Throw:
        return states.stateThrowType;
    case AnimationStateType::BeHit:
        return states.stateBehitType;
    case AnimationStateType::Dead:
        return states.stateDeadType;
    case AnimationStateType::PowHit:
        return states.statePowHitType;
    default:
        // As the loader works them out for the kinds it keeps no list for.
        made.clear();
        // None matches no list, so states whose kind stayed None are not handed out as if they
        // shared a real kind.
        if (type == AnimationStateType::None)
            return made;
        // A state's id is its position in stateData, so the index itself is what gets stored, and
        // the list comes out ascending like the loader's own.
        for (size_t i = 0; i < states.stateData.size(); ++i)
            if (states.stateData[i].type == type)
                made.push_back(static_cast<int32_t>(i));
        return made;
    }
}

// Room for the lists StateIds works out, kept for the zombies that come next.
std::vector<int32_t>& MadeIds()
{
    // One list per thread, shared by GetStateType and AttachClipEvents. A reference from StateIds
    // may point at it, so it holds good only until the next StateIds call on that thread for a
    // kind without its own list; finish with one result before asking for another.
    thread_local std::vector<int32_t> made;
    return made;
}

} // namespace

// --- Views.

const std::vector<AnimationMapData>* AnimationMap::animData() const
{
    // Asking for the data can load the table, since MapLoaded fills an empty slot first. The
    // returned pointer leads into the loader's vector and must not be kept past an unload of the
    // family.
    AnimationMapLoader* map = Loader().MapLoaded(globalSateIdx);
    return map ? &map->animData : nullptr;
}

float AnimationMap::GetClipTime(int32_t animID) const
{
    AnimationMapLoader* map = Loader().MapLoaded(globalSateIdx);
    return map ? map->GetClipTime(animID) : 0.0f;
}

size_t AnimationMap::count() const
{
    const auto* data = animData();
    return data ? data->size() : 0;
}

// Building the view is what loads the state table. The other methods use States(), which does not
// load, so after an unload they answer with null, -1 or an empty list until a new view is built.
AnimationStates::AnimationStates(AnimGlobalState family) : globalSateIdx(family)
{
    Loader().StatesLoaded(family);
}

const std::vector<AnimationStateData>* AnimationStates::stateData() const
{
    AnimationStatesLoader* states = Loader().States(globalSateIdx);
    return states ? &states->stateData : nullptr;
}

const AnimationStateData* AnimationStates::State(int32_t id) const
{
    const auto* data = stateData();
    // The id doubles as the row position, so the range test covers both the -1 used for no state
    // and an id left over from a family with more rows.
    if (!data || id < 0 || static_cast<size_t>(id) >= data->size())
        return nullptr;
    return &(*data)[id];
}

// Goes from state to clip to length: the state's animID picks the clip row, whose table is loaded
// if needed. An unknown state gives 0, which FrameUpdate treats as a state whose time has already
// run out.
float AnimationStates::GetStateTime(int32_t id) const
{
    const AnimationStateData* state = State(id);
    return state ? AnimationMap(globalSateIdx).GetClipTime(state->animID) : 0.0f;
}

std::vector<int32_t> AnimationStates::GetListStateType(AnimationStateType type) const
{
    AnimationStatesLoader* states = Loader().States(globalSateIdx);
    return states ? states->GetListStateType(type) : std::vector<int32_t>{};
}

// Gives the lowest id of a kind, or -1 when there is none. For example, Move states 4 and 7 give
// 4. None, Dead, ChangeState and kinds numbered above 22 are refused with -1 even if the table has
// such states, so use GetListStateType for those.
int32_t AnimationStates::GetStateType(AnimationStateType type) const
{
    if (type == AnimationStateType::None || type == AnimationStateType::Dead ||
        type == AnimationStateType::ChangeState || static_cast<int32_t>(type) > 22)
        return -1;
    const AnimationStatesLoader* states = Loader().States(globalSateIdx);
    if (!states)
        return -1;
    const std::vector<int32_t>& ids = StateIds(*states, type, MadeIds());
    return ids.empty() ? -1 : ids.front();
}

int32_t AnimationStates::defaultState() const
{
    AnimationStatesLoader* states = Loader().States(globalSateIdx);
    return states ? states->defaultState : -1;
}

size_t AnimationStates::count() const
{
    const auto* data = stateData();
    return data ? data->size() : 0;
}

const AnimationTransitionsLoader* AnimationTransitions::loader() const
{
    return Loader().TransitionsLoaded(globalSateIdx);
}

const std::vector<int32_t>* AnimationTransitions::listAnyStateTransID() const
{
    const AnimationTransitionsLoader* l = loader();
    return l ? &l->listAnyStateTransID : nullptr;
}

// Returns a copy, which the caller may keep or change without touching the shared table;
// curListTransID hands out the loader's own list instead.
std::vector<int32_t> AnimationTransitions::GetListTransitionOfState(int32_t stateID) const
{
    const AnimationTransitionsLoader* l = loader();
    const std::vector<int32_t>* ids = l ? l->TransitionsOfState(stateID) : nullptr;
    return ids ? *ids : std::vector<int32_t>{};
}

const std::vector<int32_t>* AnimationTransitions::curListTransID() const
{
    const AnimationTransitionsLoader* l = loader();
    return l ? l->TransitionsOfState(localCurStateID) : nullptr;
}

// Gathers a state's own rows and the any-state rows, keyed by transition id. The map is therefore
// ordered by id and not by the any-state-first order in which TransEligibleOfCurState tries them,
// so it must not be used to decide which transition wins. The values point into the loader's
// table.
std::optional<std::map<int32_t, const AnimationTransitionData*>>
AnimationTransitions::GetDictionaryTransitionOfState(int32_t stateID) const
{
    const AnimationTransitionsLoader* l = loader();
    if (!l || stateID < 0)
        return std::nullopt;
    std::map<int32_t, const AnimationTransitionData*> byId;
    for (const AnimationTransitionData& t : l->transData) {
        if (t.sourceStateID == stateID)
            byId.emplace(t.id, &t);
    }
    for (int32_t id : l->listAnyStateTransID) {
        for (const AnimationTransitionData& t : l->transData) {
            if (t.id == id) {
                // A row already taken as the state's own keeps its entry, because emplace does not
                // replace an existing key.
                byId.emplace(t.id, &t);
                break;
            }
        }
    }
    if (byId.empty())
        return std::nullopt;
    return byId;
}

// A negative id is ignored and the last valid state stays in localCurStateID, so callers that must
// not see the old state's transitions have to test for a negative id themselves, as
// AnimationManager::curListTransID does.
void AnimationTransitions::UpdateCurTransition(int32_t stateID)
{
    if (stateID >= 0)
        localCurStateID = stateID;
}

bool AnimationTransitions::isEligibleTrans(int32_t transID, const AnimationVars& vars) const
{
    const AnimationTransitionsLoader* l = loader();
    if (!l)
        return false;
    auto it = l->transCon.find(transID);
    // A transition without a parsed condition entry counts as not eligible, rather than as one
    // with nothing to fulfil.
    return it != l->transCon.end() && it->second->isEligible(&vars);
}

// The first eligible id in the loader's order wins. With candidates 9, 2 and 5, where 9 is an
// any-state row and both 2 and 5 hold, row 2 is returned. Any-state rows come first in that order,
// so they take priority over the state's own. The result points into the shared table.
const AnimationTransitionData* AnimationTransitions::TransEligibleOfCurState(int32_t stateID, const AnimationVars& vars)
{
    UpdateCurTransition(stateID);
    const AnimationTransitionsLoader* l = loader();
    const std::vector<int32_t>* ids = l ? l->TransitionsOfState(localCurStateID) : nullptr;
    if (!ids)
        return nullptr;
    for (int32_t id : *ids) {
        // Transition ids are their row positions.
        if (id < 0 || static_cast<size_t>(id) >= l->transData.size())
            continue;
        if (isEligibleTrans(id, vars))
            return &l->transData[id];
    }
    return nullptr;
}

size_t AnimationTransitions::count() const
{
    const AnimationTransitionsLoader* l = loader();
    return l ? l->count() : 0;
}

// Works from words in the state name, and the order of the tests matters: Left is tried before
// Right, and Right before Head. A name with Left and Up gives LeftHandUp, Left without Up gives
// LeftHandDown, and a name with none of the words falls through to Throw.
eAttackAnimation AnimationInfo::GetAttackAnimation() const
{
    auto has = [&](std::string_view w) { return stateName.find(w) != std::string::npos; };
    if (has("Left"))
        return has("Up") ? eAttackAnimation::LeftHandUp : eAttackAnimation::LeftHandDown;
    if (has("Right"))
        return has("Up") ? eAttackAnimation::RightHandUp : eAttackAnimation::RightHandDown;
    if (has("Head"))
        return eAttackAnimation::Head;
    return eAttackAnimation::Throw;
}

// --- The machine.

AnimationManager::AnimationManager(AnimGlobalState family, engine::GameObject* o) : globalSate(family), owner(o)
{
    AnimationLoader& loader = Loader();
    if (!loader.animVars)
        loader.LoadVariables();
    animVars.emplace(*loader.animVars);
    animMap.emplace(family);
    animStates.emplace(family);
    EnterState(animStates->defaultState());
    animTrans.emplace(family);
    // EnterState ran before animTrans existed and so could not tell it the state; this call makes
    // up for that.
    animTrans->UpdateCurTransition(curStateID());
    curMoveSpeed = GetFloat("Speed");
    curAnimSpeed = 1.0f;
    AttachClipEvents();
    SetupComponent();
}

int32_t AnimationManager::AnimIDOf(int32_t stateID) const
{
    const AnimationStateData* state = State(stateID);
    return state ? state->animID : -1;
}

const AnimationMapData* AnimationManager::ClipRowOf(int32_t stateID) const
{
    int32_t animID = AnimIDOf(stateID);
    const auto* data = animMap ? animMap->animData() : nullptr;
    // animID is a position in the clip table, and rows with no clip keep their place there, so a
    // returned row can still have an empty clip pointer.
    if (!data || animID < 0 || static_cast<size_t>(animID) >= data->size())
        return nullptr;
    return &(*data)[animID];
}

std::string AnimationManager::ClipNameOfState(int32_t stateID) const
{
    const AnimationMapData* row = ClipRowOf(stateID);
    return row ? row->name : std::string();
}

engine::AnimationState* AnimationManager::ClipStateOf(int32_t stateID)
{
    const AnimationMapData* row = ClipRowOf(stateID);
    return row && animation ? animation->GetState(row->name) : nullptr;
}

float AnimationManager::ClipSpeedOf(int32_t stateID)
{
    engine::AnimationState* s = ClipStateOf(stateID);
    return s ? s->speed : 0.0f;
}

// Moves the current state to previous and restarts the state clock, with the clip's length as its
// limit. It neither plays a clip nor notifies anyone: SwitchState adds the notice, and FrameUpdate
// or InitAppearState starts the clip.
void AnimationManager::EnterState(int32_t stateID)
{
    if (!animVars)
        return;
    animVars->prevStateID = animVars->curStateID;
    animVars->curStateID = stateID;
    animVars->curDeltaTime = 0.0f;
    animVars->curStateTime = GetStateTime(stateID);
    if (animTrans)
        animTrans->UpdateCurTransition(stateID);
}

// Adds the timed callbacks to the family's shared clips. This runs for each zombie built or reset,
// so eventCount on the clip row guards against adding the same events again, which would make one
// attack report itself several times.
void AnimationManager::AttachClipEvents()
{
    AnimationMapLoader* map = Loader().MapLoaded(globalSate);
    AnimationStatesLoader* states = Loader().States(globalSate);
    if (!map || !states)
        return;
    auto clipOf = [&](const AnimationStateData& s) -> AnimationMapData* {
        if (s.animID < 0 || static_cast<size_t>(s.animID) >= map->animData.size())
            return nullptr;
        AnimationMapData* row = &map->animData[s.animID];
        return row->clip ? row : nullptr;
    };
    // The clip copies are the family's, so each load carries its events once.
    const std::pair<AnimationStateType, const char*> hits[] = {{AnimationStateType::Attack, "AttackDone"},
                                                               {AnimationStateType::Throw, "ThrowDone"},
                                                               {AnimationStateType::PowHit, "PowHitDone"}};
    std::vector<int32_t>& made = MadeIds();
    for (const auto& [type, function] : hits) {
        for (int32_t id : StateIds(*states, type, made)) {
            const AnimationStateData& s = states->stateData[id];
            AnimationMapData* row = clipOf(s);
            // The row is skipped once it carries at least as many events as this state lists,
            // which is what later zombies of the family find. A state without fractions is skipped
            // too, since 0 >= 0.
            if (!row || row->eventCount >= static_cast<int32_t>(s.eventInfos.size()))
                continue;
            for (float fraction : s.eventInfos) {
                // Fractions become seconds on the clip: a 2 second clip with fraction 0.25 gets
                // its event at 0.5 seconds.
                row->clip->AddEvent({row->clip->length * fraction, function, 0, 0.0f, {}});
                ++row->eventCount;
            }
        }
    }
    auto once = [&](AnimationStateType type, auto&& make) {
        for (int32_t id : StateIds(*states, type, made)) {
            AnimationMapData* row = clipOf(states->stateData[id]);
            // Any event already on the clip blocks this one, so a clip shared with an attack,
            // throw or power-hit state keeps just the events added above.
            if (!row || row->eventCount != 0)
                continue;
            row->clip->AddEvent(make(row->clip->length));
            ++row->eventCount;
        }
    };
    once(AnimationStateType::BeHit, [](float length) {
        return engine::AnimationEvent{0.2f * length, "UnlockBeHit", 0, 0.0f, {}};
    });
    once(AnimationStateType::Dead, [](float length) {
        // Fires at the very start of the clip and carries the clip length as its float value, so a
        // handler can learn how long the death lasts.
        return engine::AnimationEvent{0.0f, "DeadDone", 0, length, {}};
    });
    once(AnimationStateType::ChangeState, [](float length) {
        // Placed 0.2 seconds before the end: a 1 second clip fires at 0.8. The max keeps clips
        // shorter than 0.2 seconds from getting a negative time.
        return engine::AnimationEvent{std::max(0.0f, length - 0.2f), "ChangeStateDone", 0, length, {}};
    });
}

void AnimationManager::SetupComponent()
{
    engine::GameObject* o = owner.Get();
    if (!o)
        return;
    animation = o->GetComponent<engine::Animation>();
    if (!animation)
        animation = o->AddComponent<engine::Animation>();
    animation->cullingType = engine::AnimationCullingType::AlwaysAnimate;
    animation->playAutomatically = false;
    animation->wrapMode = engine::WrapMode::Default;
    if (const auto* data = animMap->animData()) {
        for (const AnimationMapData& row : *data) {
            if (!row.clip)
                continue;
            animation->AddClip(row.clip, row.name);
            // The state exists only after AddClip, so layer and wrap mode are set here. All clips
            // start as Once; FrameUpdate sets Loop again on entering a state whose clip row loops.
            if (engine::AnimationState* s = animation->GetState(row.name)) {
                s->layer = row.layer;
                s->wrapMode = engine::WrapMode::Once;
            }
        }
    }
    animation->Sample();
    animation->Play("Idle");
    isNeedUpdateAnimation = true;
}

// Raises the flag even when the value does not change, so the next FrameUpdate evaluates the
// transitions. Writing to animVars directly would skip this, and a transition could then wait
// until something else raises the flag.
void AnimationManager::SetBool(std::string_view name, bool value)
{
    isNeedUpdateAnimation = true;
    if (animVars)
        animVars->SetBool(name, value);
}

void AnimationManager::SetInteger(std::string_view name, int32_t value)
{
    isNeedUpdateAnimation = true;
    if (animVars)
        animVars->SetInteger(name, value);
}

void AnimationManager::SetFloat(std::string_view name, float value)
{
    isNeedUpdateAnimation = true;
    if (animVars)
        animVars->SetFloat(name, value);
}

void AnimationManager::ScaleMoveClips()
{
    if (!animStates || !animation)
        return;
    const AnimationStatesLoader* states = Loader().States(animStates->globalSateIdx);
    if (!states)
        return;
    for (int32_t id : states->stateMoveType) {
        const AnimationStateData* s = State(id);
        // Matches the playback rate to the ground speed. A clip authored for speed 1.5 on a zombie
        // moving at 3 with factor 1 plays at 1 * 3 / 1.5 = 2. The zero test avoids a division by
        // zero.
        if (engine::AnimationState* clip = ClipStateOf(id); clip && s && s->speed != 0.0f)
            clip->speed = curAnimSpeed * curMoveSpeed / s->speed;
    }
}

void AnimationManager::FrameUpdate(float deltaTime)
{
    if (!animVars)
        return;
    if (!isSetDefaultState) {
        InitAppearState(AnimAppearType::None);
        return;
    }
    // The clock advances only up to the state's time, so the flag is raised once, on the step that
    // reaches the end. With a state time of 1, a step of 0.25 and speed factor 2, each step adds
    // 0.5 and the second one raises it.
    if (animVars->curDeltaTime < animVars->curStateTime) {
        animVars->curDeltaTime += deltaTime * curAnimSpeed;
        if (animVars->curDeltaTime >= animVars->curStateTime)
            isNeedUpdateAnimation = true;
    }
    if (!isNeedUpdateAnimation)
        return;
    float speed = GetFloat("Speed");
    if (speed != curMoveSpeed) {
        curMoveSpeed = speed;
        ScaleMoveClips();
    }
    const AnimationTransitionData* t =
        animTrans ? animTrans->TransEligibleOfCurState(animVars->curStateID, *animVars) : nullptr;
    if (!t) {
        isNeedUpdateAnimation = false;
        return;
    }
    // What the switch needs of the row, taken before the state-change handlers run.
    const int32_t destStateID = t->destStateID;
    const AnimPlayMode playMode = t->playMode;
    const float fadeLength = t->fadeLength;
    SwitchState(destStateID);
    // Reads the current state again instead of using destStateID, because a state-change handler
    // may have switched to another state during SwitchState.
    const AnimationMapData* next = ClipRowOf(curStateID());
    if (!next)
        return; // the flag stays set: the next step evaluates again
    engine::AnimationState* prevClip = ClipStateOf(prevStateID());
    engine::AnimationState* nextClip = animation ? animation->GetState(next->name) : nullptr;
    // The previous clip is lowered before the next one is raised. When both states use the same
    // clip, the second assignment wins and it ends on layer 1.
    if (prevClip)
        prevClip->layer = 0;
    if (nextClip)
        nextClip->layer = 1;
    const AnimationStateData* nextState = State(curStateID());
    if (prevClip && animation) {
        prevClip->wrapMode = engine::WrapMode::Default;
        // Entering a Dead state stops the playing clips before the death clip starts. Otherwise a
        // looping previous clip is started again, ahead of the fade, blend or play chosen by the
        // row.
        if (nextState && nextState->type == AnimationStateType::Dead)
            animation->Stop();
        else if (prevClip->clip() && prevClip->clip()->wrapMode == engine::WrapMode::Loop)
            animation->Play(prevClip->name());
    }
    // Must follow the reset of the previous clip's wrap mode above, or a looping clip that leads
    // back to itself would lose its Loop setting.
    if (nextClip && next->wrapMode == engine::WrapMode::Loop)
        nextClip->wrapMode = engine::WrapMode::Loop;
    switch (playMode) {
    case AnimPlayMode::CrossFade:
        CrossFadeQueued(next->name, fadeLength);
        break;
    case AnimPlayMode::Blend:
        if (animation)
            animation->Blend(next->name, 1.0f, fadeLength);
        break;
    case AnimPlayMode::Play:
        Play(next->name);
        break;
    }
    if (animation)
        animation->ForEachState([this](engine::AnimationState& s) { s.speed = curAnimSpeed; });
    isNeedUpdateAnimation = false;
}

// Enters the state first and notifies afterwards, so handlers already see the new state as
// current. The speeds in the notices are read before FrameUpdate sets all clips back to
// curAnimSpeed.
void AnimationManager::SwitchState(int32_t stateID)
{
    int32_t previous = curStateID();
    EnterState(stateID);
    const AnimationStateData* prev = State(previous);
    const AnimationStateData* cur = State(stateID);
    // If a handler of a switch from A to B itself switches to C, refilling the kept notices would
    // change the A to B names under listeners not yet called. The inner switch therefore uses
    // local notices and leaves notifying_ for the outer one to clear.
    if (notifying_) {
        // A switch from inside a handler: the kept notices are still being read.
        AnimationInfo before{prev ? prev->name : std::string(), ClipSpeedOf(previous)};
        AnimationInfo after{cur ? cur->name : std::string(), ClipSpeedOf(stateID)};
        OnStateChanged.Invoke(before, after);
        return;
    }
    // The notices are kept from switch to switch, so that their names reuse their room.
    if (prev)
        noticeBefore_.stateName.assign(prev->name);
    else
        noticeBefore_.stateName.clear();
    noticeBefore_.speed = ClipSpeedOf(previous);
    if (cur)
        noticeAfter_.stateName.assign(cur->name);
    else
        noticeAfter_.stateName.clear();
    noticeAfter_.speed = ClipSpeedOf(stateID);
    notifying_ = true;
    OnStateChanged.Invoke(noticeBefore_, noticeAfter_);
    notifying_ = false;
}

// Chooses the first state and clip by family and appear type. The paths that start a clip set
// isSetDefaultState, which lets FrameUpdate go on to transitions; an unsupported type only logs an
// error, and a Walk type with no matching state returns without a change.
void AnimationManager::InitAppearState(AnimAppearType appear)
{
    if (!animStates)
        return;
    auto enterFirst = [&](AnimationStateType type) {
        int32_t id = animStates->GetStateType(type);
        if (id < 0)
            return false;
        EnterState(id);
        return true;
    };
    auto playCurrent = [&](bool crossFade) {
        engine::AnimationState* clip = ClipStateOf(curStateID());
        if (clip) {
            // A random start point keeps zombies that appear together from moving in step.
            clip->time(engine::Random::Range(0.0f, clip->length()));
            if (crossFade) {
                CrossFade(clip->name(), 0.1f);
            } else {
                clip->wrapMode = engine::WrapMode::Loop;
                Play(clip->name());
            }
        }
        isSetDefaultState = true;
    };
    auto playEntered = [&]() {
        std::string name = ClipNameOfState(curStateID());
        if (!name.empty())
            Play(name);
        isSetDefaultState = true;
    };
    auto unsupported = [] { engine::Log::Error("Appear type not supported!!!"); };
    using A = AnimAppearType;
    using T = AnimationStateType;
    switch (globalSate) {
    case AnimGlobalState::Walk: {
        if (appear == A::None) {
            playCurrent(false);
            return;
        }
        static const std::pair<A, T> kinds[] = {{A::ClimbUp, T::AppearClimbUp},
                                                {A::CreepOut, T::AppearCreepOut},
                                                {A::FallDown, T::AppearFallDown},
                                                {A::JumpLeft, T::AppearJumpLeft},
                                                {A::JumpRight, T::AppearJumpRight},
                                                {A::Jump_Window1, T::AppearJumpWindow1},
                                                {A::Jump_Window2, T::AppearJumpWindow2},
                                                {A::Jump_Window3, T::AppearJumpWindow3},
                                                {A::Jump_Window4, T::AppearJumpWindow4},
                                                {A::Jump_Tube, T::AppearJumpTube},
                                                {A::Jump_Container, T::AppearJumpContainer},
                                                {A::Jump_Lancan, T::AppearJumpLancan}};
        for (const auto& [a, t] : kinds) {
            if (a == appear) {
                if (enterFirst(t))
                    playEntered();
                return;
            }
        }
        unsupported();
        return;
    }
    case AnimGlobalState::Butcher:
        // The appear type is tested before enterFirst because enterFirst changes the state as a
        // side effect; swapping the operands would enter a state that was not asked for.
        if ((appear == A::Angry && enterFirst(T::Angry)) || (appear == A::Jump && enterFirst(T::Jump)))
            playEntered();
        else
            unsupported();
        return;
    case AnimGlobalState::Scientist:
        if ((appear == A::ClimbUp && enterFirst(T::AppearClimbUp)) || (appear == A::None && enterFirst(T::Idle)))
            playEntered();
        else
            unsupported();
        return;
    case AnimGlobalState::Chief:
    case AnimGlobalState::Queen:
        if (appear == A::Jump && enterFirst(T::Jump))
            playEntered();
        else
            unsupported();
        return;
    default:
        playCurrent(true);
        return;
    }
}

void AnimationManager::SetAnimationSpeed(float factor)
{
    curAnimSpeed = factor;
    if (!animation)
        return;
    animation->ForEachState([factor](engine::AnimationState& s) { s.speed = factor; });
    // The loop above gives move clips the plain factor as well, so their scaling by move speed has
    // to come after it.
    ScaleMoveClips();
}

void AnimationManager::Reset(AnimGlobalState family, engine::GameObject* o)
{
    globalSate = family;
    owner = o;
    if (animVars) {
        // Clearing both ids first means the EnterState below records -1 as the previous state, and
        // an id from the old family is never looked up in the new family's table.
        animVars->prevStateID = animVars->curStateID = -1;
        animVars->curStateTime = animVars->curDeltaTime = 0.0f;
    }
    animMap.emplace(family);
    animStates.emplace(family);
    // Unlike in the constructor, the transitions view is built before EnterState, which then
    // passes it the default state.
    animTrans.emplace(family);
    EnterState(animStates->defaultState());
    curMoveSpeed = GetFloat("Speed");
    curAnimSpeed = 1.0f;
    AttachClipEvents();
    if (o) {
        animation = o->GetComponent<engine::Animation>();
        if (!animation)
            animation = o->AddComponent<engine::Animation>();
        animation->cullingType = engine::AnimationCullingType::AlwaysAnimate;
        animation->playAutomatically = false;
        animation->wrapMode = engine::WrapMode::Default;
        animation->Play("Idle");
    }
    isNeedUpdateAnimation = true;
}

// Takes the family's clips off the component and drops the views and variables. The clip names
// come from animMap, so the removal has to happen before it is reset. Later calls such as
// FrameUpdate or Play then return early on the empty members.
void AnimationManager::Deactive()
{
    if (animation && animMap) {
        animation->Stop();
        if (const auto* data = animMap->animData()) {
            for (const AnimationMapData& row : *data)
                animation->RemoveClip(row.name);
        }
    }
    animation = nullptr;
    animMap.reset();
    animVars.reset();
    animStates.reset();
    animTrans.reset();
}

engine::AnimationState* AnimationManager::GetCurrentAnimationState() const
{
    if (!animation)
        return nullptr;
    engine::AnimationState* best = nullptr;
    animation->ForEachState([&best](engine::AnimationState& s) {
        // Picks the enabled clip with the highest weight: during a fade with weights 0.3 and 0.7,
        // the second. On equal weights the first one visited stays, and with nothing enabled the
        // result is null.
        if (s.enabled() && (!best || s.weight > best->weight))
            best = &s;
    });
    return best;
}

const std::vector<int32_t>* AnimationManager::curListTransID()
{
    // Tested here because UpdateCurTransition ignores negative ids, and the list of the last valid
    // state would be returned instead.
    if (!animTrans || curStateID() < 0)
        return nullptr;
    animTrans->UpdateCurTransition(curStateID());
    return animTrans->curListTransID();
}

void AnimationManager::Blend(std::string_view clip, float)
{
    if (animation)
        animation->Blend(clip);
}

void AnimationManager::CrossFade(std::string_view clip, float fadeLength)
{
    if (animation)
        animation->CrossFade(clip, fadeLength);
}

void AnimationManager::CrossFadeQueued(std::string_view clip, float fadeLength)
{
    if (animation)
        animation->CrossFadeQueued(clip, fadeLength, engine::QueueMode::PlayNow);
}

void AnimationManager::Play(std::string_view clip)
{
    if (animation)
        animation->Play(clip, engine::PlayMode::StopAll);
}

void AnimationManager::PlayQueued(std::string_view clip)
{
    if (animation)
        animation->PlayQueued(clip, engine::QueueMode::PlayNow);
}
