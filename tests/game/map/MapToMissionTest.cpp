#include <algorithm>
#include <set>
#include <string>

#include "MapBoot.h"
#include "engine/time/Clock.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UISprite.h"
#include "game/battle/BattleEquip.h"
#include "game/core/KUtil.h"
#include "game/data/ConfigBattle.h"
#include "game/data/ConfigManager.h"
#include "game/map/ControlMap2D.h"
#include "game/map/ControlMission.h"
#include "game/map/ControlPointMap2D.h"
#include "game/map/Missions.h"
#include "game/profile/Boosts.h"

namespace {

ControlPointMap2D* PointOf(ControlMap2D& map, int32_t position)
{
    for (const engine::Ref<engine::GameObject>& go : map.listGoIconMission)
        if (go)
            if (auto* point = go->GetComponent<ControlPointMap2D>(); point && point->idMark == position)
                return point;
    return nullptr;
}

std::vector<int32_t> Keys(KSystem& system)
{
    std::vector<int32_t> keys;
    for (const auto& [key, mission] : system.userData.dicMission())
        keys.push_back(key);
    return keys;
}

} // namespace

class MapToMissionTest : public MapBoot
{};

TEST_F(MapToMissionTest, APlayerTapsAMissionStartsItAndComesBackToABookedAndRefilledMap)
{
    BootToMap();
    ControlMap2D* map = gui->bigMap.Get();
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(gui->mapGO && gui->mapGO->activeInHierarchy());
    EXPECT_EQ(system->subMapState(), SubMapState::MAP_STATE_NONE);

    // The map opened the missions it wants, one point each, and lists exactly their positions.
    const int32_t wanted = system->userData.countBattleInit;
    ASSERT_GT(wanted, 0);
    ASSERT_EQ(static_cast<int32_t>(system->userData.dicMission().size()), wanted);
    EXPECT_EQ(system->listCurPosMission, Keys(*system));
    EXPECT_EQ(map->listGoIconMission.size(), system->userData.dicMission().size());
    const int32_t reachedBefore = system->userData.curIndexMission;

    // The back key on the idle map asks whether to quit.
    const int questionsBefore = system->exitQuestions;
    world.inputQueue().KeyDown(engine::KeyCode::Escape);
    Step();
    world.inputQueue().KeyUp(engine::KeyCode::Escape);
    Step();
    EXPECT_EQ(system->exitQuestions, questionsBefore + 1);
    KMessageBox::HideExisting();
    Step();

    // A tap on the first mission's point opens the mission panel on it.
    const auto [key, mission] = *system->userData.dicMission().begin();
    ControlPointMap2D* point = PointOf(*map, key);
    ASSERT_NE(point, nullptr);
    ASSERT_TRUE(engine::UICamera::Tap(point->gameObject()));
    ControlMission* panel = map->controlMission();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->gameObject()->activeInHierarchy());
    EXPECT_EQ(panel->curMissionSelect, key);
    EXPECT_EQ(system->missiontype, MissionType::Normal);
    EXPECT_EQ(system->subMapState(), SubMapState::MAP_STATE_BATLE);
    EXPECT_EQ(point->lastClickSound, 81);

    // Its start button hands the mission to the equip screen.
    ASSERT_TRUE(engine::UICamera::Tap(panel->btnStart->gameObject()));
    BattleEquip* equip = BattleEquip::Find();
    ASSERT_NE(equip, nullptr);
    EXPECT_TRUE(equip->gameObject()->activeInHierarchy());
    EXPECT_EQ(system->curMissionSelect, key);
    EXPECT_EQ(GetCurMissionSelect(*system).battleInfoID, mission.battleInfoID);

    // The equip screen's fight button asks for the battle, whose scene loads and starts. The
    // badge of the map's achievements button goes with the map as the load begins (it stood alone
    // on the screen, over the loading's fade).
    engine::Transform* badge = gui->transform()->Find("_UICamera/FreeGoldFB/Badges/Top/Achievement");
    ASSERT_NE(badge, nullptr);
    EXPECT_TRUE(badge->gameObject()->activeInHierarchy());
    ASSERT_NO_FATAL_FAILURE(PressFight());
    ASSERT_TRUE(StepUntil([&] { return !gui->mapGO->activeInHierarchy(); }, 1200));
    EXPECT_FALSE(badge->gameObject()->activeInHierarchy());
    ASSERT_TRUE(StepUntil([&] { return system->gameCurState() == GameState::GAME_STATE_ACTION_PHRASE; }, 1200));
    EXPECT_NE(system->curSceneID, SceneID::Map);
    EXPECT_FALSE(panel->gameObject()->activeInHierarchy());
    EXPECT_FALSE(equip->gameObject()->activeInHierarchy());
    EXPECT_FALSE(gui->mapGO->activeInHierarchy());

    // The battle is won: the results book it; loading the map brings the player back.
    RemoveMission(*system, key);
    system->SwitchState(GameState::GAME_STATE_LOADING_MAP);
    LoadingManager* loading = LoadingManager::instance();
    ASSERT_TRUE(StepUntil([&] { return system->gameCurState() == GameState::GAME_STATE_LOADING_MAP; }));
    ASSERT_TRUE(StepUntil([&] {
        return system->gameCurState() == GameState::GAME_STATE_MAP && !loading->currentLoading && loading->IsFinished();
    }));
    EXPECT_FALSE(panel->gameObject()->activeInHierarchy());
    EXPECT_TRUE(gui->mapGO->activeInHierarchy());
    EXPECT_TRUE(badge->gameObject()->activeInHierarchy());
    // The battle set how many missions the map wants from now on.
    const std::vector<int32_t> keys = Keys(*system);
    EXPECT_EQ(static_cast<int32_t>(keys.size()), system->userData.countBattleInit);
    for (const auto& [k, m] : system->userData.dicMission())
        EXPECT_NE(m.battleInfoID, mission.battleInfoID) << k;
    EXPECT_GT(system->userData.curIndexMission, reachedBefore);
    EXPECT_EQ(system->listCurPosMission, keys);
    EXPECT_EQ(map->listGoIconMission.size(), keys.size());

    // The first frames after the load ignore taps on the map; a moment later they work again.
    ControlPointMap2D* next = PointOf(*map, keys.front());
    ASSERT_NE(next, nullptr);
    ASSERT_TRUE(ControlMap2D::ClickGuarded());
    engine::UICamera::Tap(next->gameObject());
    EXPECT_FALSE(panel->gameObject()->activeInHierarchy());
    Step(11);
    PutOffTheOffer(); // the map's offer came in over it on the way back
    ASSERT_TRUE(engine::UICamera::Tap(next->gameObject()));
    EXPECT_TRUE(panel->gameObject()->activeInHierarchy());
    EXPECT_EQ(panel->curMissionSelect, keys.front());
}

