// Timed-event tables: battle pass, gacha boxes, zombie equipment and the crossbow gacha.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/random/Random.h"
#include "game/data/ConfigForm3GachaReward.h"
#include "game/data/ConfigLazyEvent4BattlePass.h"
#include "game/data/ConfigLazyEvent4Gachas.h"
#include "game/data/ConfigLazyEventZombieEquipDetail.h"
#include "game/shop/SkinData.h"
#include "tests/game/core/KSystemTestWorld.h"
#include "tests/game/data/TableRows.h"

namespace {

std::vector<int> Ids(const std::vector<const ConfigForm3GachaRewardRecord*>& rows)
{
    std::vector<int> ids;
    for (const auto* row : rows)
        ids.push_back(row->id);
    return ids;
}

} // namespace

TEST(EventTables, OwnedGoldenSkinsBecomeTheVipBox)
{
    // The shipped skin table: the Magnum's (gun 3) skin 2 is a golden skin of 20 pieces, its skin 1
    // (30 pieces) is not. Tier 1: free reward the golden skin (20302), passes skin 1 (10301) and gold.
    KSystemTestWorld t;
    UserData& u = t.system->userData;
    u.gunSkinData.clear();
    u.goldenSkinClaimInEvent.clear();
    auto board = LoadTableRows<ConfigLazyEvent4BattlePass>(
        {"1\t0\t10\t20302\t1\t10301\t1\t1\t5", "2\t100\t10\t0\t500\t1\t5\t14\t1"});
    const ConfigLazyEvent4BattlePassRecord* tier = board->GetRecordByIndex(1);
    EXPECT_EQ(tier->GetRewardFreeId(), 20302); // nothing owned
    EXPECT_TRUE(tier->HasBigReward());

    // Owning 19 pieces is not owning the skin; 20 is. Skin 1 owned whole is no golden skin.
    SkinData magnum(3);
    magnum.SetPart(2, 19);
    magnum.SetPart(1, 30);
    u.gunSkinData["Magnum"] = magnum;
    EXPECT_EQ(tier->GetRewardFreeId(), 20302);
    u.gunSkinData["Magnum"].SetPart(2, 20);
    EXPECT_EQ(tier->GetRewardFreeId(), ConfigLazyEvent4BattlePassRecord::BATTLE_PASS_VIP_BOX);
    EXPECT_EQ(tier->GetRewardPass1Id(), 10301);
    EXPECT_TRUE(tier->HasBigReward()); // the other skin is still a big reward
    // Skins that are owned but are rewards of other kinds, or no skins at all.
    EXPECT_FALSE(ConfigLazyEvent4BattlePassRecord::IsGunSkinAndUserOwned(9999));
    EXPECT_FALSE(ConfigLazyEvent4BattlePassRecord::IsGunSkinAndUserOwned(30302)); // a glove is no gun skin
    EXPECT_TRUE(ConfigLazyEvent4BattlePassRecord::IsGunSkinAndUserOwned(10302)); // the farm form of it
    // Claimed in this event already: the skin shows again.
    u.goldenSkinClaimInEvent = {20302};
    EXPECT_EQ(tier->GetRewardFreeId(), 20302);
    EXPECT_TRUE(ConfigLazyEvent4BattlePassRecord::IsGunSkinAndUserOwned(10302));

    EXPECT_FALSE(board->GetRecordByIndex(2)->HasBigReward());
    int32_t kind = 0, gun = 0, skin = 0;
    EXPECT_TRUE(DecodeEventRewardId(21805, kind, gun, skin));
    EXPECT_EQ(kind, 200);
    EXPECT_EQ(gun, 18);
    EXPECT_EQ(skin, 5);
    EXPECT_FALSE(DecodeEventRewardId(50101, kind, gun, skin));
}

