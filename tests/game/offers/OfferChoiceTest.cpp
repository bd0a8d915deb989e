// Which offers the chooser lists for given profiles, clocks, windows and histories.
#include "OfferFixture.h"

#include "engine/resources/Resources.h"
#include "game/data/ConfigPiggyBankInfo.h"
#include "game/events/LazyEventController.h"
#include "game/offers/Offers.h"
#include "game/profile/EventStatics.h"
#include "game/server/ServerConfigManager.h"

using namespace offertest;
using T = RecommendPackMng::TYPE;
using List = std::vector<RecommendPackID>;

namespace {

// The tests set a profile, a clock, server windows and event flags, then compare the ordered list
// that GetRecommendPack returns. Each family of offers has its own conditions for being open, and
// its rows are then filtered by purchases, ownership or id. SetUp silences the sources that could
// add offers on their own, so a list holds only what the test loads. The event and server flags
// are static and outlive a test, which is why TearDown puts them back. NoAssets serves as an event
// bundle that finds nothing, for events that must have a bundle loaded.
struct NoAssets : engine::IResourceProvider
{
    std::optional<std::string> Find(std::string_view) override { return std::nullopt; }
};

// The names follow the order of the row lists given to Family: offers, packs, items.
const std::vector<std::string> kPermanentFields = {"_configRecommend_Permanent", "_configRecommendPack_Permanent",
                                                   "_configRecommendPackItem_Permanent"};

class OfferChoiceTest : public OfferFixture
{
protected:
    void SetUp() override
    {
        OfferFixture::SetUp();
        // Permanent offers need no window or event, so any loaded rows would turn up in every
        // expected list.
        NoPermanentOffers();
        system->userData.abTestingInfo["ChallengeMode"] = "off";
        // At step 0 the piggy bank stays out of the lists; the test of the list's order raises it
        // to 1 to bring it in.
        system->userData.piggyBank_CurStep = 0;
    }

    // The base teardown runs last because the lines before it still use system.
    void TearDown() override
    {
        EventServerWindow::isSpecEventValid = false;
        EventServerWindow::isMonkeyEventValid = false;
        EventStatics::Form = 1;
        ServerConfigManager::hasSpecialOfferFromServer = false;
        ServerConfigManager::hasSpecialOfferForm2FromServer = false;
        system->eventBundle.reset();
        system->multiEventBundle.reset();
        OfferFixture::TearDown();
    }

    // Opens the main event in the given form. The form decides which families are sold: form 1
    // lists tokens and skins, form 4 the battle pass.
    void OpenEvent(int form)
    {
        EventStatics::Form = form;
        EventServerWindow::isSpecEventValid = true;
        // The end is far enough away that advancing the test clock cannot close the event by
        // accident.
        EventServerWindow::endSpecEvent = engine::DateTime::FromCivil(9000, 1, 1);
        system->eventBundle = std::make_shared<NoAssets>();
    }

    // Opens the mini event, which has its own flag and bundle, independent of the main event. The
    // selling types are ids that each end in a semicolon, as in "1;2;".
    void OpenMiniEvent(const std::string& sellingTypes)
    {
        EventServerWindow::isMonkeyEventValid = true;
        system->multiEventBundle = std::make_shared<NoAssets>();
        OfferWindows::miniGameSellingTypes = sellingTypes;
    }

    // The clock stands still unless a test advances it, so windows can be tested to a single tick.
    int64_t Now() const { return engine::Clock::Now().Ticks(); }
};

} // namespace

