/*
 * Shows one skin of a gun, or the gun's own look, and acts on the two buttons under it. SetData
 * copies the records, fills the texts and works out from the player's skin data and the skin's
 * earning place which button shows and whether it can be pressed. Use writes the shown index into
 * the player's skin data and refreshes the equip and shop views, while Go hides the shop and opens
 * a screen from the map. Until SetData has run there is no gun, and both button handlers return
 * without doing anything.
 */
#include "game/shop/ItemSkinDetail.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/battle/BattleEquip.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigRecommendPack.h"
#include "game/data/ConfigRecommendPackItem.h"
#include "game/event_modes/GuiChallengeEvent.h"
#include "game/events/LazyEventController.h"
#include "game/map/ControlMap2D.h"
#include "game/offers/Offers.h"
#include "game/offers/RecommendPackMng.h"
#include "game/profile/EventStatics.h"
#include "game/profile/Unlocks.h"
#include "game/shop/ControlInfoItemShop.h"
#include "game/shop/ControlItemSkin.h"
#include "game/shop/ControlShop.h"
#include "game/shop/GunSkinManager.h"
#include "game/shop/ShopWidgets.h"
#include "game/shop/SkinData.h"
#include "game/ui/GuiManager.h"

SP_REGISTER_COMPONENT(ItemSkinDetail, "ItemSkinDetail", engine::Field("Title", &ItemSkinDetail::Title),
                      engine::Field("GunPic", &ItemSkinDetail::GunPic),
                      engine::Field("GunPicEffect", &ItemSkinDetail::GunPicEffect),
                      engine::Field("Hint", &ItemSkinDetail::Hint), engine::Field("Detail", &ItemSkinDetail::Detail),
                      engine::Field("BtnUse", &ItemSkinDetail::BtnUse), engine::Field("BtnGo", &ItemSkinDetail::BtnGo));

namespace {

// Finds the player's skin data by the gun's picture name and adds an entry on first use, so merely
// showing a gun can grow the profile's map. The pointer leads into that map, which owns the data;
// it is null when there is no KSystem.
SkinData* SkinsOf(const ItemConfig& gun)
{
    KSystem* system = KSystem::instance();
    if (!system)
        return nullptr;
    auto it = system->userData.gunSkinData.find(gun.picName);
    if (it == system->userData.gunSkinData.end())
        it = system->userData.gunSkinData.emplace(gun.picName, SkinData(gun.idItem)).first;
    return &it->second;
}

ControlMap2D* Map()
{
    GuiManager* gui = GuiManager::Existing();
    return gui ? gui->bigMap.Get() : nullptr;
}

void HideShop()
{
    if (ControlShop* shop = ControlShop::Find())
        shop->HideShop();
}

} // namespace

ItemSkinDetail::ItemSkinDetail()
{
    RegisterMessage<ItemSkinDetail>("BtnCloseClick", &ItemSkinDetail::BtnCloseClick);
    RegisterMessage<ItemSkinDetail>("BtnUseClick", &ItemSkinDetail::BtnUseClick);
    RegisterMessage<ItemSkinDetail>("BtnGoClick", &ItemSkinDetail::BtnGoClick);
}

bool ItemSkinDetail::IsInStarterOffer(const WeaponSkinRecord& skin)
{
    KSystem* system = KSystem::instance();
    const ConfigRecommendPackItem* items = ConfigManager::instance().configRecommendPackItem_Starter();
    if (!system || !items)
        return false;
    // Offer rows name a skin by picture name and index joined with "_": index 2 of a gun pictured
    // "abc" is looked for as "abc_2". The row's type must be "SKIN" as well, so another kind of
    // item with the same icon does not count.
    const std::string icon = skin.picName + "_" + std::to_string(skin.index);
    for (const RecommendPackRecord* pack : GetPromoRecommend(*system, 0, RecommendPackMng::TYPE::STARTER))
        for (const RecommendPackItemRecord* row : items->GetListItemByPackID(pack->index))
            if (row && row->type == "SKIN" && row->icon == icon)
                return true;
    return false;
}

