/*
 * Pins the text forms in which the profile keeps its lists, maps and records, by comparing written
 * text with literals and reading text back. Two kinds of reader appear: lenient ones skip a piece
 * they cannot use, strict ones throw ProfileTextError. The literal strings matter as much as the
 * round trips, since a writer and reader changed together would still agree with each other but no
 * longer with text already saved.
 */
#include <gtest/gtest.h>

#include "game/profile/ProfileText.h"

#include <limits>

namespace PT = ProfileText;

TEST(ProfileTextTest, IntListsWriteTrailingBarsAndSkipWhatIsNotANumber)
{
    // The bar ends an element instead of separating two, so the last one has it as well.
    EXPECT_EQ(PT::ListInt({5, -2}), "5|-2|");
    EXPECT_EQ(PT::ParseListInt("5|-2|"), (std::vector<int32_t>{5, -2}));
    // The empty piece and the x are skipped, and the 7 is taken although no bar ends it.
    // ParseIntArray below is stricter on the last two points.
    EXPECT_EQ(PT::ParseListInt("5||x|7"), (std::vector<int32_t>{5, 7}));
    EXPECT_TRUE(PT::ParseListInt("").empty());
    EXPECT_EQ(PT::ParseListString("a||b|"), (std::vector<std::string>{"a", "b"}));
}

TEST(ProfileTextTest, ArraysAreAbsentForEmptyTextAndStrictOnTheirPieces)
{
    // Empty text gives no array at all, which a caller can tell apart from an array with no
    // elements.
    EXPECT_FALSE(PT::ParseIntArray(""));
    EXPECT_EQ(PT::ParseIntArray("7|"), (std::vector<int32_t>{7}));
    EXPECT_EQ(PT::ParseIntArray(" +7 |"), (std::vector<int32_t>{7}));
    EXPECT_FALSE(PT::ParseIntArray("7")); // no "|"-ended element
    EXPECT_THROW(PT::ParseIntArray("7|x|"), ProfileTextError);
    // This is 2 to the power 32. Cut to 32 bits it would become 0, so the reader has to refuse it
    // rather than wrap.
    EXPECT_THROW(PT::ParseIntArray("4294967296|"), ProfileTextError);
    EXPECT_EQ(PT::BoolArray({true, false}), "True|False|");
    EXPECT_EQ(PT::ParseBoolArray("True|false|"), (std::vector<bool>{true, false}));
    EXPECT_EQ(PT::FloatArray({12.5f}), "12.5|");
}

// Floats take the text the phone's runtime gives them: 7 significant digits, general form.
TEST(ProfileTextTest, FloatsAreWrittenWithSevenSignificantDigitsAndReadInEitherForm)
{
    // The rows sit on the edges of the format. 1234567 fits seven digits and stays plain, while
    // 12345678 does not and becomes 1.234568E+07. -0.0001 is still plain but 1e-5 takes an
    // exponent, which has a sign and at least two digits. Negative zero loses its sign.
    const struct
    {
        float value;
        const char* text;
    } table[] = {
        {12.5f, "12.5"},
        {1.0f / 3.0f, "0.3333333"},
        {-0.0001f, "-0.0001"},
        {2.0f / 3.0f, "0.6666667"},
        {100.0f, "100"},
        {0.1f, "0.1"},
        {1e10f, "1E+10"},
        {1e-5f, "1E-05"},
        {12345678.0f, "1.234568E+07"},
        {1234567.0f, "1234567"},
        {0.0f, "0"},
        {-0.0f, "0"},
    };
    for (const auto& row : table) {
        // The 12345678 row reads back as 12345680, two floats away, within the four that
        // EXPECT_FLOAT_EQ allows. The negative zero row reads back as 0, which it also counts as
        // equal.
        EXPECT_EQ(PT::FloatText(row.value), row.text) << row.value;
        // What is read back is the nearest float to the 7-digit text: within a unit or two of
        // the last place.
        EXPECT_FLOAT_EQ(PT::StrictFloat(row.text), row.value) << row.text;
    }
    EXPECT_EQ(PT::FloatArray({1.0f / 3.0f, 12.5f}), "0.3333333|12.5|");
    // The shortest round-trip form of older saves reads exactly.
    EXPECT_EQ(PT::StrictFloat("0.33333334"), 1.0f / 3.0f);
    EXPECT_EQ(PT::ParseFloatArray("0.33333334|1e+10|"), (std::vector<float>{1.0f / 3.0f, 1e10f}));
    EXPECT_EQ(PT::FloatText(std::numeric_limits<float>::infinity()), "Infinity");
    EXPECT_EQ(PT::StrictFloat("-Infinity"), -std::numeric_limits<float>::infinity());
    // The decimal mark is a point whatever the locale; a comma is refused, not read as 0.
    EXPECT_THROW(PT::StrictFloat("0,5"), ProfileTextError);
}

