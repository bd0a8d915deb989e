/*
 * Describes the packs of the shop offers and gives access to their table. The record holds one
 * row, the RecordLayout specialisation ties column names to its members, and the table class adds
 * the searches over the loaded rows. Loading has to finish before a lookup by index, because
 * OnDataLoaded builds the index it uses. Rows are handed out as pointers or references into the
 * table, not as copies.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/GConfigDataTable.h"
#include "game/data/RecordLayout.h"

// One pack of an offer, with its card layout.
struct RecommendPackRecord
{
    // Eight bits wide, so pack numbers run from 0 to 255; the searches take and return them as
    // int32_t, which leaves room for -1 as "none".
    uint8_t index = 0;     // unique in the table
    uint8_t promoType = 0; // the offer it belongs to
    float posX = 0;
    float posY = 0;
    int32_t sizeX = 0;
    int32_t sizeY = 0;
    // Signed 16 bits: a product number above 32767 does not fit, and a search for one finds no
    // row.
    int16_t purchaseId = 0; // store product
    std::string name;
    int32_t balanceUserType = 0;
    float price = 0;
    // Text, unlike price, so it can't be used in sums without parsing.
    std::string fakePrice;
    float fPosX = 0;
    float fPosY = 0;
    std::string fColor;
    int32_t fSize = 0;
    bool hasArrow = false;
    float aPosX = 0;
    float aPosY = 0;
    float aScale = 0;
    // The two labels have the same set of members, told apart by the suffix 1 or 2; a change to
    // one set usually concerns the other too.
    std::string label1;
    std::string dim1;
    float posX1 = 0;
    float posY1 = 0;
    std::string color1;
    int32_t size1 = 0;
    std::string label2;
    std::string dim2;
    float posX2 = 0;
    float posY2 = 0;
    std::string color2;
    int32_t size2 = 0;
    bool hasOffer = false;
    std::string offerStr;
    int32_t buyTimes = 0; // 0: any number, never recorded as bought or dismissed
    std::string bgExt;
    bool highlightText = false;
    bool highlightItem = false;
    float highlightItemX = 0;
    float highlightItemY = 0;
    bool hasBandroll = false;
    std::string bandrollText;
    // The second highlight has its own flag and position, so it can be on or off independently of
    // highlightItem.
    bool highlightItem2 = false;
    float highlightItem2X = 0;
    float highlightItem2Y = 0;
    std::string nameColor;
    float priceX = 0;
    float priceY = 0;
    std::string priceColor;
    int32_t priceSize = 0;
    std::string timerColor;
    float timerX = 0;
    float timerY = 0;
    int32_t timerSize = 0;
};

// A new member needs an entry here as well; without one it has no column and keeps its
// initialiser.
template <> struct RecordLayout<RecommendPackRecord>
{
    using R = RecommendPackRecord;
    // Each entry pairs a column name with a member pointer, which also fixes the value type.
    // Renaming a member therefore changes only the pointer, while the quoted name must go on
    // matching the table.
    static constexpr auto columns = std::make_tuple(
        Column("index", &R::index), Column("promoType", &R::promoType), Column("posX", &R::posX),
        Column("posY", &R::posY), Column("sizeX", &R::sizeX), Column("sizeY", &R::sizeY),
        Column("purchaseId", &R::purchaseId), Column("name", &R::name), Column("balanceUserType", &R::balanceUserType),
        Column("price", &R::price), Column("fakePrice", &R::fakePrice), Column("fPosX", &R::fPosX),
        Column("fPosY", &R::fPosY), Column("fColor", &R::fColor), Column("fSize", &R::fSize),
        Column("hasArrow", &R::hasArrow), Column("aPosX", &R::aPosX), Column("aPosY", &R::aPosY),
        Column("aScale", &R::aScale), Column("label1", &R::label1), Column("dim1", &R::dim1),
        Column("posX1", &R::posX1), Column("posY1", &R::posY1), Column("color1", &R::color1),
        Column("size1", &R::size1), Column("label2", &R::label2), Column("dim2", &R::dim2), Column("posX2", &R::posX2),
        Column("posY2", &R::posY2), Column("color2", &R::color2), Column("size2", &R::size2),
        Column("hasOffer", &R::hasOffer), Column("offerStr", &R::offerStr), Column("buyTimes", &R::buyTimes),
        Column("bgExt", &R::bgExt), Column("highlightText", &R::highlightText),
        Column("highlightItem", &R::highlightItem), Column("highlightItemX", &R::highlightItemX),
        Column("highlightItemY", &R::highlightItemY), Column("hasBandroll", &R::hasBandroll),
        Column("bandrollText", &R::bandrollText), Column("highlightItem2", &R::highlightItem2),
        Column("highlightItem2X", &R::highlightItem2X), Column("highlightItem2Y", &R::highlightItem2Y),
        Column("nameColor", &R::nameColor), Column("priceX", &R::priceX), Column("priceY", &R::priceY),
        Column("priceColor", &R::priceColor), Column("priceSize", &R::priceSize), Column("timerColor", &R::timerColor),
        Column("timerX", &R::timerX), Column("timerY", &R::timerY), Column("timerSize", &R::timerSize));
};
// Keeps files that include this header from instantiating the table code themselves; the one
// definition is in the .cpp. It stands after the RecordLayout specialisation, which must be
// declared before anything instantiates code that uses it.
extern template class GConfigDataTable<RecommendPackRecord>;

class ConfigRecommendPack : public GConfigDataTable<RecommendPackRecord>
{
public:
    ConfigRecommendPack() : GConfigDataTable<RecommendPackRecord>("ConfigRecommendPack") {}

    const RecommendPackRecord* GetConfigByIndex(int32_t index) const;
    // The index of the first pack sold as that store product; -1 when none.
    int32_t GetPackIndexByPurchaseID(int32_t purchaseId) const;
    // Distinct pack numbers of the offer.
    int32_t GetNumOfPack(int32_t type) const;
    std::vector<const RecommendPackRecord*> GetListConfigByType(int32_t type) const;
    // Returns the live vector without copying it; a caller that needs rows beyond a reload must
    // copy them.
    const std::vector<RecommendPackRecord>& GetAllConfig() const { return records; }

protected:
    void OnDataLoaded() override;
};
