// Links the not-enough dialog, the popup queue and the world map to the offers: the special cash
// pack, the offer families' pack tables, the form-2 special offer's ownership test, and the map's
// offer popups, which open the offer dialogs.
#include <any>
#include <string>

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "game/core/Current.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigRecommend.h"
#include "game/data/ConfigRecommendPack.h"
#include "game/map/MapScreens.h"
#include "game/offers/DialogDailyPack.h"
#include "game/offers/DialogFirstPurchase.h"
#include "game/offers/DialogPromoPack.h"
#include "game/offers/DialogSpecialOffer.h"
#include "game/offers/Offers.h"
#include "game/offers/SaleUI.h"
#include "game/offers/RecommendPackMng.h"
#include "game/ui/GuiManager.h"
#include "game/ui/PopupController.h"

namespace {

int32_t IntAt(const PopupController::Parameters& parameters, size_t at, int32_t fallback)
{
    if (at < parameters.size())
        if (const int32_t* value = std::any_cast<int32_t>(&parameters[at]))
            return *value;
    return fallback;
}

// A value of the popup at the head of the queue.
template <typename V> V FrontParameter(size_t at, V fallback)
{
    PopupController* queue = PopupController::Instance();
    if (!queue || queue->PopupList.empty() || !queue->PopupList.front())
        return fallback;
    const PopupController::Parameters& parameters = queue->PopupList.front()->parameters;
    if (at < parameters.size())
        if (const V* value = std::any_cast<V>(&parameters[at]))
            return *value;
    return fallback;
}

// Opens a queued dialog; one that cannot be built gives the queue back.
void OpenOrRelease(GuiController* controller, const GuiParams& params)
{
    GuiManager* gui = GuiManager::Existing();
    if (gui && controller && gui->ShowController(controller, params))
        return;
    if (PopupController* queue = PopupController::Instance())
        queue->Pop();
}

// The promo-pack popup at the head of the queue opens the offer dialog on the family and offer it
// names; the dialog gives the queue back when it closes.
void ShowPromoPackPopup()
{
    PopupController* queue = PopupController::Instance();
    if (!queue)
        return;
    DialogPromoPackController* controller = DialogPromoPackController::Get();
    GuiManager* gui = GuiManager::Existing();
    if (controller && gui && !queue->PopupList.empty() && queue->PopupList.front()) {
        const PopupController::Parameters& parameters = queue->PopupList.front()->parameters;
        const int32_t type = IntAt(parameters, 3, 0);
        const int32_t offerId = IntAt(parameters, 4, -1);
        const ConfigRecommend* offers =
            RecommendPackMng::GetConfigRecommendSet(static_cast<RecommendPackMng::TYPE>(type)).recommend;
        const RecommendRecord* offer = offers ? offers->GetConfigById(offerId) : nullptr;
        std::string packs;
        if (KSystem* system = System())
            for (const RecommendPackRecord* pack :
                 GetPromoRecommend(*system, offerId, static_cast<RecommendPackMng::TYPE>(type)))
                packs += (packs.empty() ? "" : ", ") + pack->name + " " + fmt::format("{:.2f}", pack->price);
        engine::Log::Info("Offer shown: {} offer {} \"{}\" [{}]",
                          RecommendPackMng::TypeName(static_cast<RecommendPackMng::TYPE>(type)), offerId,
                          offer ? offer->name : std::string(), packs);
        if (gui->ShowController(controller, GuiParams{type, offerId}))
            return;
    }
    queue->Pop();
}

} // namespace

bool MapScreens::OpenOfferScreen(const std::string& screen, int32_t argument)
{
    if (screen == "PromoPack") {
        ShowPromoPackPopup();
        return true;
    }
    if (screen == "FirstPurchase") {
        // Not a popup of the queue: nothing to give back when it cannot open.
        if (GuiManager* gui = GuiManager::Existing())
            gui->ShowController(DialogFirstPurchaseController::Get(), {});
        return true;
    }
    if (screen == "SpecialOfferForm2") {
        OpenOrRelease(DialogSpecialOfferForm2Controller::Get(), {});
        return true;
    }
    if (screen == "SpecialOffer") {
        OpenOrRelease(DialogSpecialOfferController::Get(), {});
        return true;
    }
    if (screen == "DailyPack") {
        OpenOrRelease(DialogDailyPackController::Get(), {argument});
        return true;
    }
    if (screen == "GunSale") {
        OpenOrRelease(SaleUIController::Get(), {argument, FrontParameter<bool>(2, true)});
        return true;
    }
    if (screen == "BoostSale") {
        OpenOrRelease(BoostSaleUIController::Get(), {FrontParameter<int32_t>(1, argument)});
        if (BoostSaleUIController* controller = BoostSaleUIController::Get())
            controller->CorrectPosition();
        return true;
    }
    return false;
}