bool ItemSkinDetail::IsRunningEventSkin(const WeaponSkinRecord& skin)
{
    const bool eventGun = skin.picName == EventStatics::eventFarmGun || skin.picName == EventStatics::eventFarmGun2 ||
                          skin.picName == EventStatics::eventPayGun || skin.picName == EventStatics::eventPayGun2;
    // All three must hold: the shop index is the event's, the gun is one of its four, and the
    // event is within its time with its download done. The shop index alone does not say which gun
    // the skin belongs to.
    return skin.indexInShop == EventStatics::currentEventSkinID && eventGun &&
           LazyEventController::isValidEventTimeAndDownloadDone();
}

// Counts matching skins until the gun's first one turns up. With two challenge skins on the first
// gun, none on the second and one on the third, the third gun gets page 2. A gun without a
// challenge skin gets the total count, and missing tables give 0.
int32_t ItemSkinDetail::ChallengePageOf(const ItemConfig& gun)
{
    ConfigManager& registry = ConfigManager::instance();
    const ConfigWeapon* guns = registry.configItem();
    const ConfigWeaponSkin* skins = registry.configItemSkin();
    int32_t count = 0;
    if (!guns || !skins)
        return count;
    for (const ItemConfig* row : guns->GetAllConfig()) {
        if (!row)
            continue;
        for (const WeaponSkinRecord& skin : skins->Records()) {
            if (skin.picName != row->picName || skin.inChallengeMode != 1)
                continue;
            if (row->idItem == gun.idItem)
                return count;
            ++count;
        }
    }
    return count;
}

void ItemSkinDetail::SetData(const ItemConfig& gun, const WeaponSkinRecord* skin, bool viewOnly)
{
    // Both records are copied, so the button handlers can use them later without depending on the
    // caller's objects. A null skin stands for the gun's own look, index 0.
    itemConfig = gun;
    SkinRecord = skin ? std::optional<WeaponSkinRecord>(*skin) : std::nullopt;
    SkinIndex = skin ? skin->index : 0;
    if (skin) {
        shopui::SetText(Title, KUtil::GetString(skin->nameID));
        shopui::SetText(Hint, KUtil::GetString(skin->hintID));
        shopui::SetText(Detail, GunSkinManager::BuildDetail(skin->detailID, true));
    } else {
        shopui::SetText(Title, KUtil::GetString(gun.idName));
        shopui::SetText(Hint, "");
        shopui::SetText(Detail, "");
    }
    ShowPictures();
    SkinData* data = SkinsOf(gun);
    // Without skin data the gun's own look counts as the one in use, so Use is greyed out for
    // index 0.
    const int32_t inUse = data ? data->CurrentIndex : 0;
    shopui::EnableButton(BtnUse, SkinIndex != inUse);
    bool go = false;
    if (skin) {
        // The hundreds digit picks the rule: shop index 205 gives 2 and needs a starter offer that
        // holds the skin. Place 1 can be visited at any time, and an unknown place leaves Go
        // disabled.
        switch (EarnPlace(*skin)) {
        case 1:
            go = true;
            break;
        case 2:
            go = IsInStarterOffer(*skin);
            break;
        case 3:
            go = IsRunningEventSkin(*skin);
            break;
        default:
            break;
        }
    }
    shopui::EnableButton(BtnGo, go);
    // The gun's own look is usable without asking the skin data, so Go does not show for it.
    // Exactly one of the two buttons shows unless the popup is view-only.
    const bool usable = SkinIndex == 0 || (data && data->IsEnable(SkinIndex));
    shopui::SetActiveOf(BtnUse, usable && !viewOnly);
    shopui::SetActiveOf(BtnGo, !usable && !viewOnly);
}