TEST_F(MapToMissionTest, ABadgeCircleShowsOnlyAroundAWord)
{
    BootToMap();
    // Every point of the real map: the circle behind the badge word is up exactly when there is a word.
    ControlPointMap2D* shop = nullptr;
    int points = 0;
    for (ControlPointMap2D* point : world.FindObjectsOfType<ControlPointMap2D>()) {
        if (!point->gameObject()->activeInHierarchy() || !point->numR)
            continue;
        ++points;
        auto* circle = point->numR->transform()->parent()->gameObject()->GetComponent<engine::UISprite>();
        ASSERT_NE(circle, nullptr);
        EXPECT_EQ(circle->enabled(), !point->numR->text().empty())
            << point->funcName << " shows \"" << point->numR->text() << "\"";
        if (point->funcName == "Shop")
            shop = point;
    }
    EXPECT_GT(points, 3);
    ASSERT_NE(shop, nullptr);

    // A gun on sale that the player lacks puts "Sale" in a circle; the sale's end takes both away.
    int32_t gun = 1;
    while (system->CheckHaveGun(gun))
        ++gun;
    // The sale's end is in seconds since the 2011 milestone; the shop's point counts down the hour
    // left.
    system->userData.timeSaleEnd = KUtil::GetNumberOfSecondsFromMilestone() + 3600;
    system->idGunSale(gun);
    shop->DetectNotificationShow();
    auto* circle = shop->numR->transform()->parent()->gameObject()->GetComponent<engine::UISprite>();
    EXPECT_EQ(shop->numR->text(), "Sale");
    EXPECT_TRUE(circle->enabled());
    Step();
    ASSERT_NE(shop->text.Get(), nullptr);
    const std::string left = shop->text->text();
    EXPECT_TRUE(left == "01 : 00 : 00" || left.starts_with("59 : ")) << left;
    EXPECT_EQ(system->idGunSale(), gun);
    system->userData.timeSaleEnd -= 7200;
    Step();
    EXPECT_EQ(shop->numR->text(), "");
    EXPECT_FALSE(circle->enabled());
    EXPECT_EQ(system->idGunSale(), 0);
}

