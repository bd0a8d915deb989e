/*
 * Turns the event definition's JSON text into exchange rows, icon addresses, dates and a drop
 * rate, and decides whether the event is open; a separate table gives each reward kind its icon,
 * boost and name. Members are read as text first, so one that is absent or of another type ends as
 * empty text or 0 instead of an error. The constructor can turn isActive on only in its last step,
 * from the server time of that moment, so the value does not follow the clock afterwards.
 */
#include "game/events/items/EventData.h"

#include <charconv>

#include "engine/log/Log.h"
#include "engine/time/DateTime.h"
#include "game/profile/BoostItems.h"
#include "game/server/ServerConfigManager.h"

namespace {

// Ticks between 0001-01-01 and 1601-01-01.
constexpr int64_t kFileTimeOffset = 504911232000000000LL;

// Text that is not wholly a number gives 0: "12x", an empty text and a value too large for int32_t
// alike.
int32_t ParseInt(std::string_view text)
{
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

std::string_view Trim(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

std::string_view Unquote(std::string_view text)
{
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
        return text.substr(1, text.size() - 2);
    return text;
}

// A member's text: a JSON string as it is, a number in its decimal form, anything else empty.
std::string TextOf(const nlohmann::json& object, const char* key)
{
    if (!object.is_object())
        return {};
    const auto found = object.find(key);
    if (found == object.end())
        return {};
    if (found->is_string())
        return found->get<std::string>();
    // Lets a definition write an amount as 5 or as "5"; both reach ParseInt as the same text.
    if (found->is_number())
        return found->dump();
    return {};
}

} // namespace

std::optional<EventRewardInfo> EventRewardInfoOf(eEventReward kind)
{
    switch (kind) {
    case eEventReward::PayMoney:
        return EventRewardInfo{"Icon_Gold0", BoostItems::None, "PayMoney"};
    case eEventReward::AidKit:
        return EventRewardInfo{"ItemAID", BoostItems::None, "AidKit"};
    case eEventReward::Grenades:
        return EventRewardInfo{"ItemGra", BoostItems::None, "Grenades"};
    case eEventReward::InfiniteBullets:
        return EventRewardInfo{"InfiBullet", BoostItems::NoLimitBullet, "NoLimitBullet"};
    case eEventReward::BuffDamage:
        return EventRewardInfo{"50Dam", BoostItems::IncreaseDamage50, "IncreaseDamage50"};
    case eEventReward::DoubleMoney:
        return EventRewardInfo{"DoubleCash", BoostItems::DoubleGold, "DoubleGold"};
    case eEventReward::NoReload:
        return EventRewardInfo{"NoReload", BoostItems::NeverReload, "NeverReload"};
    case eEventReward::FireRate:
        return EventRewardInfo{"30Firerate", BoostItems::IncreaseFireSpeed30, "IncreaseFireSpeed30"};
    case eEventReward::DoubleCritical:
        return EventRewardInfo{"DoubleFatal", BoostItems::DoubleFatalRate, "DoubleFatalRate"};
    case eEventReward::NeverRepair:
        return EventRewardInfo{"NeverRepair", BoostItems::NeverRepair, "NeverRepair"};
    }
    // Reached for numbers that name no kind, since EventItemData casts whatever number the
    // definition holds.
    return std::nullopt;
}

EventItemData::EventItemData(std::string_view itemId, std::string_view needed, std::string_view rewardKind,
                             std::string_view rewardAmount, std::string_view receivedKey)
    : idEventItem(itemId),
      vitualIDEventItem(receivedKey),
      numberEventItem(ParseInt(needed)),
      rewardType(static_cast<eEventReward>(ParseInt(rewardKind))),
      numberReward(ParseInt(rewardAmount))
{}

std::optional<int64_t> EventData::ParseDate(std::string_view text)
{
    text = Unquote(Trim(text));
    // Takes "yyyy/MM/dd" with leading zeros: a month written "3" instead of "03" fails by its
    // length.
    if (text.size() != 10 || text[4] != '/' || text[7] != '/')
        return std::nullopt;
    int year = 0, month = 0, day = 0;
    const auto part = [](std::string_view digits, int& out) {
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), out);
        return error == std::errc() && end == digits.data() + digits.size();
    };
    if (!part(text.substr(0, 4), year) || !part(text.substr(5, 2), month) || !part(text.substr(8, 2), day))
        return std::nullopt;
    // The month is tested first, so DaysInMonth gets 1 to 12. The 29th of February fails here in a
    // common year.
    if (month < 1 || month > 12 || day < 1 || day > engine::DateTime::DaysInMonth(year, month))
        return std::nullopt;
    const engine::DateTime local = engine::DateTime::FromCivil(year, month, day, 0, 0, 0, 0, engine::DateTimeKind::Local);
    // Local midnight becomes UTC ticks since 1601, the scale on which it is compared with
    // lServerTime. At UTC+7 that is 17:00 UTC of the day before.
    return local.ToUtc().Ticks() - kFileTimeOffset;
}

