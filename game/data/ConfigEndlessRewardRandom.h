#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/GConfigDataTable.h"
#include "game/data/RecordLayout.h"

// One option of the endless wave bonus reel.
struct ConfigEndlessRewardRandomRecord
{
    uint8_t Id = 0;
    uint8_t Option = 0; // reel slot, from 1
    uint8_t Rate = 0;   // chance in percent
    uint8_t IdItem = 0; // an eTypeGiftReward
    std::string ItemName;
    uint8_t GunId = 0; // 0: every gun
    int32_t Number = 0;
};

template <> struct RecordLayout<ConfigEndlessRewardRandomRecord>
{
    static constexpr auto columns = std::make_tuple(Column("Id", &ConfigEndlessRewardRandomRecord::Id),
                                                    Column("Option", &ConfigEndlessRewardRandomRecord::Option),
                                                    Column("Rate", &ConfigEndlessRewardRandomRecord::Rate),
                                                    Column("IdItem", &ConfigEndlessRewardRandomRecord::IdItem),
                                                    Column("ItemName", &ConfigEndlessRewardRandomRecord::ItemName),
                                                    Column("GunId", &ConfigEndlessRewardRandomRecord::GunId),
                                                    Column("Number", &ConfigEndlessRewardRandomRecord::Number));
};
extern template class GConfigDataTable<ConfigEndlessRewardRandomRecord>;

class ConfigEndlessRewardRandom : public GConfigDataTable<ConfigEndlessRewardRandomRecord>
{
public:
    ConfigEndlessRewardRandom() : GConfigDataTable<ConfigEndlessRewardRandomRecord>("ConfigEndlessRewardRandom") {}

    // The reel of a gun: at most one row per option, options counted up from 1 in file order.
    // Guns 1, 2 and 9 use the reel of gun 4.
    std::vector<const ConfigEndlessRewardRandomRecord*> GetRewardRandomByGunId(int32_t gunid) const;
    // One option of a reel: each option in turn is chosen by its Rate out of what the options
    // before it left of 100; the first option when none is chosen; nothing for an empty reel.
    static const ConfigEndlessRewardRandomRecord*
    GetRandomRewardInList(const std::vector<const ConfigEndlessRewardRandomRecord*>& rewardlist);

    // Developer tools: shift the chances towards the boost option 9 and back (Rate wraps in 8 bits).
    void CheatBoostReward();
    void UnCheatBoostReward();

protected:
    void OnDataLoaded() override;
};
