#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/GConfigDataTable.h"
#include "game/data/RecordLayout.h"

// One offer of the older offer tables: the leading columns of RecommendRecord, up to delayTime,
// with a plain life time (no repeats).
struct PromosRecord_
{
    int32_t id = 0;
    int32_t curUserType = 0; // 0 free players, 1 paying
    std::string name;
    std::string title1;
    float posX1 = 0;
    float posY1 = 0;
    std::string color1;
    int32_t size1 = 0;
    std::string title2;
    float posX2 = 0;
    float posY2 = 0;
    std::string color2;
    int32_t size2 = 0;
    std::string title3;
    float posX3 = 0;
    float posY3 = 0;
    std::string color3;
    int32_t size3 = 0;
    std::string title4;
    float posX4 = 0;
    float posY4 = 0;
    std::string color4;
    int32_t size4 = 0;
    int32_t nextPromo = 0;
    int32_t userType1 = 0;
    int32_t userType2 = 0;
    int64_t lifeTime = 0; // seconds the offer stays open
    int64_t alertTime = 0;
    int64_t delayTime = 0; // seconds between the end of an offer and the next
};

template <> struct RecordLayout<PromosRecord_>
{
    using R = PromosRecord_;
    static constexpr auto columns = std::make_tuple(
        Column("id", &R::id), Column("curUserType", &R::curUserType), Column("name", &R::name),
        Column("title1", &R::title1), Column("posX1", &R::posX1), Column("posY1", &R::posY1),
        Column("color1", &R::color1), Column("size1", &R::size1), Column("title2", &R::title2),
        Column("posX2", &R::posX2), Column("posY2", &R::posY2), Column("color2", &R::color2),
        Column("size2", &R::size2), Column("title3", &R::title3), Column("posX3", &R::posX3),
        Column("posY3", &R::posY3), Column("color3", &R::color3), Column("size3", &R::size3),
        Column("title4", &R::title4), Column("posX4", &R::posX4), Column("posY4", &R::posY4),
        Column("color4", &R::color4), Column("size4", &R::size4), Column("nextPromo", &R::nextPromo),
        Column("userType1", &R::userType1), Column("userType2", &R::userType2), Column("lifeTime", &R::lifeTime),
        Column("alertTime", &R::alertTime), Column("delayTime", &R::delayTime));
};
extern template class GConfigDataTable<PromosRecord_>;

// The offer table of the older offer tables; it answers as ConfigRecommend does.
class ConfigPromos : public GConfigDataTable<PromosRecord_>
{
public:
    // The built-in rows; no accessor of the registry loads them (ConfigLoader::LoadDataConfig).
    static constexpr const char* kPath = "Config/PromoPack/ConfigPromos";

    ConfigPromos() : GConfigDataTable<PromosRecord_>("ConfigPromos") {}

    const PromosRecord_* GetConfigById(int32_t id) const;
    // The first offer's id; -1 for an empty table.
    int32_t GetFirstPromoID() const;
    int32_t GetFirstPromoIDByUserType(int32_t userType) const;
    // The offer after `id`, the id read as a position in the table; an id that is no position
    // starts the player's chain over (the first offer of the user type).
    int32_t GetNextPromoID(int32_t id, int32_t userType) const;
    int32_t GetNumOfPromos() const { return count(); }
    const std::vector<PromosRecord_>& GetAllConfig() const { return records; }

protected:
    void OnDataLoaded() override;
};
