/*
 * Fills a sale card from one sale record and keeps its picture, sale state and countdown current.
 * Init must come first: it stores the record, looks for the picture through CheckForSkinDownload
 * and writes the price or state text through InitStatus. FrameUpdate then runs the countdown and
 * repeats a failed picture download after a delay. A tap goes by the record's sale state at that
 * moment, which decides between a purchase dialog, a notice and no reaction. Callbacks that run
 * later hold a Ref to the card and look it up again before they touch it.
 */
#include "game/shop/BankSkinSellPack.h"

#include <algorithm>
#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/analytics/DeltaDNATrackingManager.h"
#include "game/analytics/TrackingManager.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigSkinForSale.h"
#include "game/data/ConfigWeapon.h"
#include "game/server/downloads/DownloadManager.h"
#include "game/events/LazyEventController.h"
#include "game/profile/Currencies.h"
#include "game/profile/Unlocks.h"
#include "game/shop/BankSkinUI.h"
#include "game/shop/ControlInfoItemShop.h"
#include "game/shop/ControlItemSkin.h"
#include "game/shop/ControlShop.h"
#include "game/shop/GunSkinManager.h"
#include "game/shop/ShopWidgets.h"
#include "game/ui/KMessageBox.h"

SP_REGISTER_COMPONENT(BankSkinSellPack, "BankSkinSellPack", engine::Field("pic", &BankSkinSellPack::pic),
                      engine::Field("waitfordownload", &BankSkinSellPack::waitfordownload),
                      engine::Field("noconnection", &BankSkinSellPack::noconnection),
                      engine::Field("skinname", &BankSkinSellPack::skinname),
                      engine::Field("skininfo", &BankSkinSellPack::skininfo),
                      engine::Field("status", &BankSkinSellPack::status),
                      engine::Field("pricegroup", &BankSkinSellPack::pricegroup),
                      engine::Field("price", &BankSkinSellPack::price),
                      engine::Field("oldprice", &BankSkinSellPack::oldprice),
                      engine::Field("saleoff", &BankSkinSellPack::saleoff));

