/*
 * Describes the items inside the packs and gives access to their table. An item row names its pack
 * through packID, so a caller goes from a pack's index to GetListItemByPackID to get its contents.
 * The rows are shared and handed out as const pointers, yet amount can still change through them.
 * Loading rebuilds the index on which the lookup by item index depends.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/GConfigDataTable.h"
#include "game/data/RecordLayout.h"

// One item of a pack. `type` is the kind: "NONE", "GUN", "SKIN", "SKIN_ONLY", "EQUIPMENT",
// "SKIN_PIECE", "GOLD", "DIAMOND", "CASH", "GRENADE", "AIDKID", "EVENT", "GACHATICKET", "BOOST".
struct RecommendPackItemRecord
{
    uint8_t index = 0;  // unique in the table
    // The same width as RecommendPackRecord.index, whose value it repeats; widening one calls for
    // widening the other.
    uint8_t packID = 0; // the pack it belongs to
    std::string item;
    std::string type;
    std::string icon;
    // The amount; the piggy-bank pack reader writes the gold held in the piggy bank into it
    // (the rows are shared, so this one changes in place).
    mutable int32_t amount = 0;
    // Not mutable, so unlike amount it can't be changed through the const pointers the table hands
    // out.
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
    // The ex members that follow form one group with this flag: image, scale, position, dimensions
    // and depth.
    bool hasExclusive = false;
    std::string exImage;
    float exScale = 0;
    float exPosX = 0;
    float exPosY = 0;
    int32_t exDimW = 0;
    int32_t exDimH = 0;
    int32_t exDepth = 0;
    // The des members have three rotation values and their own arrow position, which the labels 1
    // and 2 lack.
    std::string labelDes;
    float desScale = 0;
    float desPosX = 0;
    float desPosY = 0;
    float desRotX = 0;
    float desRotY = 0;
    float desRotZ = 0;
    int32_t desAlign = 0;
    std::string desColor;
    int32_t desSize = 0;
    float desArrowPosX = 0;
    float desArrowPosY = 0;
    bool hasEventLabel = false;
    std::string eventName;
    bool isShow = false;
    // Held apart from amount, so writing a new amount into the row leaves this number as loaded.
    int32_t fakeAmount = 0;
    float fakeAmountX = 0;
    float fakeAmountY = 0;
    int32_t redLineSize = 0;
    std::string extraIcon;
    int32_t label1FontStyle = 0;
    int32_t label2FontStyle = 0;
};

template <> struct RecordLayout<RecommendPackItemRecord>
{
    using R = RecommendPackItemRecord;
    // Names are matched to members by pointer, so a mutable member such as amount is listed like
    // the others. The three depth columns also pass a 0, the same value as their initialisers.
    static constexpr auto columns = std::make_tuple(
        Column("index", &R::index), Column("packID", &R::packID), Column("item", &R::item), Column("type", &R::type),
        Column("icon", &R::icon), Column("amount", &R::amount), Column("totalGold", &R::totalGold),
        Column("scale", &R::scale), Column("posX", &R::posX), Column("posY", &R::posY), Column("label1", &R::label1),
        Column("posX1", &R::posX1), Column("posY1", &R::posY1), Column("color1", &R::color1),
        Column("size1", &R::size1), Column("depth1", &R::depth1, 0), Column("label2", &R::label2),
        Column("posX2", &R::posX2), Column("posY2", &R::posY2), Column("color2", &R::color2),
        Column("size2", &R::size2), Column("depth2", &R::depth2, 0), Column("hasExclusive", &R::hasExclusive),
        Column("exImage", &R::exImage), Column("exScale", &R::exScale), Column("exPosX", &R::exPosX),
        Column("exPosY", &R::exPosY), Column("exDimW", &R::exDimW), Column("exDimH", &R::exDimH),
        Column("exDepth", &R::exDepth, 0), Column("labelDes", &R::labelDes), Column("desScale", &R::desScale),
        Column("desPosX", &R::desPosX), Column("desPosY", &R::desPosY), Column("desRotX", &R::desRotX),
        Column("desRotY", &R::desRotY), Column("desRotZ", &R::desRotZ), Column("desAlign", &R::desAlign),
        Column("desColor", &R::desColor), Column("desSize", &R::desSize), Column("desArrowPosX", &R::desArrowPosX),
        Column("desArrowPosY", &R::desArrowPosY), Column("hasEventLabel", &R::hasEventLabel),
        Column("eventName", &R::eventName), Column("isShow", &R::isShow), Column("fakeAmount", &R::fakeAmount),
        Column("fakeAmountX", &R::fakeAmountX), Column("fakeAmountY", &R::fakeAmountY),
        Column("redLineSize", &R::redLineSize), Column("extraIcon", &R::extraIcon),
        Column("label1FontStyle", &R::label1FontStyle), Column("label2FontStyle", &R::label2FontStyle));
};
// The matching definition is in the .cpp; without it, users of the table would fail to link.
extern template class GConfigDataTable<RecommendPackItemRecord>;

class ConfigRecommendPackItem : public GConfigDataTable<RecommendPackItemRecord>
{
public:
    // The base class gets the table's name from here; the class itself has no state of its own.
    ConfigRecommendPackItem() : GConfigDataTable<RecommendPackItemRecord>("ConfigRecommendPackItem") {}

    // Takes the item's own index, not the pack's number; for the latter use GetListItemByPackID.
    const RecommendPackItemRecord* GetConfigByIndex(int32_t index) const;
    // Builds a new vector on each call, but its pointers lead to the shared rows: an amount
    // written through one is seen by every other holder of that row.
    std::vector<const RecommendPackItemRecord*> GetListItemByPackID(int32_t packID) const;

protected:
    void OnDataLoaded() override;
};