TEST(EventTables, GachaDrawByWeightWithItsFallBack)
{
    auto gachas =
        LoadTableRows<ConfigLazyEvent4Gachas>({"1\t14\t1\t0\t100\t0\t9", "2\t14\t1\t1\t5\t0\t0", "3\t14\t1\t2\t1\t5\t0",
                                               "4\t14\t3\t5\t2\t1\t1", "5\t15\t1\t1\t20\t0\t0"});
    engine::RandomStream stream;
    engine::ScopedRandomOverride scoped(stream);
    // Free weights 0, 0, 5: always the third row, whatever is drawn.
    for (double draw : {0.0, 4.0, 100.0}) {
        stream.Script({draw, draw, draw});
        EXPECT_EQ(ConfigLazyEvent4Gachas::GetRandomReward(gachas->GetRecordsBySlot(14, 1), false)->Id, 3);
    }
    // All weights 0: the first row.
    EXPECT_EQ(ConfigLazyEvent4Gachas::GetRandomReward(gachas->GetRecordsBySlot(15, 1), true)->Id, 5);
    EXPECT_EQ(ConfigLazyEvent4Gachas::GetRandomReward({}, true), nullptr);

    EXPECT_EQ(gachas->GetNumOfSlot(14), 3);
    EXPECT_EQ(gachas->GetNumOfSlot(99), 1);
    // Slot 2 of box 14 has no row: it gives nothing rather than reading an empty list.
    const auto drawn = gachas->GetGachasRandom(14, true);
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0]->Id, 1);
    EXPECT_EQ(drawn[1]->Id, 4);
}

TEST(EventTables, EquipmentDetailFallsBackToZombieOne)
{
    auto detail = LoadTableRows<ConfigLazyEventZombieEquipDetail>({"1\t5\t1\t0\t0\t0\t0\t0\t0\t1\t1\t1",
                                                                   "2\t5\t7\t0\t1\t0\t0\t0\t0\t1\t1\t1",
                                                                   "3\t5\t1\t0\t2\t0\t0\t0\t0\t1\t1\t1"});
    EXPECT_EQ(detail->GetConfigById(5, 7)->Id, 2);
    EXPECT_EQ(detail->GetConfigById(5, 3)->Id, 3); // the last zombie-1 row
    EXPECT_EQ(detail->GetConfigById(6, 7), nullptr);
}

TEST(EventTables, RewardsOfOneGachaOpening)
{
    // Box 1, open type 0: reward 400 at openings 1 and 3, reward 200 at opening 1.
    auto rewards = LoadTableRows<ConfigForm3GachaReward>({"1\t1\t0\t1\t400\t1\t3\t50", "2\t1\t0\t3\t400\t3\t5\t60",
                                                          "3\t1\t0\t1\t200\t500\t900\t50", "4\t1\t3\t1\t400\t2\t4\t70",
                                                          "5\t2\t0\t2\t400\t9\t12\t10"});
    EXPECT_EQ(Ids(rewards->GetRewardList(1, 0, 2)), (std::vector<int>{2, 3}));
    EXPECT_EQ(Ids(rewards->GetRewardList(1, 0, 3)), (std::vector<int>{2, 3}));
    EXPECT_EQ(Ids(rewards->GetRewardList(1, 0, 1)), (std::vector<int>{1, 3}));
    auto reordered = LoadTableRows<ConfigForm3GachaReward>(
        {"3\t1\t0\t1\t200\t500\t900\t50", "1\t1\t0\t1\t400\t1\t3\t50", "2\t1\t0\t3\t400\t3\t5\t60"});
    EXPECT_EQ(Ids(reordered->GetRewardList(1, 0, 2)), (std::vector<int>{3, 2}));

    int32_t min = 0, max = 0;
    rewards->GetMinMaxPartReward(1, min, max);
    EXPECT_EQ(min, 1);
    EXPECT_EQ(max, 5);
    rewards->GetMinMaxPartReward(7, min, max);
    EXPECT_EQ(min, 2147483647);
    EXPECT_EQ(max, -2147483647 - 1);
}
