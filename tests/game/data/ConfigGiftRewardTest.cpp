// Battle rewards: the lucky draw, zombie gifts, the endless reel, combos and head-shot cash.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/random/Random.h"
#include "engine/random/SystemRandom.h"
#include "game/data/ConfigCombo.h"
#include "game/data/ConfigConvertToConsumableItem.h"
#include "game/data/ConfigEndlessReward.h"
#include "game/data/ConfigEndlessRewardRandom.h"
#include "game/data/ConfigGiftPosition.h"
#include "game/data/ConfigGiftReward.h"
#include "game/data/ConfigLuckyMissionGift.h"
#include "game/data/ConfigMoneyHeadShot.h"
#include "tests/game/data/TableRows.h"

namespace {

// Both random sources scripted for one test.
struct ScriptedRandom
{
    // The two sources stand before their overrides because members are built in this order and
    // destroyed in reverse: an override is gone before the source it refers to.
    engine::RandomStream engineStream;
    engine::SystemRandom system{1};
    engine::ScopedRandomOverride engineOverride{engineStream};
    engine::ScopedSystemRandomOverride systemOverride{system};
};

} // namespace

TEST(RewardTables, LuckyDrawTakesFourRowsOfDistinctKinds)
{
    auto table = LoadTableRows<ConfigLuckyMissionGift>({"1\t0\t0\t200\t100", "2\t0\t0\t300\t100", "3\t1\t0\t2\t0",
                                                        "4\t2\t0\t1\t100", "5\t3\t0\t1\t100", "6\t4\t0\t1\t100",
                                                        "7\t5\t0\t1\t100"});
    ScriptedRandom random;
    // A roll of 50 passes a chance of 100 and fails a chance of 0, so only the kind and the zero
    // chance of row 3 decide what is skipped.
    random.system.Script({50, 50, 50, 50, 50, 50, 50});
    const auto taken = table->GetRandomListLuckyMissionGift();
    ASSERT_EQ(taken.size(), 4u);
    EXPECT_EQ(taken[0]->ID, 1); // row 2 is cash again, row 3 has no chance
    EXPECT_EQ(taken[1]->ID, 4);
    EXPECT_EQ(taken[2]->ID, 5);
    EXPECT_EQ(taken[3]->ID, 6);
    // Six of the seven values are used for six rows visited: rows 2 and 3 use one each although
    // they are not taken.
    EXPECT_EQ(random.system.script().remaining(), 1u); // rows after the fourth take are not visited
    EXPECT_EQ(taken[2]->typeGift, eTypeLuckyGift::Boost);
}

TEST(RewardTables, WeightedGiftDrawWalksTheRowsInFileOrder)
{
    // The weights 40, 0, 20 and 40 make the draw ranges 0 to 39 for row 1, 40 to 59 for row 3 and
    // 60 to 99 for row 4. Row 2 has no range and cannot come up.
    auto table = LoadTableRows<ConfigGiftReward>({"1\t0\t50\t40", "2\t1\t1\t0", "3\t2\t1\t20", "4\t3\t1\t40"});
    EXPECT_FLOAT_EQ(table->sumPercent, 100.0f);
    struct Case
    {
        double draw;
        int id;
    };
    for (const Case c : {Case{0, 1}, Case{39, 1}, Case{40, 3}, Case{59, 3}, Case{60, 4}, Case{99, 4}}) {
        ScriptedRandom random;
        random.system.Script({c.draw});
        const ConfigGiftRewardRecord* row = table->GetRadomReward();
        ASSERT_NE(row, nullptr) << c.draw;
        EXPECT_EQ(row->ID, c.id) << c.draw;
    }
    EXPECT_EQ(table->GetRecordAt(2)->typeGiftReward, eTypeGiftReward::Grenades);
}

TEST(RewardTables, GiftDrawWithoutWeightsAnswersNothing)
{
    // A sum of 0, one below 1 and a negative one all leave no whole number to draw from, so the
    // answer is null instead of some row.
    for (const char* weights : {"0", "0.5", "-20"}) {
        auto table = LoadTableRows<ConfigGiftReward>({std::string("1\t0\t50\t") + weights});
        ScriptedRandom random;
        EXPECT_EQ(table->GetRadomReward(), nullptr) << weights;
    }
    // A table that was never loaded has no rows and answers null as well.
    ConfigGiftReward empty;
    EXPECT_EQ(empty.GetRadomReward(), nullptr);
}

