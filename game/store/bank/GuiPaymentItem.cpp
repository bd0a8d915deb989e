/*
 * Fills one bank row from a copied PackConfig, then keeps it in step with purchases, the sale
 * clock and taps. SetUp has to run first, because CheckSoldOut, CheckInUse, OnClick and
 * FrameUpdate do nothing until config is set. The two checks read the profile and leave their
 * verdict in boughtStatus, which OnClick consults before it asks the store for a purchase. While
 * isSaleOffNoreload is set, FrameUpdate runs the countdown until the time or the sale id runs out.
 * Parts switched off through Show are remembered, so that KeepHidden can switch them off again.
 */
#include "game/store/bank/GuiPaymentItem.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "game/store/bank/GuiPayment.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/profile/BoostItems.h"
#include "game/server/ServerConfigManager.h"
#include "game/store/PaymentController.h"
#include "game/ui/KMessageBox.h"
#include "game/ui/PriceType.h"

namespace {

// A tick is 100 ns: 86,400 seconds times 10,000,000 ticks gives 864,000,000,000. CheckInUse and
// OnClick divide or compare server-clock differences with it.
constexpr int64_t kTicksPerDay = 864'000'000'000;
constexpr int32_t kNoReloadItem = 11; // NeverReload + 10
constexpr int32_t kNoReloadSalePrice = 1400;

void Text(const engine::Ref<engine::UILabel>& label, const std::string& text)
{
    // An empty reference is skipped, so a row may lack some of its labels.
    if (engine::UILabel* l = label.Get())
        l->text(text);
}

void MoveBy(engine::GameObject* go, float dy)
{
    if (!go)
        return;
    // The move is relative to the current place, so repeated calls add up: two calls with 13 shift
    // the part by 26. A second SetUp on the same row would therefore move its parts again.
    const engine::Vector3 p = go->transform()->localPosition();
    go->transform()->localPosition(engine::Vector3(p.x, p.y + dy, p.z));
}

// Scale zero hides a part but leaves it active, so it is not in hidden_, and switching every child
// on does not bring it back. Showing it again takes a scale of one, not just Show.
void Shrink(engine::GameObject* go)
{
    if (go)
        go->transform()->localScale(engine::Vector3(0.0f, 0.0f, 0.0f));
}

ePaymentStore Store()
{
    KSystem* system = KSystem::instance();
    return system ? system->paymentStore : ePaymentStore::GoogleStore;
}

int32_t Amount(const PackConfig& c)
{
    // Winphone8Store has no case here or in Bonus and takes the default columns, though it has
    // price columns of its own below.
    switch (Store()) {
    case ePaymentStore::iOSStore:
        return c.iOSValue;
    case ePaymentStore::NaverStore:
        return c.nIAValue;
    default:
        return c.value;
    }
}

int32_t Bonus(const PackConfig& c)
{
    switch (Store()) {
    case ePaymentStore::iOSStore:
        return c.iOSBonus;
    case ePaymentStore::NaverStore:
        return c.nIABonus;
    default:
        return c.bonus;
    }
}

// Each store has a pair of prices. This is the first of the pair, used for new users, for
// priceType 3 and as the table price of store products; SecondPrice gives the other.
float FirstPrice(const PackConfig& c)
{
    switch (Store()) {
    case ePaymentStore::iOSStore:
        return c.iOSPrice;
    case ePaymentStore::Winphone8Store:
        return c.wp8Price;
    case ePaymentStore::NaverStore:
        return static_cast<float>(c.nIAPrice);
    default:
        return c.Price;
    }
}

float SecondPrice(const PackConfig& c)
{
    switch (Store()) {
    case ePaymentStore::iOSStore:
        return c.iOSNewPrice;
    case ePaymentStore::Winphone8Store:
        return c.wp8NewPrice;
    case ePaymentStore::NaverStore:
        return static_cast<float>(c.nIANewPrice);
    default:
        return c.newPrice;
    }
}

// A price as the table writes it: whole numbers without decimals.
std::string PriceText(float price)
{
    char text[32];
    // Seven significant digits hide float error: 4.99f is stored as about 4.9899998 and prints as
    // 4.99, and 5.0f prints as 5. From 10,000,000 up the format turns to exponent form, as 1e+07.
    std::snprintf(text, sizeof text, "%.7g", static_cast<double>(price));
    return text;
}

bool NewUser()
{
    KSystem* system = KSystem::instance();
    // Without a KSystem the player counts as new, so the callers use FirstPrice.
    return !system || system->userData.newUserVersion < 1;
}

int64_t SaleSecondsLeft()
{
    KSystem* system = KSystem::instance();
    // Negative once the sale's end has passed. The -1 without a KSystem reads as ended too, since
    // callers accept values from 0 up.
    return system ? system->userData.timeSaleBoostEnd - KUtil::GetNumberOfSecondsFromMilestone() : -1;
}

void Information(const std::string& caption)
{
    if (KMessageBox* box = KMessageBox::instance())
        box->Show(KMessageType::Information, KUtil::GetString(3009), caption);
}

} // namespace

