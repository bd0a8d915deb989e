#pragma once

#include <cstdint>
#include <vector>

#include "game/data/GConfigDataTable.h"
#include "game/data/RecordLayout.h"

// The kinds of a battle reward row.
enum class eTypeLuckyGift : uint8_t
{
    GameMoney = 0,
    PayMoney = 1,
    Consumable = 2,
    Boost = 3,
    Event = 4,
    Piece = 5,
    FrankScore = 6,
    SpecialWeaponEventScore = 7,
    CrossbowPiece = 8,
    CrossbowArrow = 9,
};

// The row in which every battle reward travels: a kind, its sub-kind `value` and the amount
// `number`. Within one battle (typeGift, value) identifies a row. The lucky-gift table's own
// rows also carry the chance `percent` that the results screen's lucky draw picks them.
struct ConfigLuckyMissionGiftRecord
{
    uint8_t ID = 0;
    uint8_t Type = 0;
    eTypeLuckyGift typeGift = eTypeLuckyGift::GameMoney; // from Type after loading
    uint8_t value = 0;
    int32_t number = 0;
    float percent = 0;

    ConfigLuckyMissionGiftRecord() = default;
    // A reward row made in code.
    ConfigLuckyMissionGiftRecord(eTypeLuckyGift kind, uint8_t subKind, int32_t amount)
        : Type(static_cast<uint8_t>(kind)), typeGift(kind), value(subKind), number(amount)
    {}
};

template <> struct RecordLayout<ConfigLuckyMissionGiftRecord>
{
    static constexpr auto columns = std::make_tuple(
        Column("ID", &ConfigLuckyMissionGiftRecord::ID), Column("Type", &ConfigLuckyMissionGiftRecord::Type),
        Column("value", &ConfigLuckyMissionGiftRecord::value), Column("number", &ConfigLuckyMissionGiftRecord::number),
        Column("percent", &ConfigLuckyMissionGiftRecord::percent));
};
extern template class GConfigDataTable<ConfigLuckyMissionGiftRecord>;

class ConfigLuckyMissionGift : public GConfigDataTable<ConfigLuckyMissionGiftRecord>
{
public:
    ConfigLuckyMissionGift() : GConfigDataTable<ConfigLuckyMissionGiftRecord>("ConfigLuckyMissionGift") {}

    // Up to four rows of distinct kinds: each row in file order is taken when its percent beats
    // the next draw (modulo 100) of the game's random source; the walk stops at the fourth.
    std::vector<const ConfigLuckyMissionGiftRecord*> GetRandomListLuckyMissionGift() const;

protected:
    void OnDataLoaded() override;
};
