#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "game/data/ConfigRecommendPack.h"
#include "game/data/ConfigRecommendPackItem.h"

// A pack card: its name, its price text and its buy button. The button buys the card's product
// through the store (PaymentController.purchaseItemClick).
class PromoPackObject : public engine::Component
{
public:
    PromoPackObject();

    // The pack on the card and the purchase id its button buys.
    RecommendPackRecord cofPack_temp;
    std::vector<RecommendPackItemRecord> cofItemPack_temp;
    int32_t purchaseIdOfBtn = 0;
    int32_t familyOfPack = 0;

    void InitInfo(const RecommendPackRecord& pack, const std::vector<const RecommendPackItemRecord*>& items,
                  int32_t family, int64_t lifeTime, int32_t index);
    void BtnBuyPack();
    // The "No reload" pack while that boost is on sale.
    static bool IsSaleOffNoreload(const RecommendPackRecord& cofPack);

private:
    int64_t purchaseFrame_ = -1;
};
