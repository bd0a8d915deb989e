// A pack's item rows turned into what the pack gives.
#include "OfferFixture.h"

#include "game/data/ConfigPiggyBankInfo.h"
#include "game/offers/Offers.h"
#include "game/offers/PromoPack.h"
#include "game/profile/BoostItems.h"

using namespace offertest;
using T = RecommendPackMng::TYPE;

namespace {

// Feeds hand-written item rows through the same tables the game reads and checks the PromoPack
// that comes out.
class PackContentsTest : public OfferFixture
{
protected:
    // Loads a TRIGGER family of one offer, 0, holding one pack, 4, with the given item rows, then
    // reads pack 4 back. Rows must name pack 4 to count.
    PromoPack Contents(const std::vector<std::string>& rows)
    {
        Family(T::TRIGGER, {Offer(0)}, {Pack(4, 0)}, rows, kTriggerFields);
        return GetPromoPackItemsByPackID(*system, 4, T::TRIGGER);
    }
};

} // namespace

// Plain amounts are overwritten by later rows, while list entries are appended, duplicates
// included. Rows with an unknown gun, a skin without a number or no usable piece count are dropped
// without disturbing the others.
TEST_F(PackContentsTest, AmountsAreSetByTheirLastRowWhileGunsSkinsGlovesAndBoostsAccumulate)
{
    const PromoPack pack = Contents({
        Item(1, 4, "GOLD", "GOLD", "icon", 100),
        Item(2, 4, "GOLD", "GOLD", "icon", 250),
        Item(3, 4, "GUN", "AK47"),
        Item(4, 4, "GUN", "AK47"),
        Item(5, 4, "GUN", "NoSuchGun"),
        Item(6, 4, "SKIN", "MP5", "MP5_2"),
        Item(7, 4, "SKIN", "MP5", "MP5_2"),
        Item(8, 4, "SKIN_ONLY", "M1911", "M1911_1"),
        Item(9, 4, "SKIN", "MP5", "MP5_gold"),
        Item(10, 4, "EQUIPMENT", "Glove_Frost", "Glove_Frost"),
        Item(11, 4, "EQUIPMENT", "", "Glove_Frost"),
        Item(12, 4, "SKIN_PIECE", "", "AK47", 4),
        Item(13, 4, "SKIN_PIECE", "", "AK47", 6),
        Item(14, 4, "SKIN_PIECE", "", "Minigun", 0),
        Item(15, 4, "SKIN_PIECE", "", "", 3),
        Item(16, 4, "CASH", "CASH", "icon", 5000),
        Item(17, 4, "DIAMOND", "DIAMOND", "icon", 7),
        Item(18, 4, "GRENADE", "GRENADE", "icon", 3),
        Item(19, 4, "AIDKID", "AIDKID", "icon", 2),
        Item(20, 4, "EVENT", "HAT", "token", 40),
        Item(21, 4, "EVENT", "CAP", "token", 90),
        Item(22, 4, "GACHATICKET", "HAT", "monkeyTicket_f2", 5),
        Item(23, 4, "GACHATICKET", "CAP", "monkeyTicket_f3", 9),
        Item(24, 4, "BOOST", "DOUBLECASH", "icon", 3),
        Item(25, 4, "BOOST", "TRIPLECASH", "icon", 2),
        Item(26, 4, "NONE", "GOLD", "icon", 999),
        Item(27, 5, "GOLD", "GOLD", "icon", 777), // another pack's row
    });
    // The later 250 replaces 100 instead of making 350. The NONE row's 999 is ignored although it
    // names GOLD, because the type column decides.
    EXPECT_EQ(pack.goldAmount, 250);
    // Two AK47 rows give gun id 10 twice, and NoSuchGun adds no entry.
    EXPECT_EQ(pack.listGunID, (std::vector<int32_t>{10, 10}));
    // The skin number comes from the end of the name, so MP5_2 gives 2, once per row, and MP5_gold
    // gives nothing.
    EXPECT_EQ(pack.listSkin, (std::map<std::string, std::vector<int32_t>>{{"MP5", {2, 2}}}));
    EXPECT_EQ(pack.listSkinOnly, (std::map<std::string, std::vector<int32_t>>{{"M1911", {1}}}));
    EXPECT_EQ(pack.listGloves, (std::vector<std::string>{"Glove_Frost"}));
    // Pieces are set, not summed: 4 and then 6 leaves 6. A count of 0 or an empty gun name makes
    // no map entry.
    EXPECT_EQ(pack.dicGunPieces, (std::map<std::string, int32_t>{{"AK47", 6}}));
    EXPECT_EQ(pack.cashAmount, 5000);
    EXPECT_EQ(pack.diamondAmount, 7);
    EXPECT_EQ(pack.grenadeAmount, 3);
    EXPECT_EQ(pack.aidKidAmount, 2);
    // The last-row rule does not hold for event rows: the CAP rows come later with 90 and 9, yet
    // the HAT rows' 40 and 5 stand.
    EXPECT_EQ(pack.eventToken, 40);
    EXPECT_EQ(pack.eventCrossbowTicket, 5);
    EXPECT_EQ(pack.eventCrossbowIcon, "monkeyTicket_f2");
    ASSERT_EQ(pack.listBoost.size(), 2u);
    EXPECT_EQ(pack.listBoost[0].type, BoostItems::DoubleGold);
    EXPECT_EQ(pack.listBoost[0].amount, 3);
    // An unknown boost name is kept as None with its amount, so readers of listBoost must expect
    // that type.
    EXPECT_EQ(pack.listBoost[1].type, BoostItems::None);
    EXPECT_EQ(pack.listBoost[1].amount, 2);
}

