#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/GConfigDataTable.h"
#include "game/data/RecordLayout.h"

// One pack of the older offer tables: the leading columns of RecommendPackRecord up to the
// second label, without the label sizes (dim1, dim2), and a byte-wide store product.
struct PromoPackRecord_
{
    uint8_t index = 0;     // unique in the table
    uint8_t promoType = 0; // the offer it belongs to
    float posX = 0;
    float posY = 0;
    int32_t sizeX = 0;
    int32_t sizeY = 0;
    uint8_t purchaseId = 0; // store product
    std::string name;
    int32_t balanceUserType = 0;
    float price = 0;
    std::string fakePrice;
    float fPosX = 0;
    float fPosY = 0;
    std::string fColor;
    int32_t fSize = 0;
    bool hasArrow = false;
    float aPosX = 0;
    float aPosY = 0;
    float aScale = 0;
    std::string label1;
    float posX1 = 0;
    float posY1 = 0;
    std::string color1;
    int32_t size1 = 0;
    std::string label2;
    float posX2 = 0;
    float posY2 = 0;
    std::string color2;
    int32_t size2 = 0;
};

template <> struct RecordLayout<PromoPackRecord_>
{
    using R = PromoPackRecord_;
    static constexpr auto columns = std::make_tuple(
        Column("index", &R::index), Column("promoType", &R::promoType), Column("posX", &R::posX),
        Column("posY", &R::posY), Column("sizeX", &R::sizeX), Column("sizeY", &R::sizeY),
        Column("purchaseId", &R::purchaseId), Column("name", &R::name), Column("balanceUserType", &R::balanceUserType),
        Column("price", &R::price), Column("fakePrice", &R::fakePrice), Column("fPosX", &R::fPosX),
        Column("fPosY", &R::fPosY), Column("fColor", &R::fColor), Column("fSize", &R::fSize),
        Column("hasArrow", &R::hasArrow), Column("aPosX", &R::aPosX), Column("aPosY", &R::aPosY),
        Column("aScale", &R::aScale), Column("label1", &R::label1), Column("posX1", &R::posX1),
        Column("posY1", &R::posY1), Column("color1", &R::color1), Column("size1", &R::size1),
        Column("label2", &R::label2), Column("posX2", &R::posX2), Column("posY2", &R::posY2),
        Column("color2", &R::color2), Column("size2", &R::size2));
};
extern template class GConfigDataTable<PromoPackRecord_>;

// The pack table of the older offer tables; it answers as ConfigRecommendPack does, except that
// the packs of offer 0 depend on the region: on Japanese and Korean devices the packs other than
// pack 0, elsewhere pack 0 alone.
class ConfigPromoPack : public GConfigDataTable<PromoPackRecord_>
{
public:
    // The built-in rows; no accessor of the registry loads them (ConfigLoader::LoadDataConfig).
    static constexpr const char* kPath = "Config/PromoPack/ConfigPromoPacks";

    ConfigPromoPack() : GConfigDataTable<PromoPackRecord_>("ConfigPromoPack") {}

    const PromoPackRecord_* GetConfigByIndex(int32_t index) const;
    // The index of the first pack sold as that store product; -1 when none.
    int32_t GetPackIndexByPurchaseID(int32_t purchaseId) const;
    // Distinct pack numbers of the offer.
    int32_t GetNumOfPack(int32_t type) const;
    std::vector<const PromoPackRecord_*> GetListConfigByType(int32_t type) const;
    const std::vector<PromoPackRecord_>& GetAllConfig() const { return records; }

protected:
    void OnDataLoaded() override;
};
