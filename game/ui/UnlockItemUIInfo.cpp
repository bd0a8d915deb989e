/*
 * Fills a card from a gun's weapon row, clearing the name first so that an id without a row
 * doesn't keep the previous gun's name.
 */
#include "game/ui/UnlockItemUIInfo.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/core/KUtil.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigWeapon.h"
#include "game/ui/LocalizeLabel.h"

void UnlockItemUIInfo::SetInfoGun(int32_t gunId)
{
    if (engine::UILabel* name = namelb.Get())
        LocalizeLabel::SetText(name, "");
    const ConfigWeapon* weapons = ConfigManager::instance().configItem();
    const ItemConfig* gun = weapons ? weapons->GetConfigByID(gunId) : nullptr;
    if (!gun)
        return;
    engine::UISprite* pic = picsp.Get();
    // Stays false without a sprite or when the atlas check fails. In the second case the name is
    // still written, but the sprite keeps its earlier size.
    bool inAtlas = false;
    if (pic) {
        pic->spriteName(gun->picName);
        inAtlas = KUtil::CheckAtlatHaveSprite(*pic, false);
    }
    if (engine::UILabel* name = namelb.Get())
        LocalizeLabel::SetText(name, KUtil::GetString(gun->idName));
    if (pic && inAtlas)
        pic->MakePixelPerfect();
}

SP_REGISTER_COMPONENT(UnlockItemUIInfo, "UnlockItemUIInfo", engine::Field("picsp", &UnlockItemUIInfo::picsp),
                      engine::Field("namelb", &UnlockItemUIInfo::namelb));