EventData::EventData(const std::optional<std::string>& text)
{
    isActive = false;
    if (!text)
        return;
    const std::string_view trimmed = Trim(*text);
    if (trimmed.empty() || Unquote(trimmed) == "noevent")
        return;
    // The false argument turns exceptions off: malformed text gives a discarded value, which is no
    // object and so ends in the branch below.
    resultLevel1 = nlohmann::json::parse(trimmed, nullptr, false);
    if (!resultLevel1.is_object()) {
        engine::Log::Warning("item-collection event: the definition does not read; no event");
        resultLevel1 = nlohmann::json();
        return;
    }
    if (const auto list = resultLevel1.find("requirelist"); list != resultLevel1.end() && list->is_array()) {
        resultLevel2 = *list;
        for (size_t i = 0; i < resultLevel2.size(); ++i) {
            resultLevel3 = resultLevel2[i];
            const std::string id = TextOf(resultLevel3, "eventitemid");
            // Row 0 of item "X" gets the received key "XA" and row 1 "XB"; % 26 keeps the letter
            // within A to Z. An entry that is no object still yields a row, with an empty id and
            // zeros, so the letters of later rows do not shift.
            requireList.emplace_back(id, TextOf(resultLevel3, "eventitemamout"), TextOf(resultLevel3, "rewarditemid"),
                                     TextOf(resultLevel3, "rewarditemamout"),
                                     id + static_cast<char>('A' + static_cast<int>(i % 26)));
        }
        // The last row decides the item that drops are counted under.
        if (!requireList.empty())
            currentIdEventItem = requireList.back().idEventItem;
    }
    mapIcon = TextOf(resultLevel1, "mapicon");
    eventItemIcon = TextOf(resultLevel1, "eventitemicon");
    const std::optional<int64_t> start = ParseDate(TextOf(resultLevel1, "startdate"));
    const std::optional<int64_t> dropEnd = ParseDate(TextOf(resultLevel1, "enddateitemdropping"));
    const std::optional<int64_t> exchangeEnd = ParseDate(TextOf(resultLevel1, "enddateexchangingitem"));
    startDate = start.value_or(0);
    // An unreadable drop end becomes 0, which lies before the present: the event can still open,
    // but nothing drops.
    endDateItemDropping = dropEnd.value_or(0);
    endDateExchangingItem = exchangeEnd.value_or(0);
    const std::string rate = TextOf(resultLevel1, "droppingrate");
    // Stays null for an empty rate and otherwise points at the first unread character: "12.5"
    // gives 12.5, while "25%" stops at the percent sign and gives 0.
    char* end = nullptr;
    const float parsed = rate.empty() ? 0.0f : std::strtof(rate.c_str(), &end);
    droppingRate = end && *end == '\0' ? parsed : 0.0f;
    // A date that does not read never opens the event.
    if (!start || !exchangeEnd)
        return;
    const int64_t now = ServerConfigManager::lServerTime();
    // The end date means its midnight, so an exchange end on the 10th closes the event as the 10th
    // begins.
    isActive = now >= startDate && now <= endDateExchangingItem;
}
