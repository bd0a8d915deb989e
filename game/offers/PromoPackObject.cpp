#include "game/offers/PromoPackObject.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"
#include "engine/ui/UILabel.h"
#include "game/bank/GuiPayment.h"
#include "game/core/HookFill.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/server/ServerConfigManager.h"
#include "game/store/PaymentController.h"
#include "game/ui/DialogNeighbours.h"
#include "game/ui/KMessageBox.h"

namespace {

constexpr int64_t kTicksPerDay = 864'000'000'000;
// Seven days less one tick: a daily pack cannot be bought again before its week is over.
constexpr int64_t kDailyPackWeek = 6'047'999'999'999;

void SetLabel(engine::GameObject* card, const char* child, const std::string& text)
{
    engine::Transform* found = card ? card->transform()->Find(child) : nullptr;
    if (engine::UILabel* label = found ? found->gameObject()->GetComponent<engine::UILabel>() : nullptr)
        label->text(text);
}

} // namespace

PromoPackObject::PromoPackObject()
{
    RegisterMessage<PromoPackObject>("BtnBuyPack", &PromoPackObject::BtnBuyPack);
}

void PromoPackObject::InitInfo(const RecommendPackRecord& pack,
                               const std::vector<const RecommendPackItemRecord*>& items, int32_t family, int64_t,
                               int32_t)
{
    cofPack_temp = pack;
    cofItemPack_temp.clear();
    for (const RecommendPackItemRecord* item : items)
        if (item)
            cofItemPack_temp.push_back(*item);
    purchaseIdOfBtn = pack.purchaseId;
    familyOfPack = family;
    SetLabel(gameObject(), "Name", pack.name);
    char price[32];
    std::snprintf(price, sizeof price, "%.7g", static_cast<double>(pack.price));
    if (purchaseIdOfBtn >= 0) {
        if (PaymentController* store = PaymentController::instance())
            SetLabel(gameObject(), "Price", store->GetLocalizedPrice(purchaseIdOfBtn, price));
    } else if (purchaseIdOfBtn != static_cast<int32_t>(PurchaseItems::RestorePurchase)) {
        // An in-game pack is priced in gold.
        SetLabel(gameObject(), "Price",
                 IsSaleOffNoreload(pack) ? "1400" : std::to_string(static_cast<int>(pack.price)));
    }
}

bool PromoPackObject::IsSaleOffNoreload(const RecommendPackRecord& cofPack)
{
    KSystem* system = KSystem::instance();
    return cofPack.name == "No reload" && system && system->userData.idBoostSale == 1;
}

void PromoPackObject::BtnBuyPack()
{
    const int32_t id = purchaseIdOfBtn;
    if (id < 0 && id != static_cast<int32_t>(PurchaseItems::RestorePurchase)) {
        // Bought with gold in the bank, which confirms, pays and grants.
        GuiPayment* bank = GuiPayment::Find();
        if (!bank || cofItemPack_temp.empty())
            return;
        const RecommendPackItemRecord& first = cofItemPack_temp.front();
        const int32_t price = IsSaleOffNoreload(cofPack_temp) ? 1400 : static_cast<int32_t>(cofPack_temp.price);
        bank->BuyItemInGame(-id, first.icon, first.amount, price, PriceType::PriceTypePay, {},
                            KUtil::GetString(first.totalGold));
        return;
    }
    // A store purchase is asked once per frame, however often the button is tapped in it.
    const int64_t frame = engine::Time::frameCount();
    if (purchaseFrame_ == frame)
        return;
    purchaseFrame_ = frame;
    KSystem* system = KSystem::instance();
    if ((id == 37 || id == 38) && system) {
        if (!system->isNetworkAvailable())
            return;
        const auto& starts = system->userData.serverTimeStartDailyPacks;
        if (auto it = starts.find(id); it != starts.end()) {
            const int64_t elapsed = ServerConfigManager::ServerTicksNow() - it->second;
            if (elapsed <= kDailyPackWeek) {
                if (KMessageBox* box = KMessageBox::instance())
                    box->Show(KMessageType::Information, KUtil::GetString(3009),
                              KUtil::ParseString(5170, std::to_string(7 - elapsed / kTicksPerDay)));
                return;
            }
        }
    }
    if (PaymentController* store = PaymentController::instance())
        store->purchaseItemClick(id);
}

SP_REGISTER_COMPONENT(PromoPackObject, "PromoPackObject");

namespace {

// The not-enough dialog's cards are pack cards.
[[maybe_unused]] const bool linked = [] {
    hooks::FillEmpty(DialogNeighbours::instance().initPromoCard,
                     [](engine::GameObject* card, const RecommendPackRecord& pack,
                        const std::vector<const RecommendPackItemRecord*>& items, int32_t family, int64_t lifeTime,
                        int32_t index) {
                         if (PromoPackObject* object = card ? card->GetComponent<PromoPackObject>() : nullptr)
                             object->InitInfo(pack, items, family, lifeTime, index);
                     });
    return true;
}();

} // namespace