TEST_F(OfferChoiceTest, WithNothingRunningOnlyPermanentOffersNotBoughtAndNotOwnedAreListed)
{
    Family(T::PERMANENT, {Offer(0), Offer(1), Offer(2), Offer(3), Offer(4)},
           {Pack(1, 0), Pack(2, 0), Pack(3, 1), Pack(5, 2), Pack(6, 4), Pack(7, 3)},
           // Offer 0: two guns in two packs (indexes from 1); offer 2: a lasting boost; offer 4: gold only.
           {Item(1, 1, "GUN", "AK47"), Item(2, 2, "GUN", "Minigun"), Item(3, 5, "BOOST", "NEVERREPAIR"),
            Item(4, 6, "GOLD", "GOLD", "icon", 100), Item(5, 7, "GOLD", "GOLD", "icon", 100)},
           kPermanentFields);
    // Pack 7 is the only pack of offer 3, so this one purchase removes the offer from all the
    // cases.
    SetBoughtPackInPromoType(*system, 3, 7, T::PERMANENT);
    struct Case
    {
        const char* what;
        std::vector<int> guns;
        int neverRepair;
        List listed;
    };
    // Offer 3 is bought; offer 1 (a pack without rows) and offer 4 (gold) are always listed.
    const std::vector<Case> cases = {
        {"no gun owned", {}, 0, {{0, T::PERMANENT}, {1, T::PERMANENT}, {2, T::PERMANENT}, {4, T::PERMANENT}}},
        {"one of the two guns owned", {10}, 0,
         {{0, T::PERMANENT}, {1, T::PERMANENT}, {2, T::PERMANENT}, {4, T::PERMANENT}}},
        {"both guns owned", {10, 8}, 0, {{1, T::PERMANENT}, {2, T::PERMANENT}, {4, T::PERMANENT}}},
        {"the lasting boost held", {10, 8}, 2, {{1, T::PERMANENT}, {4, T::PERMANENT}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Guns add up in the inventory, so it is emptied to start each case from its own list.
        system->userData.inventory.clear();
        for (int gun : c.guns)
            Own(gun);
        // Key 7 is the boost that the tables name NEVERREPAIR; a count of 0 means it is not held.
        system->userData.inventoryBoostItem[7] = c.neverRepair;
        EXPECT_EQ(packs->GetRecommendPack(), c.listed);
        // With no other family open, the full list and the permanent list must be equal.
        EXPECT_EQ(packs->GetPermanentPack(), c.listed);
    }
    // Both guns are owned by now, yet both ids come back: this lookup reports what the packs
    // contain, in pack order, without regard to ownership.
    EXPECT_EQ(packs->GetGunIDFromPack(0, T::PERMANENT), (std::vector<int32_t>{10, 8}));
    EXPECT_EQ(packs->GetBoostIDFromPack(2, T::PERMANENT), (std::vector<int32_t>{7}));
    EXPECT_TRUE(packs->GetGunIDFromPack(0, T::EVENT_TOKEN).empty());
}

TEST_F(OfferChoiceTest, AnOfferWhoseIdNamesTheRestorePurchasesRowIsKeptBack)
{
    // Pack 3 belongs to offer 9, not to offer 3. Offer 3 is held back because its id equals the
    // index of that pack row, which carries purchase id -100; offer 4 matches an ordinary row and
    // is listed.
    Family(T::PERMANENT, {Offer(3), Offer(4)}, {Pack(3, 9, 0.0f, 1, -100), Pack(4, 4)}, {}, kPermanentFields);
    EXPECT_EQ(packs->GetRecommendPack(), (List{{4, T::PERMANENT}}));
}

TEST_F(OfferChoiceTest, TheStarterOfferIsOpenUpToTheEndOfItsLifeTime)
{
    // The second argument of Offer is the life time in seconds, counted from
    // lastTimeOpenPromoPack.
    Family(T::STARTER, {Offer(0, 3600)}, {Pack(1, 0)}, {Item(1, 1, "GOLD", "GOLD")}, kStarterFields);
    UserData& u = system->userData;
    u.curPromo(0);
    u.lastTimeOpenPromoPack = Now();
    // Exactly 3600 seconds after opening, the offer is still listed: the end itself belongs to the
    // window.
    clock.Advance(engine::TimeSpan::FromSeconds(3600));
    EXPECT_EQ(packs->GetRecommendPack(), (List{{0, T::STARTER}}));
    EXPECT_EQ(packs->GetStarterAndSpeicalOffer(), (List{{0, T::STARTER}}));
    // One tick more is past the end.
    clock.Advance(engine::TimeSpan(1));
    EXPECT_TRUE(packs->GetStarterPackFromUserData().empty());
    // Open again, but its only pack bought: nothing left to show.
    u.lastTimeOpenPromoPack = Now();
    SetBoughtPackInPromoType(*system, 0, 1, T::STARTER);
    EXPECT_TRUE(packs->GetStarterPackFromUserData().empty());
    // An id of -1 names no starter offer, so there is no row to list.
    u.curPromo(-1);
    EXPECT_TRUE(packs->GetStarterPackFromUserData().empty());
}

TEST_F(OfferChoiceTest, ServerSpecialOffersFollowTheirWindowAndTheirTwoBoughtFlags)
{
    // Rows 10, 11, 12 by position; row 13 has no pack, row 14's pack gives a gun the player owns.
    Family(T::SPECIALOFFERS, {Offer(10), Offer(11), Offer(12), Offer(13), Offer(14)},
           {Pack(1, 10), Pack(2, 11), Pack(3, 12), Pack(5, 14)}, {Item(1, 5, "GUN", "AK47")}, {});
    Own(10);
    UserData& u = system->userData;
    struct Case
    {
        // Labels the case in a failure message.
        const char* what;
        bool announced;
        int64_t secondsLeft;
        // The flags go by row position, not by offer id: the first hides row 0, here offer 10, and
        // the second row 1, here offer 11.
        bool first, second;
        List listed;
    };
    const std::vector<Case> cases = {
        {"not announced", false, 600, false, false, {}},
        {"the window over", true, 0, false, false, {}},
        {"nothing bought", true, 600, false, false, {{10, T::SPECIALOFFERS}, {11, T::SPECIALOFFERS}, {12, T::SPECIALOFFERS}}},
        {"the first bought", true, 600, true, false, {{11, T::SPECIALOFFERS}, {12, T::SPECIALOFFERS}}},
        {"both bought", true, 600, true, true, {{12, T::SPECIALOFFERS}}},
    };
    // The last case leaves the window open and both flags set, and the check after the loop relies
    // on that state.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ServerConfigManager::hasSpecialOfferFromServer = c.announced;
        // With 0 seconds left the end equals the current time, which already counts as over.
        OfferWindows::specialOfferEnd = Now() + c.secondsLeft * engine::TimeSpan::TicksPerSecond;
        u.isBoughtCurrentSpeicalOfferPack1 = c.first;
        u.isBoughtCurrentSpeicalOfferPack2 = c.second;
        EXPECT_EQ(packs->GetRecommendPack(), c.listed);
    }
    // Without the ownership test (the map's offer button) the rows without packs or owned count too.
    EXPECT_EQ(packs->GetStarterAndSpeicalOffer(), (List{{12, T::SPECIALOFFERS}, {13, T::SPECIALOFFERS},
                                                        {14, T::SPECIALOFFERS}}));
    // The window with one tick left is open; with none it is closed.
    u.isBoughtCurrentSpeicalOfferPack1 = u.isBoughtCurrentSpeicalOfferPack2 = false;
    OfferWindows::specialOfferEnd = Now() + 1;
    EXPECT_EQ(packs->GetRecommendPack().size(), 3u);
    // Unlike the starter offer, this window is closed at its very end.
    OfferWindows::specialOfferEnd = Now();
    EXPECT_TRUE(packs->GetRecommendPack().empty());
}

TEST_F(OfferChoiceTest, EventOffersFollowTheEventItsFormAndTheIdLimit)
{
    // Event offers are listed up to id 199, so 200 stays out. The others keep the order of their
    // rows, 199 before 3, and are not sorted.
    Family(T::EVENT_TOKEN, {Offer(199), Offer(200), Offer(3)}, {Pack(199, 199), Pack(3, 3)},
           {Item(1, 3, "X2TOKEN", "HAT")}, {"_configRecommend_Event", "_configRecommendPack_Event",
                                            "_configRecommendPackItem_Event"});
    // Offer 2 has no pack and therefore does not appear among the listed skins.
    Family(T::EVENT_SKIN, {Offer(1), Offer(2)}, {Pack(1, 1)}, {},
           {"_configRecommend_EventSkin", "_configRecommendPack_EventSkin", "_configRecommendPackItem_EventSkin"});
    Family(T::EVENT_SKIN_SALEOFF, {Offer(7)}, {Pack(7, 7)}, {},
           {"_configRecommend_EventSkinSaleOff", "_configRecommendPack_EventSkinSaleOff",
            "_configRecommendPackItem_EventSkinSaleOff"});
    Family(T::EVENT_BATTLE_PASS, {Offer(150), Offer(210)}, {Pack(1, 150)}, {},
           {"_configRecommend_Event_BattlePass", "_configRecommendPack_Event_BattlePass",
            "_configRecommendPackItem_Event_BattlePass"});
    Family(T::EVENT_EQUIPMENT, {Offer(4)}, {Pack(4, 4)}, {},
           {"_configEventEquipments", "_configEventEquipmentPack", "_configEventEquipmentPackItems"});
    EXPECT_TRUE(packs->GetRecommendPack().empty()); // no event

    OpenEvent(1);
    const List tokensAndSkins = {{199, T::EVENT_TOKEN}, {3, T::EVENT_TOKEN}, {1, T::EVENT_SKIN}};
    EXPECT_EQ(packs->GetRecommendPack(), tokensAndSkins);
    // Only the offer that contains X2TOKEN goes; offer 199 of the same family stays.
    system->userData.havex2Token = true; // offer 3 sells the double tokens
    EXPECT_EQ(packs->GetRecommendPack(), (List{{199, T::EVENT_TOKEN}, {1, T::EVENT_SKIN}}));
    // This id selects the single equipment offer to sell, and it is added behind the tokens and
    // skins.
    OfferWindows::eventEquipmentPackId = 4;
    EXPECT_EQ(packs->GetRecommendPack().back(), (RecommendPackID{4, T::EVENT_EQUIPMENT}));
    // Set back to -1, which selects no equipment offer, so that the exact lists below stay free of
    // it.
    OfferWindows::eventEquipmentPackId = -1;
    // The event-skin sale-off: its rows, listed as event skins.
    OfferWindows::eventSkinPackSaleStart = Now();
    // The sale lasts 60,000 ms from its start, which is the 60 seconds the clock is advanced by
    // further down.
    OfferWindows::eventSkinPackSaleRemainMs = 60'000;
    // During the sale row 7 replaces row 1 but is still reported as EVENT_SKIN, so callers must
    // fetch the tables through GetConfigRecommendSet to find the right row.
    EXPECT_EQ(packs->GetRecommendPack(), (List{{199, T::EVENT_TOKEN}, {7, T::EVENT_SKIN}}));
    EXPECT_EQ(RecommendPackMng::GetConfigRecommendSet(T::EVENT_SKIN).recommend,
              RecommendPackMng::GetConfigRecommendSet(T::EVENT_SKIN_SALEOFF).recommend);
    // At exactly 60 seconds the sale is over and EVENT_SKIN leads to its ordinary tables again.
    clock.Advance(engine::TimeSpan::FromSeconds(60));
    EXPECT_NE(RecommendPackMng::GetConfigRecommendSet(T::EVENT_SKIN).recommend,
              RecommendPackMng::GetConfigRecommendSet(T::EVENT_SKIN_SALEOFF).recommend);

    // The battle-pass form lists its offers up to id 199 until the player pays in the event.
    OpenEvent(4);
    EXPECT_EQ(packs->GetRecommendPack(), (List{{150, T::EVENT_BATTLE_PASS}}));
    // A payment closes the battle-pass offers even though the event is still running.
    system->userData.isLazyEventPaidUser = true;
    EXPECT_TRUE(packs->GetRecommendPack().empty());
    EXPECT_TRUE(packs->GetBattlePassPacks().empty());
}

TEST_F(OfferChoiceTest, MiniEventOffersAreSoldByWholeSellingTypes)
{
    // The ids are chosen to catch partial matches: "12;" contains "2;", so a plain text search
    // would also list offer 2.
    Family(T::MONKEY_EVENT_TOKEN, {Offer(1), Offer(2), Offer(3), Offer(12), Offer(20)},
           {Pack(1, 1), Pack(2, 2), Pack(3, 3), Pack(12, 12)}, {},
           {"_configRecommend_MonkeyEvent", "_configRecommendPack_MonkeyEvent", "_configRecommendPackItem_MonkeyEvent"});
    struct Case
    {
        const char* selling;
        List listed;
    };
    const T M = T::MONKEY_EVENT_TOKEN;
    // Offer 20 has no pack and is always listed while a selling type is given.
    const std::vector<Case> cases = {
        {"12;", {{12, M}, {20, M}}},
        {"1;2;", {{1, M}, {2, M}, {20, M}}},
        {"3;12;", {{3, M}, {12, M}, {20, M}}},
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selling);
        OpenMiniEvent(c.selling);
        EXPECT_EQ(packs->GetRecommendPack(), c.listed);
    }
    // The last case left the selling types empty, so they are filled again below; the empty result
    // then comes from the closed event alone.
    EventServerWindow::isMonkeyEventValid = false;
    OfferWindows::miniGameSellingTypes = "12;";
    EXPECT_TRUE(packs->GetRecommendPack().empty());
}

