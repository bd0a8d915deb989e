#pragma once

// The zombie animation tables: per family a clip table, a state table and a transition table,
// and one variables table shared by every family, with the family catalogue that names them.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "game/data/ConfigLoader.h"
#include "game/data/GConfigDataTable.h"
#include "game/data/RecordLayout.h"

enum class AnimGlobalState : int32_t
{
    Walk = 0,
    Crawl = 1,
    BringShield = 2,
    Fly = 3,
    CrawlCeiling = 4,
    Boss = 5,
    Dog = 6,
    Desmodus = 7,
    Boomer = 8,
    Troll = 9,
    Toad = 10,
    Butcher = 11,
    Scientist = 12,
    Chief = 13,
    Queen = 14,
    Singer = 15,
    Sailor = 16,
};

struct AnimConfig
{
    std::string animMapFilename;
    std::string animStateFilename;
    std::string animTransFilename;
    // Preloaded at boot and kept; otherwise read on demand and dropped on each return to the map.
    bool isNeedLoaded = true;
};

class AnimConst
{
public:
    static constexpr int32_t ANIM_ANY_STATE = -1;
    static constexpr int32_t ANIM_NAME_OF_GLOBAL_STATE = 15;
    static constexpr std::string_view animVarFilename = "Config/Animation/Variables";
    // A path of "empty" means the family has no such table.
    static constexpr std::string_view kEmpty = "empty";
    // Folder of the clip resources the clip tables name.
    static constexpr std::string_view kClipFolder = "Clips/Zombies/Animation/";
    static const std::array<AnimConfig, ANIM_NAME_OF_GLOBAL_STATE> animCof;

    // The clip resource path of a clip table's file name, or empty when the name could leave the
    // clip folder: the clip tables may come from a downloaded bundle, so a name is a single plain
    // piece ("Zombie_0001_Walk_0001"), never "..", an absolute path or one with separators.
    static std::string ClipResourcePath(std::string_view fileName);
};

enum class AnimationStateType : int32_t
{
    None = 0,
    Move = 1,
    Attack = 2,
    Throw = 3,
    BeHit = 4,
    Dead = 5,
    AppearClimbUp = 6,
    AppearCreepOut = 7,
    AppearFallDown = 8,
    AppearJumpLeft = 9,
    AppearJumpRight = 10,
    ChangeState = 11,
    PowHit = 12,
    AppearJumpWindow1 = 13,
    AppearJumpWindow2 = 14,
    AppearJumpWindow3 = 15,
    AppearJumpWindow4 = 16,
    Jump = 17,
    Angry = 18,
    AppearJumpTube = 19,
    AppearJumpContainer = 20,
    AppearJumpLancan = 21,
    Idle = 22,
};

enum class AnimPlayMode : int32_t
{
    CrossFade = 0,
    Blend = 1,
    Play = 2,
};

// --- Records.

struct AnimationDataRecord
{
    int32_t id = 0;
    std::string name;
    std::string fileName;
    std::string wrapMode;
    int32_t layer = 0;
};

struct StateDataRecord
{
    int32_t id = 0;
    std::string name;
    int32_t animID = 0;
    std::string type;
};

struct TransitionDataRecord
{
    int32_t id = 0;
    int32_t sourceStateID = 0;
    int32_t destStateID = 0;
    std::string condition;
    std::string playMode;
    float fadeLength = 0.0f;
};

struct VariableDataRecord
{
    std::string name;
    std::string type;
};

template <> struct RecordLayout<AnimationDataRecord>
{
    static constexpr auto columns = std::make_tuple(
        Column("id", &AnimationDataRecord::id), Column("name", &AnimationDataRecord::name),
        Column("fileName", &AnimationDataRecord::fileName), Column("wrapMode", &AnimationDataRecord::wrapMode),
        Column("layer", &AnimationDataRecord::layer));
};
template <> struct RecordLayout<StateDataRecord>
{
    static constexpr auto columns =
        std::make_tuple(Column("id", &StateDataRecord::id), Column("name", &StateDataRecord::name),
                        Column("animID", &StateDataRecord::animID), Column("type", &StateDataRecord::type));
};
template <> struct RecordLayout<TransitionDataRecord>
{
    static constexpr auto columns = std::make_tuple(
        Column("id", &TransitionDataRecord::id), Column("sourceStateID", &TransitionDataRecord::sourceStateID),
        Column("destStateID", &TransitionDataRecord::destStateID),
        Column("condition", &TransitionDataRecord::condition), Column("playMode", &TransitionDataRecord::playMode),
        Column("fadeLength", &TransitionDataRecord::fadeLength));
};
template <> struct RecordLayout<VariableDataRecord>
{
    static constexpr auto columns =
        std::make_tuple(Column("name", &VariableDataRecord::name), Column("type", &VariableDataRecord::type));
};

extern template class GConfigDataTable<AnimationDataRecord>;
extern template class GConfigDataTable<StateDataRecord>;
extern template class GConfigDataTable<TransitionDataRecord>;
extern template class GConfigDataTable<VariableDataRecord>;

class AnimationData : public GConfigDataTable<AnimationDataRecord>
{
public:
    AnimationData() : GConfigDataTable<AnimationDataRecord>("AnimationData") {}
    std::vector<AnimationDataRecord> GetListRecord() const { return records; }
    const AnimationDataRecord* GetConfigGunByID(int32_t id) const;
    const AnimationDataRecord* GetConfigGunByName(std::string_view name) const;
};

class StateData : public GConfigDataTable<StateDataRecord>
{
public:
    StateData() : GConfigDataTable<StateDataRecord>("StateData") {}
    std::vector<StateDataRecord> GetListRecord() const { return records; }
    const StateDataRecord* GetConfigGunByID(int32_t id) const;
    const StateDataRecord* GetConfigGunByName(std::string_view name) const;
};

class TransitionData : public GConfigDataTable<TransitionDataRecord>
{
public:
    TransitionData() : GConfigDataTable<TransitionDataRecord>("TransitionData") {}
    std::vector<TransitionDataRecord> GetListRecord() const { return records; }
    const TransitionDataRecord* GetConfigGunByID(int32_t id) const;
};

class VariableData : public GConfigDataTable<VariableDataRecord>
{
public:
    VariableData() : GConfigDataTable<VariableDataRecord>("VariableData") {}
    std::vector<VariableDataRecord> GetListRecord() const { return records; }
    const VariableDataRecord* GetConfigGunByName(std::string_view name) const;
};

// Reads the rows of one table file (none when the file is missing or does not parse).
template <class Table> std::vector<typename Table::Record> ReadAnimTable(std::string_view path)
{
    // The table machinery lets a downloaded bundle or an A/B file stand in, and answers a missing
    // or broken file with an empty slot.
    std::unique_ptr<Table> slot;
    ConfigLoader::LoadDataConfig(slot, {std::string(path)});
    return slot ? slot->GetListRecord() : std::vector<typename Table::Record>{};
}