TEST(ProfileTextTest, PairMapsDropTheLastPieceAndRefuseRepeatedKeys)
{
    EXPECT_EQ(PT::MapIntInt({}), "");
    EXPECT_TRUE(PT::ParseMapIntInt("").empty());
    // The split gives 1, 2, 3 and 4, the last piece is dropped, and the 3 is left without a value,
    // so only the first pair remains. In the next line the dropped piece is the empty one after
    // the final bar, and both pairs survive.
    EXPECT_EQ(PT::ParseMapIntInt("1|2|3|4"), (std::map<int32_t, int32_t>{{1, 2}}));
    EXPECT_EQ(PT::ParseMapIntInt("1|2|3|4|"), (std::map<int32_t, int32_t>{{1, 2}, {3, 4}}));
    EXPECT_THROW(PT::ParseMapIntInt("1|2|1|3|"), ProfileTextError);
    EXPECT_THROW(PT::ParseMapIntInt("1|x|"), ProfileTextError);
    // Text of another form gives no pair at all: it does not read, rather than reading as empty.
    EXPECT_THROW(PT::ParseMapIntInt("0=7;1=2"), ProfileTextError);
    // The only piece is also the last one and is dropped, which leaves no pair from text that was
    // not empty, so it throws.
    EXPECT_THROW(PT::ParseMapIntLong("7"), ProfileTextError);
    EXPECT_THROW(PT::ParseListInt("0=7;1=2"), ProfileTextError);
    EXPECT_THROW(PT::ParseMapArmor("2=3,140"), ProfileTextError);
    EXPECT_THROW(PT::ParseFlagMap("7=True"), ProfileTextError);
    EXPECT_THROW(PT::ParseMapIntIntArray("3=7,0"), ProfileTextError);
    EXPECT_TRUE(PT::ParseMapIntInt("|").empty());
    const std::map<int32_t, int64_t> times{{1, 638000000000000000}, {-4, -1}};
    EXPECT_EQ(PT::ParseMapIntLong(PT::MapIntLong(times)), times);
}

TEST(ProfileTextTest, TheBoostFormOverwritesOnlyWhatItHoldsAndAllOrNothing)
{
    std::map<int32_t, int32_t> boosts{{0, 0}, {1, 0}, {4, 0}};
    // Key 0 is not in the text and keeps its 0; keys 1 and 4 take 3 and 2.
    PT::ParseBoostInto(boosts, "1|3|4|2|");
    EXPECT_EQ(boosts, (std::map<int32_t, int32_t>{{0, 0}, {1, 3}, {4, 2}}));
    PT::ParseBoostInto(boosts, "");
    EXPECT_EQ(boosts.at(1), 3);
    // The pair 0 and 9 is good and comes before the bad one, so a reader that stored pairs as it
    // went would already have changed key 0 when it threw.
    EXPECT_THROW(PT::ParseBoostInto(boosts, "0|9|1|x|"), ProfileTextError);
    EXPECT_EQ(boosts.at(0), 0); // nothing of a bad text was taken
}

TEST(ProfileTextTest, OutsideStringsLoseTheirSeparatorsSoTheKeyStaysReadable)
{
    // A typed gift code, a remote A/B name and a friend id holding separators.
    const std::vector<std::string> codes{"GIFT|2024", "ok"};
    // Left in, the bar would split one code into two on the next read. Losing a character is the
    // price for keeping the rest of the list readable.
    EXPECT_EQ(PT::ParseListString(PT::ListString(codes)), (std::vector<std::string>{"GIFT2024", "ok"}));
    const std::map<std::string, std::string> ab{{"camp:a|b", "var;1,2"}, {"plain", "x"}};
    const auto back = PT::ParseMapStringString(PT::MapStringString(ab));
    EXPECT_EQ(back, (std::map<std::string, std::string>{{"campab", "var12"}, {"plain", "x"}}));
    EXPECT_TRUE(PT::HasSeparator("a;b"));
    EXPECT_FALSE(PT::HasSeparator("ab"));
}

