#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "game/data/GConfigDataTable.h"
#include "game/data/RecordLayout.h"

// The reward of reaching a player level.
struct LevelUpConfig
{
    uint8_t level = 0; // 0 marks the loop row
    uint8_t idNameRank = 0;
    int32_t gameMoney = 0;
    uint8_t payMoney = 0;
    uint8_t boostID = 0;
    std::string iconName;
    uint8_t boostNum = 0;

    LevelUpConfig CloneMe() const { return *this; }
};

template <> struct RecordLayout<LevelUpConfig>
{
    static constexpr auto columns =
        std::make_tuple(Column("level", &LevelUpConfig::level), Column("idNameRank", &LevelUpConfig::idNameRank),
                        Column("gameMoney", &LevelUpConfig::gameMoney), Column("payMoney", &LevelUpConfig::payMoney),
                        Column("boostID", &LevelUpConfig::boostID), Column("iconName", &LevelUpConfig::iconName),
                        Column("boostNum", &LevelUpConfig::boostNum));
};
extern template class GConfigDataTable<LevelUpConfig>;

// Levels go on past the table: a level beyond it is the last row with the loop row's cash
// added once per level beyond. Levels are 32-bit here because rank levels never end; the
// row's own `level` column stays 8-bit and a made row keeps the copied row's value.
class ConfigLevelUp : public GConfigDataTable<LevelUpConfig>
{
public:
    ConfigLevelUp() : GConfigDataTable<LevelUpConfig>("ConfigLevelUp") {}

    const LevelUpConfig* GetConfigByLevel(int32_t level);

    const LevelUpConfig* configLoop() const { return hasLoop_ ? &loop_ : nullptr; }
    uint8_t maxLevelConfig() const { return maxLevelConfig_; }

protected:
    void OnDataLoaded() override;

private:
    bool hasLoop_ = false;
    LevelUpConfig loop_;
    uint8_t maxLevelConfig_ = 0;
    std::map<int32_t, LevelUpConfig> dicConfigLoop_;
};