GuiPaymentItem::GuiPaymentItem()
{
    RegisterMessage<GuiPaymentItem>("OnClick", &GuiPaymentItem::OnClick);
}

void GuiPaymentItem::SetUp(const PackConfig* _config, engine::UIScrollView* scrollView)
{
    // The scroll view is wired before the config check, so a row given no config can still drag
    // the list.
    if (scrollView)
        for (engine::UIDragScrollView* drag : gameObject()->GetComponentsInChildren<engine::UIDragScrollView>(true))
            drag->scrollView = engine::Ref<engine::UIScrollView>(scrollView);
    if (!_config)
        return;
    // The row keeps its own copy, so the caller's record need not outlive this call. It is stored
    // before the early returns below, so taps and frame updates work from it even when the layout
    // was not filled in.
    config = *_config;
    const PackConfig& c = *config;
    const ePaymentStore store = Store();
    if (store == ePaymentStore::TStore)
        return;
    const int32_t amount = Amount(c);
    // A zero amount means the pack is not offered in this store. The row stays active and keeps
    // its place, but is drawn almost fully transparent.
    if (amount == 0) {
        engine::UIPanel* panel = gameObject()->GetComponent<engine::UIPanel>();
        if (!panel)
            panel = gameObject()->AddComponent<engine::UIPanel>();
        panel->alpha(0.007f);
        return;
    }
    const bool naver = store == ePaymentStore::NaverStore;
    // The first match wins: a percentage bonus, then free bonus text, then no badge at all. A
    // bonus of 20 gives "+20%" and clears the special label, so the two texts never overlap.
    if (Bonus(c) != 0) {
        Text(lbBonus, "+" + std::to_string(Bonus(c)) + "%");
        Text(lbBonusSpec, "");
    } else if (!c.bonusText.empty() && !naver) {
        Text(lbNameBonus, "");
        Text(lbBonus, "");
        Text(lbBonusSpec, c.bonusText);
    } else {
        Shrink(bonusGO.Get());
    }
    // A paymentType of 2 is a pack paid out daily, so its amount goes into a sentence in a smaller
    // font instead of the plain "+" form.
    if (c.paymentType == 2 && !naver) {
        if (engine::UILabel* l = lbAmount.Get()) {
            l->fontSize(24);
            l->text(KUtil::ParseString(5164, KUtil::GetStringFormatNum(amount)));
        }
    } else {
        Text(lbAmount, "+" + KUtil::GetStringFormatNum(amount));
    }
    if (engine::UISprite* mark = spBoostInfi.Get()) {
        Shrink(mark->gameObject());
        // These icons stand for lasting boosts, which have no count to show. The mark takes the
        // place of the amount text, and is shrunk first so that other packs do not show it.
        const bool lasting = c.icon == "InfiBullet" || c.icon == "NoReload" ||
                             (!naver && (c.icon == "NeverRepair" || c.icon == "DoubleCash"));
        if (lasting) {
            Text(lbAmount, "");
            mark->gameObject()->transform()->localScale(engine::Vector3::one());
            mark->MakePixelPerfect();
        }
    }
    if (c.priceType == 3) {
        Text(lbPrice, "$ " + PriceText(FirstPrice(c)));
        if (engine::UILabel* ex = lbPriceEx.Get()) {
            ex->text("Exclusive");
            const engine::Vector3 p = ex->transform()->localPosition();
            ex->transform()->localPosition(engine::Vector3(80.0f, p.y, p.z));
        }
    } else if (c.paymentIdx < 0 || naver) {
        // In-game prices and Naver prices come from the table as they are, and the user's newness
        // picks the column. Naver's are shown as grouped whole numbers.
        const float p = NewUser() ? FirstPrice(c) : SecondPrice(c);
        Text(lbPrice, "$ " + (naver ? KUtil::GetStringFormatNum(static_cast<int>(p)) : PriceText(p)));
        Text(lbPriceEx, PriceText(p));
    } else {
        // For a store product the table price goes along to the payment controller, and stands by
        // itself when there is no controller.
        std::string price = PriceText(FirstPrice(c));
        if (PaymentController* payment = PaymentController::instance())
            price = payment->GetLocalizedPrice(c.paymentIdx, price);
        Text(lbPrice, price);
        Text(lbPriceEx, price);
    }
    if (engine::UISprite* picture = icon.Get()) {
        picture->spriteName(c.icon);
        if (KUtil::CheckAtlatHaveSprite(*picture, false))
            picture->MakePixelPerfect();
    }
    // The row has two layouts for a crossed-out value. A fakePrice text uses the second; otherwise
    // the first shows oldValue, and with oldValue 0 both its text and its strike line are made
    // invisible.
    if (!c.fakePrice.empty() && !naver) {
        Show(fakePricePos1, false);
        Text(tooltip2, c.fakePrice);
    } else {
        if (!naver)
            Show(fakePricePos2, false);
        if (c.oldValue != 0) {
            Text(tooltip1, KUtil::GetStringFormatNum(c.oldValue));
        } else {
            Text(tooltip1, "");
            if (engine::UISprite* line = linePrice1.Get())
                line->alpha(0.0f);
        }
    }
    // The amount moves up to make room for the note below it. CheckSoldOut later rewrites this
    // note with the purchases still left.
    if (!naver && c.paymentType == 1) {
        MoveBy(amountPos.Get(), 30.0f);
        Text(lbSpecNote, KUtil::ParseString(5165, c.paymentParam));
    } else if (!naver && c.paymentType == 2) {
        MoveBy(amountPos.Get(), 30.0f);
        // Naver is ruled out by the branch, so this is the same figure as Amount. The note shows
        // the total over the whole term: 100 a day for 30 days gives 3,000.
        const int32_t daily = store == ePaymentStore::iOSStore ? c.iOSValue : c.value;
        Text(lbSpecNote, KUtil::ParseString(5166, KUtil::GetStringFormatNum(daily * c.paymentParam), c.paymentParam));
    } else if (c.idText != 0 && (!naver || c.tagIndex == 4)) {
        if (engine::UISprite* mark = spBoostInfi.Get())
            MoveBy(mark->gameObject(), 13.0f);
        MoveBy(amountPos.Get(), 13.0f);
        MoveBy(specNotePos.Get(), -13.0f);
        Text(lbSpecNote, KUtil::GetString(c.idText));
    } else {
        Show(specNotePos, false);
    }
    // Tags 1 and 2 use the bank group, and other tags the extra-item group, so exactly one of the
    // groups is hidden.
    if (c.tagIndex == 1 || c.tagIndex == 2)
        Show(itemExtraGrGO, false);
    else
        Show(bankGrGO, false);
    // A priceType of 1 leaves the gold icon and 2 leaves the cash icon; for other types neither is
    // shown.
    if (c.priceType == 1) {
        Show(iconCashEx, false);
    } else if (c.priceType == 2) {
        Show(iconGoldEx, false);
    } else {
        Show(iconCashEx, false);
        Show(iconGoldEx, false);
    }
    // This comes last because a running sale overrides the badge, old price and price label set
    // above.
    CheckSaleOffNoReload(c);
}

