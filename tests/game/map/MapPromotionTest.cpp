// The starter-promotion chain and the after-battle pack always come to an end.
#include <array>

#include "MapFixture.h"
#include "game/data/ConfigPromoRule.h"
#include "game/data/ConfigRecommendPack.h"
#include "game/map/ControlMap2D.h"
#include "game/offers/RecommendPackMng.h"
#include "game/ui/PopupController.h"
#include "tests/game/offers/OfferFixture.h"

namespace {

class MapPromotionTest : public MapFixture
{
protected:
    void SetUp() override
    {
        MapFixture::SetUp();
        popups = world.CreateObject("Popup")->AddComponent<PopupController>();
        packs = world.CreateObject("Packs")->AddComponent<RecommendPackMng>();
        world.Step(1.0 / 30.0);
        ConfigManager::instance().configRecommendPack_Starter()->LoadFromString("index\tpromoType\n");
    }

    void TearDown() override
    {
        KSystem::recommendSystemType = RecommendSytem::TYPE1;
        ControlMap2D::packBlacklist.clear();
        ConfigManager::instance().UnLoadConfigsInList({"_configPromoRule_FUser", "_configPromoRule_PUser",
                                                       "_configRecommendPack_Starter_FUser",
                                                       "_configRecommendPack_Starter_PUser",
                                                       "_configRecommend_Permanent", "_configRecommendPack_Permanent",
                                                       "_configRecommendPackItem_Permanent"});
        MapFixture::TearDown();
    }

    // Rule rows: promotion, next when bought, next when ignored.
    void Rules(const std::vector<std::array<int, 3>>& rows)
    {
        std::string text = "promoID\tgunPicMin\tgunPicMax\trankMin\trankMax\tnextID_Bought\tnextID_Ignored\n";
        for (const auto& r : rows)
            text += std::to_string(r[0]) + "\t\t\t0\t0\t" + std::to_string(r[1]) + "\t" + std::to_string(r[2]) + "\n";
        ConfigManager::instance().configPromoRule()->LoadFromString(text);
    }

    PopupController* popups = nullptr;
    RecommendPackMng* packs = nullptr;
};

} // namespace

TEST_F(MapPromotionTest, TheChainEndsWhenItComesBackToARuleItAlreadyFollowed)
{
    struct Case
    {
        const char* what;
        std::vector<std::array<int, 3>> rules;
    };
    // No promotion here has a pack left, so every step of the chain is skipped.
    const std::vector<Case> cases = {
        {"two promotions leading to each other", {{1, 2, 2}, {2, 1, 1}}},
        {"a promotion leading to itself", {{1, 1, 1}}},
        {"a longer ring", {{1, 2, 2}, {2, 3, 3}, {3, 1, 1}}},
        {"the end of the chain", {{1, -1, -1}}},
        {"a next promotion without a rule", {{1, 5, 5}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Rules(c.rules);
        system->userData.curPromo(1);
        EXPECT_EQ(map->CheckNextPromo(true), -1);
    }
}

TEST_F(MapPromotionTest, TheAfterBattlePackIsPickedAtMostOnceThroughTheListAndNeverWithoutAPrice)
{
    using T = RecommendPackMng::TYPE;
    using offertest::Offer;
    using offertest::Pack;
    using offertest::Rows;
    // The permanent offers are always open: offer 2 has only a free pack, offer 3 none at all,
    // so the search ends without a dialog.
    const RecommendPackMng::ConfigSet set = RecommendPackMng::GetConfigRecommendSet(T::PERMANENT);
    set.recommend->LoadFromString(Rows({Offer(2), Offer(3)}));
    set.pack->LoadFromString(Rows({Pack(1, 2, 0.0f)}));
    set.item->LoadFromString(Rows({}));
    map->AfterBattlePackPick();
    world.Step(1.0 / 30.0);
    EXPECT_TRUE(ControlMap2D::packBlacklist.empty());
    EXPECT_TRUE(popups->PopupList.empty());

    // One priced pack, the second of its offer: offered, then offered again only once the whole
    // list has been through.
    set.recommend->LoadFromString(Rows({Offer(4)}));
    set.pack->LoadFromString(Rows({Pack(5, 4, 0.0f), Pack(6, 4, 1.99f)}));
    const std::string id = RecommendPackMng::GetUniqueID(T::PERMANENT, 4, 1);
    EXPECT_EQ(id, "PERMANENT+10041001");
    for (int round = 0; round < 2; ++round) {
        map->AfterBattlePackPick();
        EXPECT_EQ(ControlMap2D::packBlacklist, std::vector<std::string>{id});
    }
    world.Step(1.0 / 30.0);
    ASSERT_FALSE(popups->PopupList.empty());
    EXPECT_EQ(popups->PopupList.front()->PopupName, PopupController::POPUP_NAME::PROMOTIONPACK);
}
