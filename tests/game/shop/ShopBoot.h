#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/analytics/AnalyticsLog.h"
#include "game/core/KDefine.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigUpgradeWeapon.h"
#include "game/data/ConfigWeapon.h"
#include "game/map/ControlMap2D.h"
#include "game/shop/ControlInfoItemShop.h"
#include "game/shop/ControlItemShop.h"
#include "game/shop/ControlItemShopUpgradeEffect.h"
#include "game/shop/ControlShop.h"
#include "game/ui/DialogNotEnoughController.h"
#include "tests/game/map/MapBoot.h"

// The real game booted to the idle world map, with the weapon shop the boot built, and the
// shop's buttons tapped through the UI as a player taps them.
class ShopBoot : public MapBoot
{
protected:
    void SetUp() override
    {
        savedMaxLevel = KDefine::MAX_GUN_LEVEL;
        AnalyticsLog::Clear();
        BootToMap();
        ASSERT_NE(gui, nullptr);
        shop = ControlShop::Find();
        ASSERT_NE(shop, nullptr);
        info = shop->ctrInfoItemShop.Get();
        ASSERT_NE(info, nullptr);
    }
    void TearDown() override
    {
        KDefine::MAX_GUN_LEVEL = savedMaxLevel;
        KMessageBox::HideExisting();
    }

    // An object of the shop's tree by its path from the screen's root.
    engine::GameObject* InShop(const std::string& path) const
    {
        engine::Transform* found = shop->transform()->Find(path);
        return found ? found->gameObject() : nullptr;
    }
    static constexpr const char* kRight = "MainInfo/Right/RightControl/";

    bool TapShop(const std::string& path)
    {
        engine::GameObject* go = InShop(path);
        return go && engine::UICamera::Tap(go);
    }

    static const ItemConfig& Gun(int32_t id)
    {
        const ItemConfig* gun = ConfigManager::instance().configItem()->GetConfigByID(id);
        EXPECT_NE(gun, nullptr) << id;
        return *gun;
    }
    static const UpgradeWeaponRecord& Level(int32_t id, int32_t level)
    {
        const UpgradeWeaponRecord* row = ConfigManager::instance().configUpgradeItem()->GetConfigByIdLevel(id, level);
        EXPECT_NE(row, nullptr) << id << " " << level;
        return *row;
    }

    // Answers the open question box.
    void Yes()
    {
        KMessageBox* box = KMessageBox::instance();
        ASSERT_TRUE(box->isShowing);
        ASSERT_EQ(box->shownType, KMessageType::Question);
        box->PressYes();
    }

    // Steps until the upgrade effect has played and applied the upgrade.
    bool PlayUpgradeEffect()
    {
        ControlItemShopUpgradeEffect* effect = info->upgradeeffect.Get();
        return effect && StepUntil([effect] { return effect->upgradeEffectStep == StepGunUpgradeEffect::None; }, 300);
    }

    std::string Text(const engine::Ref<engine::UILabel>& label) const { return label ? label->text() : "<none>"; }

    ControlShop* shop = nullptr;
    ControlInfoItemShop* info = nullptr;
    int savedMaxLevel = 0;
};
