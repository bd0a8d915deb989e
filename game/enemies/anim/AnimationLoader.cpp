/*
 * Turns the animation tables into run-time data for each family (clips, states and transitions
 * with parsed conditions) and tests those conditions against a zombie's variables. AnimationLoader
 * keeps one slot per family for each kind of table, filled either in bulk for the preloaded
 * families or on first request through the accessors ending in "Loaded". The kinds depend on each
 * other: an exit-time condition needs the length of a state, which comes from the state table and
 * then from the clip table. That lookup goes through the shared loader while the transitions are
 * being built, so the states have to be in place by then.
 */
#include "game/enemies/anim/AnimationLoader.h"

#include <charconv>

#include "engine/log/Log.h"
#include "game/core/CDebug.h"
#include "game/core/KSystem.h"
#include "game/enemies/anim/AnimationVars.h"

namespace {

size_t Slot(AnimGlobalState f)
{
    return static_cast<size_t>(f);
}

// Guards the slot and catalogue indexing below. Singer (15) and Sailor (16) are valid enum values
// but lie past the 15 catalogue entries, so they are turned away here.
bool InCatalogue(AnimGlobalState f)
{
    return static_cast<int32_t>(f) >= 0 && static_cast<int32_t>(f) < AnimConst::ANIM_NAME_OF_GLOBAL_STATE;
}

// Cuts at any of the delimiters, dropping empty pieces.
std::vector<std::string_view> Cut(std::string_view text, std::string_view delimiters)
{
    std::vector<std::string_view> pieces;
    size_t start = 0;
    // The pieces are views into the text, which must outlive them. Start may equal the size, after
    // a trailing delimiter or for an empty text; that last pass adds nothing and moves start past
    // the end. "a,,b," gives "a" and "b".
    while (start <= text.size()) {
        size_t end = text.find_first_of(delimiters, start);
        if (end == std::string_view::npos)
            end = text.size();
        if (end > start)
            pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

// Only narrows the view. A carriage return is stripped at the end alone, where a line ending can
// leave one.
std::string_view Trim(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// The whole trimmed text must be a number: "12" passes, while "12a", "+5", an empty text and a
// value out of range for T fail. On "12a" the output already holds 12, so callers must go by the
// return value and not by the output.
template <class T> bool ParseNumber(std::string_view text, T& out)
{
    text = Trim(text);
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size();
}

bool ParseBool(std::string_view text, bool& out)
{
    text = Trim(text);
    // Expects the word in lower case, since only the text is folded: "TRUE" and "True" both match
    // "true".
    auto is = [&](std::string_view word) {
        if (text.size() != word.size())
            return false;
        for (size_t i = 0; i < word.size(); ++i) {
            char c = text[i];
            if (c >= 'A' && c <= 'Z')
                c = static_cast<char>(c - 'A' + 'a');
            if (c != word[i])
                return false;
        }
        return true;
    };
    if (is("true")) {
        out = true;
        return true;
    }
    if (is("false")) {
        out = false;
        return true;
    }
    return false;
}

// The return value tells whether the operator is known; the answer itself goes to result, which
// stays untouched for an unknown operator.
template <class T> bool Compare(const T& left, const T& right, std::string_view op, bool& result)
{
    if (op == "=" || op == "==")
        result = left == right;
    else if (op == "!=")
        result = left != right;
    else if (op == "<")
        result = left < right;
    else if (op == "<=")
        result = left <= right;
    else if (op == ">")
        result = left > right;
    else if (op == ">=")
        result = left >= right;
    else
        return false;
    return true;
}

// The match is case-sensitive, and any other text, an empty one included, gives Default.
engine::WrapMode RowWrapMode(std::string_view text)
{
    if (text == "Loop")
        return engine::WrapMode::Loop;
    if (text == "Once")
        return engine::WrapMode::Once;
    return engine::WrapMode::Default;
}

} // namespace

// --- Conditions.

template <class T> bool AnimationConditionDataType<T>::Holds(const AnimationVars& vars) const
{
    // The variable is read from the map that fits T. A name that is not declared there reads as
    // false or zero, so a test such as "equals 0" holds for it.
    T left{};
    if constexpr (std::is_same_v<T, bool>)
        left = vars.GetBool(varName);
    else if constexpr (std::is_same_v<T, int32_t>)
        left = vars.GetInteger(varName);
    else
        left = vars.GetFloat(varName);
    bool result = false;
    // The operator is checked here and not while parsing, so an unknown one is logged at each
    // evaluation. It counts as not holding, which blocks the whole transition.
    if (!Compare(left, value, operation, result)) {
        engine::Log::Error("Invalid supported type !!!");
        return false;
    }
    return result;
}

// The member template is defined in this source file, so each value type the condition parser
// creates is instantiated here.
template class AnimationConditionDataType<bool>;
template class AnimationConditionDataType<int32_t>;
template class AnimationConditionDataType<float>;

// The time counts only while the named state is the current one; time spent in another state never
// satisfies the condition.
bool AnimationConditionDataExitTime::Holds(const AnimationVars& vars) const
{
    return vars.curStateID == stateID && vars.curDeltaTime >= exitTime;
}

AnimationConditions::AnimationConditions(const AnimationTransitionsLoader* loader, const AnimationTransitionData& trans)
    : owner(loader)
{
    // Commas separate the conditions. Each one splits at the angle brackets into type, name,
    // operator and value: "bool<seen><=><true>" gives "bool", "seen", "=" and "true". An empty
    // condition text adds no items, which isEligible treats as met.
    for (std::string_view item : Cut(trans.condition, ",")) {
        std::vector<std::string_view> pieces = Cut(item, "<>");
        // An exit-time condition has two pieces, the word and a state id, so it has to be
        // recognised before the check for four pieces.
        if (item.find("ExitTime") != std::string_view::npos) {
            int32_t state = 0;
            if (pieces.size() == 2 && ParseNumber(pieces[1], state)) {
                float length = owner ? owner->GetStateTime(state) : 0.0f;
                // The condition is met early enough for the fade to fit into the rest of the clip:
                // a 2.0 s clip with a 0.3 s fade gives 1.7 s. The value is fixed now, so loading
                // other clips later does not change it. With a length of 0 the result is zero or
                // negative, and any curDeltaTime from zero up meets it.
                items.push_back(std::make_unique<AnimationConditionDataExitTime>(state, length - trans.fadeLength));
            }
            continue;
        }
        if (pieces.size() != 4) {
            engine::Log::Error("Format exception. Wrong condition !!!");
            // Marks the transition as a whole. Merely leaving out the broken condition would let
            // the transition fire on the remaining ones.
            malformed = true;
            continue;
        }
        std::string_view type = Trim(pieces[0]);
        std::string name(Trim(pieces[1]));
        std::string op(Trim(pieces[2]));
        bool parsed = true;
        if (type == "bool") {
            bool v = false;
            parsed = ParseBool(pieces[3], v);
            if (parsed)
                items.push_back(std::make_unique<AnimationConditionDataType<bool>>(name, v, op));
        } else if (type == "int") {
            int32_t v = 0;
            parsed = ParseNumber(pieces[3], v);
            if (parsed)
                items.push_back(std::make_unique<AnimationConditionDataType<int32_t>>(name, v, op));
        } else if (type == "float") {
            float v = 0.0f;
            parsed = ParseNumber(pieces[3], v);
            if (parsed)
                items.push_back(std::make_unique<AnimationConditionDataType<float>>(name, v, op));
        }
        if (!parsed) {
            engine::Log::Error("Format exception. Wrong condition !!!");
            malformed = true;
        }
    }
}

// The conditions are joined by "and". Without variables, or with a malformed condition, the answer
// is false; with no conditions at all it is true.
bool AnimationConditions::isEligible(const AnimationVars* vars) const
{
    if (!vars || malformed)
        return false;
    for (const auto& item : items) {
        if (!item->Holds(*vars))
            return false;
    }
    return true;
}

// --- Per-zombie variables.

AnimationVars::AnimationVars(const AnimationVarsLoader& declared)
    : boolVar(declared.boolVar), intVar(declared.intVar), floatVar(declared.floatVar)
{}

// The getters look up with find, so asking for an unknown name does not add it to the map.
bool AnimationVars::GetBool(std::string_view name) const
{
    auto it = boolVar.find(name);
    return it != boolVar.end() && it->second;
}

int32_t AnimationVars::GetInteger(std::string_view name) const
{
    auto it = intVar.find(name);
    return it == intVar.end() ? 0 : it->second;
}

float AnimationVars::GetFloat(std::string_view name) const
{
    auto it = floatVar.find(name);
    return it == floatVar.end() ? 0.0f : it->second;
}

// Tells a missing variable from one that holds false or zero, which the getters cannot do.
bool AnimationVars::ContainsVariable(std::string_view name) const
{
    return boolVar.contains(name) || intVar.contains(name) || floatVar.contains(name);
}

// --- Table loaders.

void AnimationVarsLoader::LoadVariable()
{
    std::vector<VariableDataRecord> rows = ReadAnimTable<VariableData>(AnimConst::animVarFilename);
    // With no rows the maps keep what they held, so a failed read does not wipe variables loaded
    // before.
    if (rows.empty())
        return;
    boolVar.clear();
    intVar.clear();
    floatVar.clear();
    for (const VariableDataRecord& row : rows) {
        // These are the starting values: true for a bool, zero for the numbers. With emplace, the
        // first of two rows with the same name and type wins. Rows of another type are ignored.
        if (row.type == "bool")
            boolVar.emplace(row.name, true);
        else if (row.type == "int")
            intVar.emplace(row.name, 0);
        else if (row.type == "float")
            floatVar.emplace(row.name, 0.0f);
    }
}

// Appends one entry per row, in file order. GetClipTime uses the animID of a state as a position
// in this list, so the row order matters and not the id column.
void AnimationMapLoader::LoadAllAnimationInFile(std::string_view path)
{
    if (path == AnimConst::kEmpty)
        return;
    for (const AnimationDataRecord& row : ReadAnimTable<AnimationData>(path)) {
        AnimationMapData entry;
        entry.id = row.id;
        entry.name = row.name;
        entry.layer = row.layer;
        entry.wrapMode = RowWrapMode(row.wrapMode);
        std::string clipPath = AnimConst::ClipResourcePath(row.fileName);
        std::shared_ptr<const engine::AnimationClip> shared;
        if (clipPath.empty())
            engine::Log::Warning("animation clip {} refused: {} is not a plain clip name", row.name, row.fileName);
        else
            shared = engine::AnimationClip::Load(clipPath);
        if (shared) {
            // A copy per load: the events this family attaches must not reach other users.
            entry.clip = std::make_shared<engine::AnimationClip>(*shared);
            // Name and wrap mode come from the table row and are set on the copy, which leaves the
            // loaded clip as it was.
            entry.clip->wrapMode = entry.wrapMode;
            entry.clip->name = row.name;
        } else {
            CDebug::LogWarning(row.name + " :: " + row.fileName + " is null");
        }
        // An entry without a clip is added too; skipping it would shift every later row and make
        // animID point at the wrong clip.
        animData.push_back(std::move(entry));
    }
}

// Answers 0 for an id outside the list as well as for an entry whose clip did not load.
float AnimationMapLoader::GetClipTime(int32_t animID) const
{
    if (animID < 0 || static_cast<size_t>(animID) >= animData.size() || !animData[animID].clip)
        return 0.0f;
    return animData[animID].clip->length;
}

void AnimationStatesLoader::ParseType(std::string_view text, AnimationStateData& state)
{
    std::vector<std::string_view> pieces = Cut(text, "|");
    state.eventInfos.clear();
    // Piece 0 is the type word, so the numbers start at 1. "Attack|0.4|0.9" gives the event infos
    // 0.4 and 0.9; pieces that are not numbers are dropped.
    for (size_t i = 1; i < pieces.size(); ++i) {
        float v = 0.0f;
        if (ParseNumber(pieces[i], v))
            state.eventInfos.push_back(v);
    }
    state.speed = 1.0f;
    // Types that may carry numbers are searched for within the text, and the first hit wins: a
    // text holding both "Move" and "Attack" becomes Move.
    auto has = [&](std::string_view word) { return text.find(word) != std::string_view::npos; };
    if (has("Move")) {
        state.type = AnimationStateType::Move;
        // For a Move state the first number is also the speed: "Move|1.5" gives 1.5, and a plain
        // "Move" keeps 1.
        if (!state.eventInfos.empty())
            state.speed = state.eventInfos.front();
        return;
    }
    if (has("Attack")) {
        state.type = AnimationStateType::Attack;
        return;
    }
    if (has("Throw")) {
        state.type = AnimationStateType::Throw;
        return;
    }
    if (has("PowHit")) {
        state.type = AnimationStateType::PowHit;
        return;
    }
    // These words must equal the whole text, so "AppearJump" does not catch "AppearJumpLeft" and
    // the order of the rows does not matter. Two words differ from their enum names: "AppearJump"
    // means Jump and "AppearAngry" means Angry.
    static const std::pair<std::string_view, AnimationStateType> kWhole[] = {
        {"BeHit", AnimationStateType::BeHit},
        {"Dead", AnimationStateType::Dead},
        {"AppearClimbUp", AnimationStateType::AppearClimbUp},
        {"AppearCreepOut", AnimationStateType::AppearCreepOut},
        {"AppearFallDown", AnimationStateType::AppearFallDown},
        {"AppearJumpLeft", AnimationStateType::AppearJumpLeft},
        {"AppearJumpRight", AnimationStateType::AppearJumpRight},
        {"ChangeState", AnimationStateType::ChangeState},
        {"AppearJumpWindow1", AnimationStateType::AppearJumpWindow1},
        {"AppearJumpWindow2", AnimationStateType::AppearJumpWindow2},
        {"AppearJumpWindow3", AnimationStateType::AppearJumpWindow3},
        {"AppearJumpWindow4", AnimationStateType::AppearJumpWindow4},
        {"AppearJumpTube", AnimationStateType::AppearJumpTube},
        {"AppearJumpContainer", AnimationStateType::AppearJumpContainer},
        {"AppearJumpLancan", AnimationStateType::AppearJumpLancan},
        {"AppearJump", AnimationStateType::Jump},
        {"AppearAngry", AnimationStateType::Angry},
        {"Idle", AnimationStateType::Idle},
    };
    state.type = AnimationStateType::None;
    for (const auto& [word, type] : kWhole) {
        if (text == word) {
            state.type = type;
            return;
        }
    }
}

void AnimationStatesLoader::LoadAllState(std::string_view path)
{
    if (path == AnimConst::kEmpty)
        return;
    std::vector<StateDataRecord> rows = ReadAnimTable<StateData>(path);
    if (!rows.empty()) {
        // The slot index is the state id, which lets other code index stateData by id. With three
        // rows numbered 0, 1 and 5, the last is skipped and slot 2 keeps its defaults. Of two rows
        // with the same id the later one wins.
        stateData.assign(rows.size(), AnimationStateData{});
        for (const StateDataRecord& row : rows) {
            // Ids run 0 .. rows - 1; a row past that has no slot to go to.
            if (row.id < 0 || static_cast<size_t>(row.id) >= stateData.size())
                continue;
            AnimationStateData& state = stateData[row.id];
            state.id = row.id;
            state.name = row.name;
            state.animID = row.animID;
            ParseType(row.type, state);
        }
        defaultState = 0;
    }
    // These lists are snapshots of stateData, so they have to be built after the table is filled
    // and again whenever it changes.
    stateMoveType = GenListStateType(AnimationStateType::Move);
    stateAttackType = GenListStateType(AnimationStateType::Attack);
    stateThrowType = GenListStateType(AnimationStateType::Throw);
    stateBehitType = GenListStateType(AnimationStateType::BeHit);
    stateDeadType = GenListStateType(AnimationStateType::Dead);
    statePowHitType = GenListStateType(AnimationStateType::PowHit);
}

std::vector<int32_t> AnimationStatesLoader::GenListStateType(AnimationStateType type) const
{
    std::vector<int32_t> ids;
    // None also marks states whose type text was not recognised; asking for it gives an empty
    // list, not those states.
    if (type == AnimationStateType::None)
        return ids;
    for (size_t i = 0; i < stateData.size(); ++i) {
        if (stateData[i].type == type)
            ids.push_back(static_cast<int32_t>(i));
    }
    return ids;
}

// Six types are answered from the prepared lists, the others by a scan on each call. The caller
// gets a copy either way.
std::vector<int32_t> AnimationStatesLoader::GetListStateType(AnimationStateType type) const
{
    switch (type) {
    case AnimationStateType::Move:
        return stateMoveType;
    case AnimationStateType::Attack:
        return stateAttackType;
    case AnimationStateType::Throw:
        return stateThrowType;
    case AnimationStateType::BeHit:
        return stateBehitType;
    case AnimationStateType::Dead:
        return stateDeadType;
    case AnimationStateType::PowHit:
        return statePowHitType;
    default:
        return GenListStateType(type);
    }
}

void AnimationTransitionsLoader::LoadAllTransition(std::string_view path)
{
    if (path == AnimConst::kEmpty)
        return;
    // Rows are appended, and the any-state list is not cleared below, so a second call on the same
    // object would repeat entries. LoadTransitions creates a new object for each load.
    for (const TransitionDataRecord& row : ReadAnimTable<TransitionData>(path)) {
        AnimationTransitionData t;
        t.id = row.id;
        t.sourceStateID = row.sourceStateID;
        t.destStateID = row.destStateID;
        t.condition = row.condition;
        t.fadeLength = row.fadeLength;
        t.playMode = row.playMode == "Blend"  ? AnimPlayMode::Blend
                     : row.playMode == "Play" ? AnimPlayMode::Play
                                              : AnimPlayMode::CrossFade;
        transData.push_back(std::move(t));
    }
    // This pass must finish before the next one starts, because the per-state lists copy the
    // any-state list, which is complete only when all rows have been seen.
    for (const AnimationTransitionData& t : transData) {
        transCon[t.id] = std::make_unique<AnimationConditions>(this, t);
        if (t.sourceStateID == AnimConst::ANIM_ANY_STATE)
            listAnyStateTransID.push_back(t.id);
    }
    transOfState_.clear();
    for (const AnimationTransitionData& t : transData) {
        if (t.sourceStateID < 0)
            continue;
        const auto state = static_cast<size_t>(t.sourceStateID);
        if (transOfState_.size() <= state)
            transOfState_.resize(state + 1);
        std::vector<int32_t>& ids = transOfState_[state];
        // The first transition of a state seeds its list with the any-state ones, which therefore
        // come before its own. With any-state ids 4 and 7 and own ids 1 and 5, the list is 4, 7,
        // 1, 5.
        if (ids.empty())
            ids = listAnyStateTransID;
        ids.push_back(t.id);
    }
}

const std::vector<int32_t>* AnimationTransitionsLoader::TransitionsOfState(int32_t stateID) const
{
    if (stateID < 0)
        return nullptr;
    const auto state = static_cast<size_t>(stateID);
    // States without transitions of their own, including gaps below the highest source id, fall
    // back to the any-state list. The result is null or a list with at least one id, and it points
    // into this object.
    if (state < transOfState_.size() && !transOfState_[state].empty())
        return &transOfState_[state];
    return listAnyStateTransID.empty() ? nullptr : &listAnyStateTransID;
}

float AnimationTransitionsLoader::GetStateTime(int32_t stateID) const
{
    // The lengths come from the tables of the shared loader, whichever loader holds this object.
    // States are only looked up, so they must already be loaded, whereas a missing clip table is
    // loaded on the spot. An unknown state has length 0.
    AnimationLoader& loader = AnimationLoader::Shared();
    const AnimationStatesLoader* states = loader.States(globalSateIdx);
    if (!states || stateID < 0 || static_cast<size_t>(stateID) >= states->stateData.size())
        return 0.0f;
    const AnimationMapLoader* map = loader.MapLoaded(globalSateIdx);
    return map ? map->GetClipTime(states->stateData[stateID].animID) : 0.0f;
}

// --- The loader.

AnimationLoader& AnimationLoader::Shared()
{
    // KSystem owns the loader, which is created on first use. A reference taken while there is no
    // KSystem refers to the separate standalone object, with slots of its own.
    if (KSystem* system = KSystem::instance()) {
        if (!system->animLoader)
            system->animLoader = std::make_unique<AnimationLoader>();
        return *system->animLoader;
    }
    static AnimationLoader standalone;
    return standalone;
}

// Goes from the tables that depend on nothing to the transitions, which read states and clips
// while they are built.
void AnimationLoader::LoadAll()
{
    LoadVariables();
    LoadAllAnimation();
    LoadAllStates();
    LoadAllTransitions();
}

void AnimationLoader::LoadVariables()
{
    animVars = std::make_unique<AnimationVarsLoader>();
    animVars->LoadVariable();
    // The flag records that the load has run, not that it found any rows.
    variablesLoaded = true;
}

// Runs the action for the families whose isNeedLoaded equals the first argument. The bulk loads
// pass true and the bulk unloads false, so unloading drops Boss, Troll, Butcher, Chief and Queen
// and leaves the other tables in place.
#define SP_FOR_FAMILIES(preloaded, action)                                                                             \
    for (int32_t i = 0; i < AnimConst::ANIM_NAME_OF_GLOBAL_STATE; ++i) {                                               \
        if (AnimConst::animCof[i].isNeedLoaded == (preloaded))                                                         \
            action(static_cast<AnimGlobalState>(i));                                                                   \
    }

void AnimationLoader::LoadAllAnimation()
{
    SP_FOR_FAMILIES(true, LoadAnimation);
    animationsLoaded = true;
}

void AnimationLoader::LoadAllStates()
{
    SP_FOR_FAMILIES(true, LoadStates);
    statesLoaded = true;
}

void AnimationLoader::LoadAllTransitions()
{
    SP_FOR_FAMILIES(true, LoadTransitions);
    transitionsLoaded = true;
}

void AnimationLoader::UnLoadAllAnimation()
{
    SP_FOR_FAMILIES(false, UnLoadAnimation);
    // The preloaded families still have their clips at this point, so a false flag does not mean
    // that the slots are empty.
    animationsLoaded = false;
}

void AnimationLoader::UnLoadAllStates()
{
    SP_FOR_FAMILIES(false, UnLoadStates);
    statesLoaded = false;
}

void AnimationLoader::UnLoadAllTransitions()
{
    SP_FOR_FAMILIES(false, UnLoadTransitions);
    transitionsLoaded = false;
}

#undef SP_FOR_FAMILIES

void AnimationLoader::LoadAnimation(AnimGlobalState f)
{
    if (!InCatalogue(f))
        return;
    auto loader = std::make_unique<AnimationMapLoader>(f);
    loader->LoadAllAnimationInFile(AnimConst::animCof[Slot(f)].animMapFilename);
    // The slot is replaced once the new table is filled, which destroys the old one along with any
    // pointer to it handed out before. A table that could not be read still leaves an empty loader
    // here, so MapLoaded does not try again.
    animMap[Slot(f)] = std::move(loader);
}

void AnimationLoader::LoadStates(AnimGlobalState f)
{
    if (!InCatalogue(f))
        return;
    auto loader = std::make_unique<AnimationStatesLoader>(f);
    loader->LoadAllState(AnimConst::animCof[Slot(f)].animStateFilename);
    animStates[Slot(f)] = std::move(loader);
}

void AnimationLoader::LoadTransitions(AnimGlobalState f)
{
    if (!InCatalogue(f))
        return;
    // Exit-time conditions need the state lengths, so the states come first.
    StatesLoaded(f);
    animTrans[Slot(f)].reset();
    auto loader = std::make_unique<AnimationTransitionsLoader>(f);
    AnimationTransitionsLoader* raw = loader.get();
    // The conditions receive the loader's address as their owner. Moving the unique_ptr hands over
    // ownership but leaves the object where it is, so both that address and raw stay valid.
    animTrans[Slot(f)] = std::move(loader);
    raw->LoadAllTransition(AnimConst::animCof[Slot(f)].animTransFilename);
}

void AnimationLoader::UnLoadAnimation(AnimGlobalState f)
{
    if (InCatalogue(f))
        animMap[Slot(f)].reset();
}

void AnimationLoader::UnLoadStates(AnimGlobalState f)
{
    if (InCatalogue(f))
        animStates[Slot(f)].reset();
}

void AnimationLoader::UnLoadTransitions(AnimGlobalState f)
{
    if (InCatalogue(f))
        animTrans[Slot(f)].reset();
}

// Unlike the bulk unloads, this empties every slot, preloaded families included, and drops the
// variables.
void AnimationLoader::UnLoad()
{
    animVars.reset();
    for (size_t i = 0; i < kFamilies; ++i) {
        animMap[i].reset();
        animStates[i].reset();
        animTrans[i].reset();
    }
    variablesLoaded = animationsLoaded = statesLoaded = transitionsLoaded = false;
}

// Only looks: null means not loaded or outside the catalogue. The slot keeps ownership, so the
// pointer ends with the next unload or reload of that family.
AnimationMapLoader* AnimationLoader::Map(AnimGlobalState f) const
{
    return InCatalogue(f) ? animMap[Slot(f)].get() : nullptr;
}

AnimationStatesLoader* AnimationLoader::States(AnimGlobalState f) const
{
    return InCatalogue(f) ? animStates[Slot(f)].get() : nullptr;
}

AnimationTransitionsLoader* AnimationLoader::Transitions(AnimGlobalState f) const
{
    return InCatalogue(f) ? animTrans[Slot(f)].get() : nullptr;
}

// Loads on first use, which is how families that are not preloaded get their clips. The result is
// null only for a value outside the catalogue.
AnimationMapLoader* AnimationLoader::MapLoaded(AnimGlobalState f)
{
    if (InCatalogue(f) && !animMap[Slot(f)])
        LoadAnimation(f);
    return Map(f);
}

AnimationStatesLoader* AnimationLoader::StatesLoaded(AnimGlobalState f)
{
    if (InCatalogue(f) && !animStates[Slot(f)])
        LoadStates(f);
    return States(f);
}

// Filling an empty slot also loads the family's states if they are missing, and its clips when an
// exit-time condition asks for the length of a known state.
AnimationTransitionsLoader* AnimationLoader::TransitionsLoaded(AnimGlobalState f)
{
    if (InCatalogue(f) && !animTrans[Slot(f)])
        LoadTransitions(f);
    return Transitions(f);
}
