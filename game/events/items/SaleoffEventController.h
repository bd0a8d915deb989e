#pragma once

// The one-off sale-off dialog: one discounted store pack, a different one for paying and for free
// players, with a countdown to the sale's end. Everything about the sale is fixed here.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/time/DateTime.h"
#include "game/store/PurchaseItems.h"

namespace engine {
class GameObject;
class TweenRotation;
class TweenScale;
class UIButton;
class UILabel;
} // namespace engine

// The pack card of the sale-off dialog; its buy button starts the store purchase of its product.
class EventPackObject : public engine::Component
{
public:
    EventPackObject();
    EventPackObject(const EventPackObject&) = default;

    void InitPackage(PurchaseItems product, float usdPrice, int32_t amount, const std::string& saleOffText);
    void Show();
    void Hide() {}
    void BtnBuyPack();

    engine::Ref<engine::UILabel> lblPrice, lblResourceAmount, lblSaleoffInfo;
    PurchaseItems m_purchaseItem = PurchaseItems::EventAugustPackFreeUser;
    engine::Ref<engine::TweenScale> twScale;
    engine::Ref<engine::TweenRotation> twRotation;
};

class SaleoffEventController : public engine::Component
{
public:
    SaleoffEventController();
    SaleoffEventController(const SaleoffEventController&) = default;

    static inline int32_t CURRENT_SALEOFF_EVENT_ID = 990;
    static inline std::string m_sTitleEvent = "August sale-off event!";
    static inline std::string m_sDescEvent = "Quick, quick, buy now!";
    static inline std::string m_sDesctimeEvent = "Package available in {0}";
    static inline std::string m_sSaleOffInfo = "Sale-off {0}%";
    static inline engine::DateTime m_dStartEventTime{
        engine::DateTime::FromCivil(2016, 8, 12, 0, 0, 0, 0, engine::DateTimeKind::Local)};
    static inline engine::DateTime m_dEndEventTime{
        engine::DateTime::FromCivil(2016, 8, 20, 0, 0, 0, 0, engine::DateTimeKind::Local)};
    static inline std::vector<std::string> effectCountries{"ID", "TH", "SG", "MY"};
    static inline float m_fPriceForFreeUser = 0.99f;
    static inline int32_t m_iAmountForFreeUser = 600;
    static inline int32_t m_iSaleOffFreeUserPercent = 80;
    static inline PurchaseItems itemFreeUser = PurchaseItems::EventAugustPackFreeUser;
    static inline float m_fPriceForPaidUser = 9.99f;
    static inline int32_t m_iAmountForPaidUser = 3000;
    static inline int32_t m_iSaleOffPaidUserPercent = 50;
    static inline PurchaseItems itemPaidUser = PurchaseItems::EventAugustPackPaidUser;

    // The dialog, built by the screen manager on first use (prepared at once).
    static SaleoffEventController* Get();

    static bool isValidCountries();
    static bool IsValidEventTime();
    static void SetupEventText();
    void InitDataEvent();
    void Show();
    void Hide();
    void OnBtnBack() { Hide(); }
    void FrameUpdate() override;

    engine::Ref<engine::UILabel> eventTitle, eventDesc, eventEndDesc;
    engine::Ref<EventPackObject> packageInfo;
    engine::Ref<engine::UIButton> btnBack;
    engine::Ref<engine::TweenScale> twScale, twScaleLabelTimer, twScalebtnBack;
    bool isShowed = false;
};
