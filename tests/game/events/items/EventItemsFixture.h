#pragma once

#include <string>

#include <fmt/format.h>

#include "engine/time/Clock.h"

// A local day as the item-collection event writes it ("yyyy/MM/dd"), `offset` days from today.
inline std::string LocalDay(int offset)
{
    const engine::DateTime day = engine::Clock::Now().AddDays(offset);
    return fmt::format("{:04}/{:02}/{:02}", day.Year(), day.Month(), day.Day());
}

// An item-collection definition: three rows of the item "pumpkin" (10 for 500 gold, 5 for 3
// never-repair boosts, 20 for 4 grenades), open from yesterday, dropping until
// `dropEnd` days from today and exchanging until `exchangeEnd` days from today.
inline std::string ItemEventDefinition(int dropEnd = 2, int exchangeEnd = 3, const std::string& rate = "100")
{
    return fmt::format(R"({{"mapicon": "https://standpoint.games/ev/map.png",
 "eventitemicon": "https://standpoint.games/ev/item.png",
 "startdate": "{}", "enddateitemdropping": "{}", "enddateexchangingitem": "{}", "droppingrate": "{}",
 "requirelist": [
  {{"eventitemid": "pumpkin", "eventitemamout": "10", "rewarditemid": "0", "rewarditemamout": "500"}},
  {{"eventitemid": "pumpkin", "eventitemamout": "5", "rewarditemid": "9", "rewarditemamout": "3"}},
  {{"eventitemid": "pumpkin", "eventitemamout": "20", "rewarditemid": "2", "rewarditemamout": "4"}}
 ]}})",
                       LocalDay(-1), LocalDay(dropEnd), LocalDay(exchangeEnd), rate);
}
