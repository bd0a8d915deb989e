#pragma once

#include <cstdint>
#include <vector>

#include "game/data/GConfigDataTable.h"
#include "game/data/RecordLayout.h"

// Splits a compound event reward id (10000 or more): kind = id / 10000 * 100, gun =
// (id % 10000) / 100, skin = id % 100. True for the kinds 100 (farm skin), 200 (paid skin),
// 300 (glove) and 400 (gun piece).
bool DecodeEventRewardId(int32_t id, int32_t& kind, int32_t& gun, int32_t& skin);

// A tier of the battle pass: the tokens that reach it, its price, and its free and pass rewards.
struct ConfigLazyEvent4BattlePassRecord
{
    static constexpr int32_t BATTLE_PASS_VIP_BOX = 15;

    uint16_t RandId = 0;
    int32_t ItemRequired = 0;
    int32_t PassPrice = 0;
    int32_t RewardFreeId = 0;
    int32_t RewardFreeNum = 0;
    int32_t RewardPass1Id = 0;
    int32_t RewardPass1Num = 0;
    int32_t RewardPass2Id = 0;
    int32_t RewardPass2Num = 0;

    // A golden skin the player owns is replaced by the VIP box.
    int32_t GetRewardFreeId() const;
    int32_t GetRewardPass1Id() const;
    int32_t GetRewardPass2Id() const;
    // A farm or paid skin reward whose golden skin (a challenge skin of the skin table) the
    // player already has and has not claimed in this event.
    static bool IsGunSkinAndUserOwned(int32_t rewardid);
    bool HasBigReward() const;
};

template <> struct RecordLayout<ConfigLazyEvent4BattlePassRecord>
{
    using R = ConfigLazyEvent4BattlePassRecord;
    static constexpr auto columns = std::make_tuple(
        Column("RandId", &R::RandId), Column("ItemRequired", &R::ItemRequired), Column("PassPrice", &R::PassPrice),
        Column("RewardFreeId", &R::RewardFreeId), Column("RewardFreeNum", &R::RewardFreeNum),
        Column("RewardPass1Id", &R::RewardPass1Id), Column("RewardPass1Num", &R::RewardPass1Num),
        Column("RewardPass2Id", &R::RewardPass2Id), Column("RewardPass2Num", &R::RewardPass2Num));
};
extern template class GConfigDataTable<ConfigLazyEvent4BattlePassRecord>;

class ConfigLazyEvent4BattlePass : public GConfigDataTable<ConfigLazyEvent4BattlePassRecord>
{
public:
    ConfigLazyEvent4BattlePass() : GConfigDataTable<ConfigLazyEvent4BattlePassRecord>("ConfigLazyEvent4BattlePass") {}
    const ConfigLazyEvent4BattlePassRecord* GetRecordByIndex(int32_t randId) const
    {
        return FindRecordByIndex("RandId", randId);
    }
    const std::vector<ConfigLazyEvent4BattlePassRecord>& GetBoard() const { return records; }

protected:
    void OnDataLoaded() override;
};