TEST(ProfileTextTest, RecordFormsRoundTripAndReadTheGivenExamples)
{
    EXPECT_EQ(PT::ParseFlagMap("3:True|4:false|"), (std::map<int32_t, bool>{{3, true}, {4, false}}));
    // Only a piece of exactly two parts counts: bad has one and 4:1:2 has three, so both are
    // skipped without an error.
    EXPECT_EQ(PT::ParseAchievementData("3:7|bad|4:1:2|"), (std::map<int32_t, int32_t>{{3, 7}}));

    const auto boxes = PT::ParseLootBoxes("null|2;600;1|");
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_FALSE(boxes[0]);
    ASSERT_TRUE(boxes[1]);
    EXPECT_EQ(boxes[1]->Type_, 2);
    EXPECT_EQ(boxes[1]->TimeOpen, 600);
    EXPECT_EQ(boxes[1]->Status, 1);
    EXPECT_EQ(PT::LootBoxes(boxes), "null|2;600;1|");

    MiniEventStoreData week{5, 2, 0, false, {}, {}};
    EXPECT_EQ(PT::MiniEvents({week}), "5;2;0;0;null;null|");
    week = {5, 2, 0, true, {1, 2}, {{3, 1000}}};
    EXPECT_EQ(PT::MiniEvents({week}), "5;2;0;1;1:2:;3:1000:|");
    const auto weeks = PT::ParseMiniEvents(PT::MiniEvents({week}));
    ASSERT_EQ(weeks.size(), 1u);
    EXPECT_EQ(weeks[0].rankclaimed, week.rankclaimed);
    EXPECT_EQ(weeks[0].timenextfree, week.timenextfree);
    // Five parts instead of six: the missing last one reads as empty.
    EXPECT_TRUE(PT::ParseMiniEvents("5;2;0;1;null|")[0].timenextfree.empty());

    const PT::RecommendInfo offers{{2, {{10, {1, 2}}, {11, {}}}}, {3, {}}};
    // Offer 3 has no packs and is written as 3:| but is not there after reading, while pack 11
    // with its empty list is kept. This form therefore does not round-trip an offer without packs.
    EXPECT_EQ(PT::Recommend(offers), "2:10,1,2,;11,;|3:|");
    EXPECT_EQ(PT::ParseRecommend(PT::Recommend(offers)), (PT::RecommendInfo{{2, {{10, {1, 2}}, {11, {}}}}}));

    // The two flags come first, claimed then new, and the tasks follow; here there are none.
    const auto tasks = PT::ParseTaskList("1:0:");
    EXPECT_TRUE(tasks.tasks.empty());
    EXPECT_TRUE(tasks.claimedBigReward);
    EXPECT_FALSE(tasks.newFeature);
    EXPECT_THROW(PT::ParseTaskList("1"), ProfileTextError);
    DailyQuestData task{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    const auto read = PT::ParseTaskList(PT::TaskList({task}, false, true));
    ASSERT_EQ(read.tasks.size(), 1u);
    EXPECT_EQ(read.tasks[0].status, 10);
    EXPECT_EQ(read.tasks[0].descriptionId, 2);
    EXPECT_TRUE(read.newFeature);

    const std::map<int32_t, QuestData> quests{{4, QuestData{4, 1, 10, 3, 2, 7, 50, true, 0}}};
    const auto questsBack = PT::ParseQuestMissionData(PT::QuestMissionData(quests));
    ASSERT_EQ(questsBack.size(), 1u);
    EXPECT_TRUE(questsBack.at(4).rewarded);
    EXPECT_EQ(questsBack.at(4).rewardPaymentMoney, 50);

    const std::map<int32_t, std::vector<int32_t>> guns{{3, {7, 0}}, {5, {2, 9}}};
    EXPECT_EQ(PT::MapIntIntArray(guns), "3:7:0:|5:2:9:|");
    EXPECT_EQ(PT::ParseMapIntIntArray(PT::MapIntIntArray(guns)), guns);
    // One number after the key is too few: the entries read above have two each.
    EXPECT_THROW(PT::ParseMapIntIntArray("3:7|"), ProfileTextError);

    const std::map<int32_t, InfoArmor> armour{{1, {2, 150}}, {3, {1, 80}}};
    const auto armourBack = PT::ParseMapArmor(PT::MapArmor(armour));
    ASSERT_EQ(armourBack.size(), 2u);
    EXPECT_EQ(armourBack.at(1).durability, 150);
    // A piece ended by a bar that is no armour entry is dropped and leaves an empty map, whereas
    // the text without a bar in the pair map test throws.
    EXPECT_TRUE(PT::ParseMapArmor("1|2|").empty());
}