TEST_F(OfferChoiceTest, TheListKeepsTheOrderOfItsSteps)
{
    Family(T::STARTER, {Offer(0)}, {Pack(1, 0)}, {}, kStarterFields);
    Family(T::SPECIALOFFERSFORM2, {Offer(5)}, {Pack(1, 5)}, {}, {});
    // Offer 250 has a pack of its own and is still left out, so static selling has an upper id
    // limit too.
    Family(T::STATIC_SELLING, {Offer(8), Offer(250)}, {Pack(1, 8), Pack(2, 250)}, {},
           {"_configSelling", "_configSellingPack", "_configSellingPackItem"});
    Family(T::PERMANENT, {Offer(2)}, {Pack(1, 2)}, {}, kPermanentFields);
    // This table is loaded directly instead of through Family, so its field name is added to the
    // list by hand.
    loaded.push_back("_configPiggyBankInfo");
    ConfigManager::instance().configPiggyBankInfo()->LoadFromString(
        "PigLevel\tGoldPerStep\tGoldMax\tShowingSteps\tShowingStepDistance\tShowingDayDistance\tPurchaseID\tPrice\n"
        "1\t5\t300\t1\t4\t1\t61\t1.99\n");
    // The pack's purchase id 61 matches the PurchaseID of level 1 in the table above, which ties
    // the pack to the pig's level.
    Family(T::PIGGYBANK, {Offer(0)}, {Pack(1, 0, 2.99f, 1, 61)}, {Item(1, 1, "GOLD", "GOLD", "icon", 0)},
           {"_configPiggyBank", "_configPiggyBankPack", "_configPiggyBankPackItem"});
    UserData& u = system->userData;
    u.curPromo(0);
    u.lastTimeOpenPromoPack = Now();
    // One step matches the ShowingSteps value of 1 in the level row.
    u.piggyBank_CurStep = 1;
    ServerConfigManager::hasSpecialOfferForm2FromServer = true;
    OfferWindows::specialOfferForm2End = Now() + engine::TimeSpan::TicksPerSecond;
    OfferWindows::hasStaticSellingFromServer = true;
    OfferWindows::staticSellingEnd = Now() + engine::TimeSpan::TicksPerSecond;
    // The order comes from the chooser, not from loading: the permanent tables were loaded before
    // the piggy bank's but are listed after it.
    EXPECT_EQ(packs->GetRecommendPack(), (List{{0, T::STARTER}, {5, T::SPECIALOFFERSFORM2}, {8, T::STATIC_SELLING},
                                               {0, T::PIGGYBANK}, {2, T::PERMANENT}}));
    // The piggy bank's pack bought: the pig is gone from the list.
    packs->OnPurchased(0, 1, T::PIGGYBANK, false);
    EXPECT_TRUE(packs->GetPiggyBankPack().empty());
}

