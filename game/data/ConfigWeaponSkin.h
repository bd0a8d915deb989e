#pragma once

#include "game/data/GConfigDataTable.h"
#include "game/data/RecordLayout.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>

// One skin of one gun. Its bonuses count while it is the gun's shown skin.
struct WeaponSkinRecord
{
    std::string picName;      // picture name of its gun (ItemConfig.picName)
    int32_t index = 0;        // skin index within the gun, from 1; rows below 1 are not skins
    uint16_t indexInShop = 0; // order in the shop list (ties broken by index)
    int32_t nameID = 0;
    int32_t hintID = 0;
    std::string detailID;        // "colour:textid[:value]" entries, ";"-separated
    uint16_t numOfPart = 0;      // pieces that make the whole skin
    uint8_t inChallengeMode = 0; // 1 = a challenge-mode reward
    uint16_t clipSizeExt = 0;
    float criticalRateBonus = 0;
    uint8_t headShotRate = 0;
    std::string flashEffectColor;
    std::string bulletTrailColor;
    float fireRateBonus = 0;
    float accuracyRateBonus = 0;
    float iceBulletRate = 0;
    uint8_t freezeTime = 0;
    int32_t headshotCashBonus = 0;
    uint8_t buffStarLevel = 0; // non-zero: the damage bonus is the gain of this many more levels
    uint8_t penetrateBonus = 0;
    float damageBonus = 0;
};

template <> struct RecordLayout<WeaponSkinRecord>
{
    using R = WeaponSkinRecord;
    static constexpr auto columns = std::make_tuple(
        Column("picName", &R::picName), Column("index", &R::index), Column("indexInShop", &R::indexInShop),
        Column("nameID", &R::nameID), Column("hintID", &R::hintID), Column("detailID", &R::detailID),
        Column("numOfPart", &R::numOfPart), Column("inChallengeMode", &R::inChallengeMode),
        Column("clipSizeExt", &R::clipSizeExt), Column("criticalRateBonus", &R::criticalRateBonus),
        Column("headShotRate", &R::headShotRate), Column("flashEffectColor", &R::flashEffectColor),
        Column("bulletTrailColor", &R::bulletTrailColor), Column("fireRateBonus", &R::fireRateBonus),
        Column("accuracyRateBonus", &R::accuracyRateBonus), Column("iceBulletRate", &R::iceBulletRate),
        Column("freezeTime", &R::freezeTime), Column("headshotCashBonus", &R::headshotCashBonus),
        Column("buffStarLevel", &R::buffStarLevel), Column("penetrateBonus", &R::penetrateBonus),
        Column("damageBonus", &R::damageBonus));
};
extern template class GConfigDataTable<WeaponSkinRecord>;

class ConfigWeaponSkin : public GConfigDataTable<WeaponSkinRecord>
{
public:
    using SkinMap = std::map<int32_t, const WeaponSkinRecord*>;

    ConfigWeaponSkin() : GConfigDataTable("ConfigWeaponSkin") {}

    // Skin index -> row of the gun's skins (index above 0; a later row of an index replaces an
    // earlier one). Built once per load and shared: the shot path asks for it on every shot.
    const SkinMap& GetSkinRecords(std::string_view picName) const;
    // The gun's skin of that index as GetSkinRecords holds it, or nothing; allocates nothing.
    const WeaponSkinRecord* FindSkinRecord(std::string_view picName, int32_t index) const;
    // The first row in file order with both, or nothing.
    const WeaponSkinRecord* GetSkinRecord(std::string_view picName, int32_t index) const;
    // nameID of GetSkinRecord, -1 when there is none.
    int32_t GetSkinNameResourceId(std::string_view picName, int32_t index) const;

protected:
    void OnDataLoaded() override;

private:
    struct TextHash
    {
        using is_transparent = void;
        size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    std::unordered_map<std::string, SkinMap, TextHash, std::equal_to<>> skinsByGun_;
};
