#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/scene/Fields.h"
#include "game/data/ConfigRecommendPack.h"
#include "game/offers/RecommendPackMng.h"

namespace engine {
class UILabel;
class UISprite;
} // namespace engine

struct RecommendPackItemRecord;

// A pack card: background, title, price with the crossed-out former price, two promotional
// texts, the bonus ribbon and band roll, highlights, one tile per shown item, a countdown and the
// buy button, laid out by the pack's own row. Filled once by its owner; then it counts down,
// hides itself when its time is over and buys through the store (PaymentController).
class PromoPackObject : public engine::Component
{
public:
    PromoPackObject();
    PromoPackObject(const PromoPackObject&) = default;

    engine::Ref<engine::UILabel> promoPackTitle, promoPackPrice, promoPackFakePrice;
    engine::Ref<engine::GameObject> btnBuy, arrowFakePrice, itemsPos, lifeTimeObj, bgBonus, bandRoll;
    engine::Ref<engine::UISprite> promoPackPriceIcon, borderSprite, bgTopSprite, bgBotSprite, bgSprite,
        highlightText;
    engine::Ref<engine::UILabel> extraText1, extraText2, lifeTimeText, bgBonusDes, bandRollText;
    engine::Ref<engine::GameObject> highlightItem, highlightItem2;
    // The item tile's template.
    engine::TemplateRef prefabItem{"Prefab/UI/Offers/PromoPackItem"};

    int32_t purchaseIdOfBtn = 0;
    float backupLifeTime = 0.0f;
    RecommendPackMng::TYPE crtType = RecommendPackMng::TYPE::OTHER;
    RecommendPackRecord cofPack_temp;
    std::vector<const RecommendPackItemRecord*> cofItemPack_temp;

    // The pack's items from the family's item table, then the full fill.
    void InitInfo(const RecommendPackRecord& cofPack, RecommendPackMng::TYPE type, int64_t lifeTime,
                  int32_t purchaseId_fakePrice);
    void InitInfo(const RecommendPackRecord& cofPack, const std::vector<const RecommendPackItemRecord*>& cofItemPack,
                  RecommendPackMng::TYPE type, int64_t lifeTime, int32_t purchaseId_fakePrice);
    void BtnBuyPack();
    static bool IsSaleOffNoreload(const RecommendPackRecord& cofPack);
    void CheckSaleOffNoReload(const RecommendPackRecord& cofPack);
    float UpdateTweenDelay(float currentdelay, float delayoffset);
    void FrameUpdate() override;

    // The discount in whole percent of `price` against the former price text ("$9.99"), halves to
    // the even number; -1 when there is none (no, an unreadable or a lower former price).
    static int32_t DiscountPercent(const std::string& fakePrice, float price);

private:
    enum class Look
    {
        EventBg,
        Bg1,
        Other,
    };
    Look look_ = Look::Other;
    bool expired_ = false;
    int64_t purchaseFrame_ = -1;
    void Expire();
    void SizeText(engine::UILabel* text, const std::string& dim);
};

// An event-token pack as one row: name, price and amount with its own buy button. No screen
// fills one from code; a template may carry one.
class PromoPackPumpkinItem : public engine::Component
{
public:
    PromoPackPumpkinItem();
    PromoPackPumpkinItem(const PromoPackPumpkinItem&) = default;

    int32_t packid = 0;
    engine::Ref<engine::UILabel> packName, price, number;
    engine::Ref<engine::UISprite> icon;
    int32_t purchaseIdOfBtn = 0;

    void UpdateInfo(const RecommendPackRecord& cofPack);
    void BtnBuyPack();
};
