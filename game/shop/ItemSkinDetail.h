#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/data/ConfigWeapon.h"
#include "game/data/ConfigWeaponSkin.h"

namespace engine {
class UIButton;
class UILabel;
class UISprite;
} // namespace engine

// The skin detail popup: one skin large with its name, hint and bonus lines, and either Use (the
// player can use it) or Go (to where it is earned: the challenge mode, the starter-pack sale or
// the running event). View-only copies show neither button.
class ItemSkinDetail : public engine::Component
{
public:
    ItemSkinDetail();
    ItemSkinDetail(const ItemSkinDetail&) = default;

    engine::Ref<engine::UILabel> Title;
    engine::Ref<engine::UISprite> GunPic, GunPicEffect;
    engine::Ref<engine::UILabel> Hint, Detail;
    engine::Ref<engine::UIButton> BtnUse, BtnGo;
    std::optional<ItemConfig> itemConfig;
    std::optional<WeaponSkinRecord> SkinRecord;
    int32_t SkinIndex = 0;

    void SetData(const ItemConfig& gun, const WeaponSkinRecord* skin, bool viewOnly);
    void BtnCloseClick();
    void BtnUseClick();
    void BtnGoClick();

    // Where a skin is earned: the hundreds digit of its shop index (1 challenge mode, 2 starter
    // packs, 3 the running event).
    static int32_t EarnPlace(const WeaponSkinRecord& skin) { return skin.indexInShop / 100; }
    // Challenge-mode skins that come before the gun's first one: guns in weapon-table order, a
    // gun's skins in skin-table order. The page the challenge screen opens on.
    static int32_t ChallengePageOf(const ItemConfig& gun);
    // Whether one of the player's starter offers holds the skin.
    static bool IsInStarterOffer(const WeaponSkinRecord& skin);
    // Whether the skin is the running event's and the event can be shown.
    static bool IsRunningEventSkin(const WeaponSkinRecord& skin);

private:
    void ShowPictures();
};
