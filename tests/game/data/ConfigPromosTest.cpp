// The older offer tables: offers, packs (with the regional packs of offer 0) and pack items.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Core.h"
#include "engine/kvstore/MemoryKeyValueStore.h"
#include "game/core/KSystem.h"
#include "game/data/ConfigLoader.h"
#include "game/data/ConfigPromoPack.h"
#include "game/data/ConfigPromoPackItem.h"
#include "game/data/ConfigPromos.h"
#include "game/data/ConfigRecommend.h"

namespace {

// An offer row: id, user type, name, four empty titles, next offer, 2 unread user types, life
// time, alert time, delay time.
std::string Offer(int id, int userType, int next, long lifeTime, long delay)
{
    // The row's position in the table and its id are separate things. The tests give both the same
    // number, so the chain can be followed by either.
    std::string row = std::to_string(id) + "\t" + std::to_string(userType) + "\tOffer" + std::to_string(id);
    // Each pass adds five cells: an empty text, two zeros, a colour and a size. All four groups
    // must be there, or the next offer and the times would be read from the wrong columns.
    for (int i = 0; i < 4; ++i)
        row += "\t\t0\t0\tFFFFFF\t24";
    return row + "\t" + std::to_string(next) + "\t0\t0\t" + std::to_string(lifeTime) + "\t60\t" +
           std::to_string(delay) + "\n";
}

// A pack row: index, offer, position, size, store product, name, unread, price, then the card's
// former price, arrow and two labels.
std::string Pack(int index, int offer, int purchaseId)
{
    // Every pack gets the same card values, so a test can check them on whichever pack it likes.
    // Only the index, offer, store product and name differ.
    return std::to_string(index) + "\t" + std::to_string(offer) + "\t0\t0\t420\t560\t" + std::to_string(purchaseId) +
           "\tPack" + std::to_string(index) +
           "\t0\t1.99\t$4.99\t0\t-40\tC0C0C0\t26\ttrue\t1\t2\t0.5\tBest\t3\t4\tFFFFFF\t24\t\t0\t0\tFFFFFF\t20\n";
}

// The first line of a table is taken as its headings and gives no record, so its text does not
// matter, but leaving it out would lose the first row.
const std::string kHeader = "header\n";

TEST(ConfigPromos, OffersChainByPositionAndUserType)
{
    ConfigPromos offers;
    offers.LoadFromString(kHeader + Offer(0, 0, 1, 86400, 3600) + Offer(1, 0, 0, 172800, 7200) +
                          Offer(2, 1, 2, 3600, 60));
    ASSERT_EQ(offers.GetNumOfPromos(), 3);
    EXPECT_EQ(offers.GetFirstPromoID(), 0);
    // Offers 0 and 1 belong to user type 0 and offer 2 to type 1. A type without offers gives -1,
    // which cannot be mistaken for the valid id 0.
    EXPECT_EQ(offers.GetFirstPromoIDByUserType(1), 2);
    EXPECT_EQ(offers.GetFirstPromoIDByUserType(5), -1);
    EXPECT_EQ(offers.GetNextPromoID(0, 0), 1);
    EXPECT_EQ(offers.GetNextPromoID(0, 1), 2); // the row is for free players: the paying chain's start
    // An unknown position does not end the chain: it starts again at the first offer of the user
    // type, here offer 0.
    EXPECT_EQ(offers.GetNextPromoID(7, 0), 0); // no such position
    const PromosRecord_* second = offers.GetConfigById(1);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->lifeTime, 172800);
    EXPECT_EQ(second->alertTime, 60);
    EXPECT_EQ(second->delayTime, 7200);
    EXPECT_EQ(offers.GetConfigById(9), nullptr);

    // The flag is static and shared by all tests, and it is read while the table loads. It is
    // therefore set before the load and cleared straight after, ahead of the check; the row's 3600
    // has become 1 by then.
    ConfigRecommend::isUseCheat = true; // developer mode: offers follow each other after 1 s
    ConfigPromos quick;
    quick.LoadFromString(kHeader + Offer(0, 0, 1, 86400, 3600));
    ConfigRecommend::isUseCheat = false;
    EXPECT_EQ(quick.GetConfigById(0)->delayTime, 1);
}

