#include <algorithm>
#include <vector>

#include "ShopBoot.h"
#include "engine/input/Input.h"
#include "game/map/ControlMap2D.h"
#include "game/map/ControlMission.h"
#include "game/map/ControlPointMap2D.h"
#include "game/profile/Guns.h"
#include "game/shop/ControlShop.h"

namespace {

std::vector<int32_t> RowGuns(const ControlShop& shop)
{
    std::vector<int32_t> ids;
    for (const auto& row : shop.listControlItemShop)
        ids.push_back(row && row->itemConfig ? row->itemConfig->idItem : -1);
    return ids;
}

int32_t ShownGun(const ControlInfoItemShop& info)
{
    return info.itemConfig ? info.itemConfig->idItem : -1;
}

} // namespace

class ShopScreenTest : public ShopBoot
{};

TEST_F(ShopScreenTest, TheMapButtonOpensTheShopOnEveryGunButTheSniperRifleAndTheBackKeyClosesIt)
{
    ControlMap2D* map = gui->bigMap.Get();
    ASSERT_NE(map, nullptr);
    // The boot built the shop closed, with one row per gun of the weapon table, in its order.
    EXPECT_FALSE(shop->IsShowing());
    std::vector<int32_t> expected;
    for (const ItemConfig* gun : ConfigManager::instance().configItem()->GetAllConfig())
        if (gun->idItem != 17)
            expected.push_back(gun->idItem);
    EXPECT_EQ(RowGuns(*shop), expected);
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(ShownGun(*info), expected.front());

    engine::Transform* weapon = map->transform()->Find("MainMenu/Bottom/Weapon");
    ASSERT_NE(weapon, nullptr);
    ASSERT_TRUE(engine::UICamera::Tap(weapon->gameObject()));
    EXPECT_TRUE(shop->IsShowing());
    EXPECT_EQ(system->subMapState(), SubMapState::MAP_STATE_SHOP);
    // The shop covers the map: a tap on the map's shop button now lands on the shop.
    EXPECT_FALSE(engine::UICamera::Tap(weapon->gameObject()));

    // A tap on a row selects its gun; the drag on the picture goes to the next one.
    const int32_t third = expected[2];
    ASSERT_TRUE(engine::UICamera::Tap(shop->listControlItemShop[2]->gameObject()));
    EXPECT_EQ(ShownGun(*info), third);
    EXPECT_FALSE(shop->isCanDrag); // until the picture's slide ends
    Step(30);
    EXPECT_TRUE(shop->isCanDrag);
    engine::GameObject* pic = info->pic->gameObject();
    ASSERT_TRUE(engine::UICamera::DragObject(pic, engine::Vector2(-60.0f, 0.0f), 1));
    EXPECT_EQ(ShownGun(*info), third); // 60 units: not yet
    ASSERT_TRUE(engine::UICamera::DragObject(pic, engine::Vector2(-60.0f, 0.0f), 1));
    EXPECT_EQ(ShownGun(*info), expected[3]);

    // The hardware back key takes the shop's exit: saved, closed, the map is back.
    world.inputQueue().KeyDown(engine::KeyCode::Escape);
    Step();
    world.inputQueue().KeyUp(engine::KeyCode::Escape);
    Step();
    EXPECT_FALSE(shop->IsShowing());
    EXPECT_EQ(system->subMapState(), SubMapState::MAP_STATE_NONE);
    EXPECT_TRUE(gui->mapGO->activeInHierarchy());

    PutOffTheOffer(); // the map's starter offer came in once the map was back

    // Opened again without a gun it keeps the selection; a gun without a row changes nothing.
    ControlShop::Open(0);
    EXPECT_EQ(ShownGun(*info), expected[3]);
    shop->ShowShop(17);
    EXPECT_EQ(ShownGun(*info), expected[3]);
    shop->ShowShop(expected[1]);
    EXPECT_EQ(ShownGun(*info), expected[1]);
    ASSERT_TRUE(TapShop("ExitHolder/btnExit"));
    EXPECT_FALSE(shop->IsShowing());

    // The shop's point on the map opens it too.
    ControlPointMap2D* point = nullptr;
    for (ControlPointMap2D* p : map->gameObject()->GetComponentsInChildren<ControlPointMap2D>(false))
        if (p->funcName == "Shop")
            point = p;
    ASSERT_NE(point, nullptr);
    Step(12);
    ASSERT_TRUE(engine::UICamera::Tap(point->gameObject()));
    EXPECT_TRUE(shop->IsShowing());
}

TEST_F(ShopScreenTest, TheMissionPanelOpensTheShopOnItsRecommendedGunAndGetsItBackOnClose)
{
    ControlMap2D* map = gui->bigMap.Get();
    const auto [key, mission] = *system->userData.dicMission().begin();
    (void)mission;
    map->Battle(key);
    ControlMission* panel = map->controlMission();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->gameObject()->activeInHierarchy());
    panel->idGunRecommend = 9; // not owned
    panel->OnBuyClick();
    EXPECT_TRUE(shop->IsShowing());
    EXPECT_EQ(ShownGun(*info), 9);
    EXPECT_FALSE(panel->gameObject()->activeInHierarchy()); // covered
    ASSERT_TRUE(TapShop("ExitHolder/btnExit"));
    EXPECT_TRUE(panel->gameObject()->activeInHierarchy());
    EXPECT_EQ(system->subMapState(), SubMapState::MAP_STATE_BATLE);
}

TEST_F(ShopScreenTest, TheEquipDialogPlacesTheWaitingGunAndTheConfirmationSavesTheSlots)
{
    // Both slots full (A, B), gun C owned and waiting.
    system->userData.equipedItems[0] = 2;
    system->userData.equipedItems[1] = 1;
    InventoryUpdate(*system, 9, 0);
    shop->ShowShop(9);
    ASSERT_TRUE(TapShop(std::string(kRight) + "ButtonLeft"));
    ASSERT_TRUE(InShop("DialogEquip")->activeInHierarchy());
    ASSERT_TRUE(TapShop("DialogEquip/Slot1"));
    ASSERT_TRUE(TapShop("DialogEquip/Slot2"));
    ASSERT_TRUE(TapShop("DialogEquip/btnExitDialog"));
    EXPECT_EQ(system->userData.equipedItems[0], 9);
    EXPECT_EQ(system->userData.equipedItems[1], 2);
    EXPECT_FALSE(InShop("DialogEquip")->activeInHierarchy());

    // Slot 0 full and slot 1 empty: the new gun becomes the main gun, the old one the second.
    system->userData.equipedItems.erase(1);
    InventoryUpdate(*system, 3, 0);
    shop->ShowShop(3);
    Step();
    ASSERT_TRUE(TapShop(std::string(kRight) + "ButtonLeft"));
    EXPECT_EQ(system->userData.equipedItems[0], 3);
    EXPECT_EQ(system->userData.equipedItems[1], 9);
    EXPECT_EQ(Text(info->lbLeft), "EQUIPPED");
}
