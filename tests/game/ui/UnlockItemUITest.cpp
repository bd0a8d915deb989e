#include <gtest/gtest.h>

#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/data/ConfigLevelUp.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigRankIcon.h"
#include "game/ui/UnlockItemUI.h"
#include "engine/resources/Atlas.h"
#include "engine/ui/UISprite.h"
#include "tests/game/ui/UiTestWorld.h"

namespace {

class RankUp : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UnlockItemUI::listIDAch.clear();
        system = ui.world.CreateObject("KSystem")->AddComponent<KSystem>();
        system->enabled(false);
        system->userData.level = 1;
        system->userData.gameMoney = 0; // balances from zero, so the grants read directly
        system->userData.payMoney = 0;
        popup = ui.gui->lazyScreen<UnlockItemUI>(LazyScreen::unlockItemUI);
        ASSERT_NE(popup, nullptr);
    }
    // The rank as the profile operation raises it.
    void Rank(int rank)
    {
        system->userData.level = rank;
        system->LevelChange.Invoke();
    }
    void Seconds(double s)
    {
        for (int i = 0; i < static_cast<int>(s / UiTestWorld::kFrame) + 1; ++i)
            ui.Frame();
    }
    float X(const engine::Ref<engine::GameObject>& go) { return go->transform()->localPosition().x; }
    float Y(const engine::Ref<engine::GameObject>& go) { return go->transform()->localPosition().y; }
    float S(const engine::Ref<engine::GameObject>& go) { return go->transform()->localScale().x; }

    UiTestWorld ui;
    KSystem* system = nullptr;
    UnlockItemUI* popup = nullptr;
};

TEST_F(RankUp, RewardsAreGrantedOncePerRankWhereTheRankChanges)
{
    system->gunsToAnnounce = {1, 2}; // two guns open at rank 2
    Rank(2);
    // Granted at once (cash 2000, gold 2 and one boost item in the rank-2 row), before the popup.
    EXPECT_EQ(system->userData.gameMoney, 2000);
    EXPECT_EQ(system->userData.payMoney, 2);
    EXPECT_FALSE(popup->allGo->activeSelf());

    Seconds(1.1);
    ASSERT_TRUE(popup->allGo->activeSelf());
    EXPECT_EQ(popup->idGun, 1);
    EXPECT_FLOAT_EQ(S(popup->reward1OB), 1.0f);
    EXPECT_FLOAT_EQ(X(popup->reward1OB), popup->posShowRe1);
    EXPECT_FLOAT_EQ(X(popup->reward3OB), popup->posShowRe3);
    EXPECT_FLOAT_EQ(Y(popup->ttAllOB), popup->posShowInfo1);
    EXPECT_FLOAT_EQ(Y(popup->unlockAllOB), popup->posShowInfo3);
    EXPECT_FLOAT_EQ(popup->infoGunM->transform()->localScale().x, 1.0f);
    popup->ShowMe(); // shown again before the close: nothing more is granted
    EXPECT_EQ(system->userData.gameMoney, 2000);

    // A second rank before the popup closes is granted too.
    Rank(3);
    EXPECT_EQ(system->userData.gameMoney, 4500);
    EXPECT_EQ(system->userData.payMoney, 4);
    Seconds(1.1);
    EXPECT_EQ(popup->idGun, 2); // the second gun of rank 2 shows at the next rank-up
    popup->OnCloseClick();
    EXPECT_EQ(popup->levelCheck, 0);
    EXPECT_FALSE(popup->allGo->activeSelf());

    // A rank that unlocks nothing restarts the lists.
    Rank(4);
    Seconds(1.1);
    EXPECT_EQ(popup->idGun, 0);
    EXPECT_TRUE(system->gunsToAnnounce.empty());
    EXPECT_EQ(popup->indexShow, -1);

    // The same rank again, or rank 1, shows and grants nothing.
    const int32_t cash = system->userData.gameMoney;
    Rank(4);
    Rank(1);
    EXPECT_EQ(system->userData.gameMoney, cash);
}

TEST_F(RankUp, APopupStoppedBeforeItShowsStillLeavesTheRewards)
{
    Rank(2);
    popup->gameObject()->SetActive(false); // the map is switched off during the wait
    Seconds(1.5);
    EXPECT_EQ(system->userData.gameMoney, 2000);
    popup->gameObject()->SetActive(true);
    Rank(3);
    EXPECT_EQ(system->userData.gameMoney, 4500);
}

// The boost item a rank gives shows its own picture, which the table-icon atlas holds and the
// popup's main atlas does not.
TEST_F(RankUp, TheRanksItemShowsItsPicture)
{
    ui.gui->uiAtlas1 = "Atlas/UI1"; // the atlases the splash scene's screen manager names
    ui.gui->uiAtlas5 = "Atlas/UI5";
    Rank(2);
    Seconds(1.1);
    ASSERT_TRUE(popup->allGo->activeSelf());
    engine::UISprite* pic = popup->picsp3.Get();
    ASSERT_NE(pic, nullptr);
    EXPECT_EQ(pic->spriteName(), "icon_item_10"); // the rank-2 row's item
    ASSERT_NE(pic->atlas(), nullptr);
    EXPECT_EQ(pic->atlas()->name(), "UI5");
    EXPECT_TRUE(pic->isValid());
}

// The rank's badge over the popup is the map's: its back and its insignia, not a bare disc.
TEST_F(RankUp, TheRanksBadgeShowsItsBackAndItsInsignia)
{
    ui.gui->uiAtlas1 = "Atlas/UI1";
    ui.gui->uiAtlas5 = "Atlas/UI5";
    Rank(2);
    Seconds(1.1);
    ASSERT_TRUE(popup->allGo->activeSelf());
    const ConfigRankIcon* table = ConfigManager::instance().configRankIcon();
    const RankIconConfig* row = table ? table->GetConfigByLevel(2) : nullptr;
    ASSERT_NE(row, nullptr);
    ASSERT_FALSE(row->back1.empty());
    for (const auto& [part, name] : {std::pair<const char*, std::string>{"Back1", row->back1}, {"Back2", row->back2}}) {
        engine::Transform* t = popup->transform()->Find(std::string("Content/RankIcon/Icon/") + part);
        ASSERT_NE(t, nullptr) << part;
        const engine::UISprite* sprite = t->gameObject()->GetComponent<engine::UISprite>();
        ASSERT_NE(sprite, nullptr) << part;
        EXPECT_EQ(sprite->spriteName(), name) << part;
    }
}

TEST(RankUpCodes, RewardAndSectionCodes)
{
    struct Case
    {
        int32_t cash;
        uint8_t gold, boost;
        bool unlocked;
        const char* reward;
        const char* section;
    };
    const Case cases[] = {
        {0, 0, 0, false, "000", "100"}, {500, 0, 0, false, "100", "110"}, {0, 3, 0, true, "010", "111"},
        {0, 0, 1, false, "001", "110"}, {500, 3, 0, false, "110", "110"}, {500, 0, 1, true, "101", "111"},
        {0, 3, 1, false, "011", "110"}, {500, 3, 1, true, "111", "111"},  {0, 0, 0, true, "000", "101"},
    };
    for (const Case& c : cases) {
        LevelUpConfig row;
        row.gameMoney = c.cash;
        row.payMoney = c.gold;
        row.boostNum = c.boost;
        EXPECT_EQ(UnlockItemUI::RewardCode(row), c.reward);
        EXPECT_EQ(UnlockItemUI::SectionCode(c.reward, c.unlocked), c.section);
    }
}

} // namespace