TEST_F(OfferChoiceTest, BookingAPurchaseSkipsTheSpecialOffersOwnFlagsAndTheCheapestPackIsTheFirst)
{
    Family(T::TRIGGER, {Offer(0)}, {Pack(1, 0, 4.99f), Pack(2, 0, 1.99f), Pack(3, 0, 1.99f)}, {}, kTriggerFields);
    // With the last argument true nothing goes into the bought map, since special offers are
    // tracked by their own two flags; with false the same purchase is recorded.
    packs->OnPurchased(0, 2, T::TRIGGER, true);
    EXPECT_TRUE(system->userData.boughtRecommendPack.empty());
    packs->OnPurchased(0, 2, T::TRIGGER, false);
    EXPECT_TRUE(IsBoughtPackInPromoType(*system, 0, 2, T::TRIGGER));
    const RecommendPackMng::ConfigSet set = RecommendPackMng::GetConfigRecommendSet(T::TRIGGER);
    // The result is a position in the given list, not a pack index: packs 2 and 3 both cost 1.99
    // at positions 1 and 2, and the earlier one wins. Position 1 holds pack 2.
    EXPECT_EQ(RecommendPackMng::GetPackIndexWithLowestPrice(set.pack->GetListConfigByType(0)), 1);
    // An empty list gives -1, so the result must be checked before it is used as a position.
    EXPECT_EQ(RecommendPackMng::GetPackIndexWithLowestPrice({}), -1);
}