TEST_F(PackContentsTest, APackWithoutRowsOrAFamilyWithoutTablesGivesNothing)
{
    // Two routes to an empty result: pack 4 exists but has no item rows, and the OTHER family has
    // no tables to look in.
    for (const PromoPack& pack : {Contents({}), GetPromoPackItemsByPackID(*system, 4, T::OTHER)}) {
        EXPECT_TRUE(pack.listGunID.empty() && pack.listSkin.empty() && pack.listSkinOnly.empty() &&
                    pack.listBoost.empty() && pack.listGloves.empty() && pack.dicGunPieces.empty());
        EXPECT_EQ(pack.goldAmount + pack.cashAmount + pack.diamondAmount + pack.grenadeAmount + pack.aidKidAmount +
                      pack.eventToken + pack.eventCrossbowTicket,
                  0);
        EXPECT_EQ(pack.eventCrossbowIcon, "");
    }
}

TEST_F(PackContentsTest, ThePiggyBankPackGivesTheGoldThePigHolds)
{
    // The shipped piggy bank: level 2 gathers 8 gold a step, 600 at most.
    loaded.push_back("_configPiggyBankInfo");
    // The level row supplies the step value and the cap, so the expected amounts below follow from
    // this text alone.
    ConfigManager::instance().configPiggyBankInfo()->LoadFromString(
        "PigLevel\tGoldPerStep\tGoldMax\tShowingSteps\tShowingStepDistance\tShowingDayDistance\tPurchaseID\tPrice\n"
        "1\t5\t300\t1\t4\t1\t60\t1.99\n2\t8\t600\t2\t5\t2\t61\t2.99\n");
    // The gold row starts at 0, so any gold in the result must have come from the pig.
    Family(T::PIGGYBANK, {Offer(0)}, {Pack(1, 0, 2.99f, 1, 61)}, {Item(1, 1, "GOLD", "GOLD", "icon", 0)},
           {"_configPiggyBank", "_configPiggyBankPack", "_configPiggyBankPackItem"});
    system->userData.piggyBank_PigLevel = 2;
    system->userData.piggyBank_CurStep = 12;
    // Twelve steps of 8 gold make 96, below the cap of 600.
    EXPECT_EQ(GetPromoPackItemsByPackID(*system, 1, T::PIGGYBANK).goldAmount, 96);
    // The amount stays in the table's row for every later reader.
    EXPECT_EQ(ConfigManager::instance().configPiggyBankPackItem()->GetConfigByIndex(1)->amount, 96);
    system->userData.piggyBank_CurStep = 100;
    // A hundred steps would make 800, so the cap gives 600. The amount is worked out anew on each
    // read, as the row still held 96 from the call before.
    EXPECT_EQ(GetPromoPackItemsByPackID(*system, 1, T::PIGGYBANK).goldAmount, 600);
}