TEST(RewardTables, ZombieGiftChanceAbove100GivesSeveralDraws)
{
    auto table = LoadTableRows<ConfigGiftReward>({"1\t0\t50\t100"});
    ScriptedRandom random;
    // 250 percent: two certain draws, and a third when the float draw is below 50.
    random.engineStream.Script({99.0, 0.0, 49.0});
    EXPECT_EQ(table->GetRadomZombieGiftReward(250).size(), 3u);
    // The chance left after two certain draws is 50, and a draw of exactly 50 is no longer below
    // it.
    random.engineStream.Script({99.0, 0.0, 50.0});
    EXPECT_EQ(table->GetRadomZombieGiftReward(250).size(), 2u);
    EXPECT_TRUE(table->GetRadomZombieGiftReward(0).empty());

    // A form-1 event that drops its item gives one token instead of any draw.
    GiftEventContext event{true, 1};
    const auto gifts = table->GetRadomZombieGiftReward(500, event);
    ASSERT_EQ(gifts.size(), 1u);
    EXPECT_EQ(gifts[0]->typeGiftReward, eTypeGiftReward::Event);
    EXPECT_EQ(gifts[0]->value, 1);
}

TEST(RewardTables, EventTokensOfZombiesAndBosses)
{
    struct Case
    {
        int tokens;
        std::vector<int> rows;
    };
    // The tokens are split into ten equal rows with the remainder in front: 25 gives a 5 and ten
    // rows of 2. Rows worth 0 are left out, so 7 gives one row and 10 gives no remainder row.
    const Case cases[] = {
        {25, {5, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2}}, {7, {7}}, {10, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}}, {0, {}}};
    for (const Case& c : cases) {
        std::vector<int> values;
        for (const ConfigGiftRewardRecord& row : ConfigGiftReward::GetEventRewardBossClover(c.tokens))
            values.push_back(row.value);
        EXPECT_EQ(values, c.rows) << c.tokens;
    }
    ScriptedRandom random;
    // With no pairs given, a draw of 9 still earns 3 tokens and 10 earns 2, while 59 earns the
    // last single token and 60 nothing.
    random.system.Script({9, 10, 59, 60});
    EXPECT_EQ(ConfigGiftReward::GetEventRewardZombieClover(nullptr).value, 3);
    EXPECT_EQ(ConfigGiftReward::GetEventRewardZombieClover(nullptr).value, 2);
    EXPECT_EQ(ConfigGiftReward::GetEventRewardZombieClover(nullptr).value, 1);
    EXPECT_EQ(ConfigGiftReward::GetEventRewardZombieClover(nullptr).value, 0);
    // The list alternates a percentage and a token count: 20 percent for 5, then 30 percent for 1.
    // The shares add up, so draws up to 20 give 5, up to 50 give 1, and 51 gives nothing.
    const std::vector<int32_t> pairs = {20, 5, 30, 1};
    random.system.Script({20, 21, 51});
    EXPECT_EQ(ConfigGiftReward::GetEventRewardZombieClover(&pairs).value, 5);
    EXPECT_EQ(ConfigGiftReward::GetEventRewardZombieClover(&pairs).value, 1);
    EXPECT_EQ(ConfigGiftReward::GetEventRewardZombieClover(&pairs).value, 0);
}

TEST(RewardTables, GiftsBecomeBattleRewardRows)
{
    struct Case
    {
        eTypeGiftReward gift;
        eTypeLuckyGift kind;
        int value;
    };
    // Several gifts share the kinds Consumable and Boost; there the value tells them apart, for
    // example 0 for grenades and 1 for aid kits. The amount goes into number, not value.
    const Case cases[] = {
        {eTypeGiftReward::GameMoney, eTypeLuckyGift::GameMoney, 0},
        {eTypeGiftReward::PayMoney, eTypeLuckyGift::PayMoney, 0},
        {eTypeGiftReward::Grenades, eTypeLuckyGift::Consumable, 0},
        {eTypeGiftReward::AidKit, eTypeLuckyGift::Consumable, 1},
        {eTypeGiftReward::Event, eTypeLuckyGift::Event, 0},
        {eTypeGiftReward::InfinityBulletLimited, eTypeLuckyGift::Boost, 4},
        {eTypeGiftReward::NoReloadLimited, eTypeLuckyGift::Boost, 3},
        {eTypeGiftReward::BoostDamage, eTypeLuckyGift::Boost, 0},
        {eTypeGiftReward::BoostCritical, eTypeLuckyGift::Boost, 1},
        {eTypeGiftReward::BoostFireRate, eTypeLuckyGift::Boost, 2},
        {eTypeGiftReward::CrossbowPiece, eTypeLuckyGift::CrossbowPiece, 0},
        {eTypeGiftReward::CrossbowArrow, eTypeLuckyGift::CrossbowArrow, 0},
    };
    for (const Case& c : cases) {
        const ConfigLuckyMissionGiftRecord row = ToLuckyGift(c.gift, 7);
        EXPECT_EQ(row.typeGift, c.kind);
        EXPECT_EQ(row.value, c.value);
        EXPECT_EQ(row.number, 7);
    }
}

