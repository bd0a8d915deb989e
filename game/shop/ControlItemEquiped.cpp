/*
 * Runs an equipment slot that previews a gun swap before it is stored. Refresh loads the slot's
 * gun from userData.equipedItems, OnClick trades it with the waiting gun held in curIDNeedEquip,
 * and only OnOkEquip hands the result to EquipedItems. The linked slot's waiting id is kept in
 * step, so either slot can take the next tap.
 */
#include "game/shop/ControlItemEquiped.h"

#include <algorithm>
#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigWeapon.h"
#include "game/profile/Guns.h"
#include "game/shop/GunSkinManager.h"
#include "game/shop/OverHeatUIControl.h"
#include "game/shop/ShopWidgets.h"

SP_REGISTER_COMPONENT(ControlItemEquiped, "ControlItemEquiped", engine::Field("pic", &ControlItemEquiped::pic),
                      engine::Field("name", &ControlItemEquiped::name),
                      engine::Field("indexEquip", &ControlItemEquiped::indexEquip),
                      engine::Field("controlItemEquiped", &ControlItemEquiped::controlItemEquiped),
                      engine::Field("overHeat", &ControlItemEquiped::overHeat));

ControlItemEquiped::ControlItemEquiped()
{
    RegisterMessage<ControlItemEquiped>("OnClick", &ControlItemEquiped::OnClick);
}

void ControlItemEquiped::Refresh()
{
    const KSystem* system = KSystem::instance();
    if (!system)
        return;
    auto slot = system->userData.equipedItems.find(indexEquip);
    // A slot with no stored entry keeps its current id and picture.
    if (slot == system->userData.equipedItems.end())
        return;
    curItemID = slot->second;
    SetPic(curItemID);
}

// Draws a gun without touching curItemID. The name is blanked first, so an id with no weapon row
// shows no text.
void ControlItemEquiped::SetPic(int32_t gunId)
{
    shopui::SetText(name, "");
    const ConfigWeapon* guns = ConfigManager::instance().configItem();
    if (!guns || !guns->GetConfigByID(gunId))
        return;
    if (engine::UISprite* picture = pic.Get()) {
        picture->spriteName(GunSkinManager::GetSpriteName(gunId, -1));
        if (KUtil::CheckAtlatHaveSprite(*picture, false))
            picture->MakePixelPerfect();
    }
    std::string text = KUtil::GetString(GunSkinManager::GetNameID(gunId, -1));
    // The lambda takes unsigned char because toupper is undefined for negative char values, which
    // UTF-8 bytes can produce.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    shopui::SetText(name, text);
    if (OverHeatUIControl* wear = overHeat.Get())
        wear->SetData(gunId);
}

void ControlItemEquiped::OnClick()
{
    if (curIDNeedEquip == 0)
        return;
    // With gun 5 in the slot and 9 waiting, the slot ends with 9 and 5 waits in both slots, so a
    // second tap here undoes the first.
    const int32_t former = curItemID;
    curItemID = curIDNeedEquip;
    curIDNeedEquip = former;
    if (ControlItemEquiped* other = controlItemEquiped.Get())
        other->curIDNeedEquip = former;
    SetPic(curItemID);
    if (ControlItemEquiped* other = controlItemEquiped.Get())
        other->SetPic(other->curItemID);
}

void ControlItemEquiped::OnOkEquip()
{
    if (KSystem* system = KSystem::instance(); system && curItemID != 0)
        EquipedItems(*system, indexEquip, curItemID);
    // Zero means nothing is waiting, so later taps on this slot are ignored.
    curIDNeedEquip = 0;
}

void ControlItemEquiped::ResetEquip()
{
    SetPic(curItemID);
}
