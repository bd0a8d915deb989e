// The suggestion after a run of lost battles, decided by the booted world map's loads.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/World.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "game/core/KSystem.h"
#include "game/core/LoadingManager.h"
#include "game/offers/ShowAdAtLose.h"
#include "game/profile/BoostItems.h"
#include "tests/game/map/MapBoot.h"
#include "tests/game/map/TapsPast.h"

namespace {

class DefeatSuggestion : public MapBoot
{
protected:
    // The world map has loaded again with this many losses counted.
    void MapLoadedAfterLosses(int32_t losses)
    {
        system->countLoseToAd = losses;
        LoadingManager::instance()->LoadingSceneEnd.Invoke();
        Step();
    }
    bool Shown() const { return panel->panel.Get() && panel->panel->activeSelf(); }
    void Boosts(BoostItems boost, int32_t count)
    {
        system->userData.inventoryBoostItem[static_cast<int32_t>(boost)] = count;
    }
    ShowAdAtLose* panel = nullptr;
};

} // namespace

TEST_F(DefeatSuggestion, LossCountsSuggestOnceACycleAndTheNoReloadSuggestionStartsItAgain)
{
    BootToMap();
    panel = engine::FindObjectOfType<ShowAdAtLose>(true);
    ASSERT_NE(panel, nullptr) << "the panel lives under the screen manager's camera";
    EXPECT_FALSE(Shown());

    // Sixth loss without infinite bullets: that boost, bank item 10.
    Boosts(BoostItems::NoLimitBullet, 0);
    MapLoadedAfterLosses(6);
    ASSERT_TRUE(Shown());
    EXPECT_EQ(panel->typeAd, 2);
    EXPECT_EQ(panel->idItemAd, 10);
    EXPECT_NE(panel->lbTextIntro->text().find("\"Infinite Bullets\" booster"), std::string::npos)
        << panel->lbTextIntro->text();
    // A tap on the strip, beside its buttons too, stays on it: the map under it takes none.
    {
        const engine::UIWidget* strip = panel->panel->GetComponent<engine::UIWidget>();
        ASSERT_NE(strip, nullptr);
        const engine::UICamera* camera = engine::UICamera::ForObject(strip->gameObject());
        ASSERT_NE(camera, nullptr);
        const auto corners = strip->worldCorners();
        const engine::Vector2 a = camera->WorldToScreenPoint(corners[0]), b = camera->WorldToScreenPoint(corners[2]);
        const engine::Rect area(std::min(a.x, b.x) + 2.0f, std::min(a.y, b.y) + 2.0f, std::abs(b.x - a.x) - 4.0f,
                                std::abs(b.y - a.y) - 4.0f);
        ASSERT_GT(area.width, 100.0f);
        EXPECT_EQ(TapsPast(*panel->panel, area), std::vector<std::string>{});
    }
    panel->CloseAd();
    EXPECT_FALSE(Shown());
    // A count that stays at 6 does not suggest again; 5 and 7 to 9 hide the panel.
    for (int32_t losses : {6, 5, 7, 9}) {
        MapLoadedAfterLosses(losses);
        EXPECT_FALSE(Shown()) << losses;
    }
    // Fourth loss with no gun to suggest: nothing, and the fourth-loss turn is used up.
    system->idGunRecommand = 0;
    MapLoadedAfterLosses(4);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(panel->listShowed, (std::vector<int32_t>{6, 4}));

    // Tenth loss while holding a no-reload boost: nothing, and the count stays.
    Boosts(BoostItems::NeverReload, 1);
    MapLoadedAfterLosses(10);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(system->countLoseToAd, 10);
    // The boost used up: the no-reload suggestion, and a new cycle.
    Boosts(BoostItems::NeverReload, 0);
    MapLoadedAfterLosses(11);
    ASSERT_TRUE(Shown());
    EXPECT_EQ(panel->idItemAd, 11);
    EXPECT_EQ(system->countLoseToAd, 0);
    EXPECT_TRUE(panel->listShowed.empty());
    panel->CheckIt();
    EXPECT_FALSE(Shown()) << "its button opens the bank and puts the panel away";
}