void GuiPaymentItem::CheckSoldOut()
{
    KSystem* system = KSystem::instance();
    if (!config || config->paymentType != 1 || !system)
        return;
    const auto& bought = system->userData.boughtLimitedPacks;
    auto it = bought.find(config->paymentIdx);
    if (it == bought.end()) {
        Text(lbSpecNote, KUtil::ParseString(5165, config->paymentParam));
        return;
    }
    const int32_t k = it->second;
    // The note shows what is left: with a limit of 3 and 1 bought it says 2. At 3 bought the row
    // is sold out, the note is hidden and a status text replaces the price.
    Text(lbSpecNote, KUtil::ParseString(5165, config->paymentParam - k));
    if (k >= config->paymentParam) {
        Show(specNotePos, false);
        if (engine::UILabel* note = lbSpecNote.Get())
            Show(engine::Ref<engine::GameObject>(note->gameObject()), false);
        boughtStatus = PaymentBoughtStatus::SoldOut;
        Text(lbPrice, KUtil::GetString(5167));
    }
}

void GuiPaymentItem::CheckInUse()
{
    KSystem* system = KSystem::instance();
    // With no server time yet, the age of the purchase cannot be worked out, so the row keeps its
    // present status.
    if (!config || config->paymentType != 2 || !system || ServerConfigManager::servertime.empty())
        return;
    const auto& starts = system->userData.serverTimeStartDailyPacks;
    auto it = starts.find(config->paymentIdx);
    if (it == starts.end())
        return;
    // The purchase keeps its start on the server clock in ticks (ServerTicksNow), not as a file time.
    if (ServerConfigManager::ServerTicksNow() - it->second <
        static_cast<int64_t>(config->paymentParam) * kTicksPerDay) {
        boughtStatus = PaymentBoughtStatus::InUse;
        Text(lbPrice, KUtil::GetString(5169));
    }
}