TEST_F(OfferChoiceTest, FamiliesTheirTablesAndTheirPackKeys)
{
    // A family without tables gives three null pointers, even for a value such as 27 or -1, so
    // callers can test the set before using it.
    for (T type : {T::OTHER, static_cast<T>(27), static_cast<T>(-1)}) {
        const RecommendPackMng::ConfigSet set = RecommendPackMng::GetConfigRecommendSet(type);
        EXPECT_EQ(set.recommend, nullptr);
        EXPECT_EQ(set.pack, nullptr);
        EXPECT_EQ(set.item, nullptr);
    }
    // For a user of type 1, STARTER leads to the paying user's tables. Type 0, set further down,
    // separates the two again.
    system->userData.userType = 1;
    const RecommendPackMng::ConfigSet starter = RecommendPackMng::GetConfigRecommendSet(T::STARTER);
    const RecommendPackMng::ConfigSet paying = RecommendPackMng::GetConfigRecommendSet(T::STARTER_PAYUSER);
    EXPECT_EQ(starter.recommend, paying.recommend);
    EXPECT_EQ(starter.pack, paying.pack);
    EXPECT_EQ(starter.item, paying.item);
    system->userData.userType = 0;
    EXPECT_NE(RecommendPackMng::GetConfigRecommendSet(T::STARTER).recommend, paying.recommend);

    // The key joins the family name, a plus sign, and the offer id and pack id with 1000 added to
    // each: 0 and 2 become 1000 and 1002, giving 10001002. Offer 150 with pack 0 gives 1150 and
    // 1000.
    EXPECT_EQ(RecommendPackMng::GetUniqueID(T::STARTER, 0, 2), "STARTER+10001002");
    EXPECT_EQ(RecommendPackMng::GetUniqueID(T::EVENT_BATTLE_PASS, 150, 0), "EVENT_BATTLE_PASS+11501000");
    EXPECT_EQ(RecommendPackMng::GetUniqueID(T::PERMANENT, 12, 0), "PERMANENT+10121000");
    // The added 1000 keeps the two parts at a fixed width for small ids, so swapped ids give
    // different keys: 10011000 against 10001001.
    EXPECT_NE(RecommendPackMng::GetUniqueID(T::TRIGGER, 1, 0), RecommendPackMng::GetUniqueID(T::TRIGGER, 0, 1));
}

