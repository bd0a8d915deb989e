// Bought and dismissed packs in the profile, the packs still to show and the ownership test.
#include "OfferFixture.h"

#include "game/offers/Offers.h"
#include "game/profile/BoostItems.h"
#include "game/profile/Unlocks.h"

using namespace offertest;
using T = RecommendPackMng::TYPE;

namespace {

// The tests fill small offer, pack and item tables, call the bookkeeping functions on the
// fixture's profile and compare what was stored or answered. Purchases go into boughtRecommendPack
// and dismissals into ignoredRecommendPack, and the queries read those maps together with the
// tables. The ownership tests also use the guns, boosts, gloves and skins in the profile.
// GetPromoRecommend joins both halves, returning the packs of an offer that are neither recorded
// nor already owned.
class OfferBookkeepingTest : public OfferFixture
{
protected:
    // Trigger offers 3 and 5; offer 3 has packs 7 and 8, offer 5 pack 2 (sold any number of times).
    void SetUp() override
    {
        OfferFixture::SetUp();
        // The pack rows are deliberately out of step with their indexes: pack 7 is at position 0
        // and pack 2 at position 2, so confusing an index with a position picks the wrong row or
        // none.
        Family(T::TRIGGER, {Offer(3), Offer(5)}, {Pack(7, 3), Pack(8, 3), Pack(2, 5, 0.99f, 0)}, {}, kTriggerFields);
    }
};

} // namespace

TEST_F(OfferBookkeepingTest, RecordsThePackBeingBoughtOnceAndAnswersForTheOffer)
{
    // Offer 3's id is past the pack table's rows (3 rows, position 3 is none): the pack named is
    // the one checked and recorded.
    SetBoughtPackInPromoType(*system, 3, 8, T::TRIGGER);
    // The repeated call must change nothing; a second entry would make the list {8, 8} and fail
    // the exact comparison below.
    SetBoughtPackInPromoType(*system, 3, 8, T::TRIGGER);
    // The keys nest as family, offer id, then pack indexes: 2 is the trigger family, 3 the offer
    // and 8 the pack.
    EXPECT_EQ(system->userData.boughtRecommendPack, (std::map<int32_t, std::map<int32_t, std::vector<int32_t>>>{
                                                        {2, {{3, {8}}}}}));
    EXPECT_TRUE(IsBoughtAnyPackInPromoType(*system, 3, T::TRIGGER));
    // One bought pack is enough for the offer to count as bought, although pack 7 is still open.
    EXPECT_TRUE(IsBoughtRecommendPack(*system, 3, T::TRIGGER));
    EXPECT_TRUE(IsBoughtPackInPromoType(*system, 3, 8, T::TRIGGER));
    EXPECT_FALSE(IsBoughtPackInPromoType(*system, 3, 7, T::TRIGGER));
    EXPECT_FALSE(IsBoughtAllPackInPromoType(*system, 3, T::TRIGGER));
    // The same offer id of another family is another offer.
    EXPECT_FALSE(IsBoughtAnyPackInPromoType(*system, 3, T::PERMANENT));
    EXPECT_FALSE(IsIgnoredAnyPackInPromoType(*system, 3, T::TRIGGER));

    // Only the packs not yet recorded are appended, so 8 keeps its place and 7 follows it. The
    // list is in order of recording, not of index.
    SetBoughtAllPackInPromoType(*system, 3, T::TRIGGER);
    EXPECT_EQ(system->userData.boughtRecommendPack.at(2).at(3), (std::vector<int32_t>{8, 7}));
    EXPECT_TRUE(IsBoughtAllPackInPromoType(*system, 3, T::TRIGGER));
    // An offer without packs counts as all bought and all dismissed.
    EXPECT_TRUE(IsBoughtAllPackInPromoType(*system, 40, T::TRIGGER));
    EXPECT_TRUE(IsIgnoredAllPackInPromoType(*system, 40, T::TRIGGER));
}

