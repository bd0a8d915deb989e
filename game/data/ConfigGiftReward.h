#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "game/data/ConfigLuckyMissionGift.h"
#include "game/data/GConfigDataTable.h"
#include "game/data/RecordLayout.h"

// The kind of a gift a zombie drops in battle.
enum class eTypeGiftReward : uint8_t
{
    GameMoney = 0,
    PayMoney = 1,
    Grenades = 2,
    AidKit = 3,
    Event = 4,
    InfinityBulletLimited = 5,
    NoReloadLimited = 6,
    BoostDamage = 7,
    BoostCritical = 8,
    BoostFireRate = 9,
    CrossbowPiece = 10,
    CrossbowArrow = 11,
};

// The battle reward row a picked-up gift (or an endless wave bonus) of `kind` and `amount` becomes.
ConfigLuckyMissionGiftRecord ToLuckyGift(eTypeGiftReward kind, int32_t amount);

struct ConfigGiftRewardRecord
{
    uint8_t ID = 0;
    uint8_t Type = 0;
    eTypeGiftReward typeGiftReward = eTypeGiftReward::GameMoney; // from Type after loading
    uint16_t value = 0;
    float percent = 0;
    glm::vec3 position{0.0f}; // filled by nothing

    ConfigGiftRewardRecord() = default;
    ConfigGiftRewardRecord(eTypeGiftReward kind, uint16_t amount)
        : Type(static_cast<uint8_t>(kind)), typeGiftReward(kind), value(amount)
    {}
};

template <> struct RecordLayout<ConfigGiftRewardRecord>
{
    static constexpr auto columns = std::make_tuple(
        Column("ID", &ConfigGiftRewardRecord::ID), Column("Type", &ConfigGiftRewardRecord::Type),
        Column("value", &ConfigGiftRewardRecord::value), Column("percent", &ConfigGiftRewardRecord::percent));
};
extern template class GConfigDataTable<ConfigGiftRewardRecord>;

// What the running timed event adds to a kill: whether the kill's roll of the item-collection
// event dropped its item (EventController.DropEventItem, rolled first for every kill) and the
// timed event's form; without an event nothing drops.
struct GiftEventContext
{
    bool eventItemDropped = false;
    int32_t form = 0; // EventStatics.Form
};

// The gifts killed zombies drop.
class ConfigGiftReward : public GConfigDataTable<ConfigGiftRewardRecord>
{
public:
    ConfigGiftReward() : GConfigDataTable<ConfigGiftRewardRecord>("ConfigGiftReward") {}

    float sumPercent = 0;

    // One row by weight in file order; nothing when no row is hit or the weights add up to
    // less than one whole draw.
    const ConfigGiftRewardRecord* GetRadomReward() const;
    // The gifts of one kill with the zombie's gift chance in percent (above 100: several
    // draws). An entry of nothing stands for a draw that hit no row.
    std::vector<std::optional<ConfigGiftRewardRecord>>
    GetRadomZombieGiftReward(float percent, const GiftEventContext& event = {}) const;
    static ConfigGiftRewardRecord GetEventReward();
    // The event tokens of one killed zombie; `dropRate` is the event's pairs of weight and
    // token count (EventStatics.KILL_ZOMBIE_TOKEN_DROP_RATE), nothing for the built-in odds.
    static ConfigGiftRewardRecord GetEventRewardZombieClover(const std::vector<int32_t>* dropRate);
    // The token rows of a killed boss carrying `killBossToken` tokens (EventStatics.KILL_BOSS_TOKEN).
    static std::vector<ConfigGiftRewardRecord> GetEventRewardBossClover(int32_t killBossToken);

protected:
    void OnDataLoaded() override;
};

// The weighted draw shared by the gift tables: a whole number below the truncated sum, then
// the first row (file order) whose band of the running sum holds it.
template <class R> const R* DrawByPercent(const std::vector<R>& rows, int32_t draw)
{
    float s = 0;
    for (const R& row : rows) {
        if (s <= static_cast<float>(draw) && static_cast<float>(draw) < s + row.percent)
            return &row;
        s += row.percent;
    }
    return nullptr;
}