TEST(RewardTables, EndlessWaveRewardsStopAtWave45)
{
    auto table = LoadTableRows<ConfigEndlessReward>({"1\t1\t100", "44\t9\t1800", "45\t10\t2000"});
    int gold = -1;
    int cash = -1;
    // Wave 60 has no row and reads the one of wave 45.
    EXPECT_TRUE(table->GetRewardByWave(60, gold, cash));
    EXPECT_EQ(gold, 10);
    EXPECT_EQ(cash, 2000);
    // The -1 marks show that a wave without a row leaves both outputs as the caller set them, so
    // the result must be checked before they are used.
    gold = cash = -1;
    EXPECT_FALSE(table->GetRewardByWave(2, gold, cash));
    EXPECT_EQ(gold, -1);
    EXPECT_EQ(cash, -1);
}

TEST(RewardTables, EndlessReelOptionsPerGun)
{
    // Options 1..3 for every gun, a gun-4 option 3 before the general one, and a late second
    // option 1 that can no longer be taken.
    auto table = LoadTableRows<ConfigEndlessRewardRandom>({"1\t1\t50\t0\tCash\t0\t500", "2\t2\t30\t1\tGold\t0\t3",
                                                           "3\t3\t20\t7\tDamage\t4\t1", "4\t3\t20\t2\tGrenade\t0\t2",
                                                           "5\t1\t50\t0\tCash\t0\t900"});
    // Reduces a reel to its row ids, so that one comparison checks both the rows and their order.
    auto ids = [](const std::vector<const ConfigEndlessRewardRandomRecord*>& reel) {
        std::vector<int> out;
        for (const auto* row : reel)
            out.push_back(row->Id);
        return out;
    };
    // Gun 4 takes its own row 3 for option 3, as it comes before the general row 4. Row 5 is a
    // second option 1 and is passed over.
    EXPECT_EQ(ids(table->GetRewardRandomByGunId(4)), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(ids(table->GetRewardRandomByGunId(2)), (std::vector<int>{1, 2, 3})); // guns 1, 2, 9 are gun 4
    // Row 3 belongs to gun 4 only, so gun 10 gets the general row 4 for option 3.
    EXPECT_EQ(ids(table->GetRewardRandomByGunId(10)), (std::vector<int>{1, 2, 4}));
}

TEST(RewardTables, ReelDrawChoosesEachOptionByItsShareOfWhatIsLeft)
{
    auto table = LoadTableRows<ConfigEndlessRewardRandom>(
        {"1\t1\t60\t0\tA\t0\t1", "2\t2\t30\t0\tB\t0\t1", "3\t3\t10\t0\tC\t0\t1"});
    const auto reel = table->GetRewardRandomByGunId(0);
    struct Case
    {
        std::vector<double> draws; // one per option visited
        int id;
    };
    // A missed option's rate is taken off the total before the next draw: from 100 to 40 after
    // option 1, and to 10 after option 2. The last option is drawn for like the others.
    const Case cases[] = {
        {{59}, 1},        // below 60 of 100
        {{60, 29}, 2},    // 40 left: below 30
        {{99, 30, 9}, 3}, // 10 left: below 10
    };
    for (const Case& c : cases) {
        ScriptedRandom random;
        random.engineStream.Script(c.draws);
        EXPECT_EQ(ConfigEndlessRewardRandom::GetRandomRewardInList(reel)->Id, c.id);
        // Nothing left over proves that there was one draw per option visited.
        EXPECT_EQ(random.engineStream.script().remaining(), 0u);
    }
    // Rates past 100: once option 1 is missed, option 2 takes every draw that is left.
    auto over = LoadTableRows<ConfigEndlessRewardRandom>(
        {"1\t1\t60\t0\tA\t0\t1", "2\t2\t60\t0\tB\t0\t1", "3\t3\t10\t0\tC\t0\t1"});
    // After option 1 is missed, 100 - 60 = 40 is left and the possible draws are 0 to 39, all
    // below option 2's rate of 60.
    for (double second : {0.0, 39.0}) {
        ScriptedRandom random;
        random.engineStream.Script({70, second});
        EXPECT_EQ(ConfigEndlessRewardRandom::GetRandomRewardInList(over->GetRewardRandomByGunId(0))->Id, 2);
    }
    // Nothing chosen: the first option; an empty reel: nothing.
    auto low = LoadTableRows<ConfigEndlessRewardRandom>({"1\t1\t10\t0\tA\t0\t1", "2\t2\t10\t0\tB\t0\t1"});
    ScriptedRandom random;
    // Both draws of 50 miss a rate of 10, which leads to the fallback on the first option.
    random.engineStream.Script({50, 50});
    EXPECT_EQ(ConfigEndlessRewardRandom::GetRandomRewardInList(low->GetRewardRandomByGunId(0))->Id, 1);
    EXPECT_EQ(ConfigEndlessRewardRandom::GetRandomRewardInList({}), nullptr);
}

TEST(RewardTables, CheatShiftsRatesAndWrapsInEightBits)
{
    auto table = LoadTableRows<ConfigEndlessRewardRandom>({"1\t1\t10\t0\tA\t0\t1", "2\t9\t240\t0\tB\t0\t1"});
    // Rates are kept modulo 256: 251 is the same as 10 - 15, and 14 the same as 240 + 30. Nothing
    // is lost by wrapping, so undoing the shift brings back 10 and 240.
    table->CheatBoostReward();
    EXPECT_EQ(table->GetRecordAt(0)->Rate, 251);
    EXPECT_EQ(table->GetRecordAt(1)->Rate, 14);
    table->UnCheatBoostReward();
    EXPECT_EQ(table->GetRecordAt(0)->Rate, 10);
    EXPECT_EQ(table->GetRecordAt(1)->Rate, 240);
}

TEST(RewardTables, ComboAndHeadShotSteps)
{
    auto combo = LoadTableRows<ConfigCombo>({"1\t3\tCombo\t30\t20", "2\t5\tGreat\t60\t21", "3\t8\tExcellent\t120\t22"});
    EXPECT_FALSE(combo->GetGoldAtCombo(2).has_value());
    // A combo takes the highest step it has reached: 6 lies between the steps at 5 and 8 and gets
    // the one at 5. Below the first step, at 3, there is no answer.
    auto step = combo->GetGoldAtCombo(6);
    ASSERT_TRUE(step.has_value());
    EXPECT_EQ(step->gold, 60);
    EXPECT_EQ(step->eSound, 21);
    step->gold *= 2;
    EXPECT_EQ(combo->GetGoldAtCombo(6)->gold, 60); // a copy: the table is untouched
    EXPECT_EQ(combo->GetGoldAtCombo(255)->ID, 3);

    auto headShot = LoadTableRows<ConfigMoneyHeadShot>({"1\t5\t3", "2\t10\t5"});
    // Below the first step head shots still pay 1, unlike combos, which answer nothing there.
    EXPECT_EQ(headShot->GetGoldAtCombo(1), 1);
    EXPECT_EQ(headShot->GetGoldAtCombo(7), 3);
    EXPECT_EQ(headShot->GetGoldAtCombo(300), 5);
}

TEST(RewardTables, OwnedRewardsConvertByPictureAndSkin)
{
    auto table =
        LoadTableRows<ConfigConvertToConsumableItem>({"AK47\t0\t1\t0\t50", "AK47\t1\t0\t5000\t0", "P90\t1\t1\t0\t40"});
    // Picture name and skin index are the key together, and letter case counts; the list form
    // below takes the name alone and returns both AK47 rows.
    EXPECT_EQ(table->GetRecordByPicName("AK47", 1)->cashPrice, 5000);
    EXPECT_EQ(table->GetRecordByPicName("ak47", 1), nullptr);
    EXPECT_EQ(table->GetRecordByPicName("AK47", 2), nullptr);
    EXPECT_EQ(table->GetRecordsByPicName("AK47").size(), 2u);
}

TEST(RewardTables, GiftPositionsAreDrawnWithoutRepetition)
{
    auto table =
        LoadTableRows<ConfigGiftPosition>({"1\t2\t0\t0\t1", "2\t2\t0\t0\t2", "3\t2\t0\t0\t3", "4\t5\t1\t1\t1"});
    ScriptedRandom random;
    // Two values are enough for three positions: index 0 takes spot 1, then spot 2, and spot 3 is
    // then the only one left.
    random.system.Script({0, 0});
    std::vector<int> drawn;
    for (int i = 0; i < 3; ++i)
        drawn.push_back(table->GetRadomPosition(2)->ID);
    EXPECT_EQ(drawn, (std::vector<int>{1, 2, 3})); // the last spot only when it is alone
    // A scene without spots answers null, while scene 5 with its single spot gives that one.
    EXPECT_EQ(table->GetRadomPosition(9), nullptr);
    EXPECT_FLOAT_EQ(table->GetRadomPosition(5)->position.z, 1.0f);
}
