#pragma once

#include "game/data/GConfigDataTable.h"
#include "game/data/RecordLayout.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

// One gun of the shop, a row of "Config/AllItem/ConfigWeapon_4.15".
struct ItemConfig
{
    int32_t idItem = 0;      // gun id (GunInfos)
    uint16_t idName = 0;     // text id of the name
    int16_t levelUnlock = 0; // rank from which the gun can be bought with cash
    std::string picName;     // picture name; skins and the profile key the gun by it
    uint16_t maxDMG = 0;
    uint16_t maxACC = 0;
    uint16_t maxCLIP = 0; // clip size before the shown skin's extra bullets
    uint16_t range = 0;
    uint16_t stability = 0;
    uint16_t zoomSight = 0;
    uint16_t recoil = 0;
    bool shootType = false;
    int32_t price = 0;
    uint8_t priceType = 0; // 2 = cash, other values gold
    uint16_t priceSale = 0;
    uint8_t isDefault = 0; // non-zero: a new player owns it; 2 and 3 fill the first and second slot
    uint16_t idDes = 0;
    uint16_t priceUnlock = 0;
    uint8_t priceTypeUnlock = 0;
    int32_t timeReload = 0; // milliseconds
    int32_t powerRate = 0;  // power factor in thousandths
    int32_t goldSkinTotalPieces = 0;

    // maxCLIP plus the extra clip of the skin the player shows on this gun. `currentSkinIndex` is
    // the gun's SkinData.CurrentIndex (0 = the gun's own look).
    uint16_t clipSize(int32_t currentSkinIndex) const;
};

template <> struct RecordLayout<ItemConfig>
{
    static constexpr int headerLines = 1;
    static constexpr bool skipComments = false;
    static constexpr auto columns = std::make_tuple(
        Column("idItem", &ItemConfig::idItem), Column("idName", &ItemConfig::idName),
        Column("levelUnlock", &ItemConfig::levelUnlock), Column("picName", &ItemConfig::picName),
        Column("maxDMG", &ItemConfig::maxDMG), Column("maxACC", &ItemConfig::maxACC),
        Column("maxCLIP", &ItemConfig::maxCLIP), Column("range", &ItemConfig::range),
        Column("stability", &ItemConfig::stability), Column("zoomSight", &ItemConfig::zoomSight),
        Column("recoil", &ItemConfig::recoil), Column("shootType", &ItemConfig::shootType),
        Column("price", &ItemConfig::price), Column("priceType", &ItemConfig::priceType),
        Column("priceSale", &ItemConfig::priceSale), Column("isDefault", &ItemConfig::isDefault),
        Column("idDes", &ItemConfig::idDes), Column("priceUnlock", &ItemConfig::priceUnlock),
        Column("priceTypeUnlock", &ItemConfig::priceTypeUnlock), Column("timeReload", &ItemConfig::timeReload),
        Column("powerRate", &ItemConfig::powerRate), Column("goldSkinTotalPieces", &ItemConfig::goldSkinTotalPieces));
};
extern template class GConfigDataTable<ItemConfig>;

// The gun table shared by the shop, the profile and the battle set-up.
template <class Row> class ConfigWeaponTable : public GConfigDataTable<Row>
{
public:
    explicit ConfigWeaponTable(std::string tableName) : GConfigDataTable<Row>(std::move(tableName)) {}

    const Row* GetConfigByID(int32_t idItem) const;
    const Row* GetConfigByName(std::string_view picName) const;
    std::vector<const Row*> GetAllConfig() const;
    std::vector<const Row*> GetAllConfigDefault() const;
    // Highest levelUnlock; 0 for an empty table or when every gun is below 0.
    int32_t GetMaxLevelUnlock() const;
    // levelUnlock of the gun, -1 when the table lacks it.
    int32_t GetLevelUnlockByID(int32_t idItem) const;
    // picName of the gun, nothing (null) when the table lacks it.
    const std::string* GetPicNameFromID(int32_t idItem) const;
    // The gun that unlocks at rank + 1: its picName and id; "" and 0 when none, rank <= 0 or empty.
    std::string GetNextNameGunpicGunUnlock(int32_t rank, int32_t& idGun) const;
    // The first gun that unlocks above the rank, or the gun of the highest unlock rank.
    std::string GetNextNameGunpicGunRecommend(int32_t rank, int32_t& idGun) const;

protected:
    void OnDataLoaded() override;

private:
    const Row* FirstUnlockingAt(int32_t rank) const;

    struct TextHash
    {
        using is_transparent = void;
        size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    std::unordered_map<int32_t, const Row*> byId_;
    std::unordered_map<std::string, const Row*, TextHash, std::equal_to<>> byPicName_;
};

class ConfigWeapon : public ConfigWeaponTable<ItemConfig>
{
public:
    ConfigWeapon() : ConfigWeaponTable<ItemConfig>("ConfigItem") {}
};

extern template class ConfigWeaponTable<ItemConfig>;
