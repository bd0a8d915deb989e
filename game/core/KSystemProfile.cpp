// Profile upkeep of the central object: the stored open missions.
#include <charconv>
#include <string>

#include "engine/kvstore/KeyValueStore.h"
#include "game/core/KSystem.h"

namespace {

// The next "|"-ended decimal number of `text` from `pos`; false at the end or on a bad piece.
bool NextNumber(const std::string& text, size_t& pos, int32_t& value)
{
    const size_t bar = text.find('|', pos);
    if (bar == std::string::npos)
        return false;
    const char* first = text.data() + pos;
    const char* last = text.data() + bar;
    const auto [end, ec] = std::from_chars(first, last, value);
    if (ec != std::errc() || end != last)
        return false;
    pos = bar + 1;
    return true;
}

} // namespace

std::optional<std::map<int32_t, MisssionInfo>> KSystem::LoadMission(std::string_view key) const
{
    engine::KeyValueStore& store = engine::KeyValueStore::Current();
    if (!store.HasKey(key))
        return std::nullopt;
    const std::string text = store.GetString(key);
    std::map<int32_t, MisssionInfo> missions;
    size_t pos = 0;
    int32_t mapKey = 0, battle = 0, icon = 0, position = 0;
    while (NextNumber(text, pos, mapKey) && NextNumber(text, pos, battle) && NextNumber(text, pos, icon) &&
           NextNumber(text, pos, position)) {
        // Icon and position are bytes in the record: only their low 8 bits are kept.
        missions[mapKey] = MisssionInfo{battle, static_cast<uint8_t>(icon), static_cast<uint8_t>(position)};
    }
    return missions;
}

void KSystem::SaveMission(std::string_view key, const std::map<int32_t, MisssionInfo>& missions) const
{
    std::string text;
    for (const auto& [mapKey, info] : missions) {
        text += std::to_string(mapKey) + '|' + std::to_string(info.battleInfoID) + '|' + std::to_string(info.iconID) +
                '|' + std::to_string(info.idPosition) + '|';
    }
    engine::KeyValueStore::Current().SetString(key, text);
}
