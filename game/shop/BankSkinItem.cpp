/*
 * Draws one gun icon and hands a tap on it to the tab stored by Init, which then calls SetSeclect
 * on the old and the new icon, so the highlight and isselect are changed by the tab and not by the
 * tap itself.
 */
#include "game/shop/BankSkinItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UISprite.h"
#include "game/core/KUtil.h"
#include "game/shop/BankSkinUI.h"
#include "game/shop/ShopWidgets.h"

SP_REGISTER_COMPONENT(BankSkinItem, "BankSkinItem", engine::Field("gunicon", &BankSkinItem::gunicon),
                      engine::Field("select", &BankSkinItem::select));

BankSkinItem::BankSkinItem()
{
    RegisterMessage<BankSkinItem>("OnItemClick", &BankSkinItem::OnItemClick);
}

void BankSkinItem::Init(const std::string& gunPicName, BankSkinUI& tab)
{
    picname = gunPicName;
    bankskinui = engine::Ref<BankSkinUI>(&tab);
    if (engine::UISprite* icon = gunicon.Get()) {
        icon->spriteName(gunPicName);
        KUtil::CheckAtlatHaveSprite(*icon, false);
        shopui::SizeAsFullGunPicture(*icon);
        icon->transform()->localScale(engine::Vector3(0.225f, 0.225f, 0.225f));
    }
    shopui::SetActive(select, false);
}

void BankSkinItem::SetSeclect(bool selected)
{
    isselect = selected;
    shopui::SetActive(select, selected);
}

void BankSkinItem::Refresh()
{
    shopui::SetActive(select, isselect);
}

void BankSkinItem::OnItemClick()
{
    // The selected icon ignores further taps; an icon that has not been through Init has no tab to
    // tell, so its tap ends here too.
    if (isselect)
        return;
    if (BankSkinUI* tab = bankskinui.Get())
        tab->ChangeGunSelect(*this);
}
