#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/data/GConfigDataTable.h"
#include "game/data/RecordLayout.h"

// One product of the bank screen, with its values for each store.
struct PackConfig
{
    uint8_t index = 0;
    int32_t value = 0; // amount granted (Google store)
    int32_t oldValue = 0;
    std::string fakePrice;
    uint8_t typeA = 0; // what the row sells; boosts 10 + BoostItems
    float Price = 0;
    float newPrice = 0;
    uint8_t priceType = 0;   // 3: shown as "$ " and the number
    int16_t paymentType = 0; // 1 limited, 2 daily, else plain
    int32_t paymentParam = 0;
    int16_t paymentIdx = 0; // store product index; negative: none
    int16_t bonus = 0;
    std::string bonusText;
    std::string icon;
    uint8_t tagIndex = 0;
    int32_t idText = 0;
    int32_t iOSValue = 0;
    float iOSPrice = 0;
    float iOSNewPrice = 0;
    int16_t iOSBonus = 0;
    int32_t wp8Value = 0;
    float wp8Price = 0;
    float wp8NewPrice = 0;
    int16_t wp8Bonus = 0;
    std::string nIAID;
    int32_t nIAValue = 0;
    int32_t nIAPrice = 0;
    int32_t nIANewPrice = 0;
    int16_t nIABonus = 0;

    // The value column of a store (KSystem.paymentStore: 0 Google, 1 iOS, 2 Windows Phone,
    // 3 Naver, 4 T store; any other value reads the Google column).
    int32_t ValueForStore(int32_t paymentStore) const;
};

template <> struct RecordLayout<PackConfig>
{
    using R = PackConfig;
    static constexpr auto columns = std::make_tuple(
        Column("index", &R::index), Column("value", &R::value), Column("oldValue", &R::oldValue, 0),
        Column("fakePrice", &R::fakePrice), Column("typeA", &R::typeA), Column("Price", &R::Price),
        Column("newPrice", &R::newPrice), Column("priceType", &R::priceType), Column("paymentType", &R::paymentType),
        Column("paymentParam", &R::paymentParam, 0), Column("paymentIdx", &R::paymentIdx), Column("bonus", &R::bonus),
        Column("bonusText", &R::bonusText), Column("icon", &R::icon), Column("tagIndex", &R::tagIndex),
        Column("idText", &R::idText, 0), Column("iOSValue", &R::iOSValue, 0), Column("iOSPrice", &R::iOSPrice, 0.0f),
        Column("iOSNewPrice", &R::iOSNewPrice, 0.0f), Column("iOSBonus", &R::iOSBonus, 0),
        Column("wp8Value", &R::wp8Value, 0), Column("wp8Price", &R::wp8Price, 0.0f),
        Column("wp8NewPrice", &R::wp8NewPrice, 0.0f), Column("wp8Bonus", &R::wp8Bonus, 0), Column("nIAID", &R::nIAID),
        Column("nIAValue", &R::nIAValue, 0), Column("nIAPrice", &R::nIAPrice, 0),
        Column("nIANewPrice", &R::nIANewPrice, 0), Column("nIABonus", &R::nIABonus, 0));
};
extern template class GConfigDataTable<PackConfig>;

class ConfigBasicGamePack : public GConfigDataTable<PackConfig>
{
public:
    ConfigBasicGamePack() : GConfigDataTable<PackConfig>("ConfigBasicGamePack") {}

    const PackConfig* GetConfigByIndex(int32_t index) const { return FindRecordByIndex("index", index); }
    const PackConfig* GetConfigByTypeA(int32_t typeA) const { return FindRecordByIndex("typeA", typeA); }
    const PackConfig* GetConfigByPaymentIdx(int32_t paymentIdx) const
    {
        return FindRecordByIndex("paymentIdx", paymentIdx);
    }
    // Of the rows selling `id`, the one with the smallest value in the store's column (the first
    // on a tie); nothing when none sells it.
    const PackConfig* GetMinConfigByID(int32_t id, int32_t paymentStore) const;
    const PackConfig* GetConfigByNIAID(std::string_view value) const;

protected:
    void OnDataLoaded() override;
};
