// The offers in the real game: the world map shows the starter offer, a lost battle makes it
// pick one of the open offers, and a bought pack is booked in the saved profile.
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "game/map/ControlMap2D.h"
#include "game/offers/DialogPromoPack.h"
#include "game/offers/OfferPurchase.h"
#include "game/offers/Offers.h"
#include "game/offers/RecommendPackMng.h"
#include "game/ui/PopupController.h"
#include "tests/game/map/MapBoot.h"

namespace {

using T = RecommendPackMng::TYPE;

class OffersOnTheMapTest : public MapBoot
{
protected:
    void SetUp() override
    {
        previousSink = engine::Log::SetSink([this](engine::LogLevel, std::string_view line) {
            if (line.find("Offer shown:") != std::string_view::npos)
                shown.emplace_back(line);
        });
    }
    void TearDown() override
    {
        engine::Log::SetSink(previousSink);
        ControlMap2D::packBlacklist.clear();
        KSystem::showPromoPackCurSection = false;
    }

    // The map shows again (back from a battle) and its popups open one after another.
    void ShowMapAndOpenPopups(ControlMap2D& map)
    {
        map.Show();
        Step(60);
    }

    engine::Log::Sink previousSink;
    std::vector<std::string> shown;
};

} // namespace

TEST_F(OffersOnTheMapTest, TheMapShowsTheStarterOfferThenAnOpenOfferAfterALossAndBooksAPurchase)
{
    BootToMap();
    ControlMap2D* map = gui->bigMap.Get();
    ASSERT_NE(map, nullptr);
    RecommendPackMng* packs = RecommendPackMng::Instance();
    ASSERT_NE(packs, nullptr);
    // The map's popup queue, which the start-up scene does not place yet.
    if (!PopupController::Instance()) {
        world.CreateObject("PopupController")->AddComponent<PopupController>();
        Step();
    }
    // A player past the first missions: the starter offers begin at the next map show.
    system->userData.curIndexMission = 3;
    KSystem::showPromoPackCurSection = false;
    ShowMapAndOpenPopups(*map);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].find("STARTER offer 0 \"Starter Pack\" [Starter Pack 1.99]"), std::string::npos) << shown[0];
    // The offer dialog holds the popup queue until the player closes it.
    EXPECT_EQ(PopupController::Instance()->PopupList.size(), 1u);
    ASSERT_NE(gui->dialogPromoPackController.Get(), nullptr);
    gui->dialogPromoPackController->dialog->BtnLater();
    Step(15);
    EXPECT_TRUE(PopupController::Instance()->PopupList.empty());
    EXPECT_EQ(ControlMap2D::packBlacklist, std::vector<std::string>{"STARTER+10001000"});
    ControlMap2D::packBlacklist.clear();

    // The shipped offers open now: the starter offer and the permanent offer.
    const std::vector<RecommendPackID> open = packs->GetRecommendPack();
    EXPECT_EQ(open, (std::vector<RecommendPackID>{{0, T::STARTER}, {0, T::PERMANENT}}));

    // A lost battle half a minute later (the starter popup is not asked twice within 30 s): the
    // next map show offers one pack of them.
    Step(31 * 30);
    UpdateBattleResultForPromoTrigger(*system, system->level(), 0);
    EXPECT_TRUE(system->_triggered);
    ShowMapAndOpenPopups(*map);
    EXPECT_FALSE(system->_triggered);
    ASSERT_EQ(ControlMap2D::packBlacklist.size(), 1u);
    const std::string& key = ControlMap2D::packBlacklist[0];
    EXPECT_TRUE(key == "STARTER+10001000" || key == "PERMANENT+10001000") << key;
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_NE(shown[1].find(key.substr(0, key.find('+')) + " offer 0"), std::string::npos) << shown[1];

    // The starter pack bought: booked, saved, and no longer offered.
    ASSERT_TRUE(OfferPurchase::Buy(T::STARTER, 0, 1));
    EXPECT_EQ(store.GetString("boughtRecommendPack", ""), "1:0,1,;|");
    EXPECT_EQ(packs->GetRecommendPack(), (std::vector<RecommendPackID>{{0, T::PERMANENT}}));
    EXPECT_FALSE(OfferPurchase::Buy(T::STARTER, 0, 2)); // pack 2 is the next offer's
}
