/*
 * Fills a gun row of the shop list and passes taps on to ControlShop. SetDataView stores a copy of
 * the weapon row and calls Refresh, which redraws from that copy and the player's data in KSystem.
 * When the atlas lacks the gun's sprite, Refresh starts a download whose callbacks later settle
 * the waiting and error marks.
 */
#include "game/shop/ControlItemShop.h"

#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/data/ConfigLocalizeStatic.h"
#include "game/data/ConfigManager.h"
#include "game/server/downloads/DownloadManager.h"
#include "game/profile/Guns.h"
#include "game/profile/Unlocks.h"
#include "game/shop/ControlShop.h"
#include "game/shop/GunSkinManager.h"
#include "game/shop/OverHeatUIControl.h"
#include "game/shop/ShopWidgets.h"
#include "game/tutorial/KTutorialManager.h"

SP_REGISTER_COMPONENT(
    ControlItemShop, "ControlItemShop", engine::Field("gunName", &ControlItemShop::gunName),
    engine::Field("pic", &ControlItemShop::pic), engine::Field("waitingObj", &ControlItemShop::waitingObj),
    engine::Field("errorObj", &ControlItemShop::errorObj), engine::Field("goLockIcon", &ControlItemShop::goLockIcon),
    engine::Field("spEquipped", &ControlItemShop::spEquipped), engine::Field("spOnwer", &ControlItemShop::spOnwer),
    engine::Field("lbLevelUnlock", &ControlItemShop::lbLevelUnlock), engine::Field("obSale", &ControlItemShop::obSale),
    engine::Field("overHeat", &ControlItemShop::overHeat));

ControlItemShop::ControlItemShop()
{
    RegisterMessage<ControlItemShop>("OnClick", &ControlItemShop::OnClick);
}

// A null item empties the row's data and leaves the widgets as they were; OnClick then does
// nothing. Otherwise the copy must be stored before Refresh, which reads itemConfig and not the
// argument.
void ControlItemShop::SetDataView(const ItemConfig* item, engine::UIScrollView* scrollView)
{
    if (!item) {
        itemConfig.reset();
        return;
    }
    itemConfig = *item;
    if (engine::UIDragScrollView* drag = gameObject()->GetComponent<engine::UIDragScrollView>())
        drag->scrollView = engine::Ref<engine::UIScrollView>(scrollView);
    if (OverHeatUIControl* wear = overHeat.Get()) {
        wear->SetData(item->idItem);
        wear->gameObject()->SetActive(false);
    }
    shopui::SetActive(waitingObj, false);
    shopui::SetActive(errorObj, false);
    Refresh();
}

void ControlItemShop::Refresh()
{
    shopui::SetActive(waitingObj, false);
    shopui::SetActive(errorObj, false);
    // This placeholder stays visible when the row has no gun; otherwise the real name replaces it
    // below.
    shopui::SetText(gunName, "NULL");
    if (!itemConfig)
        return;
    KSystem* system = KSystem::instance();
    const ItemConfig& item = *itemConfig;

    if (engine::UISprite* picture = pic.Get()) {
        const std::string spriteName = GunSkinManager::GetSpriteName(item.idItem, -1);
        picture->spriteName(spriteName);
        if (KUtil::CheckAtlatHaveSprite(*picture, false)) {
            picture->MakePixelPerfect();
        } else {
            // A cached bundle makes the request worthwhile even without a network. With neither,
            // or with no KSystem, the row goes straight to the error mark.
            const bool canDownload =
                system && (system->isNetworkAvailable() ||
                           DownloadManager::Instance().IsBundleCached(KUtil::AntiSpace(spriteName) + ".kxobj"));
            if (canDownload) {
                // The waiting mark goes on before the request, so a callback that ran at once
                // could still turn it off.
                shopui::SetActive(waitingObj, true);
                // The callbacks can run long after this call, so they hold a Ref and test Get()
                // instead of capturing the raw this pointer.
                engine::Ref<ControlItemShop> self(this);
                RequestDownloadSkinFromCDN(
                    *system, spriteName,
                    [self] {
                        ControlItemShop* row = self.Get();
                        engine::UISprite* sprite = row ? row->pic.Get() : nullptr;
                        if (sprite && KUtil::CheckAtlatHaveSprite(*sprite, false)) {
                            sprite->MakePixelPerfect();
                            shopui::SetActive(row->errorObj, false);
                            shopui::SetActive(row->waitingObj, false);
                        }
                    },
                    [self](int32_t) {
                        if (ControlItemShop* row = self.Get()) {
                            shopui::SetActive(row->waitingObj, false);
                            shopui::SetActive(row->errorObj, true);
                        }
                    },
                    false);
            } else {
                shopui::SetActive(errorObj, true);
                shopui::SetActive(waitingObj, false);
            }
        }
    }

    shopui::SetText(gunName, KUtil::GetString(GunSkinManager::GetNameID(item.idItem, -1)));
    // The picture and name need only the config, but everything below depends on the player's
    // data.
    if (!system)
        return;
    shopui::SetActive(spOnwer, system->IsGunUnlock(item.idItem));
    // The gun counts as equipped if it sits in at least one slot, whichever that is.
    bool equipped = false;
    for (const auto& [slot, gun] : system->userData.equipedItems)
        equipped = equipped || gun == item.idItem;
    shopui::SetActive(spEquipped, equipped);

    // One of four conditions is enough to drop the lock: an entry in unlockinventory, ownership, a
    // negative levelUnlock, or a cash unlock. A gun with levelUnlock -1 is therefore open to
    // everyone, while one with 0 still needs another condition.
    const bool opened = system->userData.unlockinventory.contains(item.idItem) || system->IsGunUnlock(item.idItem) ||
                        item.levelUnlock < 0 || IsItemUnlockWithCash(*system, &item);
    shopui::SetActive(goLockIcon, !opened);

    // The English pattern is both the lookup key and the fallback text. Without the localization
    // table, a levelUnlock of 12 gives "RANK 12".
    std::string rank = "RANK {0}";
    if (const ConfigLocalizeStatic* texts = ConfigManager::instance().configLocalizeStatic())
        rank = texts->GetCurLocalizeText(rank, false, Country_Use_Lang::None);
    shopui::SetText(lbLevelUnlock, KUtil::FormatComposite(rank, {std::to_string(item.levelUnlock)}));

    // Hidden first and shown only for a gun on sale that the player doesn't own, so a reused row
    // can't keep the mark of its former gun.
    shopui::SetActive(obSale, false);
    if (IsGunSale(*system, item.idItem) && !system->IsGunUnlock(item.idItem))
        shopui::SetActive(obSale, true);

    if (OverHeatUIControl* wear = overHeat.Get()) {
        wear->ForceRefreshView();
        // The wear display is refreshed but left hidden, as SetDataView also leaves it.
        wear->gameObject()->SetActive(false);
    }
}

void ControlItemShop::OnClick()
{
    if (!itemConfig)
        return;
    // While the tutorial plays, only the gun with id 1 reacts to a tap.
    if (KTutorialManager::isTutorialPlay && itemConfig->idItem != 1)
        return;
    ControlShop* shop = controlShop.Get();
    // controlShop is not among the registered fields, so it has to be set from code; until then
    // taps are ignored.
    if (!shop)
        return;
    shop->OnClickItemShop(*itemConfig, this, true);
    shop->AdjustBarSliderByItem(this);
}