// Gives each test a fresh pack table and a KSystem whose detected country decides which packs of
// offer 0 are listed. Offer 0 has packs 0, 1 and 2; offer 1 lists pack 3 twice, under two store
// products, and also has a pack 0 of its own.
class ConfigPromoPackRegion : public ::testing::Test
{
protected:
    void SetUp() override
    {
        system = world.CreateObject("KSystem")->AddComponent<KSystem>();
        packs.LoadFromString(kHeader + Pack(0, 0, 40) + Pack(1, 0, 41) + Pack(2, 0, 42) + Pack(3, 1, 43) +
                             Pack(3, 1, 44) + Pack(0, 1, 45));
    }
    std::vector<int> Indices(int type) const
    {
        std::vector<int> out;
        for (const PromoPackRecord_* row : packs.GetListConfigByType(type))
            out.push_back(row->index);
        return out;
    }

    // The order of these members matters. The override refers to the store, and both must exist
    // before the world and its components and outlive them; members are destroyed in reverse order
    // of declaration.
    engine::MemoryKeyValueStore store;
    engine::ScopedKeyValueStoreOverride storeOverride{store};
    engine::World world;
    KSystem* system = nullptr;
    ConfigPromoPack packs;
};

TEST_F(ConfigPromoPackRegion, OfferZeroHasRegionalPacks)
{
    struct Row
    {
        const char* country;
        std::vector<int> offerZero;
    };
    // JP and KR get packs 1 and 2 in place of pack 0, and the others get pack 0 alone. The match
    // is exact, so lower-case "jp" counts as any other country. The table is loaded once and the
    // country changes between calls, so the choice is made at each look-up.
    for (const Row& row : {Row{"JP", {1, 2}}, Row{"KR", {1, 2}}, Row{"TH", {0}}, Row{"", {0}}, Row{"jp", {0}}}) {
        system->countryAutoDetect = row.country;
        EXPECT_EQ(Indices(0), row.offerZero) << row.country;
        EXPECT_EQ(Indices(1), (std::vector<int>{3, 3, 0})) << row.country; // other offers keep every pack
    }
}

TEST_F(ConfigPromoPackRegion, LookUpsOfThePackTable)
{
    EXPECT_EQ(packs.GetNumOfPack(1), 2); // pack 3 twice counts once
    // The count takes in all packs of offer 0, regional or not, so it can be larger than the list
    // a player gets.
    EXPECT_EQ(packs.GetNumOfPack(0), 3);
    EXPECT_EQ(packs.GetNumOfPack(7), 0);
    EXPECT_EQ(packs.GetPackIndexByPurchaseID(44), 3);
    // 300 - 256 = 44, so a product id cut to 8 bits would wrongly find pack 3 here.
    EXPECT_EQ(packs.GetPackIndexByPurchaseID(300), -1);
    const PromoPackRecord_* pack = packs.GetConfigByIndex(2);
    ASSERT_NE(pack, nullptr);
    EXPECT_EQ(pack->purchaseId, 42);
    EXPECT_EQ(pack->fakePrice, "$4.99");
    EXPECT_TRUE(pack->hasArrow);
    EXPECT_FLOAT_EQ(pack->aScale, 0.5f);
    EXPECT_EQ(pack->label1, "Best");
    EXPECT_FLOAT_EQ(pack->posX1, 3.0f); // no label size column before the position
    EXPECT_FLOAT_EQ(pack->posY1, 4.0f);
    EXPECT_EQ(pack->size2, 20);
    EXPECT_EQ(packs.GetAllConfig().size(), 6u);
}

