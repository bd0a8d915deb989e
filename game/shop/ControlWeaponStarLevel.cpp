/*
 * Fills a gun badge in a single call, SetWeapon, from the weapon and skin tables. An unknown gun
 * id leaves the badge as it was. The picture is set first and may be finished later by a download
 * callback; the name and the stars follow, with the level choosing between two star layouts.
 * Widgets are tested before use, so a template may leave some out.
 */
#include "game/shop/ControlWeaponStarLevel.h"

#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigWeapon.h"
#include "game/data/ConfigWeaponSkin.h"
#include "game/profile/Unlocks.h"

#include <fmt/format.h>

SP_REGISTER_COMPONENT(ControlWeaponStarLevel, "ControlWeaponStarLevel",
                      engine::Field("Image", &ControlWeaponStarLevel::Image),
                      engine::Field("Name", &ControlWeaponStarLevel::Name),
                      engine::Field("NumOfStar", &ControlWeaponStarLevel::NumOfStar),
                      engine::Field("Star1", &ControlWeaponStarLevel::Star1),
                      engine::Field("Star2", &ControlWeaponStarLevel::Star2),
                      engine::Field("Star3", &ControlWeaponStarLevel::Star3),
                      engine::Field("starenable", &ControlWeaponStarLevel::starenable),
                      engine::Field("stardisable", &ControlWeaponStarLevel::stardisable));

void ControlWeaponStarLevel::SetWeapon(int32_t gunId, int32_t level, int32_t skinIndex)
{
    const ConfigWeapon* guns = ConfigManager::instance().configItem();
    const ItemConfig* gun = guns ? guns->GetConfigByID(gunId) : nullptr;
    if (!gun)
        return;
    if (engine::UISprite* image = Image.Get()) {
        const ConfigWeaponSkin* skins = ConfigManager::instance().configItemSkin();
        // An index of 0 or below, or one without a row in the skin table, falls back to the plain
        // gun picture. With picName "abc" and a found skin 2 the sprite is "abc_2".
        const bool hasSkin = skins && skinIndex > 0 && skins->FindSkinRecord(gun->picName, skinIndex);
        const std::string sprite = hasSkin ? gun->picName + "_" + std::to_string(skinIndex) : gun->picName;
        image->spriteName(sprite);
        if (KUtil::CheckAtlatHaveSprite(*image, false)) {
            image->MakePixelPerfect();
        } else if (KSystem* system = KSystem::instance()) {
            // The callback may run after the badge is gone, so it holds a Ref and tests Get()
            // instead of using the raw pointer.
            engine::Ref<engine::UISprite> keep(image);
            RequestDownloadSkinFromCDN(
                *system, sprite,
                [keep] {
                    if (engine::UISprite* s = keep.Get(); s && KUtil::CheckAtlatHaveSprite(*s, false))
                        s->MakePixelPerfect();
                },
                nullptr, false);
        }
    }
    if (engine::UILabel* name = Name.Get())
        name->text(KUtil::GetString(gun->idName));

    auto look = [](const engine::Ref<engine::UISprite>& star, const std::string& sprite) {
        if (engine::UISprite* s = star.Get()) {
            s->gameObject()->SetActive(true);
            s->spriteName(sprite);
        }
    };
    for (const auto* star : {&Star1, &Star2, &Star3})
        if (engine::UISprite* s = star->Get())
            s->gameObject()->SetActive(true);
    // Hidden up front so that a badge used earlier for level 5 does not keep its "X5" when the new
    // level fits the three stars.
    if (engine::UILabel* count = NumOfStar.Get())
        count->gameObject()->SetActive(false);
    if (level >= 0 && level <= 3) {
        // Level 2 gives Star1 and Star2 the starenable sprite and Star3 the stardisable one; level
        // 0 gives stardisable to all three.
        look(Star1, level >= 1 ? starenable : stardisable);
        look(Star2, level >= 2 ? starenable : stardisable);
        look(Star3, level >= 3 ? starenable : stardisable);
        return;
    }
    // The count layout needs only Star1: level 5 shows one star and "X5". A later call with a
    // level from 0 to 3 turns the other two on again.
    for (const auto* star : {&Star2, &Star3})
        if (engine::UISprite* s = star->Get())
            s->gameObject()->SetActive(false);
    if (engine::UILabel* count = NumOfStar.Get()) {
        count->gameObject()->SetActive(true);
        count->text(fmt::format("X{}", level));
    }
    look(Star1, starenable);
}
