#pragma once

// The item-collection event: zombies drop an event item by chance until a drop end date, and the
// collected items are exchanged on the event screen for rewards until an exchange end date. The
// event comes as one JSON text (kept in UserData.dataEvent); its exchange rows pay by kind.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/profile/BoostItems.h"

// What an exchange row pays.
enum class eEventReward : int32_t
{
    PayMoney = 0,
    AidKit = 1,
    Grenades = 2,
    InfiniteBullets = 3,
    BuffDamage = 4,
    DoubleMoney = 5,
    NoReload = 6,
    FireRate = 7,
    DoubleCritical = 8,
    NeverRepair = 9,
};

// How a reward kind shows and pays: its icon sprite, the boost it grants (None for gold, aid kits
// and grenades) and the item name analytics report. Nothing for a value outside the kinds.
struct EventRewardInfo
{
    std::string_view icon;
    BoostItems boost = BoostItems::None;
    std::string_view itemName;
};
std::optional<EventRewardInfo> EventRewardInfoOf(eEventReward kind);

// One exchange requirement: the collected item's key in UserData.eventItems, the key that marks
// this row's reward as received, the items needed and what it pays.
struct EventItemData
{
    std::string idEventItem;
    std::string vitualIDEventItem;
    int32_t numberEventItem = 0;
    eEventReward rewardType = eEventReward::PayMoney;
    int32_t numberReward = 0;

    EventItemData() = default;
    // The three numbers are decimal integers; one that does not read is 0.
    EventItemData(std::string_view itemId, std::string_view needed, std::string_view rewardKind,
                  std::string_view rewardAmount, std::string_view receivedKey);
};

// The event's definition. Dates are local days ("yyyy/MM/dd"), compared with the server clock as
// file times (100-ns ticks since 1601-01-01 UTC) of their first moment.
struct EventData
{
    std::string mapIcon;
    std::string eventItemIcon;
    int64_t startDate = 0;
    int64_t endDateItemDropping = 0;
    int64_t endDateExchangingItem = 0;
    float droppingRate = 0.0f;
    std::vector<EventItemData> requireList;
    std::string currentIdEventItem;
    bool isActive = true;
    nlohmann::json resultLevel1, resultLevel2, resultLevel3;

    EventData() = default;
    // Parses a definition; nothing, "noevent" (quoted or not) or a text that does not read gives
    // an inactive event.
    explicit EventData(const std::optional<std::string>& text);

    // The first moment of a local "yyyy/MM/dd" day as a file time; nothing when it does not read.
    static std::optional<int64_t> ParseDate(std::string_view text);
};