void GuiPaymentItem::Show(const engine::Ref<engine::GameObject>& part, bool shown)
{
    engine::GameObject* g = part.Get();
    if (!g)
        return;
    g->SetActive(shown);
    // The part is dropped from the list before it may be added, so it is listed at most once, and
    // a part shown again is left alone by KeepHidden.
    std::erase_if(hidden_, [g](const engine::Ref<engine::GameObject>& h) { return h.Get() == g; });
    if (!shown)
        hidden_.emplace_back(g);
}

void GuiPaymentItem::KeepHidden()
{
    for (const engine::Ref<engine::GameObject>& h : hidden_)
        if (engine::GameObject* g = h.Get())
            g->SetActive(false);
}

void GuiPaymentItem::RefreshOverYellow(int32_t idItem)
{
    // Without a config the frame is switched off, whatever item is passed.
    if (engine::UISprite* frame = spYellow.Get())
        frame->gameObject()->SetActive(config && idItem == config->typeA);
}

void GuiPaymentItem::OnClick()
{
    if (!config)
        return;
    const PackConfig& c = *config;
    KSystem* system = KSystem::instance();
    // A priceType of 0 is a store product and ends inside this block; the other types go on to the
    // in-game purchase.
    if (c.priceType == 0) {
        if (boughtStatus == PaymentBoughtStatus::InUse) {
            const auto& starts = system ? system->userData.serverTimeStartDailyPacks : std::map<int32_t, int64_t>{};
            auto it = starts.find(c.paymentIdx);
            const int64_t start = it == starts.end() ? 0 : it->second;
            // The division drops the part day, so a day under way still counts as left: 2.5 days
            // into a 30-day pack gives 30 - 2 = 28.
            Information(
                KUtil::ParseString(5170, c.paymentParam - (ServerConfigManager::ServerTicksNow() - start) / kTicksPerDay));
            return;
        }
        if (boughtStatus == PaymentBoughtStatus::SoldOut) {
            Information(KUtil::GetString(5168));
            return;
        }
        // A daily pack needs a server clock to measure its term, so it is not sold before that
        // time has arrived.
        if (c.paymentType == 2 && ServerConfigManager::servertime.empty()) {
            Information(KUtil::GetString(5171));
            return;
        }
        const int64_t frame = engine::Time::frameCount();
        // One tap can reach this handler more than once in a frame. The start value -1 matches no
        // frame count, so the first tap goes through.
        if (purchaseFrame_ == frame)
            return; // this tap's purchase is already asked for
        purchaseFrame_ = frame;
        if (PaymentController* payment = PaymentController::instance())
            payment->purchaseItemClick(static_cast<int32_t>(c.paymentIdx));
        return;
    }
    // Lasting boosts are not sold twice: one in the inventory is enough to stop the purchase with
    // a message.
    if (system) {
        const auto& inventory = system->userData.inventoryBoostItem;
        auto owns = [&inventory](BoostItems boost) {
            auto it = inventory.find(static_cast<int32_t>(boost));
            return it != inventory.end() && it->second >= 1;
        };
        if ((c.icon == "InfiBullet" && owns(BoostItems::NoLimitBullet)) ||
            (c.icon == "NoReload" && owns(BoostItems::NeverReload)) ||
            (c.icon == "DoubleCash" && owns(BoostItems::DoubleGold)) ||
            (c.icon == "NeverRepair" && owns(BoostItems::NeverRepair))) {
            Information(KUtil::GetString(3014));
            return;
        }
    }
    if (Store() == ePaymentStore::TStore)
        return;
    GuiPayment* bank = guiPayment.Get();
    if (!bank)
        return;
    float price = NewUser() ? FirstPrice(c) : (isSaleOffNoreload ? kNoReloadSalePrice : SecondPrice(c));
    // Fractions are dropped, not rounded, so 19.99 is charged as 19.
    price = std::trunc(price);
    bank->BuyItemInGame(c.typeA, c.icon, c.value, static_cast<int32_t>(price), static_cast<PriceType>(c.priceType), {},
                        KUtil::GetString(c.idText));
}