TEST_F(OfferChoiceTest, TheReviewListTakesEveryRowUntested)
{
    // There are no packs and no starter offer is opened here, yet the rows are listed: this list
    // applies neither the window nor the pack tests.
    Family(T::STARTER, {Offer(0), Offer(1)}, {}, {}, kStarterFields);
    Family(T::STARTER_PAYUSER, {Offer(0), Offer(1), Offer(2), Offer(3), Offer(4), Offer(5), Offer(6), Offer(7)}, {},
           {}, {"_configRecommend_Starter_PUser", "_configRecommendPack_Starter_PUser",
                "_configRecommendPackItem_Starter_PUser"});
    // Both ordinary starter rows are taken, but of the eight paying rows only 3, 4, 5 and 7; ids
    // 0, 1, 2 and 6 are left out.
    EXPECT_EQ(packs->GetStarterPackFullForCheat(),
              (List{{0, T::STARTER}, {1, T::STARTER}, {3, T::STARTER_PAYUSER}, {4, T::STARTER_PAYUSER},
                    {5, T::STARTER_PAYUSER}, {7, T::STARTER_PAYUSER}}));
    // Cleared first, so that the check below proves the call itself turns the flag on.
    ConfigManager::instance().isLoadCheatConfig = false;
    const List all = packs->GetRecommendPackFullForCheat();
    EXPECT_TRUE(ConfigManager::instance().isLoadCheatConfig);
    // The flag belongs to the shared ConfigManager and would otherwise stay on for later tests.
    ConfigManager::instance().isLoadCheatConfig = false;
    ASSERT_GE(all.size(), 6u);
    // The six starter entries open the full list, so its sixth entry is the last of them.
    EXPECT_EQ(all[5], (RecommendPackID{7, T::STARTER_PAYUSER}));
}
