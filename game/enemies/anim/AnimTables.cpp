/*
 * Names the table files of each animation family, turns clip names into resource paths and finds
 * rows in loaded tables. The catalogue is static data indexed by the AnimGlobalState value. The
 * row lookups share one linear search, and the pointer they return points into the table's own
 * records.
 */
#include "game/enemies/anim/AnimTables.h"

namespace {

// Family("Walk", true) yields "Config/Animation/Walk_Animations", and the same base with "_States"
// and "_Transitions".
AnimConfig Family(std::string_view name, bool preload)
{
    std::string base = "Config/Animation/" + std::string(name);
    return {base + "_Animations", base + "_States", base + "_Transitions", preload};
}

// The first matching row wins, and null means no match. The pointer is good only while the vector
// is neither changed nor destroyed.
template <class R, class K, class F> const R* FindRow(const std::vector<R>& rows, const K& key, F field)
{
    for (const R& row : rows) {
        if (field(row) == key)
            return &row;
    }
    return nullptr;
}

} // namespace

// The order must follow AnimGlobalState: entry 3 is Fly, which has no tables, and entry 13, Chief,
// uses the Boss_Chief files. Singer (15) and Sailor (16) have no entry.
const std::array<AnimConfig, AnimConst::ANIM_NAME_OF_GLOBAL_STATE> AnimConst::animCof = {
    Family("Walk", true),         Family("Crawl", true),
    Family("BringShield", true),  AnimConfig{"empty", "empty", "empty", true},
    Family("CrawlCeiling", true), Family("Boss", false),
    Family("Dog", true),          Family("Desmodus", true),
    Family("Boomer", true),       Family("Troll", false),
    Family("Toad", true),         Family("Butcher", false),
    Family("Scientist", true),    Family("Boss_Chief", false),
    Family("Boss_Queen", false),
};

std::string AnimConst::ClipResourcePath(std::string_view fileName)
{
    if (fileName.empty() || fileName == "." || fileName == "..")
        return {};
    for (char c : fileName) {
        // One plain piece: no folder separators of any system, no drive colon, no NUL.
        if (c == '/' || c == '\\' || c == ':' || c == '\0')
            return {};
    }
    // Two dots are refused anywhere in the name, so "Walk..1" fails although it has no separator.
    if (fileName.find("..") != std::string_view::npos)
        return {};
    return std::string(kClipFolder) + std::string(fileName);
}

const AnimationDataRecord* AnimationData::GetConfigGunByID(int32_t id) const
{
    return FindRow(records, id, [](const AnimationDataRecord& r) { return r.id; });
}

const AnimationDataRecord* AnimationData::GetConfigGunByName(std::string_view name) const
{
    return FindRow(records, name, [](const AnimationDataRecord& r) { return std::string_view(r.name); });
}

const StateDataRecord* StateData::GetConfigGunByID(int32_t id) const
{
    return FindRow(records, id, [](const StateDataRecord& r) { return r.id; });
}

const StateDataRecord* StateData::GetConfigGunByName(std::string_view name) const
{
    return FindRow(records, name, [](const StateDataRecord& r) { return std::string_view(r.name); });
}

const TransitionDataRecord* TransitionData::GetConfigGunByID(int32_t id) const
{
    return FindRow(records, id, [](const TransitionDataRecord& r) { return r.id; });
}

const VariableDataRecord* VariableData::GetConfigGunByName(std::string_view name) const
{
    return FindRow(records, name, [](const VariableDataRecord& r) { return std::string_view(r.name); });
}

// These match the extern template declarations in the header.
template class GConfigDataTable<AnimationDataRecord>;
template class GConfigDataTable<StateDataRecord>;
template class GConfigDataTable<TransitionDataRecord>;
template class GConfigDataTable<VariableDataRecord>;