bool GuiPaymentItem::IsSaleOffNoreload(const PackConfig& pack)
{
    KSystem* system = KSystem::instance();
    // Both the item and the profile's sale id have to match, so other rows fail this test even
    // during a sale.
    return pack.typeA == kNoReloadItem && system && system->userData.idBoostSale == 1;
}

void GuiPaymentItem::CheckSaleOffNoReload(const PackConfig& pack)
{
    if (!IsSaleOffNoreload(pack)) {
        Text(TimeSaleOff, "");
        isSaleOffNoreload = false;
        return;
    }
    isSaleOffNoreload = true;
    // This stays set after the sale ends, so FrameUpdate stops looking for one. A later sale shows
    // only through a direct call or a new SetUp.
    isCheckSaleOffNoreload = true;
    // SetUp may have hidden the badge by scale or switched it off, so both are undone. Show also
    // takes it off the hidden list, or KeepHidden would put it away again.
    Show(bonusGO, true);
    if (engine::GameObject* badge = bonusGO.Get())
        badge->transform()->localScale(engine::Vector3::one());
    Text(lbNameBonus, "Sale off");
    Text(lbBonus, "30%");
    Text(lbBonusSpec, "");
    Show(fakePricePos2, true);
    if (engine::GameObject* crossed = fakePricePos2.Get())
        crossed->transform()->localScale(engine::Vector3::one());
    Text(tooltip2, PriceText(pack.newPrice));
    Text(lbPriceEx, std::to_string(kNoReloadSalePrice));
    const int64_t left = SaleSecondsLeft();
    if (left >= 0)
        Text(TimeSaleOff, "[00FF00]" + KUtil::TimeToString(static_cast<int>(left)));
}