namespace {

using Status = GunSkinManager::SkinSaleStatus;

void Notice(const std::string& caption)
{
    KMessageBox::instance()->Show(KMessageType::OKBtnOnly, "Notice", caption, [] { KMessageBox::HideExisting(); });
}

// Finds the gun a skin belongs to by the picture name that both tables share. The result can be
// null, for one when there is no weapon table, so callers have to check it.
const ItemConfig* GunOf(const SkinForSaleRecord& row)
{
    const ConfigWeapon* guns = ConfigManager::instance().configItem();
    return guns ? guns->GetConfigByName(row.picName) : nullptr;
}

std::string Upper(std::string text)
{
    // Each byte is read as unsigned char because std::toupper is undefined for negative values
    // other than EOF, which a plain char can give for non-ASCII text.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

} // namespace

BankSkinSellPack::BankSkinSellPack()
{
    RegisterMessage<BankSkinSellPack>("OnItemClick", &BankSkinSellPack::OnItemClick);
}

void BankSkinSellPack::Init(const SkinForSaleRecord& row)
{
    shopui::SetActive(waitfordownload, false);
    shopui::SetActive(noconnection, false);
    // Drops what an earlier record left behind, a pending retry included, before
    // CheckForSkinDownload sets the flags anew.
    indownloadskin = downloadfailed = needcheckdownload = false;
    // Only the address is kept, so the record has to outlive the card's use of it.
    skin = &row;
    shopui::SetText(skinname, KUtil::GetString(GunSkinManager::GetNameID(row.picName, row.skinIndex)));
    shopui::SetText(skininfo, GunSkinManager::GetSkinDetail(row.picName, row.skinIndex));
    if (engine::UISprite* picture = pic.Get())
        picture->spriteName(GunSkinManager::GetSpriteName(row.picName, row.skinIndex));
    // The sprite name must be set by now, since this call reads it back from the picture to know
    // what to look for.
    CheckForSkinDownload();
    InitStatus();
}

// Puts the card in its picture-ready state. The flags are cleared along with the two overlays
// because Refresh sets the overlays from the flags.
void BankSkinSellPack::Found()
{
    if (engine::UISprite* picture = pic.Get()) {
        shopui::SizeAsFullGunPicture(*picture);
        picture->transform()->localScale(engine::Vector3(0.4f, 0.4f, 0.4f));
    }
    shopui::SetActive(waitfordownload, false);
    shopui::SetActive(noconnection, false);
    indownloadskin = downloadfailed = false;
}

void BankSkinSellPack::Failed()
{
    shopui::SetActive(noconnection, true);
    shopui::SetActive(waitfordownload, false);
    indownloadskin = false;
    downloadfailed = true;
    // Arms the retry: FrameUpdate counts down from delaycheckdownload, 5 seconds unless changed,
    // and calls CheckForSkinDownload again. A new failure arms it once more.
    needcheckdownload = true;
    timercheckdownload = delaycheckdownload;
}

void BankSkinSellPack::CheckForSkinDownload()
{
    engine::UISprite* picture = pic.Get();
    KSystem* system = KSystem::instance();
    if (!picture || !system)
        return;
    if (KUtil::CheckAtlatHaveSprite(*picture, false)) {
        Found();
        return;
    }
    const std::string name = picture->spriteName();
    const std::string bundle = KUtil::AntiSpace(name) + ".kxobj";
    // Being offline counts as a failure only when the bundle is not cached; a cached one is still
    // requested below.
    if (!system->isNetworkAvailable() && !DownloadManager::Instance().IsBundleCached(bundle)) {
        Failed();
        return;
    }
    shopui::SetActive(waitfordownload, true);
    shopui::SetActive(noconnection, false);
    // The flags are set before the request goes out, so a callback that ran at once would not have
    // its result overwritten.
    indownloadskin = true;
    downloadfailed = false;
    // The callbacks may run after the card is gone, so they capture a Ref instead of the bare
    // pointer and do nothing when Get returns null.
    engine::Ref<BankSkinSellPack> self(this);
    RequestDownloadSkinFromCDN(
        *system, name,
        [self] {
            BankSkinSellPack* card = self.Get();
            engine::UISprite* sprite = card ? card->pic.Get() : nullptr;
            // The atlas is asked again after the download, for the sprite the card shows now. A
            // download finished for an earlier record therefore cannot mark a picture that is
            // still absent as found.
            if (sprite && KUtil::CheckAtlatHaveSprite(*sprite, false))
                card->Found();
        },
        [self](int32_t code) {
            if (BankSkinSellPack* card = self.Get(); card && code == 1)
                card->Failed();
        });
}

// Writes the text and colour for the current sale state. Price group and status label exclude each
// other: Available hides the label, and statusText hides the price group. None and NA leave the
// card as it is.
void BankSkinSellPack::InitStatus()
{
    if (!skin)
        return;
    const Status state = skin->SellStatus();
    engine::UILabel* label = status.Get();
    const auto statusText = [&](std::string text, const engine::Color& colour) {
        shopui::SetActive(pricegroup, false);
        if (!label)
            return;
        label->gameObject()->SetActive(true);
        label->text(KUtil::GetString(text, false));
        label->color(colour);
    };
    switch (state) {
    case Status::Available: {
        shopui::SetActive(pricegroup, true);
        shopui::SetText(price, std::to_string(skin->pricesaleoff));
        shopui::SetText(oldprice, std::to_string(skin->price));
        // The old price and the sale mark appear only for a real reduction: 80 against 100 shows
        // both, 100 against 100 hides both.
        const bool sale = skin->pricesaleoff < skin->price;
        shopui::SetActiveOf(oldprice, sale);
        shopui::SetActive(saleoff, sale);
        if (label)
            label->gameObject()->SetActive(false);
        break;
    }
    case Status::Comingsoon: {
        const KSystem* system = KSystem::instance();
        const Country_Use_Lang lang = system ? system->langUseByCountry() : Country_Use_Lang::US;
        std::string text = KUtil::GetString(std::string("Coming soon"), false);
        // Upper works on single bytes and cannot change the case of letters that take several
        // bytes in UTF-8, so the two languages excluded here keep the casing of their translation.
        if (lang != Country_Use_Lang::VN && lang != Country_Use_Lang::TUR)
            text = Upper(text);
        statusText(text, engine::Color::yellow());
        break;
    }
    case Status::InEvent:
        statusText("REWARD FROM EVENT", engine::Color::yellow());
        break;
    case Status::NextEvent:
        statusText("Reward from event", engine::Color::white());
        break;
    case Status::WaitingForAvailable:
        // A first text only: while at least one second remains, FrameUpdate writes label and
        // remaining time over it, here and for NextEvent. It sets no colour, so the white chosen
        // here stays.
        statusText("Available in ", engine::Color::white());
        break;
    case Status::UserOwned:
        statusText("YOU OWNED", engine::Color::red());
        break;
    case Status::None:
    case Status::NA:
        break;
    }
}

// Brings visibility back in line with the download flags and the current sale state. It writes no
// text and starts no download, so it is cheaper than Init and keeps the texts already set.
void BankSkinSellPack::Refresh()
{
    shopui::SetActive(waitfordownload, indownloadskin);
    shopui::SetActive(noconnection, downloadfailed);
    if (!skin)
        return;
    const Status state = skin->SellStatus();
    if (state == Status::Available) {
        shopui::SetActive(pricegroup, true);
        shopui::SetActiveOf(status, false);
        const bool sale = skin->pricesaleoff < skin->price;
        shopui::SetActiveOf(oldprice, sale);
        shopui::SetActive(saleoff, sale);
    } else if (state != Status::None && state != Status::NA) {
        shopui::SetActive(pricegroup, false);
        shopui::SetActiveOf(status, true);
    }
}

void BankSkinSellPack::FrameUpdate()
{
    if (skin) {
        const Status state = skin->SellStatus();
        if (state == Status::WaitingForAvailable || state == Status::NextEvent) {
            // The cast cuts to whole seconds, so 0.9 seconds left becomes 0 and takes the branch
            // below.
            const int64_t seconds = static_cast<int64_t>(skin->GetRemainTime().TotalSeconds());
            if (seconds < 1) {
                // The countdown is over: InitStatus reads the sale state again, so a state that
                // has moved on gets its own look.
                InitStatus();
            } else {
                std::string& cached = state == Status::NextEvent ? nextevent : availablein;
                // The translation is fetched once and kept, as this code runs every frame. Each
                // state has its own string because a card can pass from one state to the other.
                if (cached.empty())
                    cached = KUtil::GetString(std::string(state == Status::NextEvent ? "NEXT EVENT" : "AVAILABLE IN "),
                                              false);
                // The count is capped at INT32_MAX before the cast to int, so a very long wait
                // cannot wrap to a negative time.
                shopui::SetText(status,
                                cached + "\n" +
                                    KUtil::TimeToStringFull(static_cast<int>(std::min<int64_t>(seconds, INT32_MAX))));
            }
        }
    }
    if (needcheckdownload) {
        if (timercheckdownload > 0.0f) {
            timercheckdownload -= engine::Time::deltaTime();
        } else {
            // Cleared before the check, because the check can call Failed, which sets the flag
            // again; in the other order the new retry would be lost.
            needcheckdownload = false;
            CheckForSkinDownload();
        }
    }
}

void BankSkinSellPack::OnItemClick()
{
    if (!skin)
        return;
    const KSystem* system = KSystem::instance();
    switch (skin->SellStatus()) {
    case Status::Available: {
        // The two overlays double as a lock: while either is shown, the picture is not ready and
        // no purchase is offered.
        if (shopui::IsActive(waitfordownload) || shopui::IsActive(noconnection)) {
            Notice("You have to download this skin");
            return;
        }
        const ItemConfig* gun = GunOf(*skin);
        if (!gun || !system)
            return;
        // A skin is sold on its own only to a player who has the gun; otherwise the gun purchase
        // is offered first.
        if (system->userData.inventory.contains(gun->idItem))
            ShowPopupBuySkin(gun->idItem);
        else
            ShowPopupBuyGun(gun->idItem);
        break;
    }
    case Status::Comingsoon:
    case Status::WaitingForAvailable:
        Notice("Coming soon");
        break;
    case Status::InEvent:
        // The event screens open from the map's event buttons.
        if (!LazyEventController::isValidEventTimeAndDownloadDone())
            Notice("Active internet and play event to get this skin");
        break;
    case Status::NextEvent:
        Notice("This skin will be available in next event");
        break;
    case Status::UserOwned:
        Notice("You owned this skin");
        break;
    case Status::None:
    case Status::NA:
        break;
    }
}

void BankSkinSellPack::ShowPopupBuySkin(int32_t gunId)
{
    engine::Ref<BankSkinSellPack> self(this);
    KMessageBox::instance()->Show(
        KMessageType::Question, "Notice", "Do you want to buy this skin?",
        [self, gunId] {
            KMessageBox::HideExisting();
            BankSkinSellPack* card = self.Get();
            KSystem* system = KSystem::instance();
            // The state is read again on confirmation, since the sale may have ended or the skin
            // may have been unlocked while the dialog stood open.
            if (!card || !card->skin || !system || card->skin->SellStatus() != Status::Available)
                return;
            const SkinForSaleRecord& row = *card->skin;
            // A price of 0 or less is paid without touching the gold.
            const int32_t paid = row.pricesaleoff;
            if (paid > 0) {
                // AddPayMoney takes a signed change, so a price of 80 is passed as -80. The
                // success flag has to be read right after it: without a successful payment the
                // skin is not unlocked and nothing is logged.
                AddPayMoney(*system, -paid);
                if (!system->isSpentGoldSuccess)
                    return;
            }
            UnlockGunSkinOnly(*system, row.picName, row.skinIndex);
            // The logged item name joins picture name and index: "gun" with skin 2 gives "gun_2".
            const std::string item = row.picName + "_" + std::to_string(row.skinIndex);
            TrackingManager::LogFBSellingSkin(item, paid, "ShopSkin", "GUN-SKIN");
            TrackingManager::LogGA_BuyGun(TrackingManager::GACurrency::GOLD, paid, row.picName, row.skinIndex);
            using DNAT = DNAItemPackageRewardType;
            DeltaDNATrackingMng::Transaction_BuySomethings(
                DNATransactionBuy::GUN_SKIN, system->level(), item,
                {{DNAPackageType::ITEM, item, DNAPackageReward::RewardTypeName(DNAT::PREMIUM), 1}},
                {{DNAPackageType::VIRTUAL_CURRENCIES, DNAPackageReward::CurrencyName(DNAVirtualCurrency::GOLD),
                  DNAPackageReward::RewardTypeName(DNAT::PREMIUM), paid}},
                -1);
            // Has to follow the unlock, so that the card is drawn from the state the purchase has
            // brought about.
            card->InitStatus();
            // Opened over the weapon shop, the tab gives way to the skin panel.
            if (BankSkinUI* tab = card->gameObject()->GetComponentInParent<BankSkinUI>();
                tab && tab->gameObject()->GetComponentInParent<ControlShop>())
                tab->gameObject()->SetActive(false);
            if (ControlShop* shop = ControlShop::Open(gunId))
                if (ControlInfoItemShop* info = shop->ctrInfoItemShop.Get())
                    info->OnOpenSkinClick();
        },
        [] { KMessageBox::HideExisting(); });
}

void BankSkinSellPack::ShowPopupBuyGun(int32_t gunId)
{
    const ConfigWeapon* guns = ConfigManager::instance().configItem();
    const ItemConfig* gun = guns ? guns->GetConfigByID(gunId) : nullptr;
    if (!gun)
        return;
    engine::Ref<BankSkinSellPack> self(this);
    // The purchase may finish after the card is gone, hence the Ref. Refresh is enough here
    // because buying the gun does not change which record the card shows.
    ControlItemSkin::BuyGunToUnlockSkin(*gun, [self] {
        if (BankSkinSellPack* card = self.Get())
            card->Refresh();
    });
}