// Draws the gun's picture and then its effect from the stored gun and index. It is also the
// download's callback, so it starts from the fields each time and shows whatever skin the popup
// holds by then.
void ItemSkinDetail::ShowPictures()
{
    engine::UISprite* picture = GunPic.Get();
    if (!picture || !itemConfig)
        return;
    const std::string name =
        SkinIndex > 0 ? itemConfig->picName + "_" + std::to_string(SkinIndex) : itemConfig->picName;
    const std::string effectName =
        SkinIndex > 0 ? itemConfig->picName + "_effect_" + std::to_string(SkinIndex) : std::string("_");
    picture->spriteName(name);
    if (!KUtil::CheckAtlatHaveSprite(*picture, false)) {
        if (KSystem* system = KSystem::instance()) {
            engine::Ref<ItemSkinDetail> self(this);
            RequestDownloadSkinFromCDN(
                *system, name,
                [self] {
                    if (ItemSkinDetail* popup = self.Get())
                        popup->ShowPictures();
                },
                nullptr);
        }
        // Leaves the effect untouched until the gun's picture has arrived; the callback's new call
        // draws both.
        return;
    }
    picture->MakePixelPerfect();
    // The reduction is taken from the scale that MakePixelPerfect leaves, so it has to come after
    // that call: 200 by 100 becomes 180 by 90.
    const engine::Vector3 s = picture->transform()->localScale();
    picture->transform()->localScale(engine::Vector3(s.x * 0.9f, s.y * 0.9f, 1.0f));
    engine::UISprite* effect = GunPicEffect.Get();
    if (!effect)
        return;
    effect->spriteName(effectName);
    const bool found = KUtil::CheckAtlatHaveSprite(*effect, false);
    effect->gameObject()->SetActive(found);
    if (!found)
        return;
    effect->MakePixelPerfect();
    const float k = GunSkinManager::SkinEffectScale;
    // Unlike the gun's picture, the effect gets a fixed scale that replaces the one it had, so
    // this must stay after MakePixelPerfect.
    effect->transform()->localScale(ControlItemSkin::IsSkinSpecificSize(effectName)
                                        ? engine::Vector3(1.25f, 1.25f, 1.25f)
                                        : engine::Vector3(k, k, 1.0f));
}

void ItemSkinDetail::BtnCloseClick()
{
    gameObject()->SetActive(false);
}

void ItemSkinDetail::BtnUseClick()
{
    if (!itemConfig)
        return;
    SkinData* data = SkinsOf(*itemConfig);
    // The handler is reached by message name, so it checks the right to the skin itself instead of
    // relying on the button being hidden.
    if (!data || (SkinIndex != 0 && !data->IsEnable(SkinIndex)))
        return;
    // Stored before the refreshes below, so that views reading the skin in use find the new one.
    data->CurrentIndex = SkinIndex;
    if (ControlMap2D* map = Map())
        if (BattleEquip* equip = map->battleEquip())
            equip->RefreshShow();
    ControlShop* shop = ControlShop::Find();
    if (shop)
        shop->RefreshAllItem();
    // Inside the shop the info panel closes both the skin list and this detail; elsewhere the
    // popup has to hide itself.
    if (ControlInfoItemShop* info = shop ? shop->ctrInfoItemShop.Get() : nullptr) {
        info->PlayPicEff();
        info->OnCloseSkinClick();
        info->OnCloseSkinDetailClick();
    } else {
        gameObject()->SetActive(false);
    }
}

void ItemSkinDetail::BtnGoClick()
{
    if (!SkinRecord || !itemConfig)
        return;
    switch (EarnPlace(*SkinRecord)) {
    case 3:
        // The running event's screens open from the map's event buttons.
        break;
    case 2:
        HideShop();
        if (ControlMap2D* map = Map())
            map->OpenSale();
        break;
    case 1:
        // The page is set before the challenge screen is opened, so it is already in place when
        // that screen starts.
        GuiChallengeEvent::CurrentIndex = ChallengePageOf(*itemConfig);
        HideShop();
        if (ControlMap2D* map = Map())
            map->OpenChallenge();
        break;
    default:
        break;
    }
}