TEST(ConfigPromoPackItem, ItemsByPackAndTheShorterLayout)
{
    ConfigPromoPackItem items;
    // These cells follow the amount and are the same for every item. The empty ones are
    // deliberate: a missing depth must read as 0 without moving the columns after it.
    const std::string tail =
        "\t0\t1\t0\t0\tx1\t0\t0\tFFFFFF\t24\t\t\t0\t0\tFFFFFF\t24\t3\ttrue\tbadge\t1.5\t7\t8\t\tsave\t11\t"
        "12\tFF0000\t22\t13\t14\n";
    // The items of pack 5 stand first and third with one of pack 6 between them, so the look-up
    // must search the whole table and keep its order.
    items.LoadFromString(kHeader + "0\t5\tGOLD\tGOLD\ticon_gold\t300" + tail + "1\t6\tCASH\tCASH\ticon_cash\t900" +
                         tail + "2\t5\tAIDKID\tAIDKID\ticon_aid\t5" + tail);
    ASSERT_TRUE(items.isLoaded());
    const auto pack5 = items.GetListItemByPackID(5);
    ASSERT_EQ(pack5.size(), 2u);
    EXPECT_EQ(pack5[0]->item, "GOLD");
    EXPECT_EQ(pack5[1]->amount, 5);
    EXPECT_TRUE(items.GetListItemByPackID(9).empty());
    const PromoPackItemRecord_* cash = items.GetConfigByIndex(1);
    ASSERT_NE(cash, nullptr);
    EXPECT_EQ(cash->depth1, 0); // an empty depth reads as 0
    EXPECT_EQ(cash->depth2, 3);
    EXPECT_EQ(cash->exImage, "badge");
    EXPECT_FLOAT_EQ(cash->exScale, 1.5f);
    EXPECT_EQ(cash->exDepth, 0);
    EXPECT_EQ(cash->labelDes, "save");
    EXPECT_FLOAT_EQ(cash->desPosX, 11.0f); // no scale column before the description's position
    EXPECT_EQ(cash->desColor, "FF0000");
    EXPECT_EQ(cash->desSize, 22);
    EXPECT_FLOAT_EQ(cash->desArrowPosY, 14.0f);
}

} // namespace

namespace {

TEST(ConfigPromosContent, TheShippedRowsLoadAndNameEachOther)
{
    std::unique_ptr<ConfigPromos> offers;
    std::unique_ptr<ConfigPromoPack> packs;
    std::unique_ptr<ConfigPromoPackItem> items;
    // Unlike the tests above, this one reads the tables from their content paths. Each loader call
    // fills the pointer it is given, so the pointer is checked before isLoaded is called on it.
    ConfigLoader::LoadDataConfig(offers, {ConfigPromos::kPath});
    ConfigLoader::LoadDataConfig(packs, {ConfigPromoPack::kPath});
    ConfigLoader::LoadDataConfig(items, {ConfigPromoPackItem::kPath});
    ASSERT_TRUE(offers && offers->isLoaded());
    ASSERT_TRUE(packs && packs->isLoaded());
    ASSERT_TRUE(items && items->isLoaded());
    EXPECT_GT(offers->GetNumOfPromos(), 0);
    for (const PromosRecord_& offer : offers->GetAllConfig()) {
        // Every offer needs a successor that exists. The last of a chain may point back to an
        // earlier offer or to itself, as offer 2 does in the chain test.
        EXPECT_NE(offers->GetConfigById(offer.nextPromo), nullptr) << offer.id;
        EXPECT_GT(offer.lifeTime, 0) << offer.id;
    }
    for (const PromoPackRecord_& pack : packs->GetAllConfig()) {
        EXPECT_NE(offers->GetConfigById(pack.promoType), nullptr) << "pack " << int(pack.index);
        // A pack without items would have nothing to show or give. The cast to int makes the index
        // print as a number whatever integer type the field has.
        EXPECT_FALSE(items->GetListItemByPackID(pack.index).empty()) << "pack " << int(pack.index);
    }
    // The same link from the other side: an item whose pack does not exist would never be listed.
    // The loop goes by position because item indices need not run without gaps.
    for (int i = 0; i < items->count(); ++i) {
        const PromoPackItemRecord_* item = items->GetRecordAt(i);
        EXPECT_NE(packs->GetConfigByIndex(item->packID), nullptr) << "item " << int(item->index);
    }
}

} // namespace