TEST_F(OfferBookkeepingTest, RecordsNothingForAPackThatIsNotOneOfTheOffersOrIsSoldWithoutLimit)
{
    struct Case
    {
        const char* what;
        int32_t offer, pack;
        T type;
    };
    // Each row breaks one condition for recording. Pack 7 exists but belongs to offer 3, so naming
    // it under offer 5 must fail even though both ids are valid.
    const std::vector<Case> cases = {
        {"a pack of another offer", 5, 7, T::TRIGGER},
        {"a pack the table lacks", 3, 9, T::TRIGGER},
        {"a negative offer id", -1, 7, T::TRIGGER},
        {"a pack sold any number of times", 5, 2, T::TRIGGER},
        {"a family without tables", 3, 7, T::OTHER},
    };
    // The profile is not cleared between cases, so an entry wrongly written by one case also fails
    // the cases after it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetBoughtPackInPromoType(*system, c.offer, c.pack, c.type);
        SetIgnoredPackInPromoType(*system, c.offer, c.pack, c.type);
        // The whole map must stay empty: a refused call may not even leave an empty entry for the
        // family or the offer.
        EXPECT_TRUE(system->userData.boughtRecommendPack.empty());
        EXPECT_TRUE(system->userData.ignoredRecommendPack.empty());
    }
}

TEST_F(OfferBookkeepingTest, PacksStillToShowLeaveOutBoughtDismissedAndOwnedPacks)
{
    // One pack for each reason: 2 gets bought, 3 dismissed, 4 holds an owned gun, and 1 holds only
    // cash, which never counts as owned. The gold beside the gun in pack 4 does not keep that pack
    // on show.
    Family(T::TRIGGER, {Offer(3)}, {Pack(1, 3), Pack(2, 3), Pack(3, 3), Pack(4, 3)},
           {Item(1, 4, "GUN", "AK47"), Item(2, 4, "GOLD", "GOLD", "icon", 50), Item(3, 1, "CASH", "CASH")},
           kTriggerFields);
    Own(10); // AK47: pack 4's gun
    SetBoughtPackInPromoType(*system, 3, 2, T::TRIGGER);
    SetIgnoredPackInPromoType(*system, 3, 3, T::TRIGGER);
    const std::vector<const RecommendPackRecord*> open = GetPromoRecommend(*system, 3, T::TRIGGER);
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0]->index, 1);
    // An offer id without rows gives an empty list, not an error.
    EXPECT_TRUE(GetPromoRecommend(*system, 6, T::TRIGGER).empty());
}

