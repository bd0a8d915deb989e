#pragma once

#include "game/data/GConfigDataTable.h"
#include "game/data/RecordLayout.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

// One level of one node of the special-ability tree.
struct SkillSpAbConfig
{
    uint8_t skillId = 0;
    uint8_t tree = 0;
    uint8_t branch = 0;
    uint8_t leaf = 0;
    uint8_t level = 0;
    int32_t totalDam = 0;
    uint16_t areaOfEffect = 0;
    uint8_t numChain = 0;  // targets of a chain
    uint8_t timeAlive = 0; // seconds the effect lasts
    uint8_t damPerSecond = 0;
    uint8_t specialEff = 0;
    uint16_t HP = 0;
    int32_t isDefault = 0; // 1 = owned at start
    std::string des;
};

template <> struct RecordLayout<SkillSpAbConfig>
{
    using R = SkillSpAbConfig;
    static constexpr auto columns = std::make_tuple(
        Column("skillId", &R::skillId), Column("tree", &R::tree), Column("branch", &R::branch),
        Column("leaf", &R::leaf), Column("level", &R::level), Column("totalDam", &R::totalDam),
        Column("areaOfEffect", &R::areaOfEffect), Column("numChain", &R::numChain), Column("timeAlive", &R::timeAlive),
        Column("damPerSecond", &R::damPerSecond), Column("specialEff", &R::specialEff), Column("HP", &R::HP),
        Column("isDefault", &R::isDefault, 0), Column("des", &R::des));
};
extern template class GConfigDataTable<SkillSpAbConfig>;

class ConfigSkillSpAb : public GConfigDataTable<SkillSpAbConfig>
{
public:
    ConfigSkillSpAb() : GConfigDataTable("ConfigSkillSpAb") {}

    // The key of a node: its tree, branch and leaf in decimal joined by "_".
    static std::string Key(int32_t tree, int32_t branch, int32_t leaf);

    const SkillSpAbConfig* GetFireSpAb(int32_t tree, int32_t branch, int32_t leaf, int32_t level);
    const SkillSpAbConfig* GetFireSpAb(const std::string& key, int32_t level);
    void FillData();
    std::vector<const SkillSpAbConfig*> GetSpAbDefaultGraph() const;
    // "key:level;" for each row owned at start, in file order.
    std::string GetSpAbDefaultData() const;

    // node key -> level -> row
    std::unordered_map<std::string, std::map<int32_t, const SkillSpAbConfig*>> dicData;

protected:
    void OnDataLoaded() override;
};
