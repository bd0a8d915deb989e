/*
 * Finds the row for a node and level of the ability tree, and lists the starting rows. A map from
 * node key to level to row is filled on the first lookup and emptied on loading.
 */
#include "game/data/ConfigSkillSpAb.h"

#include <fmt/format.h>

void ConfigSkillSpAb::OnDataLoaded()
{
    // The map points into records, so entries from an earlier load must not outlive it.
    dicData.clear();
    RebuildIndexField("skillId");
}

std::string ConfigSkillSpAb::Key(int32_t tree, int32_t branch, int32_t leaf)
{
    return fmt::format("{}_{}_{}", tree, branch, leaf);
}

const SkillSpAbConfig* ConfigSkillSpAb::GetFireSpAb(int32_t tree, int32_t branch, int32_t leaf, int32_t level)
{
    return GetFireSpAb(Key(tree, branch, leaf), level);
}

const SkillSpAbConfig* ConfigSkillSpAb::GetFireSpAb(const std::string& key, int32_t level)
{
    // Fills the map on demand; an unknown key repeats the fill on each call and then gives
    // nullptr.
    if (dicData.find(key) == dicData.end())
        FillData();
    auto node = dicData.find(key);
    if (node == dicData.end())
        return nullptr;
    auto row = node->second.find(level);
    return row == node->second.end() ? nullptr : row->second;
}

void ConfigSkillSpAb::FillData()
{
    // When two rows share node and level, the later one wins.
    for (const SkillSpAbConfig& row : records)
        dicData[Key(row.tree, row.branch, row.leaf)][row.level] = &row;
}

std::vector<const SkillSpAbConfig*> ConfigSkillSpAb::GetSpAbDefaultGraph() const
{
    std::vector<const SkillSpAbConfig*> rows;
    for (const SkillSpAbConfig& row : records)
        if (row.level == 1)
            rows.push_back(&row);
    return rows;
}

std::string ConfigSkillSpAb::GetSpAbDefaultData() const
{
    std::string text;
    // A default row with tree 1, branch 2, leaf 3 and level 1 adds "1_2_3:1;".
    for (const SkillSpAbConfig& row : records)
        if (row.isDefault == 1)
            text += fmt::format("{}:{};", Key(row.tree, row.branch, row.leaf), row.level);
    return text;
}

template class GConfigDataTable<SkillSpAbConfig>;