// Skipping needs at least one lasting content, with all lasting contents owned. Currencies,
// consumables and short boosts neither block a skip nor justify one alone, and an unknown name
// counts as not owned.
TEST_F(OfferBookkeepingTest, APackIsSkippedOnlyWhenEveryLastingContentIsOwned)
{
    UserData& u = system->userData;
    struct Case
    {
        const char* what;
        std::vector<std::string> rows; // item rows of pack 1
        bool skippable;
    };
    const std::vector<Case> cases = {
        {"only currencies and consumables", {Item(1, 1, "GOLD", "GOLD"), Item(2, 1, "CASH", "CASH"),
                                             Item(3, 1, "GRENADE", "GRENADE")}, false},
        {"an owned gun and a held short boost", {Item(1, 1, "GUN", "MP5"), Item(2, 1, "BOOST", "DOUBLEXP")}, true},
        {"only a held short boost", {Item(1, 1, "BOOST", "DOUBLEXP")}, false},
        {"a gun not owned", {Item(1, 1, "GUN", "MP5"), Item(2, 1, "GUN", "Minigun")}, false},
        {"a gun name the weapon table lacks", {Item(1, 1, "GUN", "NoSuchGun")}, false},
        {"a lasting boost held on trial", {Item(1, 1, "BOOST", "NEVERRELOAD")}, false},
        {"a lasting boost held outright", {Item(1, 1, "BOOST", "NOLIMITBULLET")}, true},
        {"a lasting boost held 0 times", {Item(1, 1, "BOOST", "NEVERREPAIR")}, false},
        {"a boost name outside the table", {Item(1, 1, "BOOST", "doublecash")}, false},
        {"an owned glove, named by the icon", {Item(1, 1, "EQUIPMENT", "Glove_Frost", "Glove_Tactical")}, true},
        {"a glove not owned", {Item(1, 1, "EQUIPMENT", "Glove_Tactical", "Glove_Frost")}, false},
        {"a usable skin", {Item(1, 1, "SKIN", "MP5", "MP5_1")}, true},
        {"a skin without its pieces", {Item(1, 1, "SKIN", "M1911", "M1911_1")}, false},
        {"a pack without rows", {}, false},
    };
    Own(1); // MP5
    // A key alone does not mean the boost is held: NeverRepair is present with a count of 0.
    // NeverReload has a count of 1, but its remaining plays below make it a trial.
    u.inventoryBoostItem = {{static_cast<int32_t>(BoostItems::DoubleXP), 2},
                            {static_cast<int32_t>(BoostItems::NeverReload), 1},
                            {static_cast<int32_t>(BoostItems::NoLimitBullet), 1},
                            {static_cast<int32_t>(BoostItems::NeverRepair), 0}};
    u.inventoryBoostItemTimeOfPlay = {{static_cast<int32_t>(BoostItems::NeverReload), 3}};
    // This is the glove the cases call Glove_Tactical. The two glove rows swap name and icon, so
    // only a lookup by icon gives both expected answers.
    u.listHandSkin = {1};
    // Skin 1 of the MP5 has 20 pieces and is usable, while skin 1 of the M1911 has 5 and is not.
    u.gunSkinData["MP5"].GunID = 1;
    u.gunSkinData["MP5"].AddPart(1, 20);
    u.gunSkinData["M1911"].GunID = 2;
    u.gunSkinData["M1911"].AddPart(1, 5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Loading the family again replaces its rows, so each case sees only its own contents.
        Family(T::TRIGGER, {Offer(0)}, {Pack(1, 0)}, c.rows, kTriggerFields);
        const RecommendPackMng::ConfigSet set = RecommendPackMng::GetConfigRecommendSet(T::TRIGGER);
        EXPECT_EQ(canSkipPromoPack(*system, *set.pack->GetConfigByIndex(1), set.item), c.skippable);
        // Offer 0 has a single pack, so the answer for the whole offer must equal the answer for
        // that pack.
        EXPECT_EQ(IsOfferSkinExistFromUserStock(*system, 0, set.recommend, set.pack, set.item), c.skippable);
    }
    // The trial ends, the boost stays: the pack is skipped from now on.
    Family(T::TRIGGER, {Offer(0)}, {Pack(1, 0)}, {Item(1, 1, "BOOST", "NEVERRELOAD")}, kTriggerFields);
    u.inventoryBoostItemTimeOfPlay.clear();
    EXPECT_TRUE(GetPromoRecommend(*system, 0, T::TRIGGER).empty());
}

TEST_F(OfferBookkeepingTest, LookUpsOfGunsSkinsAndTheUserType)
{
    EXPECT_EQ(GetGunID("AK47"), 10);
    // Guns are found by their table name; a name built from the id, such as Gun10 for gun 10, is
    // not accepted.
    EXPECT_EQ(GetGunID("Gun10"), -1);
    struct Skin
    {
        const char* gun;
        const char* icon;
        int32_t index;
    };
    // The index is the number after the gun's name and an underscore, or the whole icon when it is
    // just a number. Text or nothing after the underscore gives -1, as does an unknown gun.
    for (const Skin& s : std::vector<Skin>{{"MP5", "MP5_3", 3}, {"MP5", "12", 12}, {"MP5", "MP5_gold", -1},
                                            {"MP5", "MP5_", -1}, {"NoSuchGun", "NoSuchGun_1", -1},
                                            {"Mc Milan CS5", "Mc Milan CS5_2", 2}}) {
        SCOPED_TRACE(s.icon);
        EXPECT_EQ(GetSkinIndex(s.gun, s.icon), s.index);
    }
    system->userData.userType = 0;
    // The last argument is the new type: with the profile at 0, the pair 1, 0 leaves it at 0, and
    // 0, 1 moves it to 1.
    ChangeUserType(*system, 1, 0);
    EXPECT_EQ(system->userData.userType, 0);
    ChangeUserType(*system, 0, 1);
    EXPECT_EQ(system->userData.userType, 1);
    EXPECT_FALSE(IsOwnGlove(*system, "NoSuchGlove"));
}
