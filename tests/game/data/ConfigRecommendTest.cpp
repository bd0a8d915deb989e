// Offers, packs, the bank, the piggy bank and the starter rules.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/data/ConfigBasicGamePack.h"
#include "game/data/ConfigPiggyBankInfo.h"
#include "game/data/ConfigRecommend.h"
#include "game/data/ConfigRecommendPack.h"
#include "tests/game/data/TableRows.h"

namespace {

// An offer row: id, user type, next offer, life time, repeats and their life times.
std::string Offer(int id, int userType, int next, long lifeTime, int repeat = 0, const std::string& perRepeat = "")
{
    std::string row = std::to_string(id) + "\t" + std::to_string(userType) + "\tOffer";
    for (int n = 0; n < 4; ++n)
        row += "\ttitle\t0\t0\tFFFFFF\t30";
    row += "\t" + std::to_string(next) + "\t0\t0\t" + std::to_string(lifeTime) + "\t0\t60\t" + std::to_string(repeat) +
           "\t" + perRepeat;
    return row;
}

// A pack row with the given number, offer and store product; the layout cells are plain.
std::string Pack(int index, int promo, int purchase)
{
    std::string row = std::to_string(index) + "\t" + std::to_string(promo) + "\t0\t0\t400\t500\t" +
                      std::to_string(purchase) + "\tPack\t0\t1.99\t\t0\t0\tFFFFFF\t20\tfalse\t0\t0\t1";
    row +=
        "\t\t0:0\t0\t0\tFFFFFF\t20\t\t0:0\t0\t0\tFFFFFF\t20\tfalse\t\t1\tbg1\tfalse\tfalse\t0\t0\tfalse\t\tfalse\t0\t0";
    row += "\tFFE000\t0\t0\tFFFFFF\t30\tFF0000\t0\t0\t20";
    return row;
}

// A bank row: index, value, typeA, iOS value.
std::string Bank(int index, int value, int typeA, int iosValue)
{
    return std::to_string(index) + "\t" + std::to_string(value) + "\t\t\t" + std::to_string(typeA) +
           "\t0.99\t0.99\t0\t0\t\t" + std::to_string(index) + "\t0\t\ticon\t0\t\t" + std::to_string(iosValue) +
           "\t\t\t\t\t\t\t\tnia_" + std::to_string(index) + "\t\t\t\t";
}

} // namespace

TEST(OfferTables, NextOfferFollowsTheChainOfTheUserType)
{
    auto offers = LoadTableRows<ConfigRecommend>(
        {Offer(0, 0, 1, 100), Offer(1, 0, 2, 100), Offer(2, 1, 0, 100), Offer(3, 1, 2, 100)});
    EXPECT_EQ(offers->GetFirstPromoID(), 0);
    EXPECT_EQ(offers->GetFirstPromoIDByUserType(1), 2);
    EXPECT_EQ(offers->GetFirstPromoIDByUserType(5), -1);
    EXPECT_EQ(offers->GetNextPromoID(1, 0), 2);
    EXPECT_EQ(offers->GetNextPromoID(0, 1), 2); // offer 0 is for free players: start the paying chain
    // An id that is no position in the table starts the chain over instead of reading past it.
    EXPECT_EQ(offers->GetNextPromoID(17, 0), 0);
    EXPECT_EQ(offers->GetNextPromoID(-1, 1), 2);

    ConfigRecommend empty;
    EXPECT_EQ(empty.GetFirstPromoID(), -1);
    EXPECT_EQ(empty.GetNextPromoID(0, 0), -1);
}

TEST(OfferTables, RepeatsTakeTheirLifeTimeOnce)
{
    auto offers =
        LoadTableRows<ConfigRecommend>({Offer(0, 0, 0, 86400, 2, "43200;;21600"), Offer(1, 0, 0, 500, 2, "abc")});
    const RecommendRecord* offer = offers->GetConfigById(0);
    EXPECT_EQ(offer->lifeTime(0), 86400); // not a repeat
    EXPECT_EQ(offer->lifeTime(1), 43200);
    EXPECT_EQ(offer->lifeTime(2), 43200); // replaced once per repeat
    offers->ResetLifeTime();
    EXPECT_EQ(offer->lifeTime(2), 21600); // the empty entry is dropped
    offers->ResetLifeTime();
    EXPECT_EQ(offer->lifeTime(5), 21600); // beyond the repeats: unchanged
    EXPECT_EQ(offers->GetConfigById(1)->lifeTime(1), 500);
}

TEST(OfferTables, PacksByOfferAndProduct)
{
    auto packs =
        LoadTableRows<ConfigRecommendPack>({Pack(1, 0, 101), Pack(2, 0, 102), Pack(2, 0, 103), Pack(3, 1, 104)});
    EXPECT_EQ(packs->GetNumOfPack(0), 2); // two rows of pack 2 count once
    EXPECT_EQ(packs->GetListConfigByType(0).size(), 3u);
    EXPECT_EQ(packs->GetPackIndexByPurchaseID(104), 3);
    EXPECT_EQ(packs->GetPackIndexByPurchaseID(999), -1);
    EXPECT_EQ(packs->GetConfigByIndex(2)->purchaseId, 102);
}

TEST(OfferTables, BankPicksTheSmallestValueOfTheStoreInUse)
{
    auto bank = LoadTableRows<ConfigBasicGamePack>(
        {Bank(1, 500, 0, 300), Bank(2, 100, 0, 300), Bank(3, 100, 0, 900), Bank(4, 7, 1, 7)});
    EXPECT_EQ(bank->GetMinConfigByID(0, 0)->index, 2); // Google: 100, the first of the two
    EXPECT_EQ(bank->GetMinConfigByID(0, 1)->index, 1); // iOS: 300 against 300 and 900
    EXPECT_EQ(bank->GetMinConfigByID(0, 7)->index, 2); // an unknown store reads the Google column
    EXPECT_EQ(bank->GetMinConfigByID(5, 0), nullptr);
    EXPECT_EQ(bank->GetConfigByTypeA(1)->index, 4);
    EXPECT_EQ(bank->GetConfigByNIAID("nia_3")->index, 3);
    EXPECT_EQ(bank->GetConfigByIndex(1)->oldValue, 0); // empty cells take their declared values
}

TEST(OfferTables, PiggyBankLevelsAndPopupSteps)
{
    auto piggy = LoadTableRows<ConfigPiggyBankInfo>(
        {"1\t5\t300\t1|3|5\t4\t1\t60\t2.99", "2\t8\t600\t|2||\t0\t2\t61\t4.99", "3\t12\t1200\t\t-1\t3\t62\t9.99"});
    const ConfigPiggyBankRecord* level1 = piggy->GetPiggyBankInfoByLevel(1);
    struct Case
    {
        const ConfigPiggyBankRecord* row;
        int step;
        bool shows;
    };
    const ConfigPiggyBankRecord* level2 = piggy->GetPiggyBankInfoByLevel(2);
    const ConfigPiggyBankRecord* level3 = piggy->GetPiggyBankInfoByLevel(3);
    const Case cases[] = {
        {level1, 3, true},  {level1, 4, false},  {level1, 12, true}, {level1, 13, false}, {level2, 2, true},
        {level2, 0, false}, {level2, 20, false}, {level3, 11, true}, {level3, 5, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.row->CanShowPiggyBankPopup(c.step), c.shows) << c.row->PigLevel << " step " << c.step;
    EXPECT_EQ(piggy->GetPiggyBankInfoByLevel(9), level3);
    ConfigPiggyBankInfo empty;
    EXPECT_EQ(empty.GetPiggyBankInfoByLevel(1), nullptr);
}
