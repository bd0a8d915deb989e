#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/GConfigDataTable.h"
#include "game/data/RecordLayout.h"

// One item of a pack of the older offer tables: the columns of RecommendPackItemRecord up to
// desArrowPosY, without the badge size (exDimW, exDimH) and the description's scale, rotation
// and alignment.
struct PromoPackItemRecord_
{
    uint8_t index = 0;  // unique in the table
    uint8_t packID = 0; // the pack it belongs to
    std::string item;
    std::string type; // kind of item, as in the newer pack items
    std::string icon;
    int32_t amount = 0;
    int32_t totalGold = 0;
    float scale = 0;
    float posX = 0;
    float posY = 0;
    std::string label1;
    float posX1 = 0;
    float posY1 = 0;
    std::string color1;
    int32_t size1 = 0;
    int32_t depth1 = 0;
    std::string label2;
    float posX2 = 0;
    float posY2 = 0;
    std::string color2;
    int32_t size2 = 0;
    int32_t depth2 = 0;
    bool hasExclusive = false;
    std::string exImage;
    float exScale = 0;
    float exPosX = 0;
    float exPosY = 0;
    int32_t exDepth = 0;
    std::string labelDes;
    float desPosX = 0;
    float desPosY = 0;
    std::string desColor;
    int32_t desSize = 0;
    float desArrowPosX = 0;
    float desArrowPosY = 0;
};

template <> struct RecordLayout<PromoPackItemRecord_>
{
    using R = PromoPackItemRecord_;
    static constexpr auto columns = std::make_tuple(
        Column("index", &R::index), Column("packID", &R::packID), Column("item", &R::item), Column("type", &R::type),
        Column("icon", &R::icon), Column("amount", &R::amount), Column("totalGold", &R::totalGold),
        Column("scale", &R::scale), Column("posX", &R::posX), Column("posY", &R::posY), Column("label1", &R::label1),
        Column("posX1", &R::posX1), Column("posY1", &R::posY1), Column("color1", &R::color1),
        Column("size1", &R::size1), Column("depth1", &R::depth1, 0), Column("label2", &R::label2),
        Column("posX2", &R::posX2), Column("posY2", &R::posY2), Column("color2", &R::color2),
        Column("size2", &R::size2), Column("depth2", &R::depth2, 0), Column("hasExclusive", &R::hasExclusive),
        Column("exImage", &R::exImage), Column("exScale", &R::exScale), Column("exPosX", &R::exPosX),
        Column("exPosY", &R::exPosY), Column("exDepth", &R::exDepth, 0), Column("labelDes", &R::labelDes),
        Column("desPosX", &R::desPosX), Column("desPosY", &R::desPosY), Column("desColor", &R::desColor),
        Column("desSize", &R::desSize), Column("desArrowPosX", &R::desArrowPosX),
        Column("desArrowPosY", &R::desArrowPosY));
};
extern template class GConfigDataTable<PromoPackItemRecord_>;

// The pack-item table of the older offer tables.
class ConfigPromoPackItem : public GConfigDataTable<PromoPackItemRecord_>
{
public:
    // The built-in rows; no accessor of the registry loads them (ConfigLoader::LoadDataConfig).
    static constexpr const char* kPath = "Config/PromoPack/ConfigPromoPacksItems";

    ConfigPromoPackItem() : GConfigDataTable<PromoPackItemRecord_>("ConfigPromoPackItem") {}

    const PromoPackItemRecord_* GetConfigByIndex(int32_t index) const;
    std::vector<const PromoPackItemRecord_*> GetListItemByPackID(int32_t packID) const;

protected:
    void OnDataLoaded() override;
};
