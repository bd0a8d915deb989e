#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class UILabel;
class UISprite;
} // namespace engine

struct RecommendPackItemRecord;

// One item of a pack inside a pack card: its picture, a first text (amount, gun name or a daily
// total), a second text (description lines or a skin's bonuses), the exclusive badge, the
// description bubble and a crossed-out former amount, laid out by the item's own row.
class PromoPackItem : public engine::Component
{
public:
    PromoPackItem() = default;
    PromoPackItem(const PromoPackItem&) = default;

    engine::Ref<engine::UISprite> promoItemImg;
    engine::Ref<engine::UILabel> promoItemLablel1, promoItemLablel2;
    engine::Ref<engine::GameObject> promoItemFakeAmount;
    engine::Ref<engine::UILabel> promoItemFakeAmount_Label;
    engine::Ref<engine::UISprite> promoItemFakeAmount_RedLine;
    engine::Ref<engine::UISprite> exclusiveImg, extraPic;
    engine::Ref<engine::GameObject> goDes;
    engine::Ref<engine::UILabel> lbDes;
    engine::Ref<engine::GameObject> goDesArrow;

    void InitInfo(const RecommendPackItemRecord& cof, bool isStarterPack);
    // Restarts the description's fade-in after `currentdelay`; the delay after it.
    float UpdateTweenDelay(float currentdelay, float delayoffet);

    static int32_t GetGunID(const std::string& sitem);
    // German texts of four lasting boosts are set a size smaller.
    static bool IsScaleFontSize(const RecommendPackItemRecord& cof);
    // Gun and skin descriptions in Brazilian Portuguese, Italian and Spanish.
    static bool IsScaleFontSize(const RecommendPackItemRecord& cof, const std::string& itemName);

    // The height of the event's big card, whose room a skin's name over its picture and its
    // gains under it are laid out for.
    static constexpr float kEventCardHeight = 560.0f;

private:
    void Fit(float scale);
    // On a card lower than the event's the skin's gains go under the name, in the room left over
    // the card's bottom strip, the struck-out price and the buy button, shrunk to fit it; false
    // (nothing moved) on the event's card or outside a card.
    bool FitGainsInASmallCard();
};