// The store badge's boost sale lasts until its end, in seconds since the 2011 milestone, and no
// longer.
TEST_F(MapToMissionTest, TheStoreBadgeKeepsTheBoostSaleUntilItsEnd)
{
    BootToMap();
    system->userData.timeSaleBoostEnd = KUtil::GetNumberOfSecondsFromMilestone() + 3600;
    system->idBoostSale(1);
    Step();
    EXPECT_EQ(system->idBoostSale(), 1) << "an hour is left";
    system->userData.timeSaleBoostEnd = KUtil::GetNumberOfSecondsFromMilestone() + 2;
    Step();
    EXPECT_EQ(system->idBoostSale(), 1) << "two seconds are left";
    system->userData.timeSaleBoostEnd = KUtil::GetNumberOfSecondsFromMilestone();
    Step();
    EXPECT_EQ(system->idBoostSale(), -1) << "the sale is over";
}

// The panel warns of what a battle holds with a picture of it (a boss, a zombie in armour, a kind
// that fights apart): every warning that a battle of the campaign gives shows a picture, which
// the panel finds among the zombies' pictures when its own atlas lacks it.
TEST_F(MapToMissionTest, EveryCampaignBattlesZombieWarningShowsItsPicture)
{
    BootToMap();
    ControlMap2D* map = gui->bigMap.Get();
    ASSERT_NE(map, nullptr);
    ControlMission* panel = map->controlMission();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(system->missiontype, MissionType::Normal);
    ConfigBattle* battles = ConfigManager::instance().configBattle();
    ASSERT_NE(battles, nullptr);
    const int32_t key = system->userData.dicMission().begin()->first;
    std::set<std::string> shown;
    int bosses = 0;
    for (const BattleConfig& battle : battles->Records()) {
        SCOPED_TRACE("battle " + std::to_string(battle.battleInfoID));
        if (battle.battleInfoID <= 0)
            continue; // a template of generated battles
        system->userData.dicMission()[key] = MisssionInfo::FromBattle(battle.battleInfoID);
        bosses += battle.bossID != 0;
        // A battle of several warnings shows one of them each time: enough showings meet them all.
        for (int showing = 0; showing < 12; ++showing) {
            panel->ShowMissionInfo(key);
            if (!panel->goWarning->activeSelf())
                break;
            const engine::UISprite* picture = panel->picZB.Get();
            ASSERT_NE(picture, nullptr);
            EXPECT_TRUE(picture->isValid()) << "\"" << picture->spriteName() << "\" has no picture";
            // The zombie's name reads under its picture (a shield, drawn larger, once covered it).
            const engine::UILabel* name = panel->lbNameZB.Get();
            ASSERT_NE(name, nullptr);
            const engine::UICorners box = name->worldCorners();
            const float nameTop =
                (box[0].y + box[1].y) * 0.5f + name->printedSize().y * name->transform()->lossyScale().y * 0.5f;
            EXPECT_GE(picture->worldCorners()[0].y, nameTop) << picture->spriteName() << " stands over its name";
            shown.insert(picture->spriteName());
        }
    }
    EXPECT_GT(bosses, 0);
    // The campaign's bosses and its zombies in armour are among what it warns of.
    for (const char* expected : {"ROCKY", "Shield", "Hat"})
        EXPECT_TRUE(shown.count(expected)) << expected;
}

// The equip screen before a battle: a boost tapped in the inventory goes into the battle's row, and
// a tap on it there gives it back to the inventory once (the row's cell passed its tap to itself
// without end, which overflowed the stack).
TEST_F(MapToMissionTest, ABoostTakenIntoTheBattleComesBackOnATapOfItsCell)
{
    BootToMap();
    PutOffTheOffer();
    const BoostItems boost = BoostItems::IncreaseDamage50;
    AddBoostItems(*system, boost, 2, true);
    BattleEquip* equip = OpenFirstMissionsEquipScreen();
    ASSERT_NE(equip, nullptr);
    engine::Transform* owned = equip->transform()->Find("Items/Inventory/I2");
    engine::Transform* taken = equip->transform()->Find("Items/Boosts/E2"); // the row keeps each boost in its place
    ASSERT_TRUE(owned && taken);
    ASSERT_TRUE(engine::UICamera::Tap(owned->gameObject()));
    Step(10);
    const EquippedBoostControl* cell = taken->gameObject()->GetComponent<EquippedBoostControl>();
    ASSERT_NE(cell, nullptr);
    ASSERT_EQ(cell->boostItem, boost);
    EXPECT_EQ(GetRemainBoostItemValue(*system, boost), 1);
    ASSERT_TRUE(engine::UICamera::Tap(taken->gameObject()));
    Step(10);
    EXPECT_EQ(cell->boostItem, BoostItems::None);
    EXPECT_EQ(GetRemainBoostItemValue(*system, boost), 2);
}
