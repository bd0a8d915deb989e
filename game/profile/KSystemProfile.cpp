// The profile's stored open missions.
#include <charconv>
#include <string>

#include "engine/kvstore/KeyValueStore.h"
#include "engine/log/Log.h"
#include "game/profile/ProfileSave.h"
#include "game/profile/ProfileText.h"

namespace {

// A piece that must be a decimal number from 0 to `max`.
uint32_t Bounded(std::string_view piece, uint32_t max)
{
    uint32_t value = 0;
    const auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    if (piece.empty() || ec != std::errc() || end != piece.data() + piece.size() || value > max)
        throw ProfileTextError("mission field \"" + std::string(piece) + "\" out of range");
    return value;
}

} // namespace

std::optional<std::map<int32_t, MisssionInfo>> LoadMission(std::string_view key)
{
    engine::KeyValueStore& store = engine::KeyValueStore::Current();
    if (!store.HasKey(key))
        return std::nullopt;
    const std::string text = store.GetString(key);
    std::map<int32_t, MisssionInfo> missions;
    std::vector<std::string_view> pieces = ProfileText::Split(text, '|');
    pieces.pop_back();
    try {
        // Four numbers a mission: the stored key (not read: the position after the check is the
        // key), the battle (16 bits), the icon and the position (8 bits each).
        for (size_t i = 0; i + 3 < pieces.size(); i += 4) {
            const auto battle = static_cast<int32_t>(Bounded(pieces[i + 1], 65535));
            const auto icon = static_cast<uint8_t>(Bounded(pieces[i + 2], 255));
            const auto position = static_cast<uint8_t>(Bounded(pieces[i + 3], 255));
            const MisssionInfo info = MisssionInfo::FromStored(battle, icon, position);
            missions[info.idPosition] = info;
        }
    } catch (const ProfileTextError& e) {
        // The map makes new missions when it has none: better than a crash at every map start.
        engine::Log::Error("stored missions \"{}\" do not read ({}); starting with none", key, e.what());
        missions.clear();
    }
    return missions;
}

void SaveMission(std::string_view key, const std::map<int32_t, MisssionInfo>& missions)
{
    std::string text;
    for (const auto& [mapKey, info] : missions) {
        text += std::to_string(mapKey) + '|' + std::to_string(info.battleInfoID) + '|' + std::to_string(info.iconID) +
                '|' + std::to_string(info.idPosition) + '|';
    }
    engine::KeyValueStore::Current().SetString(key, text);
}
