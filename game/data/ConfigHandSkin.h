#pragma once

#include "game/data/GConfigDataTable.h"
#include "game/data/RecordLayout.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

// One glove. Its bonuses apply in every battle kind but Challenge.
struct HandSkinRecord
{
    int32_t handID = 0;  // glove id; the profile's worn glove is curHandSkin (0 = none)
    std::string picName; // picture name of the glove
    std::string matName; // material, loaded from "DataEvents/" + this name
    int32_t index = 0;
    uint16_t indexInShop = 0;
    int32_t nameID = 0;
    int32_t hintID = 0;
    std::string detailID;
    uint16_t numOfPart = 0;
    uint8_t inChallengeMode = 0;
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
    uint8_t buffStarLevel = 0;
    uint8_t penetrateBonus = 0;
    float damageBonus = 0;

    // The bonus lines of detailID: "colour:textid" gives "[colour]text[-]", "colour:textid:code"
    // adds the bonus value the code names (CR, FR, AR, IB, DB, BS, PB, HR, FT, CE, HC); other
    // entries add nothing. A "\n" follows each line but the list's last entry.
    std::string GetDetailString() const;
    // The row, column by column, to the debug log.
    void PrintDebug() const;
};

template <> struct RecordLayout<HandSkinRecord>
{
    using R = HandSkinRecord;
    static constexpr auto columns = std::make_tuple(
        Column("handID", &R::handID), Column("picName", &R::picName), Column("matName", &R::matName),
        Column("index", &R::index), Column("indexInShop", &R::indexInShop), Column("nameID", &R::nameID),
        Column("hintID", &R::hintID), Column("detailID", &R::detailID), Column("numOfPart", &R::numOfPart),
        Column("inChallengeMode", &R::inChallengeMode), Column("clipSizeExt", &R::clipSizeExt),
        Column("criticalRateBonus", &R::criticalRateBonus), Column("headShotRate", &R::headShotRate),
        Column("flashEffectColor", &R::flashEffectColor), Column("bulletTrailColor", &R::bulletTrailColor),
        Column("fireRateBonus", &R::fireRateBonus), Column("accuracyRateBonus", &R::accuracyRateBonus),
        Column("iceBulletRate", &R::iceBulletRate), Column("freezeTime", &R::freezeTime),
        Column("headshotCashBonus", &R::headshotCashBonus), Column("buffStarLevel", &R::buffStarLevel),
        Column("penetrateBonus", &R::penetrateBonus), Column("damageBonus", &R::damageBonus));
};
extern template class GConfigDataTable<HandSkinRecord>;

class ConfigHandSkin : public GConfigDataTable<HandSkinRecord>
{
public:
    using SkinMap = std::map<int32_t, const HandSkinRecord*>;

    ConfigHandSkin() : GConfigDataTable("ConfigHandSkin") {}

    // The glove's row, or nothing; allocates nothing.
    const HandSkinRecord* GetIDSkinRecords(int32_t handID) const;
    const HandSkinRecord* GetConfigByName(std::string_view picName) const;
    std::vector<const HandSkinRecord*> GetHandSkinRecord() const;
    // index -> row of the rows of that picture name / glove id (later rows replace earlier ones).
    SkinMap GetSkinRecords(std::string_view picName) const;
    SkinMap GetIDDicSkinRecords(int32_t handID) const;
    // nameID, -1 when the glove is absent; picName, nothing when absent.
    int32_t GetGlovesNameResourceId(int32_t handID) const;
    const std::string* GetHandSkinNameById(int32_t handID) const;

    // Bonuses of a glove; 0 for a glove the table does not hold.
    float GetDamageBonus(int32_t handID) const;
    uint16_t GetClipSize(int32_t handID) const;
    float GetCriticalBonus(int32_t handID) const;
    float GetFireRateBonus(int32_t handID) const;
    float GetIceBulletPercent(int32_t handID) const;
    float GetAccuracyRateBonus(int32_t handID) const;
    uint8_t GetPenetrateBonus(int32_t handID) const;
    uint8_t GetHeadshotRateBonus(int32_t handID) const;
    uint8_t GetFreezeTimeBonus(int32_t handID) const;
    int32_t GetHeadshotCashBonus(int32_t handID) const;
    // A value scaled by the glove's factor.
    int32_t GetDamage(int32_t handID, int32_t damage) const;
    uint8_t GetCriticalRate(int32_t handID, int32_t rate) const;
    uint16_t GetFireRate(int32_t handID, int32_t rate) const;

protected:
    void OnDataLoaded() override;

private:
    std::unordered_map<int32_t, const HandSkinRecord*> byId_;
};
