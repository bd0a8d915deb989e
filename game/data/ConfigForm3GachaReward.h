#pragma once

#include <cstdint>
#include <vector>

#include "game/data/GConfigDataTable.h"
#include "game/data/RecordLayout.h"

enum class MiniEventGachaOpenType : int32_t
{
    FreeByTime = 0,
    FreeByKillZombie = 1,
    PriceGold = 2,
    PriceTicket = 3,
    None = 100, // no way open now
};

// A reward of one opening of a third-form gacha box.
struct ConfigForm3GachaRewardRecord
{
    int32_t id = 0;
    int32_t boxid = 0;
    int32_t opentype = 0; // a MiniEventGachaOpenType
    int32_t opentime = 0; // the opening (from 1) of that open type the row belongs to
    int32_t rewardid = 0; // 400: skin pieces
    int32_t min = 0;
    int32_t max = 0;
    int32_t rate = 0;
};

template <> struct RecordLayout<ConfigForm3GachaRewardRecord>
{
    using R = ConfigForm3GachaRewardRecord;
    static constexpr auto columns =
        std::make_tuple(Column("id", &R::id), Column("boxid", &R::boxid), Column("opentype", &R::opentype),
                        Column("opentime", &R::opentime), Column("rewardid", &R::rewardid), Column("min", &R::min),
                        Column("max", &R::max), Column("rate", &R::rate));
};
extern template class GConfigDataTable<ConfigForm3GachaRewardRecord>;

class ConfigForm3GachaReward : public GConfigDataTable<ConfigForm3GachaRewardRecord>
{
public:
    static constexpr int32_t kSkinPieceReward = 400;

    ConfigForm3GachaReward() : GConfigDataTable<ConfigForm3GachaRewardRecord>("ConfigForm3GachaReward") {}
    const std::vector<ConfigForm3GachaRewardRecord>& GetAllRecords() const { return records; }
    // The smallest min and largest max of the box's skin-piece rows; left at INT_MAX and INT_MIN
    // when it has none.
    void GetMinMaxPartReward(int32_t boxid, int32_t& min, int32_t& max) const;
    // The rewards of one opening: the rows of that opening first (file order), then for every
    // other reward of the open type its row of the highest opening, in first-met order.
    std::vector<const ConfigForm3GachaRewardRecord*> GetRewardList(int32_t boxid, int32_t opentype,
                                                                   int32_t opentime) const;
};