void GuiPaymentItem::CheckRemainTimeSaleOff()
{
    KSystem* system = KSystem::instance();
    const int64_t left = SaleSecondsLeft();
    // Zero seconds left still shows the clock; the sale ends on the first check below zero, or
    // once the shared sale id is -1.
    if (system && system->idBoostSale() != -1 && left >= 0)
        Text(TimeSaleOff, "[00FF00]" + KUtil::TimeToString(static_cast<int>(left)));
    else
        EndSaleOff();
}

void GuiPaymentItem::EndSaleOff()
{
    isSaleOffNoreload = false;
    if (KSystem* system = KSystem::instance())
        system->idBoostSale(-1);
    // Show records both parts as hidden, so they stay away when the tab is shown again with its
    // children active.
    Show(bonusGO, false);
    Show(fakePricePos2, false);
    Text(TimeSaleOff, "");
    if (config)
        Text(lbPriceEx, PriceText(config->newPrice));
}

void GuiPaymentItem::FrameUpdate()
{
    if (!config)
        return;
    // Until a sale has been found this runs each frame, so a sale that starts while the bank is
    // open appears without a rebuild. The countdown below then runs in the same frame and closes a
    // sale already out of time.
    if (!isCheckSaleOffNoreload)
        CheckSaleOffNoReload(*config);
    if (isSaleOffNoreload)
        CheckRemainTimeSaleOff();
}

// Binds the row's widget references by name. The config, guiPayment and the status flags are not
// listed, so code has to set them; without guiPayment an in-game purchase does nothing.
SP_REGISTER_COMPONENT(
    GuiPaymentItem, "GuiPaymentItem", engine::Field("bankGrGO", &GuiPaymentItem::bankGrGO),
    engine::Field("lbPrice", &GuiPaymentItem::lbPrice), engine::Field("icon", &GuiPaymentItem::icon),
    engine::Field("amountPos", &GuiPaymentItem::amountPos), engine::Field("lbAmount", &GuiPaymentItem::lbAmount),
    engine::Field("specNotePos", &GuiPaymentItem::specNotePos),
    engine::Field("lbSpecNote", &GuiPaymentItem::lbSpecNote),
    engine::Field("fakePricePos1", &GuiPaymentItem::fakePricePos1),
    engine::Field("tooltip1", &GuiPaymentItem::tooltip1), engine::Field("linePrice1", &GuiPaymentItem::linePrice1),
    engine::Field("fakePricePos2", &GuiPaymentItem::fakePricePos2),
    engine::Field("tooltip2", &GuiPaymentItem::tooltip2),
    engine::Field("itemExtraGrGO", &GuiPaymentItem::itemExtraGrGO),
    engine::Field("iconGoldEx", &GuiPaymentItem::iconGoldEx), engine::Field("iconCashEx", &GuiPaymentItem::iconCashEx),
    engine::Field("lbPriceEx", &GuiPaymentItem::lbPriceEx), engine::Field("lbNameBonus", &GuiPaymentItem::lbNameBonus),
    engine::Field("lbBonus", &GuiPaymentItem::lbBonus), engine::Field("lbBonusSpec", &GuiPaymentItem::lbBonusSpec),
    engine::Field("bonusGO", &GuiPaymentItem::bonusGO), engine::Field("spBoostInfi", &GuiPaymentItem::spBoostInfi),
    engine::Field("spYellow", &GuiPaymentItem::spYellow), engine::Field("TimeSaleOff", &GuiPaymentItem::TimeSaleOff));
